#include "import/ImportAnalysis.h"

#include "import/ImportNames.h"
#include "import/ImportRamCells.h"
#include "program/SymbolTables.h"

namespace hc11 {

namespace {

// Values settle after two or three passes; a cycle of definitions never does.
constexpr int kMaxLayoutPasses = 8;

bool isData(const ImportStatement& st) { return st.rule && IsDataAction(st.rule->action); }
bool isOrg(const ImportStatement& st) { return st.rule && st.rule->action == ImportAction::Org; }
bool isProgramLine(const ImportStatement& st) {
    return st.role == StatementRole::Instruction || st.role == StatementRole::Unknown;
}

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

bool isConditionalBranch(const ImportStatement& st) {
    return st.rule && st.rule->action == ImportAction::Branch && st.rule->word != "BRA" && st.rule->word != "BSR";
}

}  // namespace

ImportAnalysis::ImportAnalysis(std::string_view source) {
    readLines(source);
    linkStatements();
    collectSymbols();
    nameSymbols();
    for (int pass = 0; pass < kMaxLayoutPasses; ++pass)
        if (!layoutPass() && pass > 0) break;
    markReferences();
    fitTables();
}

void ImportAnalysis::readLines(std::string_view source) {
    std::size_t at = 0;
    int number = 0;
    while (at < source.size()) {
        std::size_t stop = source.find_first_of("\r\n", at);
        if (stop == std::string_view::npos) stop = source.size();
        const std::string_view text = source.substr(at, stop - at);
        at = stop + ((stop + 1 < source.size() && source[stop] == '\r' && source[stop + 1] == '\n') ? 2 : 1);
        ++number;
        OrdinaryLine parts = SplitOrdinaryLine(text);
        if (end_ >= 0) {
            if (parts.kind != OrdinaryLine::Kind::Blank) ++linesAfterEnd_;
            continue;
        }
        ImportStatement& st = statements_.emplace_back();
        st.line = number;
        st.text = text;
        st.parts = std::move(parts);
        if (!st.parts.mnemonic.empty()) st.rule = FindMnemonicRule(st.parts.mnemonic);
        st.role = roleOf(st.parts, st.rule);
        if (st.rule && st.rule->action == ImportAction::End) end_ = static_cast<int>(statements_.size()) - 1;
    }
}

// A lone label names the program line or the data statement that follows it; before an
// ORG or the end it names the cell after the data it follows. An ORG places data or
// program lines, whichever follows it.
void ImportAnalysis::linkStatements() {
    int next = -1;  // the next data statement, program line, ORG or END
    for (int i = static_cast<int>(statements_.size()) - 1; i >= 0; --i) {
        ImportStatement& st = statements_[static_cast<std::size_t>(i)];
        const ImportStatement* following = next >= 0 ? &statements_[static_cast<std::size_t>(next)] : nullptr;
        const bool dataNext = following && isData(*following);
        if (st.role == StatementRole::LabelOnly || isOrg(st)) st.marks = dataNext ? next : -1;
        if (isOrg(st)) {
            st.dataOrg = dataNext;
            st.codeOrg = following && isProgramLine(*following);
        }
        if (isData(st) || isProgramLine(st) || isOrg(st) || (st.rule && st.rule->action == ImportAction::End)) next = i;
        st.atLocation = st.role == StatementRole::LabelOnly && !dataNext && !(following && isProgramLine(*following));
    }
    bool afterData = false;  // data stands last before this statement, not a program line or ORG
    for (ImportStatement& st : statements_) {
        if (st.atLocation && !afterData) st.atLocation = false;
        if (isData(st)) afterData = true;
        else if (isProgramLine(st) || isOrg(st)) afterData = false;
    }
}

void ImportAnalysis::collectSymbols() {
    for (std::size_t i = 0; i < statements_.size(); ++i) {
        ImportStatement& st = statements_[i];
        if (st.parts.label.empty()) continue;
        ImportSymbolKind kind = ImportSymbolKind::Line;
        if (st.rule && st.rule->action == ImportAction::Equ) kind = ImportSymbolKind::Equate;
        else if (st.rule && st.rule->action == ImportAction::Set) kind = ImportSymbolKind::Set;
        else if (isData(st) || st.marks >= 0 || st.atLocation) kind = ImportSymbolKind::Data;

        const std::string key = NameKey(st.parts.label);
        const auto found = byKey_.find(key);
        if (found != byKey_.end()) {
            ImportSymbol& earlier = symbols_[static_cast<std::size_t>(found->second)];
            if (earlier.kind == ImportSymbolKind::Set && kind == ImportSymbolKind::Set) ++earlier.definitions;
            else st.duplicateOf = earlier.statement;
            continue;
        }
        byKey_.emplace(key, static_cast<int>(symbols_.size()));
        ImportSymbol& symbol = symbols_.emplace_back();
        symbol.kind = kind;
        symbol.written = st.parts.label;
        symbol.statement = static_cast<int>(i);
    }
}

// Names the simulator can read keep their spelling; the others get the nearest free name,
// after every name that stays has been taken.
void ImportAnalysis::nameSymbols() {
    ImportNameBook book;
    std::vector<ImportSymbol*> renamed;
    for (ImportSymbol& symbol : symbols_) {
        if (ReadableName(symbol.written) == symbol.written && symbol.written.size() <= kImportNameLength) {
            book.claim(symbol.written, symbol.written);
            symbol.name = symbol.written;
        } else {
            renamed.push_back(&symbol);
        }
    }
    for (ImportSymbol* symbol : renamed) {
        const std::string readable = ReadableName(symbol->written);
        symbol->cutTakenBy = book.ownerOf(readable.substr(0, kImportNameLength));
        symbol->name = book.make(readable, {}, symbol->written);
    }
    names_ = std::move(book);
}

const ImportSymbol* ImportAnalysis::find(std::string_view written) const {
    const auto found = byKey_.find(NameKey(written));
    return found == byKey_.end() ? nullptr : &symbols_[static_cast<std::size_t>(found->second)];
}

NameValue ImportAnalysis::lookup(std::string_view written) const {
    const ImportSymbol* symbol = find(written);
    if (!symbol) return {};
    if (symbol->kind == ImportSymbolKind::Line) return {NameValue::Kind::Line, 0};
    if (!symbol->value) return {NameValue::Kind::NoValueYet, 0};
    return {NameValue::Kind::Value, *symbol->value};
}

std::optional<std::int64_t> ImportAnalysis::address(int statement) const {
    if (statement < 0) return std::nullopt;
    const ImportStatement& st = statements_[static_cast<std::size_t>(statement)];
    if (st.group < 0) return std::nullopt;
    const std::optional<int>& base = groups_[static_cast<std::size_t>(st.group)].base;
    if (!base) return std::nullopt;
    return *base + st.offset;
}

// One walk over the statements: values of EQU, SET and ORG, data sizes and groups; then
// the groups are placed. True when anything differs from the pass before.
bool ImportAnalysis::layoutPass() {
    std::vector<std::optional<std::int64_t>> before;
    for (const ImportSymbol& symbol : symbols_) before.push_back(symbol.value);
    for (const ImportDataGroup& group : groups_) before.push_back(group.base);

    const std::vector<ImportDataGroup> previous = std::move(groups_);
    groups_.clear();
    const NameLookup names = [this](std::string_view written) { return lookup(written); };
    int current = -1;  // the group data goes into; -1 after a program line
    bool programSeen = false;
    auto location = [&]() -> std::optional<std::int64_t> {
        if (current < 0 || static_cast<std::size_t>(current) >= previous.size()) return std::nullopt;
        const std::optional<int>& base = previous[static_cast<std::size_t>(current)].base;
        if (!base) return std::nullopt;
        return *base + groups_[static_cast<std::size_t>(current)].size;
    };

    for (std::size_t i = 0; i < statements_.size(); ++i) {
        ImportStatement& st = statements_[i];
        if (isProgramLine(st)) {
            current = -1;
            programSeen = true;
            continue;
        }
        if (st.atLocation) {
            st.group = current;
            st.offset = current >= 0 ? groups_[static_cast<std::size_t>(current)].size : 0;
            continue;
        }
        if (!st.rule) continue;
        const ImportAction action = st.rule->action;
        if (action == ImportAction::Org) {
            const ExpressionValue origin = EvaluateExpression(st.parts.operand, names, location());
            st.value = origin.value;
            st.error = origin.error;
            current = -1;
            if (st.dataOrg) {
                ImportDataGroup& group = groups_.emplace_back();
                group.hasOrigin = true;
                group.origin = origin.value;
                group.firstStatement = static_cast<int>(i);
                current = static_cast<int>(groups_.size()) - 1;
                st.group = current;
            }
            programSeen = programSeen || st.codeOrg;
        } else if (action == ImportAction::Equ || action == ImportAction::Set) {
            const ExpressionValue result = EvaluateExpression(st.parts.operand, names, location());
            st.value = result.value;
            st.error = result.error;
            if (!st.parts.label.empty() && st.duplicateOf < 0) {
                const auto found = byKey_.find(NameKey(st.parts.label));
                if (found != byKey_.end()) symbols_[static_cast<std::size_t>(found->second)].value = result.value;
            }
        } else if (IsDataAction(action)) {
            if (current < 0) {
                ImportDataGroup& group = groups_.emplace_back();
                // Before any program line an assembler places data from $0000.
                group.hasOrigin = !programSeen;
                if (!programSeen) group.origin = 0;
                group.firstStatement = static_cast<int>(i);
                current = static_cast<int>(groups_.size()) - 1;
            }
            st.error.clear();
            st.size = dataSize(st, location());
            ImportDataGroup& group = groups_[static_cast<std::size_t>(current)];
            st.group = current;
            st.offset = group.size;
            group.size += st.size;
        }
    }
    placeGroups();
    for (ImportSymbol& symbol : symbols_) {
        if (symbol.kind != ImportSymbolKind::Data) continue;
        const ImportStatement& st = statements_[static_cast<std::size_t>(symbol.statement)];
        symbol.value = address(st.marks >= 0 ? st.marks : symbol.statement);
    }

    std::vector<std::optional<std::int64_t>> after;
    for (const ImportSymbol& symbol : symbols_) after.push_back(symbol.value);
    for (const ImportDataGroup& group : groups_) after.push_back(group.base);
    return after != before;
}

int ImportAnalysis::dataSize(ImportStatement& st, std::optional<std::int64_t> location) {
    const ImportAction action = st.rule->action;
    if (action == ImportAction::Reserve || action == ImportAction::Zeros) {
        const NameLookup names = [this](std::string_view written) { return lookup(written); };
        const ExpressionValue count = EvaluateExpression(st.parts.operand, names, location);
        if (!count.value) {
            st.error = count.error;
            return 0;
        }
        const std::int64_t bytes = *count.value * st.rule->width;
        if (!ImportRamCells::Fits(0, bytes)) {
            st.error = "cannot reserve " + std::to_string(bytes) + " bytes";
            return 0;
        }
        return static_cast<int>(bytes);
    }
    int bytes = 0;
    for (const DataItem& item : SplitDataItems(st.parts.operand, action == ImportAction::Chars)) {
        if (action == ImportAction::Words) bytes += 2;
        else bytes += item.isString ? static_cast<int>(item.text.size()) : 1;
    }
    return bytes;
}

// Data whose ORG lies in $000-$1EF stays where the source puts it; every other group
// takes the lowest free cells.
void ImportAnalysis::placeGroups() {
    ImportRamCells cells;
    for (ImportDataGroup& group : groups_) {
        group.base.reset();
        if (group.hasOrigin && group.origin && ImportRamCells::Fits(*group.origin, group.size)) {
            group.base = static_cast<int>(*group.origin);
            cells.claim(*group.base, group.size);
        }
    }
    for (ImportDataGroup& group : groups_)
        if (!group.base) group.base = cells.claimLowest(group.size);
    // With no room elsewhere, data stays at its ORG as far as it fits below the ports.
    for (ImportDataGroup& group : groups_) {
        if (group.base || !group.hasOrigin || !group.origin || !ImportRamCells::Fits(*group.origin, 0)) continue;
        group.base = static_cast<int>(*group.origin);
        cells.claim(*group.base, kImportDataCells - *group.base);
    }
}

bool ImportAnalysis::branchesToItself(int statement, std::string_view written) const {
    if (written == "*") return true;
    const ImportSymbol* symbol = find(written);
    if (!symbol || symbol->kind != ImportSymbolKind::Line || symbol->statement > statement) return false;
    for (int i = symbol->statement + 1; i < statement; ++i) {
        const StatementRole role = statements_[static_cast<std::size_t>(i)].role;
        if (role != StatementRole::Comment && role != StatementRole::Blank && role != StatementRole::LabelOnly)
            return false;
    }
    return symbol->statement == statement ||
           statements_[static_cast<std::size_t>(symbol->statement)].role == StatementRole::LabelOnly;
}

void ImportAnalysis::markReferences() {
    for (const ImportStatement& st : statements_) {
        if (st.role != StatementRole::Instruction) continue;
        for (const std::string& written : NamesIn(st.parts.operand)) {
            const auto found = byKey_.find(NameKey(written));
            if (found != byKey_.end()) symbols_[static_cast<std::size_t>(found->second)].referenced = true;
        }
    }
}

// Each symbol table of the simulator holds 101 rows: names used by operands come first.
void ImportAnalysis::fitTables() {
    int equates = 0;
    int labels = 0;
    for (ImportSymbol& symbol : symbols_) {
        const bool valueKind = symbol.kind == ImportSymbolKind::Equate || symbol.kind == ImportSymbolKind::Data ||
                               (symbol.kind == ImportSymbolKind::Set && symbol.definitions == 1);
        symbol.equateSized = valueKind && symbol.value && *symbol.value >= -32768 && *symbol.value <= 65535;
        if (symbol.equateSized) ++equates;
        if (symbol.kind == ImportSymbolKind::Line) ++labels;
    }
    // When they do not all fit, names no instruction uses are left out, which leaves rows
    // for the equates the translation adds.
    int rows = 0;
    for (ImportSymbol& symbol : symbols_) {
        symbol.asEquate = symbol.equateSized && (equates <= kSymbolTableRows || symbol.referenced) &&
                          rows < kSymbolTableRows;
        if (symbol.asEquate) ++rows;
    }

    // A conditional branch to its own line gets a label past its STOP.
    for (std::size_t i = 0; i < statements_.size(); ++i) {
        const ImportStatement& st = statements_[i];
        if (isConditionalBranch(st) && branchesToItself(static_cast<int>(i), st.parts.operand)) ++labels;
    }
    for (const bool dropReferenced : {false, true}) {
        for (auto it = symbols_.rbegin(); it != symbols_.rend() && labels > kSymbolTableRows; ++it) {
            if (it->kind != ImportSymbolKind::Line || !it->kept || (it->referenced && !dropReferenced)) continue;
            it->kept = false;
            --labels;
        }
    }
}

}  // namespace hc11
