#include "import/ImportEmitter.h"

#include <algorithm>
#include <array>

#include "import/ImportLayout.h"
#include "import/ImportMessages.h"
#include "import/ImportOperands.h"
#include "import/ImportRamCells.h"

namespace hc11 {

namespace {

namespace msg = import_message;

constexpr std::string_view kKeptLead = "*! ";
constexpr std::string_view kContinueLabel = "CONT";

// The branch taken when the other is not, for a conditional branch to its own line.
constexpr std::array<std::pair<std::string_view, std::string_view>, 16> kInverseBranches{{
    {"BCC", "BCS"}, {"BCS", "BCC"}, {"BEQ", "BNE"}, {"BNE", "BEQ"}, {"BGE", "BLT"}, {"BLT", "BGE"},
    {"BGT", "BLE"}, {"BLE", "BGT"}, {"BHI", "BLS"}, {"BLS", "BHI"}, {"BHS", "BLO"}, {"BLO", "BHS"},
    {"BMI", "BPL"}, {"BPL", "BMI"}, {"BVC", "BVS"}, {"BVS", "BVC"},
}};

// Where translated lines go; the text is the blocks in this order.
enum Block { kHeader, kEquates, kGenerated, kData, kCode, kBlockCount };

bool isPlainName(std::string_view text) {
    return !text.empty() && StartsSourceName(text.front()) && std::all_of(text.begin(), text.end(), ContinuesSourceName);
}

bool isDecimalLiteral(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

class Emitter {
public:
    explicit Emitter(const ImportAnalysis& analysis)
        : analysis_(analysis), statements_(analysis.statements()), book_(analysis.names()),
          operands_(
              analysis, book_,
              [this](const ImportStatement& st, std::string line) { put(kGenerated, std::move(line), st); },
              [this](const ImportStatement& st, std::string what) { note(st, std::move(what)); }),
          untranslated_(analysis.statements().size(), false) {}

    ImportResult run() {
        for (std::size_t i = 0; i < statements_.size(); ++i) statement(static_cast<int>(i));
        home(kCode);
        return result();
    }

private:
    // ---- output and report

    void put(Block block, std::string text, const ImportStatement& st) {
        blocks_[block].push_back({std::move(text), st.line});
    }
    // Comments go with the statement that follows them.
    void home(Block block) {
        for (const auto& [st, text] : pending_)
            for (std::string& line : CommentLines("*", text)) put(block, std::move(line), *st);
        pending_.clear();
    }
    void note(const ImportStatement& st, std::string what) {
        report_.push_back({st.line, std::string(st.text), std::move(what), true});
    }

    // The line stays in the program as a comment, its line label (when `label`) before it.
    void fail(int i, std::string_view why, Block block, bool label) {
        const ImportStatement& st = markUntranslated(i, why);
        home(block);
        std::string text;
        const std::string lineName = label ? lineLabel(st) : std::string();
        if (!lineName.empty()) put(block, LaidLine(lineName, ""), st);
        if (!label && !st.parts.label.empty()) text = st.parts.label + " ";
        text += st.parts.mnemonic;
        if (!st.parts.operand.empty()) text += " " + st.parts.operand;
        for (std::string& line : CommentLines(kKeptLead, text)) put(block, std::move(line), st);
    }
    const ImportStatement& markUntranslated(int i, std::string_view why) {
        const ImportStatement& st = statements_[static_cast<std::size_t>(i)];
        report_.push_back({st.line, std::string(st.text), msg::KeptAsComment(why), false});
        untranslated_[static_cast<std::size_t>(i)] = true;
        return st;
    }

    ImportResult result() {
        ImportResult result;
        for (const std::vector<OutLine>& block : blocks_) {
            for (const OutLine& line : block) {
                result.text += line.text;
                result.text += "\r\n";
                result.sourceLineOfOutput.push_back(line.sourceLine);
            }
        }
        std::stable_sort(report_.begin(), report_.end(),
                         [](const ImportReportEntry& a, const ImportReportEntry& b) { return a.sourceLine < b.sourceLine; });
        result.report = std::move(report_);
        for (std::size_t i = 0; i < statements_.size(); ++i) {
            if (statements_[i].role == StatementRole::Blank) continue;
            if (untranslated_[i]) ++result.untranslatedLines;
            else ++result.translatedLines;
        }
        return result;
    }

    // ---- names and values

    // The symbol a statement's own label defines, or nullptr.
    const ImportSymbol* ownSymbol(const ImportStatement& st) const {
        if (st.parts.label.empty() || st.duplicateOf >= 0) return nullptr;
        return analysis_.find(st.parts.label);
    }

    std::string lineLabel(const ImportStatement& st) const {
        const ImportSymbol* symbol = ownSymbol(st);
        return symbol && symbol->kind == ImportSymbolKind::Line && symbol->kept ? symbol->name : std::string();
    }

    void equateLine(const ImportSymbol& symbol, const ImportStatement& st) {
        if (symbol.asEquate) put(kEquates, LaidLine(symbol.name, "EQU", EquateValueText(*symbol.value & 0xFFFF)), st);
    }

    // ---- statements

    void statement(int i) {
        const ImportStatement& st = statements_[static_cast<std::size_t>(i)];
        if (st.role == StatementRole::Blank) return;
        if (st.role == StatementRole::Comment) {
            if (started_) pending_.emplace_back(&st, st.parts.comment);
            else for (std::string& line : CommentLines("*", st.parts.comment)) put(kHeader, std::move(line), st);
            return;
        }
        // Listing directives often open a file, before its heading comments.
        if (!(st.rule && st.rule->action == ImportAction::Listing)) started_ = true;
        symbolNotes(i);
        if (st.parts.labelReadAsMnemonic) note(st, msg::ColumnOneMnemonic(st.parts.mnemonic));
        switch (st.role) {
            case StatementRole::LabelOnly: ownLabel(st); return;
            case StatementRole::Unknown: fail(i, msg::UnknownWord(st.parts.mnemonic), kCode, true); return;
            case StatementRole::Instruction: instruction(i); return;
            default: directive(i); return;
        }
    }

    void symbolNotes(int i) {
        const ImportStatement& st = statements_[static_cast<std::size_t>(i)];
        if (st.parts.label.empty()) return;
        const bool defines = st.rule && (st.rule->action == ImportAction::Equ || st.rule->action == ImportAction::Set);
        if (st.duplicateOf >= 0) {
            if (!defines)
                note(st, msg::LabelDefinedBefore(st.parts.label,
                                                 statements_[static_cast<std::size_t>(st.duplicateOf)].line));
            return;
        }
        const ImportSymbol* symbol = analysis_.find(st.parts.label);
        if (!symbol || symbol->statement != i) return;
        if (symbol->name != symbol->written) {
            const std::string cut = ReadableName(symbol->written).substr(0, kImportNameLength);
            note(st, msg::Renamed(symbol->written, symbol->name, cut, symbol->cutTakenBy));
        }
        if (symbol->equateSized && !symbol->asEquate) note(st, msg::EquatesFull(symbol->name, symbol->referenced));
        if (symbol->kind == ImportSymbolKind::Line && !symbol->kept)
            note(st, msg::LabelsFull(symbol->name, symbol->referenced));
    }

    // The label of a line that holds nothing else, or of an ORG.
    void ownLabel(const ImportStatement& st) {
        const ImportSymbol* symbol = ownSymbol(st);
        if (!symbol) return;
        if (symbol->kind == ImportSymbolKind::Data && symbol->asEquate) {
            home(kEquates);
            equateLine(*symbol, st);
        } else if (symbol->kind == ImportSymbolKind::Line && symbol->kept) {
            home(kCode);
            put(kCode, LaidLine(symbol->name, ""), st);
        }
    }

    void instruction(int i) {
        const ImportStatement& st = statements_[static_cast<std::size_t>(i)];
        const MnemonicRule& rule = *st.rule;
        switch (rule.action) {
            case ImportAction::Operand:
            case ImportAction::Store:
            case ImportAction::Modify: oneOperand(i); return;
            case ImportAction::Branch:
            case ImportAction::Jump: flow(i); return;
            case ImportAction::BytePair: bytePair(i); return;
            case ImportAction::ShiftPair:
                home(kCode);
                put(kCode, LaidLine(lineLabel(st), rule.output), st);
                put(kCode, LaidLine("", rule.second), st);
                note(st, msg::Pair(rule.word, rule.output, rule.second));
                return;
            case ImportAction::NeverBranch:
                home(kCode);
                put(kCode, LaidLine(lineLabel(st), rule.output), st);
                note(st, msg::NeverBranches(rule.word, rule.output));
                return;
            case ImportAction::Untranslatable: fail(i, msg::Lacks(rule), kCode, true); return;
            default:
                home(kCode);
                put(kCode, LaidLine(lineLabel(st), OutputMnemonic(rule)), st);
                return;
        }
    }

    void oneOperand(int i) {
        const ImportStatement& st = statements_[static_cast<std::size_t>(i)];
        const ImportOperands::Written operand = operands_.single(st);
        if (!operand.error.empty()) return fail(i, operand.error, kCode, true);
        home(kCode);
        put(kCode, LaidLine(lineLabel(st), st.rule->word, operand.first), st);
    }

    void flow(int i) {
        const ImportStatement& st = statements_[static_cast<std::size_t>(i)];
        const std::string_view word = st.rule->word;
        const std::string& target = st.parts.operand;
        const std::string label = lineLabel(st);
        if (target.empty()) return fail(i, "the operand is missing", kCode, true);
        if (analysis_.branchesToItself(i, target)) {
            if (word == "BSR" || word == "JSR") return fail(i, msg::SelfCall(word), kCode, true);
            home(kCode);
            if (word == "BRA" || word == "JMP") {
                put(kCode, LaidLine(label, "STOP"), st);
                note(st, msg::SelfBranchStop(word, target == "*"));
                return;
            }
            const auto inverse = std::find_if(kInverseBranches.begin(), kInverseBranches.end(),
                                              [&](const auto& pair) { return pair.first == word; });
            if (inverse == kInverseBranches.end()) return fail(i, msg::TargetNotLabel(target), kCode, true);
            const std::string after = book_.make(kContinueLabel, {}, std::string(kContinueLabel));
            put(kCode, LaidLine(label, inverse->second, after), st);
            put(kCode, LaidLine("", "STOP"), st);
            put(kCode, LaidLine(after, ""), st);
            note(st, msg::SelfBranchAround(word, inverse->second));
            return;
        }
        if (target.find(',') != std::string::npos) return fail(i, msg::IndexedJump(word), kCode, true);
        if (!isPlainName(target)) return fail(i, msg::TargetNotLabel(target), kCode, true);
        const ImportSymbol* symbol = analysis_.find(target);
        if (!symbol) return fail(i, target + " is not defined", kCode, true);
        if (symbol->kind != ImportSymbolKind::Line) return fail(i, msg::NotALineLabel(target), kCode, true);
        if (!symbol->kept) return fail(i, msg::LabelLeftOut(target), kCode, true);
        home(kCode);
        put(kCode, LaidLine(label, word, symbol->name), st);
    }

    // ADDD and SUBD: the low byte first, so that the carry reaches the high byte.
    void bytePair(int i) {
        const ImportStatement& st = statements_[static_cast<std::size_t>(i)];
        const MnemonicRule& rule = *st.rule;
        const ImportOperands::Written operands = operands_.bytePair(st);
        if (!operands.error.empty()) return fail(i, operands.error, kCode, true);
        home(kCode);
        put(kCode, LaidLine(lineLabel(st), rule.output, operands.first), st);
        put(kCode, LaidLine("", rule.second, operands.second), st);
        note(st, msg::Pair(rule.word, rule.output, rule.second));
    }

    void directive(int i) {
        const ImportStatement& st = statements_[static_cast<std::size_t>(i)];
        switch (st.rule->action) {
            case ImportAction::Org: org(i); return;
            case ImportAction::Equ:
            case ImportAction::Set: equate(i); return;
            case ImportAction::End:
                if (analysis_.linesAfterEnd() > 0) note(st, msg::LinesAfterEnd(analysis_.linesAfterEnd()));
                return;
            case ImportAction::Listing: return;
            default: data(i); return;
        }
    }

    void org(int i) {
        const ImportStatement& st = statements_[static_cast<std::size_t>(i)];
        ownLabel(st);
        if (st.codeOrg) return note(st, msg::CodeOrgDropped(st.parts.operand));
        if (!st.dataOrg) return note(st, msg::OrgWithoutEffect());
        const ImportDataGroup& group = analysis_.groups()[static_cast<std::size_t>(st.group)];
        if (!group.base) return;  // each of its data statements says so
        if (!st.value) return fail(i, msg::DataUnplaced(st.error, *group.base, group.size), kData, false);
        const bool outside = *st.value < 0 || *st.value > kImportLastRamCell;
        if (group.moved()) note(st, msg::DataMoved(st.parts.operand, outside, *group.base, group.size));
    }

    void equate(int i) {
        const ImportStatement& st = statements_[static_cast<std::size_t>(i)];
        const std::string_view word = st.rule->word;
        if (st.parts.label.empty()) return fail(i, msg::NoName(word), kEquates, false);
        if (st.duplicateOf >= 0) {
            const int line = statements_[static_cast<std::size_t>(st.duplicateOf)].line;
            return fail(i, msg::DefinedBefore(st.parts.label, line), kEquates, false);
        }
        if (!st.value) return fail(i, st.error, kEquates, false);
        const ImportSymbol& symbol = *analysis_.find(st.parts.label);
        const std::int64_t value = *st.value;
        if (symbol.kind == ImportSymbolKind::Set && symbol.definitions > 1) {
            operands_.set(symbol, value);
            if (symbol.statement == i) note(st, msg::SetMoreThanOnce(symbol.written));
            return;
        }
        if (!FitsBits(value, 16)) return fail(i, msg::DoesNotFit(st.parts.operand, 16), kEquates, false);
        if (!symbol.asEquate) return;
        const std::string text = isDecimalLiteral(st.parts.operand) ? std::to_string(value) : EquateValueText(value & 0xFFFF);
        if (value < 0) note(st, msg::NegativeEquate(value, text));
        home(kEquates);
        put(kEquates, LaidLine(symbol.name, "EQU", text), st);
    }

    // The bytes a data statement stores; empty for reserved cells.
    std::vector<int> dataBytes(const ImportStatement& st, std::int64_t address, std::string& error) {
        const ImportAction action = st.rule->action;
        if (action == ImportAction::Reserve) return {};
        if (action == ImportAction::Zeros) return std::vector<int>(static_cast<std::size_t>(st.size), 0);
        std::vector<int> bytes;
        const int bits = action == ImportAction::Words ? 16 : 8;
        for (const DataItem& item : SplitDataItems(st.parts.operand, action == ImportAction::Chars)) {
            if (item.isString) {
                if (bits == 16) {
                    error = msg::StringInWords(st.rule->word);
                    return {};
                }
                for (char c : item.text) bytes.push_back(static_cast<unsigned char>(c));
                continue;
            }
            const ExpressionValue ev = operands_.evaluate(item.text, address);
            if (!ev.value) {
                error = ev.error;
                return {};
            }
            if (!FitsBits(*ev.value, bits)) {
                error = msg::DoesNotFit(item.text, bits);
                return {};
            }
            const int value = static_cast<int>(*ev.value & ((1 << bits) - 1));
            if (bits == 16) bytes.push_back(value >> 8);
            bytes.push_back(value & 0xFF);
        }
        return bytes;
    }

    void data(int i) {
        const ImportStatement& st = statements_[static_cast<std::size_t>(i)];
        const ImportDataGroup& group = analysis_.groups()[static_cast<std::size_t>(st.group)];
        const std::optional<std::int64_t> address = analysis_.address(i);
        std::string why = st.error;
        std::vector<int> bytes;
        if (!address || !ImportRamCells::Fits(*address, st.size)) why = msg::NoRoom(st.size);
        else if (why.empty()) bytes = dataBytes(st, *address, why);

        home(why.empty() && !bytes.empty() ? kData : kEquates);
        if (const ImportSymbol* symbol = ownSymbol(st); symbol && symbol->kind == ImportSymbolKind::Data)
            equateLine(*symbol, st);
        // Data before any ORG and any program line asks for $0000.
        const bool startsInitialGroup = group.firstStatement == i && group.hasOrigin;
        if (startsInitialGroup && group.moved() && group.base)
            note(st, msg::DataMoved(HexNumber(0, 4), false, *group.base, group.size));
        if (!why.empty()) return fail(i, why, kData, false);
        if (bytes.empty()) return;
        if (dataPointer_ != *address) put(kData, LaidLine("", "ORG", HexNumber(*address, 4)), st);
        for (int byte : bytes) put(kData, LaidLine("", "FCB", HexNumber(byte, 2)), st);
        dataPointer_ = *address + static_cast<std::int64_t>(bytes.size());
    }

    struct OutLine {
        std::string text;
        int sourceLine;
    };

    const ImportAnalysis& analysis_;
    const std::vector<ImportStatement>& statements_;
    ImportNameBook book_;
    ImportOperands operands_;
    std::vector<bool> untranslated_;
    std::array<std::vector<OutLine>, kBlockCount> blocks_;
    std::vector<std::pair<const ImportStatement*, std::string>> pending_;
    std::vector<ImportReportEntry> report_;
    std::int64_t dataPointer_ = -1;
    bool started_ = false;
};

}  // namespace

ImportResult EmitImport(const ImportAnalysis& analysis) { return Emitter(analysis).run(); }

}  // namespace hc11
