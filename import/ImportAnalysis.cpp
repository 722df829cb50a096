// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/ImportAnalysis.h"

#include <algorithm>
#include <unordered_set>

#include "import/ImportAddressing.h"
#include "import/ImportNames.h"
#include "import/ImportRamCells.h"
#include "program/SymbolTables.h"

namespace hc11 {

// Turns assembler source into statements, symbols and data groups with addresses in the
// simulator's small memory. The constructor runs the steps in a fixed order, each building on the
// fields the earlier ones left in statements_ and symbols_. Reading and linking settle what each
// line is and which data a lone label marks. Repeated layout passes then evaluate expressions and
// place groups until the values stop changing. Last, the names are fitted into the symbol tables.
// Statements, symbols and groups refer to each other by index, so their order must not change once
// they are linked.
const StatementLayout ImportStatement::kNoLayout;

namespace {

// Values settle after two or three passes; a cycle of definitions never does.
constexpr int kMaxLayoutPasses = 8;

bool isData(const ImportStatement& st) { return st.rule && IsDataAction(st.rule->action); }
bool isOrg(const ImportStatement& st) { return st.rule && st.rule->action == ImportAction::Org; }
// An unknown mnemonic counts as a program line: it ends a run of data and can carry a line label
// just as an instruction does.
bool isProgramLine(const ImportStatement& st) {
    return st.role == StatementRole::Instruction || st.role == StatementRole::Unknown;
}

// The rule may be null only where a mnemonic is present but not recognised, which gives Unknown.
// The empty mnemonic is tested first, so that a line with just a label does not end up as Unknown.
StatementRole roleOf(const OrdinaryLine& parts, const MnemonicRule* rule) {
    switch (parts.kind) {
        case OrdinaryLine::Kind::Blank: return StatementRole::Blank;
        case OrdinaryLine::Kind::Comment: return StatementRole::Comment;
        case OrdinaryLine::Kind::Statement: break;
    }
    if (parts.mnemonic.empty()) return StatementRole::LabelOnly;
    if (!rule) return StatementRole::Unknown;
    return IsInstructionAction(rule->action) ? StatementRole::Instruction : StatementRole::Directive;
}

// BRA and BSR share the Branch action but always leave the line, so they are told apart by their
// word.
bool isConditionalBranch(const ImportStatement& st) {
    return st.rule && st.rule->action == ImportAction::Branch && st.rule->word != "BRA" && st.rule->word != "BSR";
}

}  // namespace

// Joining register fields comes before linking because it can change a line's role, and linking
// comes before collectSymbols because a label's kind depends on the data it marks. Names are
// resolved by the time layout looks them up.
ImportAnalysis::ImportAnalysis(std::string_view source) {
    readLines(source);
    joinRegisterFields();
    linkStatements();
    collectSymbols();
    nameSymbols();
    collectNamedCells();
    // The second pass always runs: during the first, no group has an earlier base, so the current
    // location is unknown. From then on a pass without changes ends the loop, and the limit stops
    // definitions that keep moving each other.
    for (int pass = 0; pass < kMaxLayoutPasses; ++pass)
        if (!layoutPass() && pass > 0) break;
    markReferences();
    fitTables();
}

void ImportAnalysis::readLines(std::string_view source) {
    // One record per line: counted first, so that millions of lines are not copied as
    // the records grow.
    statements_.reserve(static_cast<std::size_t>(std::count(source.begin(), source.end(), '\n')) + 1);
    std::size_t at = 0;
    int number = 0;
    while (at < source.size()) {
        std::size_t stop = source.find_first_of("\r\n", at);
        if (stop == std::string_view::npos) stop = source.size();
        const std::string_view text = source.substr(at, stop - at);
        // A carriage return followed by a line feed is one line end, and either alone is one too.
        // Without the step of two, such files would show a blank line after each real one and
        // double the line numbers.
        at = stop + ((stop + 1 < source.size() && source[stop] == '\r' && source[stop + 1] == '\n') ? 2 : 1);
        ++number;
        ImportStatement& st = statements_.emplace_back();
        st.line = number;
        st.text = text;
        st.parts = SplitOrdinaryLine(text);
    }
    // A word in column 1 that reads as a mnemonic stays a label where the source uses it
    // as a name ("END" alone, branched to).
    std::unordered_set<std::string> used;
    // Most of the work of gathering operand names is needed just for this case, so it is skipped
    // when no line has such a word.
    const bool columnOneWords = std::any_of(statements_.begin(), statements_.end(),
                                            [](const ImportStatement& st) { return st.parts.labelReadAsMnemonic; });
    if (columnOneWords)
        for (const ImportStatement& st : statements_)
            for (const std::string& written : NamesIn(st.parts.operand)) used.insert(NameKey(written));
    for (ImportStatement& st : statements_) {
        // The second split takes the word as a label. It has to happen before the rule and role
        // are looked up, or an "END" used as a branch target would end the program.
        if (st.parts.labelReadAsMnemonic && used.count(NameKey(st.parts.mnemonic)))
            st.parts = SplitOrdinaryLine(st.text, true);
        if (!st.parts.mnemonic.empty()) st.rule = FindMnemonicRule(st.parts.mnemonic);
        st.role = roleOf(st.parts, st.rule);
        // Only the first END counts; its index is the distance of the record from the start of the
        // vector.
        if (end_ < 0 && st.rule && st.rule->action == ImportAction::End) end_ = static_cast<int>(&st - statements_.data());
    }
    keepWhatEndLeavesOut();
}

// Lines after END are left out, unless they define a name that the lines before it use
// (a subroutine or a variable written after END): then all of them are read.
void ImportAnalysis::keepWhatEndLeavesOut() {
    if (end_ < 0) return;
    std::unordered_set<std::string> usedBefore;
    // Operands before END alone are gathered. With "JSR SUB" above END and "SUB" defined below it,
    // SUB is found and the lines after END stay; a name used just below END does not keep them.
    for (int i = 0; i < end_; ++i)
        for (const std::string& written : NamesIn(statements_[static_cast<std::size_t>(i)].parts.operand))
            usedBefore.insert(NameKey(written));
    for (std::size_t i = static_cast<std::size_t>(end_) + 1; i < statements_.size(); ++i) {
        const ImportStatement& st = statements_[i];
        // Counts every line after END that is not blank, comments included, whether or not the
        // lines are kept.
        if (st.role != StatementRole::Blank) ++linesAfterEnd_;
        if (!st.parts.label.empty() && usedBefore.count(NameKey(st.parts.label)) &&
            std::find(namesAfterEnd_.begin(), namesAfterEnd_.end(), st.parts.label) == namesAfterEnd_.end())
            namesAfterEnd_.emplace_back(st.parts.label);
    }
    // The new size is end_ + 1, so the END statement itself stays and linkStatements can still see
    // it.
    if (namesAfterEnd_.empty()) statements_.resize(static_cast<std::size_t>(end_) + 1);
}

// A lone label names the program line or the data statement that follows it; before an
// ORG or the end it names the cell after the data it follows. An ORG places data or
// program lines, whichever follows it.
void ImportAnalysis::linkStatements() {
    int next = -1;  // the next data statement, program line, ORG or END
    // Walking backwards means next already holds the nearest statement below that matters. EQU,
    // SET, comments and lone labels do not become next, so a label reaches past them to the data
    // or program line it names.
    for (int i = static_cast<int>(statements_.size()) - 1; i >= 0; --i) {
        ImportStatement& st = statements_[static_cast<std::size_t>(i)];
        const ImportStatement* following = next >= 0 ? &statements_[static_cast<std::size_t>(next)] : nullptr;
        const bool dataNext = following && isData(*following);
        // An ORG before data is linked in the same way as a lone label, so a label on the ORG line
        // gets the address of that data.
        if ((st.role == StatementRole::LabelOnly || isOrg(st)) && dataNext) st.editLayout().marks = next;
        if (isOrg(st)) {
            st.dataOrg = dataNext;
            st.codeOrg = following && isProgramLine(*following);
        }
        // This comes after the tests on following, so that a statement never counts as its own
        // successor.
        if (isData(st) || isProgramLine(st) || isOrg(st) || (st.rule && st.rule->action == ImportAction::End)) next = i;
        // Only a candidate so far: nothing below gives the label a meaning, but whether data
        // stands above it is known after the forward walk.
        st.atLocation = st.role == StatementRole::LabelOnly && !dataNext && !(following && isProgramLine(*following));
    }
    bool afterData = false;  // data stands last before this statement, not a program line or ORG
    // Keeps the mark only where data came last. After "ORG $100", "BUF RMB 4" and a lone "BUFEND"
    // before another ORG, BUFEND stays marked and later gets offset 4, which is $104 when the
    // group keeps its origin.
    for (ImportStatement& st : statements_) {
        if (st.atLocation && !afterData) st.atLocation = false;
        if (isData(st)) afterData = true;
        else if (isProgramLine(st) || isOrg(st)) afterData = false;
    }
}

void ImportAnalysis::collectSymbols() {
    const auto labelled = static_cast<std::size_t>(std::count_if(
        statements_.begin(), statements_.end(), [](const ImportStatement& st) { return !st.parts.label.empty(); }));
    symbols_.reserve(labelled);
    byName_.reserve(labelled, writtenOf());
    for (std::size_t i = 0; i < statements_.size(); ++i) {
        ImportStatement& st = statements_[i];
        if (st.parts.label.empty()) continue;
        // The order of the tests matters: EQU and SET take their value from the operand, then
        // comes whatever stands for a data address. Any label left over names a program line and
        // has no number here.
        ImportSymbolKind kind = ImportSymbolKind::Line;
        if (st.rule && st.rule->action == ImportAction::Equ) kind = ImportSymbolKind::Equate;
        else if (st.rule && st.rule->action == ImportAction::Set) kind = ImportSymbolKind::Set;
        else if (isData(st) || st.layout().marks >= 0 || st.atLocation) kind = ImportSymbolKind::Data;

        const int found = symbolNamed(st.parts.label);
        if (found >= 0) {
            st.symbol = found;
            // The first definition keeps the symbol. A repeated SET is legal and just raises the
            // count; any other repetition records the statement it duplicates, which later stops
            // it from overwriting the value.
            ImportSymbol& earlier = symbols_[static_cast<std::size_t>(found)];
            if (earlier.kind == ImportSymbolKind::Set && kind == ImportSymbolKind::Set) ++earlier.definitions;
            else st.editLayout().duplicateOf = earlier.statement;
            continue;
        }
        st.symbol = static_cast<int>(symbols_.size());
        ImportSymbol& symbol = symbols_.emplace_back();
        symbol.kind = kind;
        symbol.statement = static_cast<int>(i);
        byName_.add(st.symbol, writtenOf());
    }
}

// Names the simulator can read keep their spelling; the others get the nearest free name,
// after every name that stays has been taken.
void ImportAnalysis::nameSymbols() {
    ImportNameBook book;
    book.reserve(symbols_.size());
    // Plain pointers into symbols_ are good here because the vector does not grow during this
    // method.
    std::vector<ImportSymbol*> renamed;
    for (ImportSymbol& symbol : symbols_) {
        const std::string_view label = written(symbol);
        // Both conditions are needed: a name can be readable and still too long for the table.
        if (ReadableName(label) == label && label.size() <= kImportNameLength) {
            book.claim(label, static_cast<NameOwner>(&symbol - symbols_.data()));
            symbol.name = label;
        } else {
            renamed.push_back(&symbol);
        }
    }
    for (ImportSymbol* symbol : renamed) {
        const std::string readable = ReadableName(written(*symbol));
        // Every name in the book so far is a symbol's own.
        const std::optional<NameOwner> owner = book.ownerOf(std::string_view(readable).substr(0, kImportNameLength));
        if (owner) symbol->cutTakenBy = *owner;
        symbol->name = std::string_view(book.make(readable, {}, static_cast<NameOwner>(symbol - symbols_.data())));
    }
    names_ = std::move(book);
}

int ImportAnalysis::symbolNamed(std::string_view written) const { return byName_.find(written, writtenOf()); }

const ImportSymbol* ImportAnalysis::find(std::string_view written) const {
    const int found = symbolNamed(written);
    return found < 0 ? nullptr : &symbols_[static_cast<std::size_t>(found)];
}

// Four answers are kept apart: an unknown name, a program line, a name whose value a later pass
// may still find, and a value. The expression code can then tell an undefined name from one that
// has to wait.
NameValue ImportAnalysis::lookup(std::string_view written) const {
    const ImportSymbol* symbol = find(written);
    if (!symbol) return {};
    if (symbol->kind == ImportSymbolKind::Line) return {NameValue::Kind::Line, 0};
    if (!symbol->value) return {NameValue::Kind::NoValueYet, 0};
    return {NameValue::Kind::Value, *symbol->value};
}

// No value for a negative index, a statement outside any group, or a group that found no room.
// Otherwise it is base plus offset: base 256 and offset 4 give 260.
std::optional<std::int64_t> ImportAnalysis::address(int statement) const {
    if (statement < 0) return std::nullopt;
    const ImportStatement& st = statements_[static_cast<std::size_t>(statement)];
    if (st.layout().group < 0) return std::nullopt;
    const std::optional<int>& base = groups_[static_cast<std::size_t>(st.layout().group)].base;
    if (!base) return std::nullopt;
    return *base + st.layout().offset;
}

// One walk over the statements: values of EQU, SET and ORG, data sizes and groups; then
// the groups are placed. True when anything differs from the pass before.
bool ImportAnalysis::layoutPass() {
    // Symbol values and group bases together are the state that has to settle. The same list is
    // built again after placing, and the two are compared whole, so a change in the number of
    // groups counts as well.
    std::vector<std::optional<std::int64_t>> before;
    for (const ImportSymbol& symbol : symbols_) before.push_back(symbol.value);
    for (const ImportDataGroup& group : groups_) before.push_back(group.base);

    // The old groups stay readable during the walk because the new ones get their bases only at
    // its end.
    const std::vector<ImportDataGroup> previous = std::move(groups_);
    groups_.clear();
    const NameLookup names = [this](std::string_view written) { return lookup(written); };
    int current = -1;  // the group data goes into; -1 after a program line
    bool programSeen = false;
    // The address of the next data byte: the group's base from the previous pass plus its size so
    // far in this one. Pairing by index works because every pass opens the groups in the same
    // order; what opens a group does not depend on any value.
    auto location = [&]() -> std::optional<std::int64_t> {
        if (current < 0 || static_cast<std::size_t>(current) >= previous.size()) return std::nullopt;
        const std::optional<int>& base = previous[static_cast<std::size_t>(current)].base;
        if (!base) return std::nullopt;
        return *base + groups_[static_cast<std::size_t>(current)].size;
    };

    for (std::size_t i = 0; i < statements_.size(); ++i) {
        ImportStatement& st = statements_[i];
        if (isProgramLine(st)) {
            // Data after a program line, without an ORG of its own, opens a new group.
            current = -1;
            programSeen = true;
            continue;
        }
        if (st.atLocation) {
            // The label takes the size reached so far, the offset just past the last data byte,
            // and adds nothing to the group.
            StatementLayout& layout = st.editLayout();
            layout.group = current;
            layout.offset = current >= 0 ? groups_[static_cast<std::size_t>(current)].size : 0;
            continue;
        }
        if (!st.rule) continue;
        const ImportAction action = st.rule->action;
        if (action == ImportAction::Org) {
            // Evaluated before current is reset, so an origin written relative to the current
            // location still refers to the data above it.
            const ExpressionValue origin = EvaluateExpression(st.parts.operand, names, location());
            StatementLayout& layout = st.editLayout();
            layout.value = origin.value;
            layout.error = origin.error;
            current = -1;
            // An ORG in front of program lines evaluates its operand but opens no group, since
            // only data is placed.
            if (st.dataOrg) {
                ImportDataGroup& group = groups_.emplace_back();
                group.hasOrigin = true;
                group.origin = origin.value;
                group.firstStatement = static_cast<int>(i);
                current = static_cast<int>(groups_.size()) - 1;
                layout.group = current;
            }
            programSeen = programSeen || st.codeOrg;
        } else if (action == ImportAction::Equ || action == ImportAction::Set) {
            const ExpressionValue result = EvaluateExpression(st.parts.operand, names, location());
            StatementLayout& layout = st.editLayout();
            layout.value = result.value;
            layout.error = result.error;
            // Repeated SET lines have no duplicateOf, so each overwrites the value and the
            // expressions below it see the newest one. A duplicate EQU is evaluated for its error
            // but leaves the symbol alone.
            if (st.symbol >= 0 && layout.duplicateOf < 0) symbols_[static_cast<std::size_t>(st.symbol)].value = result.value;
        } else if (IsDataAction(action)) {
            if (current < 0) {
                ImportDataGroup& group = groups_.emplace_back();
                // Before any program line an assembler places data from $0000.
                group.hasOrigin = !programSeen;
                // A group with an origin of 0 asks for that address; one without an origin goes
                // wherever placeGroups finds room.
                if (!programSeen) group.origin = 0;
                group.firstStatement = static_cast<int>(i);
                current = static_cast<int>(groups_.size()) - 1;
            }
            // An error of an earlier pass, such as a count that was not known yet, must not
            // outlive the pass that resolves it.
            st.editLayout().error.clear();
            const int size = dataSize(st, location());
            ImportDataGroup& group = groups_[static_cast<std::size_t>(current)];
            StatementLayout& layout = st.editLayout();
            layout.size = size;
            layout.group = current;
            // The offset is the size before this statement is added: data of 2 and then 3 bytes
            // gets offsets 0 and 2, and the group ends at size 5.
            layout.offset = group.size;
            group.size += size;
        }
    }
    // Bases have to exist before the data symbols are given their addresses just below.
    placeGroups();
    for (ImportSymbol& symbol : symbols_) {
        if (symbol.kind != ImportSymbolKind::Data) continue;
        const ImportStatement& st = statements_[static_cast<std::size_t>(symbol.statement)];
        // A label that marks another statement takes that statement's address, since its own line
        // has no place in a group.
        symbol.value = address(st.layout().marks >= 0 ? st.layout().marks : symbol.statement);
    }

    std::vector<std::optional<std::int64_t>> after;
    for (const ImportSymbol& symbol : symbols_) after.push_back(symbol.value);
    for (const ImportDataGroup& group : groups_) after.push_back(group.base);
    return after != before;
}

// Returns the bytes a data statement takes, or 0 with the error set, so that the walk can go on.
// Reserving actions evaluate a count; the others count their items.
int ImportAnalysis::dataSize(ImportStatement& st, std::optional<std::int64_t> location) {
    const ImportAction action = st.rule->action;
    if (action == ImportAction::Reserve || action == ImportAction::Zeros || action == ImportAction::Fill) {
        const NameLookup names = [this](std::string_view written) { return lookup(written); };
        std::string countText(st.parts.operand);
        if (action == ImportAction::Fill) {
            // FILL value,count
            const std::vector<DataItem> items = SplitDataItems(st.parts.operand, false);
            if (items.size() != 2 || items[0].isString || items[1].isString) {
                st.editLayout().error = "FILL takes a value and a count";
                return 0;
            }
            countText = items[1].text;
        }
        const ExpressionValue count = EvaluateExpression(countText, names, location);
        if (!count.value) {
            st.editLayout().error = count.error;
            return 0;
        }
        // The width is the bytes per unit, so a count of 3 with width 2 reserves 6 bytes. The
        // product is 64 bits wide and is checked before it is narrowed to int.
        const std::int64_t bytes = *count.value * st.rule->width;
        if (!ImportRamCells::Fits(0, bytes)) {
            st.editLayout().error = "cannot reserve " + std::to_string(bytes) + " bytes";
            return 0;
        }
        return static_cast<int>(bytes);
    }
    int bytes = 0;
    // Words take 2 bytes per item. Otherwise a string takes one byte per character and any other
    // item one byte, so a two-character string followed by a number makes 3 bytes.
    for (const DataItem& item : SplitDataItems(st.parts.operand, action == ImportAction::Chars)) {
        if (action == ImportAction::Words) bytes += 2;
        else bytes += item.isString ? static_cast<int>(item.text.size()) : 1;
    }
    return bytes;
}

// "CLR A" in the two-field form: the register, unless the source defines A as a name, in
// which case the line clears the byte it names.
void ImportAnalysis::joinRegisterFields() {
    static constexpr std::string_view kMemoryStems[] = {"CLR", "COM", "NEG", "INC", "DEC", "TST",
                                                        "ASL", "ASR", "LSL", "LSR", "ROL", "ROR"};
    std::unordered_set<std::string> defined;
    bool definedKnown = false;
    for (ImportStatement& st : statements_) {
        OrdinaryLine& parts = st.parts;
        // Only a single letter can be a register field, which sorts out almost all lines before
        // the slower tests.
        if (parts.operand.size() != 1) continue;
        const std::string field = NameKey(parts.operand);
        if (field != "A" && field != "B") continue;
        if (std::find(std::begin(kMemoryStems), std::end(kMemoryStems), parts.mnemonic) == std::end(kMemoryStems))
            continue;
        // The label set is built at the first candidate and then reused, so a source without this
        // form costs no extra walk.
        if (!definedKnown) {
            for (const ImportStatement& other : statements_)
                if (!other.parts.label.empty()) defined.insert(NameKey(other.parts.label));
            definedKnown = true;
        }
        if (defined.count(field)) {
            parts.registerFieldIsName = true;
            continue;
        }
        // "CLR" with the field "A" becomes "CLRA" with no operand. Rule and role belong to the
        // mnemonic, so both are looked up again.
        parts.mnemonic += field;
        parts.operand = {};
        parts.registerField = true;
        st.rule = FindMnemonicRule(parts.mnemonic);
        st.role = roleOf(parts, st.rule);
    }
    for (const ImportStatement& st : statements_) {
        if (!st.rule) continue;
        // The translation needs 3 cells of its own once an IndexAdd occurs and 1 for a
        // sign-keeping right shift; max keeps a later shift from lowering the 3. This walk follows
        // the joining, as that can change a rule.
        if (st.rule->action == ImportAction::IndexAdd) scratchSize_ = 3;
        else if (st.rule->action == ImportAction::RightShift && st.rule->shiftIn == ShiftIn::Sign)
            scratchSize_ = std::max(scratchSize_, 1);
    }
}

// The cells the source's operands address by a number or by an EQU that does not depend
// on where data goes: its own variables, which moved data must not overwrite.
void ImportAnalysis::collectNamedCells() {
    std::unordered_map<std::string, std::int64_t> fixed;  // by NameKey
    const NameLookup lookupFixed = [&fixed](std::string_view written) -> NameValue {
        const auto it = fixed.find(NameKey(written));
        if (it == fixed.end()) return {};
        return {NameValue::Kind::Value, it->second};
    };
    // An EQU may use one defined further down. With "P EQU Q+1" above "Q EQU 5", the first pass
    // finds Q, the second gives P the value 6, and the third changes nothing and stops.
    for (int pass = 0; pass < kMaxLayoutPasses; ++pass) {
        bool changed = false;
        for (const ImportSymbol& symbol : symbols_) {
            if (symbol.kind != ImportSymbolKind::Equate || fixed.count(NameKey(written(symbol)))) continue;
            const ImportStatement& st = statements_[static_cast<std::size_t>(symbol.statement)];
            // Neither data labels nor a current location are offered here, so an equate that
            // depends on them gets no value and marks no cell.
            const ExpressionValue value = EvaluateExpression(st.parts.operand, lookupFixed, std::nullopt);
            if (!value.value) continue;
            fixed.emplace(NameKey(written(symbol)), *value.value);
            changed = true;
        }
        if (!changed) break;
    }
    namedCells_.assign(kImportDataCells, false);
    for (const ImportStatement& st : statements_) {
        if (st.role != StatementRole::Instruction || !st.rule) continue;
        const ImportAction action = st.rule->action;
        // An instruction's width is in bits, so 16 gives 2 cells. Modify and RightShift work on
        // one byte whatever their rule says, and actions outside this list address no data.
        int width = st.rule->width / 8;
        if (action == ImportAction::Modify || action == ImportAction::RightShift) width = 1;
        else if (action != ImportAction::Operand && action != ImportAction::Store && action != ImportAction::BytePair)
            continue;
        std::string error;
        // The error text is dropped: an operand that cannot be read names no cell. Indexed
        // operands are passed over too, as their address depends on a register.
        const std::optional<AddressedOperand> addressed = SplitAddressed(st.parts.operand, error);
        if (!addressed || addressed->kind == AddressedOperand::Kind::IndexX ||
            addressed->kind == AddressedOperand::Kind::IndexY)
            continue;
        // A pointer loaded into X or Y names at least the cell it points at.
        if (addressed->kind == AddressedOperand::Kind::Immediate) {
            if (!st.rule->pointer) continue;
            width = 1;
        }
        const ExpressionValue value = EvaluateExpression(addressed->expression, lookupFixed, std::nullopt);
        if (!value.value) continue;
        // A 16-bit store to $20 marks $20 and $21. The range test guards the vector, since an
        // operand may lie outside the data cells.
        for (std::int64_t cell = *value.value; cell < *value.value + width; ++cell)
            if (cell >= 0 && cell < kImportDataCells) namedCells_[static_cast<std::size_t>(cell)] = true;
    }
}

// Data whose ORG lies in $000-$1EF stays where the source puts it; every other group
// takes the lowest free cells that nothing of the source names, or with no such room the
// lowest free cells. The translation's own cells come last.
void ImportAnalysis::placeGroups() {
    ImportRamCells cells;
    // All fixed groups claim their cells first; otherwise a group free to move could take cells
    // that a later ORG asks for.
    for (ImportDataGroup& group : groups_) {
        group.base.reset();
        group.overNamedCells = false;
        if (group.hasOrigin && group.origin && ImportRamCells::Fits(*group.origin, group.size)) {
            group.base = static_cast<int>(*group.origin);
            cells.claim(*group.base, group.size);
        }
    }
    // Two maps are kept: cells holds what is really taken, and unnamed also counts the source's
    // own variables as taken.
    ImportRamCells unnamed = cells;
    for (int cell = 0; cell < kImportDataCells; ++cell)
        if (namedCells_[static_cast<std::size_t>(cell)]) unnamed.claim(cell, 1);
    // Tries the map without named cells first and falls back to the other. Each success is claimed
    // in both maps, or the next call could hand out the same cells. An empty group needs no cell,
    // so it is never reported as lying over named ones.
    const auto claim = [&](int size, bool& overNamed) -> std::optional<int> {
        std::optional<int> base = unnamed.claimLowest(size);
        if (base) {
            cells.claim(*base, size);
            return base;
        }
        base = cells.claimLowest(size);
        if (base) {
            unnamed.claim(*base, size);
            overNamed = size > 0;
        }
        return base;
    };
    for (ImportDataGroup& group : groups_)
        if (!group.base) group.base = claim(group.size, group.overNamedCells);
    bool scratchOverNamed = false;
    scratch_.reset();
    // Left without a value when no cells are free, or when the source needs none.
    if (scratchSize_ > 0) scratch_ = claim(scratchSize_, scratchOverNamed);
    // With no room elsewhere, data stays at its ORG as far as it fits below the ports.
    for (ImportDataGroup& group : groups_) {
        // Takes only groups that found no place and whose origin itself lies in range; size 0
        // tests the start alone. The claim runs from there to the end of the data cells, and a
        // group with no usable origin keeps no base.
        if (group.base || !group.hasOrigin || !group.origin || !ImportRamCells::Fits(*group.origin, 0)) continue;
        group.base = static_cast<int>(*group.origin);
        cells.claim(*group.base, kImportDataCells - *group.base);
    }
}

// True when taking the branch runs no other statement before the branch comes round again. A label
// further down, or one that is not a program line, cannot do that.
bool ImportAnalysis::branchesToItself(int statement, std::string_view written) const {
    if (written == "*") return true;
    const ImportSymbol* symbol = find(written);
    if (!symbol || symbol->kind != ImportSymbolKind::Line || symbol->statement > statement) return false;
    // Only lines that produce nothing may stand between the label and the branch.
    for (int i = symbol->statement + 1; i < statement; ++i) {
        const StatementRole role = statements_[static_cast<std::size_t>(i)].role;
        if (role != StatementRole::Comment && role != StatementRole::Blank && role != StatementRole::LabelOnly)
            return false;
    }
    // The label's own line has to be checked as well: "HERE" alone above "BNE HERE" is true, but
    // with "HERE NOP" the NOP runs each time, so the result is false.
    return symbol->statement == statement ||
           statements_[static_cast<std::size_t>(symbol->statement)].role == StatementRole::LabelOnly;
}

void ImportAnalysis::markReferences() {
    for (const ImportStatement& st : statements_) {
        // Names used just in EQU or data operands stay unreferenced, since those operands are
        // turned into values before the tables are needed.
        if (st.role != StatementRole::Instruction) continue;
        for (const std::string& written : NamesIn(st.parts.operand)) {
            const int found = symbolNamed(written);
            if (found >= 0) symbols_[static_cast<std::size_t>(found)].referenced = true;
        }
    }
}

// Each symbol table of the simulator holds 101 rows: names used by operands come first.
void ImportAnalysis::fitTables() {
    int equates = 0;
    int labels = 0;
    for (ImportSymbol& symbol : symbols_) {
        // A SET with several definitions has no single value, so it cannot be a table row.
        const bool valueKind = symbol.kind == ImportSymbolKind::Equate || symbol.kind == ImportSymbolKind::Data ||
                               (symbol.kind == ImportSymbolKind::Set && symbol.definitions == 1);
        // The range takes in both readings of 16 bits, signed down to -32768 and unsigned up to
        // 65535.
        symbol.equateSized = valueKind && symbol.value && *symbol.value >= -32768 && *symbol.value <= 65535;
        if (symbol.equateSized) ++equates;
        if (symbol.kind == ImportSymbolKind::Line) ++labels;
    }
    // When they do not all fit, names no instruction uses are left out, which leaves rows
    // for the equates the translation adds.
    int rows = 0;
    for (ImportSymbol& symbol : symbols_) {
        // If all equates fit, each gets a row. If not, only referenced ones do, in source order
        // until the rows run out: of 120 equates with 90 referenced, 90 get rows.
        symbol.asEquate = symbol.equateSized && (equates <= kSymbolTableRows || symbol.referenced) &&
                          rows < kSymbolTableRows;
        if (symbol.asEquate) ++rows;
    }

    // A conditional branch to its own line gets a label past its STOP; ABX and ABY get three.
    for (std::size_t i = 0; i < statements_.size(); ++i) {
        const ImportStatement& st = statements_[i];
        if (isConditionalBranch(st) && branchesToItself(static_cast<int>(i), st.parts.operand)) ++labels;
        if (st.rule && st.rule->action == ImportAction::IndexAdd) labels += 3;
    }
    // The first round drops unreferenced labels from the end of the source upwards, and the second
    // takes referenced ones if there are still too many. With 105 labels for 101 rows and 3 of
    // them unreferenced, those 3 go first and then the last referenced one.
    for (const bool dropReferenced : {false, true}) {
        for (auto it = symbols_.rbegin(); it != symbols_.rend() && labels > kSymbolTableRows; ++it) {
            // Labels dropped in the first round are skipped in the second, so none is counted off
            // twice.
            if (it->kind != ImportSymbolKind::Line || !it->kept || (it->referenced && !dropReferenced)) continue;
            it->kept = false;
            --labels;
        }
    }
}

}  // namespace hc11
