#include "tests/fuzz/support/WindowChecks.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "numtext/NumberText.h"
#include "program/InstructionLine.h"
#include "tests/fuzz/support/FuzzCheck.h"

namespace hc11::fuzz {

namespace {

struct RegisterLimit {
    int reg;
    std::int32_t max;
};
constexpr RegisterLimit kRegisterLimits[] = {
    {kRegA, 0xFF}, {kRegB, 0xFF}, {kRegCCR, 0xFF}, {kRegD, 0xFFFF}, {kRegX, 0xFFFF}, {kRegY, 0xFFFF}, {kRegSP, 0xFFFF},
};

std::string registerDetail(const Machine& m) {
    std::string text;
    for (int r = 0; r < kRegisterCount; ++r) text += std::string(kRegisters[static_cast<std::size_t>(r)].caption) + "=" + std::to_string(m.reg(r)) + " ";
    return text;
}

void checkRegisters(const Machine& m, bool pcIsLine, int lineCount) {
    for (const RegisterLimit& limit : kRegisterLimits) {
        const std::int32_t value = m.reg(limit.reg);
        HC11_FUZZ_REQUIRE(value >= 0 && value <= limit.max, registerDetail(m));
    }
    HC11_FUZZ_REQUIRE(m.reg(kRegD) == m.reg(kRegA) * 256 + m.reg(kRegB), registerDetail(m));
    if (pcIsLine) {
        const std::int32_t pc = m.reg(kRegPC);
        HC11_FUZZ_REQUIRE(pc >= -1 && pc < lineCount, registerDetail(m) + " lines=" + std::to_string(lineCount));
    }
}

void checkSelection(const ListBox& box) {
    HC11_FUZZ_REQUIRE(box.listIndex() >= -1 && box.listIndex() < box.listCount(),
                      box.name() + " index=" + std::to_string(box.listIndex()) + " count=" + std::to_string(box.listCount()));
}

void checkTables(SymbolTables& symbols) {
    for (int which : {kAddressLabels, kEquates}) {
        HC11_FUZZ_REQUIRE(symbols.rows(which) <= kSymbolTableRows, "table " + std::to_string(which) + " rows=" + std::to_string(symbols.rows(which)));
        checkSelection(symbols.box(which));
    }
}

// The cache of parsed fields must follow every change of the lines.
void checkLineFields(hc11::InstructionList& lines) {
    for (int i = 0; i < lines.count(); ++i) {
        const std::string& text = lines.line(i);
        const LineFields& f = lines.fields(i);
        const std::string operand = LineOperandText(text);
        HC11_FUZZ_REQUIRE(f.code == LineCode(text) && f.mode == LineMode(text) && f.reg == LineRegister(text) &&
                              f.symbol == LineSymbolIndex(text) && f.operandText == TrimBlanks(operand) &&
                              f.operandValue == LineOperandValue(operand),
                          "line " + std::to_string(i) + ": '" + text + "'");
    }
}

// A data cell shows "$00" until its byte is written, then the byte: a cell showing "$00"
// holds 0 either way.
void checkRamGrid(const frmCPU_68HC11& form) {
    for (int address = 0; address < kRamSize; ++address) {
        const std::string& shown = form.Grid1.text(address + 1, 1);
        const std::uint8_t byte = form.machine.ram(address);
        HC11_FUZZ_REQUIRE(shown == "$00" ? byte == 0 : shown == Num2HexStr(byte, 8),
                          "RAM $" + Num2HexStr(address, 16) + " holds " + std::to_string(byte) + " but shows '" + shown + "'");
    }
}

// What a view would read: every register box renders from the values last shown.
void renderPanel(const frmCPU_68HC11& form) {
    std::size_t total = 0;
    for (std::size_t r = 0; r < kRegisterCount; ++r) total += form.Text1[r].text().size() + form.Text2[r].text().size();
    for (std::size_t r = 0; r < 2; ++r) total += form.Text3[r].text().size() + form.Text4[r].text().size();
    total += form.Text5.text().size() + form.Text6.text().size();
    HC11_FUZZ_REQUIRE(total > 0, "the register panel shows nothing");
}

void requireInRam(const char* hook, int address) {
    HC11_FUZZ_REQUIRE(address >= 0 && address <= kLastAddress, std::string(hook) + " reported address " + std::to_string(address));
}

std::function<void(int)> watched(const char* hook, std::function<void(int)> inner) {
    return [hook, inner = std::move(inner)](int address) {
        requireInRam(hook, address);
        if (inner) inner(address);
    };
}

// HC11_FUZZ_TRACE=1 prints the lines and, at every yield, the line about to run and the
// registers: for reading a finding run on its own (fuzz_NAME crash-file).
bool tracing() {
    static const bool on = std::getenv("HC11_FUZZ_TRACE") != nullptr;
    return on;
}

void traceLines(hc11::InstructionList& lines) {
    for (int i = 0; i < lines.count(); ++i) {
        const LineFields& f = lines.fields(i);
        std::fprintf(stderr, "%4d code=%d mode=%d reg=%d symbol=%d value=%d '%s'\n", i, f.code, f.mode, f.reg, f.symbol,
                     f.operandValue, lines.line(i).c_str());
    }
}

void traceYield(frmCPU_68HC11& form) {
    std::fprintf(stderr, "at %d: %s\n", form.lines.selected(), registerDetail(form.machine).c_str());
}

}  // namespace

void CheckWindow(frmCPU_68HC11& form, bool afterRun) {
    // An empty list starts no run, and PC keeps what it had.
    checkRegisters(form.machine, afterRun && form.lines.count() > 0, form.lines.count());
    checkSelection(form.InstructionList);
    checkTables(form.symbols);
    if (!afterRun) return;
    checkLineFields(form.lines);
    checkRamGrid(form);
    renderPanel(form);
}

void WatchMemoryHooks(Machine& machine) {
    machine.onGridWritten = watched("onGridWritten", std::move(machine.onGridWritten));
    machine.onPortWritten = watched("onPortWritten", std::move(machine.onPortWritten));
    machine.onPortRead = watched("onPortRead", std::move(machine.onPortRead));
}

void RunWithinBudget(test::WindowRig& rig, long long yieldBudget) {
    struct Watch {
        long long yields = 0;
        bool active = true;
    };
    auto watch = std::make_shared<Watch>();
    frmCPU_68HC11& form = rig.form;
    test::ScriptedPlatform& platform = rig.platform;
    // One action at every yield: it checks, requests the abort once the budget is spent,
    // and comes back at the next yield while the run lasts.
    auto everyYield = std::make_shared<std::function<void()>>();
    *everyYield = [watch, everyYield = std::weak_ptr(everyYield), &form, &platform, yieldBudget] {
        if (!watch->active) return;
        if (tracing()) traceYield(form);
        CheckWindow(form, false);
        if (++watch->yields == yieldBudget) form.runMenu.mnuRunAbort_Click();
        if (auto self = everyYield.lock()) platform.atYield(1, *self);
    };
    platform.atYield(1, *everyYield);
    if (tracing()) traceLines(form.lines);

    form.runMenu.mnuRunFrmStrt_Click();
    watch->active = false;

    HC11_FUZZ_REQUIRE(!form.runner.running(), "the run did not end");
    HC11_FUZZ_REQUIRE(form.runner.linesProcessed() <= yieldBudget,
                      "lines=" + std::to_string(form.runner.linesProcessed()) + " budget=" + std::to_string(yieldBudget));
    CheckWindow(form, true);
}

}  // namespace hc11::fuzz
