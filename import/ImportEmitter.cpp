// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/ImportEmitter.h"

#include <algorithm>
#include <array>
#include <deque>

#include "import/ImportExpansions.h"
#include "import/ImportLayout.h"
#include "import/ImportMessages.h"
#include "import/ImportOperands.h"
#include "import/ImportRamCells.h"

namespace hc11 {

namespace {

namespace msg = import_message;

// Turns the analysed source into the program text and a report on its lines. The statements are
// walked once in source order; each goes by its role and its rule's action to a handler that puts
// translated lines into one of five blocks, and the blocks are joined in a fixed order at the end.
// A statement that cannot be translated goes through one failure path, which keeps it as a comment
// and marks it for the counts. Comments wait until the statement after them has chosen a block, so
// a handler must place them before its own lines. The stack set-up comes after the walk, when the
// first use of the stack is known.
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

// The emptiness test must stay first, as front() of an empty view is undefined.
bool isPlainName(std::string_view text) {
    return !text.empty() && StartsSourceName(text.front()) && std::all_of(text.begin(), text.end(), ContinuesSourceName);
}

// Digits alone: 100 passes, while $64, -5 and an empty text do not. equate() uses this to keep a
// decimal value decimal.
bool isDecimalLiteral(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// One object serves one import: it moves the name book out of the analysis and empties its own
// blocks while it builds the result. The callbacks given to operands_ hold `this`, so a copied or
// moved Emitter would still write into the first one.
class Emitter {
public:
    // Members are initialised in the order of their declaration, so book_ has to stay declared
    // before operands_, which is handed it. blocks_ and report_ come later still, so the two
    // callbacks may run only once construction is over.
    explicit Emitter(ImportAnalysis& analysis)
        : analysis_(analysis), statements_(analysis.statements()), book_(analysis.takeNames()),
          operands_(
              analysis, book_,
              [this](const ImportStatement& st, std::string line) { put(kGenerated, std::move(line), st); },
              [this](const ImportStatement& st, std::string what) { note(st, std::move(what)); }),
          untranslated_(analysis.statements().size(), false) {}

    ImportResult run() {
        for (std::size_t i = 0; i < statements_.size(); ++i) statement(static_cast<int>(i));
        // Comments after the last statement have no follower to go with, so they end the code
        // block.
        home(kCode);
        setStack();
        // Frees the book before result() builds the whole text, which keeps the peak of memory
        // down for a large source.
        book_ = ImportNameBook();  // every name is handed out
        return result();
    }

private:
    // ---- output and report

    void put(Block block, std::string text, const ImportStatement& st) {
        // The source line travels with the text, so that each line of output can be traced back to
        // the statement it came from.
        blocks_[block].add(text, st.line);
    }
    // Comments go with the statement that follows them.
    void home(Block block) {
        // A comment may be laid out as several lines, and all of them carry the comment's own
        // source line, not that of the statement they go with.
        for (const auto& [st, text] : pending_)
            for (std::string& line : CommentLines("*", text)) put(block, std::move(line), *st);
        // Clearing makes a second call for the same statement harmless: a handler may call home()
        // and then fail(), and the comments are still written once.
        pending_.clear();
    }
    void note(const ImportStatement& st, ReportWording what) {
        report_.push_back({st.line, true, st.text, std::move(what)});
    }
    // The line stays in the program as a comment, its line label (when `label`) before it.
    void fail(int i, std::string_view why, Block block, bool label) {
        // Callers return right after fail(), before they put the statement's own label, or the
        // label would be defined twice. With `label` the line label gets a line of its own, so
        // branches to it still find it; without it the source label becomes part of the kept text,
        // as in "*! NAME EQU ...".
        const ImportStatement& st = markUntranslated(i, why);
        home(block);
        std::string text;
        const std::string lineName = label ? lineLabel(st) : std::string();
        if (!lineName.empty()) put(block, LaidLine(lineName, ""), st);
        if (!label && !st.parts.label.empty()) (text = st.parts.label) += " ";
        text += st.parts.mnemonic;
        if (!st.parts.operand.empty()) (text += " ") += st.parts.operand;
        for (std::string& line : CommentLines(kKeptLead, text)) put(block, std::move(line), st);
    }
    // The mark is read twice: instruction() leaves a marked statement out of the stack watch, and
    // result() counts it as untranslated.
    const ImportStatement& markUntranslated(int i, std::string_view why) {
        const ImportStatement& st = statements_[static_cast<std::size_t>(i)];
        report_.push_back({st.line, false, st.text, msg::KeptAsComment(why)});
        untranslated_[static_cast<std::size_t>(i)] = true;
        return st;
    }

    ImportResult result() {
        ImportResult result;
        // The sizes are added up first so that the text and the line table are each allocated once
        // instead of growing by copies.
        std::size_t bytes = 0;
        std::size_t lines = 0;
        for (const OutBlock& block : blocks_) {
            bytes += block.text.size();
            lines += block.sourceLines.size();
        }
        result.text.reserve(bytes);
        result.sourceLineOfOutput.reserve(lines);
        for (OutBlock& block : blocks_) {
            result.text += block.text;
            result.sourceLineOfOutput.insert(result.sourceLineOfOutput.end(), block.sourceLines.begin(),
                                             block.sourceLines.end());
            // Drops each block as soon as it is copied, so that the blocks and the joined text are
            // not all held in full together.
            block = OutBlock();
        }
        // Rows come almost always in line order already; a sort of millions of them would
        // cost a buffer of half their size.
        const auto byLine = [](const ImportReportEntry& a, const ImportReportEntry& b) { return a.sourceLine < b.sourceLine; };
        // The stack row is one that comes out of order: it is added last but belongs to the first
        // stack use. The sort is stable because several rows may share a source line and must keep
        // the order in which they were made.
        if (!std::is_sorted(report_.begin(), report_.end(), byLine))
            std::stable_sort(report_.begin(), report_.end(), byLine);
        result.report = std::move(report_);
        for (std::size_t i = 0; i < statements_.size(); ++i) {
            // Blank lines count in neither total, so the two add up to the non-blank statements.
            // Comments, and directives that leave no output such as a dropped ORG, count as
            // translated.
            if (statements_[i].role == StatementRole::Blank) continue;
            if (untranslated_[i]) ++result.untranslatedLines;
            else ++result.translatedLines;
        }
        return result;
    }

    // ---- names and values

    // The symbol a statement's own label defines, or nullptr.
    const ImportSymbol* ownSymbol(const ImportStatement& st) const {
        // A duplicate label gives nullptr because the name belongs to the earlier statement;
        // writing it here as well would define it twice.
        if (st.parts.label.empty() || st.layout().duplicateOf >= 0) return nullptr;
        return analysis_.labelSymbol(st);
    }

    // Returns an empty string for a statement without a label, a duplicate, a name that is not a
    // line label, or one left out because the label table is full. Callers pass the result
    // straight to LaidLine.
    std::string lineLabel(const ImportStatement& st) const {
        const ImportSymbol* symbol = ownSymbol(st);
        return symbol && symbol->kind == ImportSymbolKind::Line && symbol->kept ? std::string(symbol->name) : std::string();
    }

    // The value is read on the strength of asEquate alone, so the analysis must set that flag only
    // on symbols that have a value. The mask turns a negative value into its 16-bit form: -2
    // becomes $FFFE.
    void equateLine(const ImportSymbol& symbol, const ImportStatement& st) {
        if (symbol.asEquate) put(kEquates, LaidLine(symbol.name, "EQU", EquateValueText(*symbol.value & 0xFFFF)), st);
    }

    // ---- statements

    void statement(int i) {
        const ImportStatement& st = statements_[static_cast<std::size_t>(i)];
        if (st.role == StatementRole::Blank) return;
        if (st.role == StatementRole::Comment) {
            const std::string_view comment = CommentText(st.text);
            // Until the first statement that is neither a comment, blank nor a listing directive,
            // comments are the heading of the source and go out at once. After it they wait for
            // the next statement that places them.
            if (started_) pending_.emplace_back(&st, comment);
            else for (std::string& line : CommentLines("*", comment)) put(kHeader, std::move(line), st);
            return;
        }
        // Listing directives often open a file, before its heading comments.
        if (!(st.rule && st.rule->action == ImportAction::Listing)) started_ = true;
        // The rows about the label come before those about the translation, and the stable sort in
        // result() keeps them so.
        symbolNotes(i);
        if (st.parts.labelReadAsMnemonic) note(st, msg::ColumnOneMnemonic(st.parts.mnemonic, st.role == StatementRole::Instruction));
        if (st.parts.registerField) note(st, msg::RegisterField(st.parts.mnemonic));
        if (st.parts.registerFieldIsName) note(st, msg::RegisterFieldIsName(st.parts.mnemonic, st.parts.operand));
        // Limited to these two actions because other rules with an output word, such as the pairs,
        // add a row of their own that already names what was written.
        if (st.rule && !st.rule->output.empty() &&
            (st.rule->action == ImportAction::Operand || st.rule->action == ImportAction::Store))
            note(st, msg::Alias(st.rule->word, st.rule->output));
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
        // A repeated EQU or SET is not reported here, since equate() fails that line with a row of
        // its own and the reader would see the same fault twice.
        const bool defines = st.rule && (st.rule->action == ImportAction::Equ || st.rule->action == ImportAction::Set);
        if (st.layout().duplicateOf >= 0) {
            if (!defines)
                note(st, msg::LabelDefinedBefore(st.parts.label,
                                                 statements_[static_cast<std::size_t>(st.layout().duplicateOf)].line));
            return;
        }
        const ImportSymbol* symbol = analysis_.labelSymbol(st);
        // Several SET lines can share one symbol, so the rows below are made for its defining
        // statement and not again at each later one.
        if (!symbol || symbol->statement != i) return;
        if (symbol->name != analysis_.written(*symbol)) note(st, renamed(*symbol));
        // The names these rows quote are made when the rows are read.
        if (symbol->equateSized && !symbol->asEquate)
            note(st, ReportWording::equatesFull(symbol->name, symbol->referenced));
        if (symbol->kind == ImportSymbolKind::Line && !symbol->kept)
            note(st, ReportWording::labelsFull(symbol->name, symbol->referenced));
    }

    // The row of a renamed symbol, which quotes the source's names.
    ReportWording renamed(const ImportSymbol& symbol) const {
        const std::string_view cutTakenBy =
            symbol.cutTakenBy < 0 ? std::string_view() : analysis_.written(analysis_.symbols()[static_cast<std::size_t>(symbol.cutTakenBy)]);
        return ReportWording::renamed(analysis_.written(symbol), symbol.name, cutTakenBy);
    }

    // The label of a line that holds nothing else, or of an ORG.
    void ownLabel(const ImportStatement& st) {
        // Waiting comments are placed only where a label line is really written. Otherwise they
        // stay pending, for the caller or a later statement to place.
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
        dispatch(i);
        // A failed instruction is just a comment in the program, so a failed LDS must not count as
        // setting SP, nor a failed call as using the stack.
        if (!untranslated_[static_cast<std::size_t>(i)]) watchStack(st, i);
    }

    void dispatch(int i) {
        const ImportStatement& st = statements_[static_cast<std::size_t>(i)];
        const MnemonicRule& rule = *st.rule;
        // Each case either fails the statement or writes its lines with the label on the first of
        // them, so that a branch to the label runs the whole replacement.
        switch (rule.action) {
            case ImportAction::Operand:
            case ImportAction::Store:
            case ImportAction::Modify: oneOperand(i); return;
            case ImportAction::Branch:
            case ImportAction::Jump: flow(i); return;
            case ImportAction::BytePair: bytePair(i); return;
            case ImportAction::RightShift: rightShift(i); return;
            case ImportAction::IndexAdd: indexAdd(i); return;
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
        // Tested before anything goes into the code block, because fail() writes the label itself.
        if (!operand.error.empty()) return fail(i, operand.error, kCode, true);
        home(kCode);
        put(kCode, LaidLine(lineLabel(st), OutputMnemonic(*st.rule), operand.first), st);
    }

    // The label gets a line of its own because the first expanded line may carry a label too, and
    // a line holds one.
    void expanded(const ImportStatement& st, const std::vector<ExpandedLine>& lines) {
        home(kCode);
        const std::string label = lineLabel(st);
        if (!label.empty()) put(kCode, LaidLine(label, ""), st);
        for (const ExpandedLine& line : lines) put(kCode, LaidLine(line.label, line.mnemonic, line.operand), st);
    }

    void rightShift(int i) {
        const ImportStatement& st = statements_[static_cast<std::size_t>(i)];
        const MnemonicRule& rule = *st.rule;
        std::string memory;
        // A rule without an operand shifts a register; `memory` then stays empty, which is also
        // how the note below tells the two forms apart.
        if (rule.syntax != OperandSyntax::None) {
            const ImportOperands::Written operand = operands_.single(st);
            if (!operand.error.empty()) return fail(i, operand.error, kCode, true);
            memory = operand.first;
        }
        const bool sign = rule.shiftIn == ShiftIn::Sign;
        // Only a shift that copies the sign needs the scratch cells. One that shifts in something
        // else goes ahead without them, with 0 passed as a placeholder.
        if (sign && !analysis_.scratch()) return fail(i, msg::NoRoom(analysis_.scratchSize()), kCode, true);
        const int scratch = sign ? *analysis_.scratch() : 0;
        expanded(st, RightShiftLines(rule, memory, scratch));
        note(st, RightShiftNote(rule, !memory.empty(), scratch));
    }

    void indexAdd(int i) {
        const ImportStatement& st = statements_[static_cast<std::size_t>(i)];
        const MnemonicRule& rule = *st.rule;
        // Checked before any name is made, so that a line that fails uses up no names.
        if (!analysis_.scratch()) return fail(i, msg::NoRoom(analysis_.scratchSize()), kCode, true);
        const std::string stem = std::string(rule.word);
        std::array<std::string, 3> labels;
        const char* const flags[] = {"N", "Z", "V"};
        // Three new names are asked for at each use, since the same labels in two expansions would
        // clash. For ABX the wishes are ABXN, ABXZ and ABXV, and the book decides the names in the
        // end.
        for (std::size_t k = 0; k < labels.size(); ++k) labels[k] = book_.make(stem + flags[k], {}, kAddedName);
        const std::vector<ExpandedLine> lines = IndexAddLines(rule, labels, *analysis_.scratch());
        expanded(st, lines);
        note(st, IndexAddNote(rule, static_cast<int>(lines.size()), *analysis_.scratch()));
    }

    // ---- the stack

    // A push, pull or call before any load of SP: the source was written for a board whose
    // monitor set SP. The program then starts by setting it at the top of the RAM below
    // the ports.
    void usesStack(int i) {
        // Keeps the first use and ignores later ones. Once SP has been loaded nothing is recorded
        // any more. "First" means first in the source, not first to run.
        if (!stackSet_ && firstStackUse_ < 0) firstStackUse_ = i;
    }

    void setStack() {
        if (firstStackUse_ < 0) return;
        const ImportStatement& st = statements_[static_cast<std::size_t>(firstStackUse_)];
        // Goes before all other lines of the code block, its first label included, so a jump back
        // to that label does not reset SP.
        blocks_[kCode].addFirst(LaidLine("", "LDS", "#" + HexNumber(kImportLastDataCell, 4)), st.line);
        note(st, msg::StackSet(kImportLastDataCell));
    }

    // The order is that of the source lines: a load of SP further down does not undo a use already
    // recorded. ABX and ABY are listed although the processor's own instructions leave the stack
    // alone, because the program holds the lines of IndexAddLines in their place.
    void watchStack(const ImportStatement& st, int i) {
        static constexpr std::string_view kSetters[] = {"LDS", "TXS", "TYS"};
        // An RTS alone returns to the board's monitor, and is left so.
        static constexpr std::string_view kUsers[] = {"PSHA", "PSHB", "PSHX", "PSHY", "PULA", "PULB",
                                                      "PULX", "PULY", "JSR",  "BSR",  "ABX",  "ABY"};
        const std::string_view word = st.rule->word;
        if (std::find(std::begin(kSetters), std::end(kSetters), word) != std::end(kSetters)) stackSet_ = true;
        if (std::find(std::begin(kUsers), std::end(kUsers), word) != std::end(kUsers)) usesStack(i);
    }

    void flow(int i) {
        const ImportStatement& st = statements_[static_cast<std::size_t>(i)];
        const std::string_view word = st.rule->word;
        const std::string_view target = st.parts.operand;
        const std::string label = lineLabel(st);
        if (target.empty()) return fail(i, "the operand is missing", kCode, true);
        // This has to come before the tests on the target's form, as "*" is not a plain name and
        // would be refused there.
        if (analysis_.branchesToItself(i, target)) {
            if (word == "BSR" || word == "JSR") return fail(i, msg::SelfCall(word), kCode, true);
            home(kCode);
            // An unconditional jump to its own line is an endless loop that does nothing more, so
            // a STOP takes its place.
            if (word == "BRA" || word == "JMP") {
                put(kCode, LaidLine(label, "STOP"), st);
                note(st, msg::SelfBranchStop(word, target == "*"));
                return;
            }
            const auto inverse = std::find_if(kInverseBranches.begin(), kInverseBranches.end(),
                                              [&](const auto& pair) { return pair.first == word; });
            if (inverse == kInverseBranches.end()) return fail(i, msg::TargetNotLabel(target), kCode, true);
            // The branch is turned round to jump over a STOP. "HERE BEQ HERE" becomes "HERE BNE
            // CONT", "STOP" and a line with the label CONT: when Z is set the program falls into
            // the STOP, otherwise it goes on. The name comes from the book, since a source can
            // hold several such branches.
            const std::string after = book_.make(kContinueLabel, {}, kAddedName);
            put(kCode, LaidLine(label, inverse->second, after), st);
            put(kCode, LaidLine("", "STOP"), st);
            put(kCode, LaidLine(after, ""), st);
            note(st, msg::SelfBranchAround(word, inverse->second));
            return;
        }
        // From here each test rules out one kind of target and gives its own reason: indexed as in
        // "JMP 0,X", an expression or number, an undefined name, a name that is not a line label,
        // and a label left out of the program. What passes all five is a label that the code block
        // really defines.
        if (target.find(',') != std::string::npos) return fail(i, msg::IndexedJump(word), kCode, true);
        if (!isPlainName(target)) return fail(i, msg::TargetNotLabel(target), kCode, true);
        const ImportSymbol* symbol = analysis_.find(target);
        if (!symbol) return fail(i, std::string(target) + " is not defined", kCode, true);
        if (symbol->kind != ImportSymbolKind::Line) return fail(i, msg::NotALineLabel(target), kCode, true);
        if (!symbol->kept) return fail(i, msg::LabelLeftOut(target), kCode, true);
        home(kCode);
        // The target is written under its simulator name, which may differ from the one in the
        // source.
        put(kCode, LaidLine(label, word, symbol->name), st);
    }

    // ADDD and SUBD: the low byte first, so that the carry reaches the high byte.
    void bytePair(int i) {
        const ImportStatement& st = statements_[static_cast<std::size_t>(i)];
        const MnemonicRule& rule = *st.rule;
        // `first` belongs to the low byte and `second` to the high one: for an operand of #$1234
        // the first line works on $34 and the second on $12 with the carry.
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
                ownLabel(st);
                // The rows below describe what follows the first END, so a later one must not
                // repeat them.
                if (i != analysis_.endStatement()) return;  // an END after the first, in lines read on
                if (!analysis_.namesAfterEnd().empty())
                    note(st, msg::LinesAfterEndRead(analysis_.linesAfterEnd(), analysis_.namesAfterEnd()));
                else if (analysis_.linesAfterEnd() > 0)
                    note(st, msg::LinesAfterEnd(analysis_.linesAfterEnd()));
                return;
            // Nothing is written and waiting comments are not placed, so they go on to the next
            // statement.
            case ImportAction::Listing: return;
            default: data(i); return;
        }
    }

    void org(int i) {
        const ImportStatement& st = statements_[static_cast<std::size_t>(i)];
        // Done before the returns below, so that the label is defined even when the ORG itself has
        // no effect.
        ownLabel(st);
        if (st.codeOrg) return note(st, msg::CodeOrgDropped(st.parts.operand));
        if (!st.dataOrg) return note(st, msg::OrgWithoutEffect());
        const ImportDataGroup& group = analysis_.groups()[static_cast<std::size_t>(st.layout().group)];
        if (!group.base) return;  // each of its data statements says so
        // The group has a place although the ORG's own value is unknown, so its data is still
        // written and just this line is kept as a comment.
        if (!st.layout().value) return fail(i, msg::DataUnplaced(st.layout().error, *group.base, group.size), kData, false);
        // Tells the message why the data moved: ORG $C000 asks for cells that do not exist in the
        // simulator's RAM, while an address inside it was merely not available.
        const bool outside = *st.layout().value < 0 || *st.layout().value > kImportLastRamCell;
        if (group.moved()) note(st, msg::DataMoved(st.parts.operand, outside, *group.base, group.size));
        if (group.overNamedCells) note(st, msg::OverNamedCells(*group.base, group.size));
    }

    void equate(int i) {
        const ImportStatement& st = statements_[static_cast<std::size_t>(i)];
        const std::string_view word = st.rule->word;
        if (st.parts.label.empty()) return fail(i, msg::NoName(word), kEquates, false);
        if (st.layout().duplicateOf >= 0) {
            const int line = statements_[static_cast<std::size_t>(st.layout().duplicateOf)].line;
            return fail(i, msg::DefinedBefore(st.parts.label, line), kEquates, false);
        }
        if (!st.layout().value) return fail(i, st.layout().error, kEquates, false);
        // The tests above make this dereference sound: the statement has a label and is its first
        // definition, so it has a symbol.
        const ImportSymbol& symbol = *analysis_.labelSymbol(st);
        const std::int64_t value = *st.layout().value;
        // A name set more than once has no single value to put in an EQU line. Instead operands_
        // is told the new value at each SET, which works because statements are handled in source
        // order.
        if (symbol.kind == ImportSymbolKind::Set && symbol.definitions > 1) {
            operands_.set(symbol, value);
            if (symbol.statement == i) note(st, msg::SetMoreThanOnce(analysis_.written(symbol)));
            return;
        }
        if (!FitsBits(value, 16)) return fail(i, msg::DoesNotFit(st.parts.operand, 16), kEquates, false);
        // Nothing to write: symbolNotes() has already reported a value that could be an EQU line
        // but found the table full.
        if (!symbol.asEquate) return;
        // A decimal operand stays decimal, so 100 is written as 100. Anything else is written from
        // its 16-bit form, so -1 is written as the value $FFFF.
        const std::string text = isDecimalLiteral(st.parts.operand) ? std::to_string(value) : EquateValueText(value & 0xFFFF);
        if (value < 0) note(st, msg::NegativeEquate(value, text));
        home(kEquates);
        put(kEquates, LaidLine(symbol.name, "EQU", text), st);
    }

    // The bytes a data statement stores; empty for reserved cells.
    std::vector<int> dataBytes(const ImportStatement& st, std::int64_t address, std::string& error) {
        const ImportAction action = st.rule->action;
        if (action == ImportAction::Reserve) return {};
        if (action == ImportAction::Zeros) return std::vector<int>(static_cast<std::size_t>(st.layout().size), 0);
        if (action == ImportAction::Fill) {
            const std::vector<DataItem> items = SplitDataItems(st.parts.operand, false);
            // One value fills all the cells, so it is evaluated once, at the statement's address.
            const ExpressionValue ev = operands_.evaluate(items.front().text, address);
            if (!ev.value || !FitsBits(*ev.value, 8)) {
                error = ev.value ? msg::DoesNotFit(items.front().text, 8) : ev.error;
                return {};
            }
            return std::vector<int>(static_cast<std::size_t>(st.layout().size), static_cast<int>(*ev.value & 0xFF));
        }
        std::vector<int> bytes;
        const int bits = action == ImportAction::Words ? 16 : 8;
        for (const DataItem& item : SplitDataItems(st.parts.operand, action == ImportAction::Chars)) {
            if (item.isString) {
                if (bits == 16) {
                    error = msg::StringInWords(st.rule->word);
                    return {};
                }
                // The cast goes through unsigned char because a plain char may be signed, and a
                // character above $7F would then give a negative byte.
                for (char c : item.text) bytes.push_back(static_cast<unsigned char>(c));
                continue;
            }
            if (item.text.empty()) {
                error = msg::EmptyItem(st.rule->word);
                return {};
            }
            // All items are evaluated at the address of the statement, not at that of their own
            // cell.
            const ExpressionValue ev = operands_.evaluate(item.text, address);
            if (!ev.value) {
                error = ev.error;
                return {};
            }
            if (!FitsBits(*ev.value, bits)) {
                error = msg::DoesNotFit(item.text, bits);
                return {};
            }
            // The mask gives the two's complement form: -1 becomes $FF as a byte and $FFFF as a
            // word. Words are stored high byte first, as the processor reads them, so $1234 gives
            // $12 and then $34.
            const int value = static_cast<int>(*ev.value & ((1 << bits) - 1));
            if (bits == 16) bytes.push_back(value >> 8);
            bytes.push_back(value & 0xFF);
        }
        return bytes;
    }

    void data(int i) {
        const ImportStatement& st = statements_[static_cast<std::size_t>(i)];
        const ImportDataGroup& group = analysis_.groups()[static_cast<std::size_t>(st.layout().group)];
        const std::optional<std::int64_t> address = analysis_.address(i);
        std::string why = st.layout().error;
        std::vector<int> bytes;
        // A lack of room replaces an earlier layout error. The bytes are worked out only when
        // there is neither, as they need the address.
        if (!address || !ImportRamCells::Fits(*address, st.layout().size)) why = msg::NoRoom(st.layout().size);
        else if (why.empty()) bytes = dataBytes(st, *address, why);

        // Reserved cells leave no line in the data block, at most an EQU for their name, so their
        // comments go to the equates. So do those of a statement that fails.
        home(why.empty() && !bytes.empty() ? kData : kEquates);
        if (const ImportSymbol* symbol = ownSymbol(st); symbol && symbol->kind == ImportSymbolKind::Data)
            equateLine(*symbol, st);
        // Data before any ORG and any program line asks for $0000.
        const bool startsInitialGroup = group.firstStatement == i && group.hasOrigin;
        if (startsInitialGroup && group.moved() && group.base)
            note(st, msg::DataMoved(HexNumber(0, 4), false, *group.base, group.size));
        if (group.firstStatement == i && group.overNamedCells && group.base)
            note(st, msg::OverNamedCells(*group.base, group.size));
        // Comes after the label's equate, so that operands naming the label still find it when the
        // data itself is kept as a comment.
        if (!why.empty()) return fail(i, why, kData, false);
        if (bytes.empty()) return;
        // An ORG is needed only where the data does not continue. After two bytes at $0010 the
        // pointer is $0012 and data there follows on directly; if four cells are reserved first,
        // the next data is at $0016 and gets an ORG.
        if (dataPointer_ != *address) put(kData, LaidLine("", "ORG", HexNumber(*address, 4)), st);
        for (int byte : bytes) put(kData, LaidLine("", "FCB", HexNumber(byte, 2)), st);
        dataPointer_ = *address + static_cast<std::int64_t>(bytes.size());
    }

    // Translated lines as the text holds them, each ended by CR LF, and the source line
    // of each: one text a block rather than a string a line.
    struct OutBlock {
        std::string text;
        std::vector<int> sourceLines;
        void add(std::string_view line, int sourceLine) {
            ((text += line) += "\r\n");
            sourceLines.push_back(sourceLine);
        }
        // Both inserts are needed to keep text and line numbers in step. They shift the whole
        // block, which is acceptable for the single line setStack() adds.
        void addFirst(std::string_view line, int sourceLine) {
            text.insert(0, std::string(line) + "\r\n");
            sourceLines.insert(sourceLines.begin(), sourceLine);
        }
    };

    // Held by reference, like the statements below, so the analysis must outlive this object.
    const ImportAnalysis& analysis_;
    const std::vector<ImportStatement>& statements_;
    ImportNameBook book_;
    ImportOperands operands_;
    // One flag a statement, by its index in statements_.
    std::vector<bool> untranslated_;
    std::array<OutBlock, kBlockCount> blocks_;
    // Comments not yet placed. The pointers go into statements_, which does not change during the
    // walk.
    std::vector<std::pair<const ImportStatement*, std::string>> pending_;
    // A deque grows in pieces, so a report of millions of rows is never copied into a larger
    // buffer.
    std::deque<ImportReportEntry> report_;
    // The cell after the last data byte written. It starts at -1, which matches no cell, so the
    // first data gets its ORG.
    std::int64_t dataPointer_ = -1;
    bool started_ = false;
    bool stackSet_ = false;     // an LDS, TXS or TYS came before
    int firstStackUse_ = -1;    // the first push, pull or call before any of them
};

}  // namespace

// Takes the analysis as non-const because its name book is moved out, so an analysis can be
// emitted once.
ImportResult EmitImport(ImportAnalysis& analysis) { return Emitter(analysis).run(); }

}  // namespace hc11
