// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The first half of an import: the source split into statements, its names with the
// simulator names they become, and its data laid out in the RAM cells $000-$1EF. Values
// are computed again until nothing changes, so names may be used before they are defined.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "import/ImportExpression.h"
#include "import/ImportMnemonics.h"
#include "import/ImportNames.h"
#include "import/ImportSourceLine.h"
#include "import/NameIndex.h"

namespace hc11 {

// What a statement is, for the layout.
enum class StatementRole : std::uint8_t { Comment, Blank, LabelOnly, Instruction, Unknown, Directive };

// Text that almost every record leaves empty: a pointer where it is empty, so that
// millions of records do not each carry a string.
class RareText {
public:
    RareText& operator=(std::string text) {
        text_ = text.empty() ? nullptr : std::make_unique<std::string>(std::move(text));
        return *this;
    }
    void clear() { text_.reset(); }
    bool empty() const { return !text_; }
    operator std::string_view() const { return text_ ? std::string_view(*text_) : std::string_view(); }  // NOLINT(google-explicit-constructor)
    operator std::string() const { return text_ ? *text_ : std::string(); }  // NOLINT(google-explicit-constructor)

private:
    std::unique_ptr<std::string> text_;
};

// What only directives, data and lone labels carry, kept aside: the millions of instruction
// and comment lines of a large source then carry a pointer instead.
struct StatementLayout {
    std::optional<std::int64_t> value;  // EQU, SET and ORG
    RareText error;                     // why the value or the size could not be computed
    int marks = -1;        // a lone label (or a labelled ORG): the data statement it names
    int duplicateOf = -1;  // its label was defined before, by this statement
    int group = -1;        // data: its group of cells, its offset in the group, its size
    int offset = 0;
    int size = 0;
};

// One a source line, so its fields are ordered to leave no gaps.
struct ImportStatement {
    std::string_view text;  // the source line without its line end
    OrdinaryLine parts;
    const MnemonicRule* rule = nullptr;  // nullptr for comments, lone labels and unknown words

    int line = 0;           // 1-based source line
    int symbol = -1;        // the symbol its label stands for, or -1

    StatementRole role = StatementRole::Blank;
    bool atLocation = false;  // a lone label after data: the cell after that data
    bool dataOrg = false;   // an ORG followed by data
    bool codeOrg = false;   // an ORG followed by program lines

    // Read: a statement that has none reads as the defaults.
    const StatementLayout& layout() const { return layout_ ? *layout_ : kNoLayout; }
    // Written: made on first use.
    StatementLayout& editLayout() {
        if (!layout_) layout_ = std::make_unique<StatementLayout>();
        return *layout_;
    }

private:
    static const StatementLayout kNoLayout;
    std::unique_ptr<StatementLayout> layout_;
};

enum class ImportSymbolKind : std::uint8_t { Equate, Set, Line, Data };

// One a name the source defines, so its fields are ordered to leave no gaps.
// The name as the defining line writes it is that statement's label: ImportAnalysis::written.
struct ImportSymbol {
    std::optional<std::int64_t> value;
    SimulatorName name;   // the simulator name it becomes
    ImportSymbolKind kind = ImportSymbolKind::Line;
    int statement = -1;   // the defining statement
    int definitions = 1;
    int cutTakenBy = -1;      // shortened: the symbol that holds its first six characters, or -1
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
    bool overNamedCells = false;  // moved onto cells the source names, as no other room was left
    bool moved() const { return hasOrigin && (!origin || !base || *base != *origin); }
};

class ImportAnalysis {
public:
    // Statements and symbols view `source`, which must outlive the analysis.
    explicit ImportAnalysis(std::string_view source);

    const std::vector<ImportStatement>& statements() const { return statements_; }
    const std::vector<ImportDataGroup>& groups() const { return groups_; }
    // Symbols in the order of their definitions.
    const std::vector<ImportSymbol>& symbols() const { return symbols_; }
    // The symbol a source name stands for, or nullptr.
    const ImportSymbol* find(std::string_view written) const;
    // A symbol's name as its defining line writes it: a view of the source.
    std::string_view written(const ImportSymbol& symbol) const {
        return statements_[static_cast<std::size_t>(symbol.statement)].parts.label;
    }
    // The symbol a statement's label stands for, or nullptr: find() without a look-up.
    const ImportSymbol* labelSymbol(const ImportStatement& st) const {
        return st.symbol < 0 ? nullptr : &symbols_[static_cast<std::size_t>(st.symbol)];
    }
    // The first END statement, or -1.
    int endStatement() const { return end_; }
    // Non-blank lines after END.
    int linesAfterEnd() const { return linesAfterEnd_; }
    // The names defined after END that the lines before it use; when there are any, the
    // lines after END are read with the rest.
    const std::vector<std::string>& namesAfterEnd() const { return namesAfterEnd_; }

    // The RAM address of a data statement, or none.
    std::optional<std::int64_t> address(int statement) const;
    // Whether a branch on `statement` that names `written` (or "*") goes to its own line.
    bool branchesToItself(int statement, std::string_view written) const;

    // What a source name stands for in expressions.
    NameValue lookup(std::string_view written) const;
    // The RAM cells the translation itself uses (ABX, ABY and ASR need them), or none.
    std::optional<int> scratch() const { return scratch_; }
    int scratchSize() const { return scratchSize_; }
    // The names handed out so far, for names the translation adds. Taken once: a book of
    // millions of names is not worth a copy.
    ImportNameBook takeNames() { return std::move(names_); }

private:
    void readLines(std::string_view source);
    void keepWhatEndLeavesOut();
    void linkStatements();
    void collectSymbols();
    void nameSymbols();
    bool layoutPass();
    int dataSize(ImportStatement& st, std::optional<std::int64_t> location);
    void joinRegisterFields();
    void collectNamedCells();
    void placeGroups();
    void markReferences();
    void fitTables();
    // The symbol `written` names, or -1.
    int symbolNamed(std::string_view written) const;
    // The symbols' names, for the index, which keeps none.
    auto writtenOf() const {
        return [this](int symbol) { return written(symbols_[static_cast<std::size_t>(symbol)]); };
    }

    std::vector<ImportStatement> statements_;
    std::vector<ImportDataGroup> groups_;
    std::vector<ImportSymbol> symbols_;
    NameIndex byName_;  // the symbols by their written names
    ImportNameBook names_;
    int end_ = -1;  // the END statement
    int linesAfterEnd_ = 0;
    std::vector<std::string> namesAfterEnd_;
    std::vector<bool> namedCells_;  // cells below the ports that operands address by number or EQU
    int scratchSize_ = 0;
    std::optional<int> scratch_;
};

}  // namespace hc11
