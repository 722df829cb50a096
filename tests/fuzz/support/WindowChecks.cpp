// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/support/WindowChecks.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "entry/QuestionTexts.h"
#include "numtext/NumberText.h"
#include "program/InstructionLine.h"
#include "tests/fuzz/support/FuzzCheck.h"
#include "tests/rig/WindowSide.h"

namespace hc11::fuzz {

namespace {

// Checks the window model against its own rules while a fuzz input drives it, and gives the
// answers a person would. WindowWatch puts a callback on the platform's next yield; it makes the
// short check, picks a row when a question waits for one, counts the yield and arms itself again.
// A run is started through the menu with that callback ready to abort it, and then its end and the
// whole window are checked. The callback and the watch share one State, which refers to the rig,
// so the watch must go before the rig does.
struct RegisterLimit {
    Register reg;
    std::int32_t max;
};
// PC is absent because its range depends on the number of lines; checkRegisters tests it apart.
constexpr RegisterLimit kRegisterLimits[] = {
    {kRegA, 0xFF}, {kRegB, 0xFF}, {kRegCCR, 0xFF}, {kRegD, 0xFFFF}, {kRegX, 0xFFFF}, {kRegY, 0xFFFF}, {kRegSP, 0xFFFF},
};

std::string registerDetail(const Machine& m) {
    std::string text;
    for (const Register r : kAllRegisters) {
        text += std::string(kRegisters[static_cast<std::size_t>(r)].caption) + "=" + std::to_string(m.reg(r)) + " ";
    }
    return text;
}

void checkRegisters(const Machine& m, bool pcIsLine, int lineCount) {
    for (const RegisterLimit& limit : kRegisterLimits) {
        const std::int32_t value = m.reg(limit.reg);
        HC11_FUZZ_REQUIRE(value >= 0 && value <= limit.max, registerDetail(m));
    }
    // D is A and B side by side, A the high byte: A=$12 and B=$34 must give 18 * 256 + 52 = 4660,
    // which is $1234.
    HC11_FUZZ_REQUIRE(m.reg(kRegD) == m.reg(kRegA) * 256 + m.reg(kRegB), registerDetail(m));
    if (pcIsLine) {
        const std::int32_t pc = m.reg(kRegPC);
        HC11_FUZZ_REQUIRE(pc >= -1 && pc < lineCount, registerDetail(m) + " lines=" + std::to_string(lineCount));
    }
}

void checkSelection(const ListBox& box) {
    // -1 means nothing is selected, so an empty list allows no other index.
    HC11_FUZZ_REQUIRE(
        box.listIndex() >= -1 && box.listIndex() < box.listCount(),
        box.name() + " index=" + std::to_string(box.listIndex()) + " count=" + std::to_string(box.listCount()));
}

void checkTables(SymbolTables& symbols) {
    for (SymbolTable which : {kAddressLabels, kEquates}) {
        HC11_FUZZ_REQUIRE(symbols.rows(which) <= kSymbolTableRows,
                          "table " + std::to_string(IndexOf(which)) + " rows=" + std::to_string(symbols.rows(which)));
        checkSelection(symbols.box(which));
    }
}

// The cache of parsed fields must follow every change of the lines.
void checkLineFields(ProgramLines& lines) {
    for (int i = 0; i < lines.count(); ++i) {
        const std::string& text = lines.line(i);
        const LineFields& f = lines.fields(i);
        const std::string operand = LineOperandText(text);
        // Each field is parsed afresh from the text, so a cached value left behind by an edit
        // shows as a difference. The operand's text is compared trimmed, but its value is parsed
        // from the untrimmed operand.
        HC11_FUZZ_REQUIRE(f.code == LineCode(text) && f.mode == LineMode(text) && f.reg == LineRegister(text) &&
                              f.symbol == LineSymbolIndex(text) && f.operandText == TrimBlanks(operand) &&
                              f.operandValue == LineOperandValue(operand),
                          "line " + std::to_string(i) + ": " + Quoted(text));
    }
}

// A data cell shows "$00" until its byte is written, then the byte: a cell showing "$00"
// holds 0 either way.
void checkRamGrid(const frmCPU_68HC11& form) {
    const MainWindowParts& parts = test::WindowSide::of(form);
    for (int address = 0; address < kRamSize; ++address) {
        // The cell for an address is one row further down: address 0 is read from row 1.
        const std::string& shown = parts.Grid1.text(address + 1, 1);
        const std::uint8_t byte = parts.machine.ram(address);
        HC11_FUZZ_REQUIRE(
            shown == "$00" ? byte == 0 : shown == Num2HexStr(byte, 8),
            "RAM $" + Num2HexStr(address, 16) + " holds " + std::to_string(byte) + " but shows " + Quoted(shown));
    }
}

// What a view would read: every register box renders from the values last shown.
void renderPanel(const frmCPU_68HC11& form) {
    const MainWindowParts& parts = test::WindowSide::of(form);
    std::size_t total = 0;
    for (std::size_t r = 0; r < kRegisterCount; ++r) total += parts.Text1[r].text().size() + parts.Text2[r].text().size();
    for (std::size_t r = 0; r < 2; ++r) total += parts.Text3[r].text().size() + parts.Text4[r].text().size();
    total += parts.Text5.text().size() + parts.Text6.text().size();
    // The sum gives the reads a result to test; a single box with text is enough to pass.
    HC11_FUZZ_REQUIRE(total > 0, "the register panel shows nothing");
}

void requireInRam(const char* hook, int address) {
    HC11_FUZZ_REQUIRE(address >= 0 && address <= kLastAddress,
                      std::string(hook) + " reported address " + std::to_string(address));
}

// The check comes before the inner hook, so a bad address is reported before that hook works with
// it. An empty inner hook is allowed. Only the pointer to the name is kept, so it must outlive the
// hook, as a string literal does.
std::function<void(int)> watched(const char* hook, std::function<void(int)> inner) {
    return [hook, inner = std::move(inner)](int address) {
        requireInRam(hook, address);
        if (inner) inner(address);
    };
}

// HC11_FUZZ_TRACE=1 prints the lines and, at every yield, the line about to run and the
// registers: for reading a finding run on its own (fuzz_NAME crash-file).
bool tracing() {
    // Read once per process; only the variable's presence counts, so even HC11_FUZZ_TRACE=0 turns
    // tracing on.
    static const bool on = std::getenv("HC11_FUZZ_TRACE") != nullptr;
    return on;
}

void traceLines(ProgramLines& lines) {
    for (int i = 0; i < lines.count(); ++i) {
        const LineFields& f = lines.fields(i);
        std::fprintf(stderr, "%4d code=%d mode=%d reg=%d symbol=%d value=%d '%s'\n", i, NumberOf(f.code),
                     NumberOf(f.mode), NumberOf(f.reg), f.symbol,
                     f.operandValue, lines.line(i).c_str());
    }
}

void traceYield(frmCPU_68HC11& form) {
    MainWindowParts& parts = test::WindowSide::of(form);
    std::fprintf(stderr, "at %d: %s\n", parts.lines.selected(), registerDetail(parts.machine).c_str());
}

}  // namespace

void CheckWindow(frmCPU_68HC11& form, bool afterRun) {
    MainWindowParts& parts = test::WindowSide::of(form);
    // An empty list starts no run, and PC keeps what it had.
    checkRegisters(parts.machine, afterRun && parts.lines.count() > 0, parts.lines.count());
    checkSelection(parts.InstructionList);
    checkTables(parts.symbols);
    // The check at each yield stops here, which spares it a pass over every line and every RAM
    // cell.
    if (!afterRun) return;
    checkLineFields(parts.lines);
    checkRamGrid(form);
    renderPanel(form);
}

void WatchMemoryHooks(Machine& machine) {
    // The old hook is moved into the wrapper before the wrapper takes its place. A hook assigned
    // later would replace the wrapper and its check, so call this once the hooks are set.
    machine.onGridWritten = watched("onGridWritten", std::move(machine.onGridWritten));
    machine.onPortWritten = watched("onPortWritten", std::move(machine.onPortWritten));
    machine.onPortRead = watched("onPortRead", std::move(machine.onPortRead));
}

struct WindowWatch::State {
    frmCPU_68HC11& form;
    MainWindowParts& parts;
    test::ScriptedPlatform& platform;
    bool active = true;
    // Counts over the watch's whole life, not per run, so abortAt is a point on this same count.
    long long yields = 0;
    long long abortAt = -1;  // the yield of a run that requests its abort
    int picks = 0;
};

namespace {

// The box a question waits on to be picked from, by the notice it showed; none when the
// last box was not such a notice.
ListBox* pickingFrom(WindowWatch::State& s) {
    const std::vector<test::ShownBox>& shown = s.platform.shown();
    if (shown.empty()) return nullptr;
    const std::string& text = shown.back().text;
    if (text == ask::kPickTargetLine.text) return &s.parts.InstructionList;
    if (text == ask::kPickAddressLabel.text) return &s.parts.Labels[IndexOf(kAddressLabels)];
    if (text == ask::kPickEquate.text) return &s.parts.Labels[IndexOf(kEquates)];
    return nullptr;
}

void atEveryYield(const std::shared_ptr<WindowWatch::State>& state) {
    // The callback holds the state weakly, so a callback still waiting at the platform does not
    // keep it alive. When the state is gone or inactive it returns without arming the next one,
    // and the chain ends.
    state->platform.atYield(1, [weak = std::weak_ptr(state)] {
        const std::shared_ptr<WindowWatch::State> s = weak.lock();
        if (!s || !s->active) return;
        if (tracing()) traceYield(s->form);
        CheckWindow(s->form, false);
        // A row already selected is left alone, and the count test keeps the remainder below from
        // dividing by zero. With three rows, successive picks take 0, 1, 2 and then 0 again.
        if (ListBox* box = pickingFrom(*s); box && box->listIndex() < 0 && box->listCount() > 0) {
            box->userPressed(s->picks++ % box->listCount());
        }
        if (++s->yields == s->abortAt) s->parts.runMenu.mnuRunAbort_Click();
        atEveryYield(s);
    });
}

// The box just shown is the previous box again.
bool askedAgain(const test::ScriptedPlatform& platform) {
    const std::vector<test::ShownBox>& shown = platform.shown();
    // The box now being answered is already the last entry, so a comparison needs two.
    if (shown.size() < 2) return false;
    const test::ShownBox& now = shown.back();
    const test::ShownBox& before = shown[shown.size() - 2];
    return before.kind == test::ShownBox::Kind::Input && before.text == now.text && before.title == now.title;
}

}  // namespace

WindowWatch::WindowWatch(test::WindowRig& rig)
    : rig_(rig), state_(std::make_shared<State>(State{rig.form, rig.parts, rig.platform})) {
    atEveryYield(state_);
    rig.platform.unscriptedInput = [&platform = rig.platform](const InputBoxRequest&) {
        // An empty answer is a Cancel. A box that refuses it and comes straight back with the same
        // text and title gets "FZ", which stops it from asking for ever.
        return askedAgain(platform) ? std::string("FZ") : std::string();
    };
}

WindowWatch::~WindowWatch() {
    // Turns a callback that is still pending into one that does nothing.
    state_->active = false;
    rig_.platform.unscriptedInput = nullptr;
}

void WindowWatch::runWithinBudget(long long lineBudget) {
    frmCPU_68HC11& form = rig_.form;
    MainWindowParts& parts = rig_.parts;
    parts.runner.settings.lineBudget = lineBudget;
    // Should the budget fail, the Abort menu item still ends the run: every line yields
    // at least once, a wait far more often.
    state_->abortAt = state_->yields + 100 * lineBudget;
    if (tracing()) traceLines(parts.lines);
    parts.runMenu.mnuRunFrmStrt_Click();
    // The count is at least 1 when compared, so -1 never matches and later yields request no
    // abort.
    state_->abortAt = -1;

    const RunController& runner = parts.runner;
    const std::string lines =
        "lines=" + std::to_string(runner.linesProcessed()) + " budget=" + std::to_string(lineBudget);
    HC11_FUZZ_REQUIRE(!runner.running(), "the run did not end");
    HC11_FUZZ_REQUIRE(runner.linesProcessed() <= lineBudget, lines);
    const RunEnd end = runner.lastEnd();
    HC11_FUZZ_REQUIRE(parts.lines.count() == 0 ? end == RunEnd::NotRun
                                               : end == RunEnd::Done || end == RunEnd::Stop || end == RunEnd::LineBudget,
                      lines + " end=" + std::to_string(static_cast<int>(end)));
    // Ending by the budget means using all of it: with a budget of 500, stopping for that reason
    // after 499 lines fails.
    HC11_FUZZ_REQUIRE(end != RunEnd::LineBudget || runner.linesProcessed() == lineBudget, lines);
    CheckWindow(form, true);
}

}  // namespace hc11::fuzz
