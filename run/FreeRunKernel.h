// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The free run's narrow path: the lines of the program compiled, as they are first run, to
// small operations with their operand, target and register settled, and run in batches on
// the machine state directly. A batch shows nothing line by line; at its end the panel's
// values, the flags, PC, the RAM grid's cells and the palette's mirror of the last line are
// made what the line-by-line run would have left. It takes the loads, stores, arithmetic,
// logic, compares, register increments, clears and tests on A, B, X and Y, the flag
// instructions, branches, JMP and the text lines; a batch ends before any other line, a
// breakpoint, a store or read a hook would hear, or an address outside the RAM, and that
// line runs the usual way.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "machine/FlagRules.h"
#include "machine/Machine.h"
#include "program/ProgramLines.h"
#include "run/BatchReplay.h"
#include "run/Breakpoints.h"
#include "run/LineHistory.h"
#include "run/RunView.h"

namespace hc11 {

class FreeRunKernel {
public:
    explicit FreeRunKernel(ProgramLines& lines) : lines_(lines) {}

    struct Batch {
        long long lines = 0;  // processed
        int last = -1;        // the last line processed
        int next = -1;        // the line the run goes on with
    };
    // Runs at most `most` lines from line `first` (a valid index). The machine must take
    // batches (Machine::takesBatches). With `history`, each line is kept as the run keeps it.
    Batch run(int first, long long most, Machine& machine, FlagRules rules, const Breakpoints* breakpoints,
              LineHistory* history, RunView& view);

    // The compiled operations a line can become.
    enum class Kind : std::uint8_t {
        Uncompiled,
        Leave,  // the line runs the usual way
        Pass,   // a text line
        Nop,
        Flag,
        Load8, Load16, Store8, Store16,
        Inc8, Dec8, Inc16, Dec16,
        Add8, Adc8, Sub8, Sbc8, Cmp8, Cp16,
        And8, Bit8, Ora8, Eor8,
        Clr8, Com8, Neg8, Tst8,
        Branch, Jump,
    };
    // The CCR's bits the lines set.
    static constexpr unsigned kC = 0x01, kV = 0x02, kZ = 0x04, kN = 0x08, kH = 0x20;
    // Where a value or an address comes from.
    enum class Source : std::uint8_t { Immediate, Address, IndexedX, IndexedY };
    // What the batch's end shows of its lines, gathered line by line in one word: the
    // registers shown (by index bit) in its low byte, then the palette's register and mode
    // mirrored, each one more than its number (0: none yet).
    static constexpr std::uint32_t kShownBits = 0xFF, kMirroredRegister = 0xFF00, kMirroredMode = 0xFF0000;
    struct Op {
        Kind kind = Kind::Uncompiled;
        std::uint8_t reg = 0;     // the register's index
        Source source = Source::Immediate;
        std::int32_t operand = 0;     // a value, an address or an offset; a flag's CCR bit; a branch's rule
        std::int32_t next = 0;        // the line after it
        std::int32_t target = 0;      // a branch's or jump's line; a flag's value
        std::uint32_t keeps = ~0u;    // of the trail: what the line leaves,
        std::uint32_t sets = 0;       // and what it adds
    };
    // The operation line `index` compiles to, for a list of `count` lines.
    static Op Compile(const DecodedLine& line, int index, int count, const Breakpoints* breakpoints);

private:
    // The lines as compiled so far; the history holds on to the ones its batches ran.
    struct Compiled : BatchReplay {
        std::vector<Op> ops;
        int replay(MachineState& state, int first, long long lines, bool realFlags, RamJournal& journal) const override;
    };
    // What a run of lines works on.
    struct Context {
        MachineState& state;
        Op* ops;
        RamJournal* journal;
        Machine::HookedAddresses hooked;
        FreeRunKernel* live;  // compiles lines and follows the grid; none for a replay
    };
    struct End {
        long long lines;
        int last;
        int next;
        unsigned ccr;
        std::uint32_t trail;
    };
    template <bool Real, bool Live, bool Journaled>
    static End runLines(Context& context, int first, long long most);
    // Compiled afresh when the lines, the symbol tables or the breakpoints changed.
    void keepInStep(const Breakpoints* breakpoints);
    Op compileAt(int line);
    void flushGrid(Machine& machine);

    ProgramLines& lines_;
    std::shared_ptr<Compiled> compiled_;
    std::uint64_t linesRevision_ = ~0ULL;
    std::uint64_t symbolsRevision_ = ~0ULL;
    std::vector<int> breakpointLines_;
    const Breakpoints* breakpoints_ = nullptr;
    // The cells stored to in a batch, each once, and the last one written.
    std::array<std::uint8_t, kRamSize> dirty_{};
    std::array<std::uint16_t, kRamSize> dirtyCells_{};
    std::size_t dirtyCount_ = 0;
    int lastWritten_ = -1;
};

}  // namespace hc11
