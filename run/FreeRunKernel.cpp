// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/FreeRunKernel.h"

#include "run/BranchConditions.h"

namespace hc11 {

namespace {

using Kind = FreeRunKernel::Kind;
using Source = FreeRunKernel::Source;
using Op = FreeRunKernel::Op;
using branch_conditions::kTakenFor;

}  // namespace

// Compares the revisions and a copy of the breakpoint lines with those the operations were
// compiled from. Breakpoints belong to the comparison because compileAt hands them to Compile. On
// a mismatch every line goes back to Uncompiled and is compiled again when it is next reached.
void FreeRunKernel::keepInStep(const Breakpoints* breakpoints) {
    const SymbolLookup* symbols = lines_.symbols();
    const std::uint64_t symbolsRevision = symbols ? symbols->revision() : 0;
    // Gives the reference below something to bind to without breakpoints, so a null pointer and an
    // empty set compare equal and force no new compilation.
    static const std::vector<int> kNone;
    const std::vector<int>& marked = breakpoints ? breakpoints->lines() : kNone;
    const auto count = static_cast<std::size_t>(lines_.count());
    if (compiled_ && linesRevision_ == lines_.revision() && symbolsRevision_ == symbolsRevision &&
        compiled_->ops.size() == count && breakpointLines_ == marked)
        return;
    linesRevision_ = lines_.revision();
    symbolsRevision_ = symbolsRevision;
    breakpointLines_ = marked;
    // A history may still replay the lines compiled before.
    compiled_ = std::make_shared<Compiled>();
    compiled_->ops.assign(count, Op{});
}

// Uses breakpoints_, so run must set that before it or a live batch compiles a line.
FreeRunKernel::Op FreeRunKernel::compileAt(int line) {
    return Compile(lines_.decoded(line), line, lines_.count(), breakpoints_);
}

// Reports each stored cell once and clears its mark for the next batch. The last written cell is
// held back to the end: after stores to 10, 20 and 10 again, the machine hears of 20, then of 10.
void FreeRunKernel::flushGrid(Machine& machine) {
    for (std::size_t i = 0; i < dirtyCount_; ++i) {
        const std::uint16_t address = dirtyCells_[i];
        dirty_[address] = 0;
        if (address != lastWritten_) machine.MemoryWritten(address);
    }
    dirtyCount_ = 0;
    // The grid follows the last write.
    if (lastWritten_ >= 0) machine.MemoryWritten(lastWritten_);
    lastWritten_ = -1;
}

// Runs operations until `most` are done or one cannot be done here. Real picks the CPU's flag
// rules over the taught ones, Live compiles lines on the way and gathers what the panel and grid
// need, Journaled notes overwritten bytes. Each check that can leave a line comes before its first
// change, so the line can be run afresh elsewhere. Registers and RAM change in place, but D, PC
// and the CCR are the caller's to settle from the returned End.
template <bool Real, bool Live, bool Journaled>
FreeRunKernel::End FreeRunKernel::runLines(Context& context, int first, long long most) {
    std::int32_t* const r = context.state.registers.data();
    std::uint8_t* const ram = context.state.ram.data();
    Op* const ops = context.ops;
    RamJournal* const journal = context.journal;
    const int hookedFirst = context.hooked.first, hookedLast = context.hooked.last;
    FreeRunKernel* const live = context.live;
    std::uint8_t* const dirty = Live ? live->dirty_.data() : nullptr;
    std::uint16_t* const dirtyCells = Live ? live->dirtyCells_.data() : nullptr;
    std::size_t dirtyCount = Live ? live->dirtyCount_ : 0;
    int lastWritten = -1;
    constexpr std::size_t kX = IndexOf(kRegX), kY = IndexOf(kRegY);
    // The flags live in this local for the whole batch; the register table's CCR is stale until
    // the caller writes the result back.
    unsigned ccr = static_cast<unsigned>(r[IndexOf(kRegCCR)]) & 0xFF;
    std::uint32_t trail = 0;
    int line = first;
    int last = -1;
    long long left = most;

    // An access the line-by-line run would refuse, or a hook would hear, is left to it.
    auto reachable = [&](int address, int width) __attribute__((always_inline)) {
        const int end = width == 16 ? address + 1 : address;
        // Both bytes of a wide access must stay clear of the hooked range. With hooks on 100 to
        // 110, a 16-bit access at 99 ends at 100 and is refused, while an 8-bit one at 99 passes.
        return address >= 0 && end <= kLastAddress && (end < hookedFirst || address > hookedLast);
    };
    auto addressOf = [&](const Op& op) __attribute__((always_inline)) {
        // The sum is not wrapped: an indexed address beyond the RAM fails reachable, and the line
        // is left.
        return op.operand + (op.source == Source::IndexedX ? r[kX] : op.source == Source::IndexedY ? r[kY] : 0);
    };
    auto fetch = [&](const Op& op, int width, std::int32_t& value) __attribute__((always_inline)) {
        if (op.source == Source::Immediate) {
            value = op.operand;
            return true;
        }
        const int address = addressOf(op);
        if (!reachable(address, width)) return false;
        // The high byte comes first: 0x12 followed by 0x34 reads as 0x1234.
        value = width == 16 ? ram[address] * 256 + ram[address + 1] : ram[address];
        return true;
    };
    // A live batch notes its stores in the journal's free room, and ends before a store
    // that finds none (the line-by-line run makes more).
    RamJournal::Span span = Live && Journaled ? journal->span() : RamJournal::Span{};
    auto roomFor = [&](std::uint64_t stores) __attribute__((always_inline)) {
        // Only a live journaled batch is bound by the span's room; a replay notes its stores
        // through the journal itself.
        if constexpr (Live && Journaled) return span.room >= stores;
        return true;
    };
    auto store = [&](int address, unsigned byte) __attribute__((always_inline)) {
        const auto b = static_cast<std::uint8_t>(byte);
        if constexpr (Live && Journaled) {
            // Storing the byte already there takes no room, so a store may use less than roomFor
            // asked for.
            if (ram[address] != b) {
                span.ring[span.end & span.mask] = RamChange{static_cast<std::uint16_t>(address), ram[address]};
                ++span.end;
                --span.room;
            }
        } else if constexpr (Journaled) {
            journal->note(address, ram[address], b);
        }
        ram[address] = b;
        if constexpr (Live) {
            // The mark lets an address into the list only once, so dirtyCells, with one entry per
            // RAM cell, cannot overflow.
            if (!dirty[address]) {
                dirty[address] = 1;
                dirtyCells[dirtyCount++] = static_cast<std::uint16_t>(address);
            }
            lastWritten = address;
        }
    };
    // Bits outside the mask keep their value, so the mask decides which flags a line touches.
    auto setFlags = [&](unsigned mask, unsigned bits) __attribute__((always_inline)) { ccr = (ccr & ~mask) | bits; };
    auto nz8 = [](std::int32_t v) __attribute__((always_inline)) { return ((v & 0x80) ? kN : 0u) | (v == 0 ? kZ : 0u); };
    // A subtraction, compare or test of `width` bits, as the performers make it.
    auto subtract = [&](std::int32_t a, std::int32_t value, int width, bool withCarry) __attribute__((always_inline)) {
        const std::int32_t modulus = 1 << width;
        const std::int32_t topBit = 1 << (width - 1);
        std::int32_t b = value;
        bool forcedCarry = false;
        if (withCarry) {
            b += (ccr & kC) ? 1 : 0;
            // With M = 0xFF and the carry set, b reaches 256 and is cut to 0: the accumulator
            // comes out unchanged, and forcedCarry keeps the borrow that d alone would no longer
            // show.
            if (b >= modulus) {
                b = 0;
                forcedCarry = true;
            }
        }
        std::int32_t d = a - b;
        const bool borrow = d < 0 || forcedCarry;
        // Brings a negative difference back into range: 0x10 - 0x20 gives -16, which becomes 0xF0
        // with C and N set.
        if (d < 0) d += modulus;
        // Taught, SBC's overflow test takes M + C; the CPU's takes M.
        const std::int32_t tested = Real && withCarry ? value : b;
        // The two rules part where the carry moves M across the sign: for 0x80 - 0x7F with C set
        // the result is 0. Real tests 0x7F and sets V; taught tests 0x80 and clears it.
        const bool aTop = (a & topBit) != 0, bTop = (tested & topBit) != 0, rTop = (d & topBit) != 0;
        const bool overflow = (aTop && !bTop && !rTop) || (!aTop && bTop && rTop);
        setFlags(kC | kV | kN | kZ, (borrow ? kC : 0u) | (overflow ? kV : 0u) | (rTop ? kN : 0u) | (d == 0 ? kZ : 0u));
        return d;
    };
    auto add = [&](std::int32_t acc, std::int32_t addend, bool withCarry) __attribute__((always_inline)) {
        const std::int32_t carryIn = withCarry && (ccr & kC) ? 1 : 0;
        // Taught, ADC's carry is added to M before the nibble and overflow tests; the CPU
        // tests the carry out of bit 3 of R + M + C, and the overflow from M as it is.
        const std::int32_t tested = Real ? addend : addend + carryIn;
        // Registers and operands are never negative: the remainders are masks.
        const std::int32_t nibbles = Real ? (acc & 15) + (addend & 15) + carryIn : (acc & 15) + (tested & 15);
        const std::int32_t sum = acc + addend + carryIn;
        const std::int32_t result = sum & 0xFF;
        // For 0x00 + 0x7F with C set both rules give 0x80. Real tests 0x7F and a nibble sum of 16,
        // so V and H are set; taught tests 0x80 and a nibble sum of 0, so both are clear.
        const bool overflow =
            (acc >= 128 && tested >= 128 && result < 128) || (acc < 128 && tested < 128 && result >= 128);
        setFlags(kH | kV | kC | kN | kZ,
                 (nibbles > 15 ? kH : 0u) | (overflow ? kV : 0u) | (sum > 255 ? kC : 0u) | nz8(result));
        return result;
    };

    // The index into ops is not checked here, so while lines are left, the next and target of a
    // processed operation must name a line of the list.
    while (left > 0) {
        Op& op = ops[line];
        int next = op.next;
        std::int32_t value = 0;
        std::int32_t& reg = r[op.reg];
        switch (op.kind) {
            case Kind::Uncompiled:
                if constexpr (Live) {
                    // The operation is stored in place, and the same line is then taken again
                    // without using up one of `left`.
                    op = live->compileAt(line);
                    continue;
                }
                // A replay has no kernel to compile with, so it stops at a line that was not
                // compiled.
                goto leave;
            // A plain break would only end the switch, and the line would be counted as done.
            case Kind::Leave: goto leave;
            case Kind::Pass:
            case Kind::Nop: break;
            // The operand is the mask and the target is or-ed in as it stands, so it must hold the
            // bit in place: operand 0x02 with target 0x02 sets V, with target 0 clears it.
            case Kind::Flag: setFlags(static_cast<unsigned>(op.operand), static_cast<unsigned>(op.target)); break;
            case Kind::Load8:
                if (!fetch(op, 8, value)) goto leave;
                reg = value;
                setFlags(kN | kZ | kV, nz8(value));
                break;
            case Kind::Load16:
                if (!fetch(op, 16, value)) goto leave;
                reg = value;
                // Taught, N is left as it was; the CPU takes it from bit 15.
                if constexpr (Real) setFlags(kN | kZ | kV, ((value & 0x8000) ? kN : 0u) | (value == 0 ? kZ : 0u));
                else setFlags(kZ | kV, value == 0 ? kZ : 0u);
                break;
            case Kind::Store8: {
                const int address = addressOf(op);
                // Room for the journal is checked with the address, before the byte changes.
                if (!reachable(address, 8) || !roomFor(1)) goto leave;
                store(address, static_cast<unsigned>(reg));
                setFlags(kN | kZ | kV, nz8(reg));
                break;
            }
            case Kind::Store16: {
                const int address = addressOf(op);
                // Both bytes are cleared for storing together, so a line is never left with only
                // its high byte written.
                if (!reachable(address, 16) || !roomFor(2)) goto leave;
                store(address, static_cast<unsigned>(reg) >> 8);
                store(address + 1, static_cast<unsigned>(reg) & 0xFF);
                // The grid follows the high byte, shown last.
                if constexpr (Live) lastWritten = address;
                const std::int32_t v = reg;
                // Taught, a store's N tells a value above 127; the CPU's is the top bit.
                const bool negative = Real ? (v & 0x8000) != 0 : v > 127;
                // The value 0x0080 shows the difference: taught sets N because 128 is above 127,
                // Real clears it because bit 15 is 0.
                setFlags(kN | kZ | kV, (negative ? kN : 0u) | (v == 0 ? kZ : 0u));
                break;
            }
            case Kind::Inc8:
            case Kind::Dec8: {
                const std::int32_t v = reg;
                const bool up = op.kind == Kind::Inc8;
                const std::int32_t result = up ? (v + 1) & 0xFF : (v > 0 ? v - 1 : 255);
                // C is not in the mask, so a carry survives a counting loop. V marks the step over
                // the sign: 0x7F up to 0x80, or 0x80 down to 0x7F.
                setFlags(kV | kZ | kN, ((up ? v == 0x7F : v == 0x80) ? kV : 0u) | nz8(result));
                reg = result;
                break;
            }
            case Kind::Inc16:
            case Kind::Dec16: {
                const std::int32_t v = reg;
                const std::int32_t result = op.kind == Kind::Inc16 ? (v + 1) & 0xFFFF : (v > 0 ? v - 1 : 65535);
                reg = result;
                // Of the flags only Z follows a 16-bit count; N, V and C stay as they were.
                setFlags(kZ, result == 0 ? kZ : 0u);
                break;
            }
            case Kind::Add8:
            case Kind::Adc8:
                if (!fetch(op, 8, value)) goto leave;
                reg = add(reg, value, op.kind == Kind::Adc8);
                break;
            case Kind::Sub8:
            case Kind::Sbc8:
                if (!fetch(op, 8, value)) goto leave;
                reg = subtract(reg, value, 8, op.kind == Kind::Sbc8);
                break;
            case Kind::Cmp8:
                if (!fetch(op, 8, value)) goto leave;
                // The difference is dropped: a compare is a subtraction kept only for its flags.
                subtract(reg, value, 8, false);
                break;
            case Kind::Cp16:
                if (!fetch(op, 16, value)) goto leave;
                subtract(reg, value, 16, false);
                break;
            // Subtracting 0 can neither borrow nor overflow, so C and V end up clear while N and Z
            // describe the register.
            case Kind::Tst8: subtract(reg, 0, 8, false); break;
            case Kind::And8:
            case Kind::Bit8:
            case Kind::Ora8:
            case Kind::Eor8: {
                if (!fetch(op, 8, value)) goto leave;
                const std::int32_t result = (op.kind == Kind::Ora8   ? reg | value
                                             : op.kind == Kind::Eor8 ? reg ^ value
                                                                     : reg & value) & 0xFF;
                // Bit8 shares the AND above but leaves the register alone.
                if (op.kind != Kind::Bit8) reg = result;
                setFlags(kZ | kN | kV, nz8(result));
                break;
            }
            case Kind::Clr8:
                reg = 0;
                setFlags(kZ | kN | kV | kC, kZ);
                break;
            case Kind::Com8:
            case Kind::Neg8: {
                const bool negate = op.kind == Kind::Neg8;
                std::int32_t result = ~reg & 0xFF;
                // The mask matters for 0 only: its complement 0xFF plus one is 0x100, cut to 0,
                // which under Real leaves C clear. Negating 0x80 gives 0x80 again and sets V.
                if (negate) result = (result + 1) & 0xFF;
                // Taught, only a memory byte's store sets flags; the CPU sets them for both forms.
                if constexpr (Real)
                    setFlags(kN | kZ | kV | kC, nz8(result) | (negate && result == 0x80 ? kV : 0u) |
                                                    (!negate || result != 0 ? kC : 0u));
                reg = result;
                break;
            }
            case Kind::Branch:
                // The operand is a row of kTakenFor, and N Z V C picks the bit. BNE's row is
                // 0x0F0F: with only Z set the index is 4, that bit is 0, and the run goes on with
                // op.next.
                if ((kTakenFor[static_cast<std::size_t>(op.operand)] >> (ccr & 0x0F)) & 1) next = op.target;
                break;
            case Kind::Jump: next = op.target; break;
        }
        // A line first clears the trail's fields it replaces, then adds its own, so later lines
        // win over earlier ones.
        if constexpr (Live) trail = (trail & op.keeps) | op.sets;
        last = line;
        line = next;
        --left;
    }
// Also reached when `left` runs out, so every batch closes its journal span and hands over its
// grid cells.
leave:
    if constexpr (Live && Journaled) journal->endSpan(span);
    if constexpr (Live) {
        live->dirtyCount_ = dirtyCount;
        if (lastWritten >= 0) live->lastWritten_ = lastWritten;
    }
    // `line` is the first line not processed, whether the batch was used up or stopped early.
    return End{most - left, last, line, ccr, trail};
}

// Runs the same loop as the live batch, but with an empty hooked range and no kernel, so nothing
// is compiled or reported to the grid. The caller must pass the state the batch started from. What
// runLines leaves stale is then settled here.
int FreeRunKernel::Compiled::replay(MachineState& state, int first, long long lines, bool realFlags,
                                    RamJournal& journal) const {
    // The cast only satisfies Context's type: operations are written in the Live form alone, and a
    // replay is not one.
    Context context{state, const_cast<Op*>(ops.data()), &journal, Machine::HookedAddresses{kRamSize, -1}, nullptr};
    const End end =
        realFlags ? runLines<true, false, true>(context, first, lines) : runLines<false, false, true>(context, first, lines);
    RegisterTable& r = state.registers;
    // D is rebuilt from its halves because the loop works on A and B: 0x12 and 0x34 make 0x1234.
    r[IndexOf(kRegD)] = r[IndexOf(kRegA)] * 256 + r[IndexOf(kRegB)];
    r[IndexOf(kRegCCR)] = static_cast<std::int32_t>(end.ccr);
    r[IndexOf(kRegPC)] = end.next;
    // The flag table holds each flag as 0 or 1, so each CCR bit is shifted down: H from bit 5, N,
    // Z, V and C from bits 3 to 0.
    state.flags[kFlagH] = (end.ccr >> 5) & 1;
    state.flags[kFlagN] = (end.ccr >> 3) & 1;
    state.flags[kFlagZ] = (end.ccr >> 2) & 1;
    state.flags[kFlagV] = (end.ccr >> 1) & 1;
    state.flags[kFlagC] = end.ccr & 1;
    state.conditions = kSummaryByNzvc[end.ccr & 0x0F];
    return end.next;
}

// Readies the first line's operation, tells the history, runs the loop, then brings the machine,
// grid and palette up to date in one go. An empty Batch means that no line was processed and the
// caller must run `first` the usual way.
FreeRunKernel::Batch FreeRunKernel::run(int first, long long most, Machine& machine, FlagRules rules,
                                        const Breakpoints* breakpoints, LineHistory* history, RunView& view) {
    keepInStep(breakpoints);
    breakpoints_ = breakpoints;
    const bool real = rules == FlagRules::Real;
    // A line the kernel leaves costs the line-by-line run no more than this look.
    Op& op = compiled_->ops[static_cast<std::size_t>(first)];
    if (op.kind == Kind::Uncompiled) op = compileAt(first);
    // Returns before the history or the machine is touched, so a refused first line leaves no
    // batch to close.
    if (op.kind == Kind::Leave) return Batch{};
    // The history keeps the batch as the state before its first line, and replays the rest.
    if (history) history->batchStarting(first, compiled_, real);
    // The journal and the hooked range are taken once here and hold for the whole batch.
    Context context{machine.batchState(), compiled_->ops.data(), machine.journal(), machine.hookedAddresses(), this};
    const bool journaled = context.journal != nullptr;
    // The rules and the journal are chosen here, once, so the loop need not test them on each
    // line.
    const End end = real ? (journaled ? runLines<true, true, true>(context, first, most)
                                      : runLines<true, true, false>(context, first, most))
                         : (journaled ? runLines<false, true, true>(context, first, most)
                                      : runLines<false, true, false>(context, first, most));
    // Called even for 0 lines, so that each batchStarting gets its batchEnded.
    if (history) history->batchEnded(end.lines);
    // With no line processed there was no store and no flag change, so nothing needs settling.
    if (end.lines == 0) return Batch{};
    machine.endBatch(static_cast<std::int32_t>(end.ccr), end.trail & kShownBits, end.last);
    flushGrid(machine);
    // The palette mirrors the last register and the last mode the batch's lines named.
    const auto mirroredReg = static_cast<int>((end.trail & kMirroredRegister) >> 8) - 1;
    // Numbers are kept one higher so that 0 can mean none: a field of 3 is mode 2, and an empty
    // one becomes -1.
    const auto mirroredMode = static_cast<int>((end.trail & kMirroredMode) >> 16) - 1;
    // Either part may be missing, and is then passed as none; with both missing the palette is
    // left alone.
    if (mirroredReg >= 0 || mirroredMode >= 0)
        view.mirrorLine(mirroredReg >= 0 ? static_cast<Register>(mirroredReg) : kRegNone,
                        mirroredMode >= 0 ? ModeNumbered(mirroredMode) : kModeNone);
    return Batch{end.lines, end.last, end.next};
}

}  // namespace hc11
