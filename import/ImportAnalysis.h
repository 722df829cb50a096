#pragma once
// The first half of an import: the source split into statements, its names with the
// simulator names they become, and its data laid out in the RAM cells $000-$1EF. Values
// are computed again until nothing changes, so names may be used before they are defined.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "import/ImportExpression.h"
#include "import/ImportMnemonics.h"
#include "import/ImportNames.h"
#include "import/ImportSourceLine.h"

namespace hc11 {

// What a statement is, for the layout.
enum class StatementRole { Comment, Blank, LabelOnly, Instruction, Unknown, Directive };

struct ImportStatement {
    int line = 0;           // 1-based source line
    std::string_view text;  // the source line without its line end
    OrdinaryLine parts;
    const MnemonicRule* rule = nullptr;  // nullptr for comments, lone labels and unknown words
    StatementRole role = StatementRole::Blank;

    int marks = -1;         // a lone label (or a labelled ORG): the data statement it names
    bool atLocation = false;  // a lone label after data: the cell after that data
    bool dataOrg = false;   // an ORG followed by data
    bool codeOrg = false;   // an ORG followed by program lines
    int duplicateOf = -1;   // its label was defined before, by this statement

    int group = -1;  // data: its group of cells, its offset in the group, its size
    int offset = 0;
    int size = 0;
    std::optional<std::int64_t> value;  // EQU, SET and ORG
    std::string error;                  // why the value or the size could not be computed
};

enum class ImportSymbolKind { Equate, Set, Line, Data };

struct ImportSymbol {
    ImportSymbolKind kind = ImportSymbolKind::Line;
    std::string written;  // as the defining line writes it
    std::string name;     // the simulator name it becomes
    int statement = -1;   // the defining statement
    int definitions = 1;
    std::optional<std::int64_t> value;
    std::string cutTakenBy;   // shortened: the name that holds its first six characters
    bool referenced = false;  // used by an operand
    bool equateSized = false; // a value that an EQU line can carry
    bool asEquate = false;    // written as an EQU line (the equates table has room)
    bool kept = true;         // a line label: written (the address label table has room)
};

// Data laid out together: the statements between an ORG (or the start) and the next
// program line or ORG.
struct ImportDataGroup {
    bool hasOrigin = false;  // an ORG (or the start of the source) asks for a place
    std::optional<std::int64_t> origin;
    int firstStatement = -1;  // the ORG, or the first data statement without one
    int size = 0;
    std::optional<int> base;  // none: no room left
    bool moved() const { return hasOrigin && (!origin || !base || *base != *origin); }
};

class ImportAnalysis {
public:
    explicit ImportAnalysis(std::string_view source);

    const std::vector<ImportStatement>& statements() const { return statements_; }
    const std::vector<ImportDataGroup>& groups() const { return groups_; }
    // Symbols in the order of their definitions.
    const std::vector<ImportSymbol>& symbols() const { return symbols_; }
    // The symbol a source name stands for, or nullptr.
    const ImportSymbol* find(std::string_view written) const;
    // Non-blank lines after END.
    int linesAfterEnd() const { return linesAfterEnd_; }

    // The RAM address of a data statement, or none.
    std::optional<std::int64_t> address(int statement) const;
    // Whether a branch on `statement` that names `written` (or "*") goes to its own line.
    bool branchesToItself(int statement, std::string_view written) const;

    // What a source name stands for in expressions.
    NameValue lookup(std::string_view written) const;
    // The names handed out so far, for names the translation adds.
    const ImportNameBook& names() const { return names_; }

private:
    void readLines(std::string_view source);
    void linkStatements();
    void collectSymbols();
    void nameSymbols();
    bool layoutPass();
    int dataSize(ImportStatement& st, std::optional<std::int64_t> location);
    void placeGroups();
    void markReferences();
    void fitTables();

    std::vector<ImportStatement> statements_;
    std::vector<ImportDataGroup> groups_;
    std::vector<ImportSymbol> symbols_;
    std::unordered_map<std::string, int> byKey_;  // NameKey of the written name -> symbol
    ImportNameBook names_;
    int end_ = -1;  // the END statement
    int linesAfterEnd_ = 0;
};

}  // namespace hc11
