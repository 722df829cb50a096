// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/PaletteCaptions.h"

#include <array>

#include "entry/PaletteRules.h"
#include "machine/Codes.h"
#include "machine/InstructionSet.h"

namespace hc11 {

namespace {

// clang-format off
constexpr std::array<std::string_view, kInstructionCount> kInitialCaptions{{
    "ldaa", "staa", "adda", "suba", "adca", "sbca", "asla", "lsla", "rola", "clra",     //  0- 9
    "nega", "coma", "aba", "sba", "sec", "clc", "daa", "oraa", "anda", "eora",         // 10-19
    "tba", "tab", "cba", "inca", "deca", "clv", "sev", "bra", "bcc", "bcs",            // 20-29
    "bne", "beq", "equ", "label", "cmnt", "org", "ldx", "stx", "inx", "dex",           // 30-39
    "cpx", "tsx", "txs", "tsy", "tys", "xgdx", "xgdy", "psha", "pula", "jmp",          // 40-49
    "jsr", "bsr", "rts", "tap", "tpa", "tst", "bset", "bclr", "brst", "brcr",          // 50-59
    "asld", "lsld", "cmp", "bit", "bls", "blo", "bhs", "bhi", "ble", "blt",            // 60-69
    "bge", "bgt", "bmi", "bpl", "bcs", "bcc", "bvs", "bvc", "mul", "idiv",             // 70-79
    "fdiv", "nop", "STOP", "START", "OUTA", "fcb",                                     // 80-85
}};
// clang-format on

std::string lowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string registerLetter(Register reg) { return lowerCase(RegisterLetter(reg)); }

// Derived captions are lower case throughout (OUTA becomes outa).
std::string first(std::string_view caption, std::size_t letters) { return lowerCase(caption.substr(0, letters)); }

}  // namespace

// A code outside the table gives an empty view instead of an index past its end; otherwise the
// view points at a literal and stays valid.
std::string_view InitialCaption(MnemonicCode mnemonicCode) {
    if (!IsInstructionRow(mnemonicCode)) return {};
    return kInitialCaptions[static_cast<std::size_t>(mnemonicCode)];
}

std::optional<std::string> CaptionFor(MnemonicCode mnemonicCode, Register reg, AddressingMode mode, char direction) {
    const std::string_view initial = InitialCaption(mnemonicCode);
    const Instruction& instruction = InstructionFor(mnemonicCode);
    switch (RuleOf(mnemonicCode)) {
        case RegisterRule::Accumulator: {
            // Shifts keep two letters so that the direction can be the third: "asla" with 'r'
            // becomes "asr", then "asrb" for register B. The others keep three, so "ldaa" becomes
            // "ldab".
            std::string caption = instruction.family == Family::Shift ? first(initial, 2) + direction : first(initial, 3);
            // Immediate mode stands for the accumulator itself on these buttons, so "inca" keeps
            // its letter there and becomes "inc" in the other modes.
            const bool memoryByte = instruction.operand == OperandKind::Modify && mode != kModeImmediate;
            return memoryByte ? caption : caption + registerLetter(reg);
        }
        case RegisterRule::WordRegister:
            // No answer from the rule counts as not shown. Without this check, "ldx" would turn
            // into "lda" when A is chosen, on a button meant for the word registers.
            if (!ShownForRegister(mnemonicCode, reg).value_or(false)) return std::nullopt;
            return first(initial, 2) + registerLetter(reg);
        case RegisterRule::Stack:
        case RegisterRule::Output: return first(initial, 3) + registerLetter(reg);
        // The last letter comes from the designed caption, not from the chosen register: "asld"
        // with 'r' becomes "asrd" whatever the register.
        case RegisterRule::WordShift: return first(initial, 2) + direction + initial.back();
        default: return std::nullopt;
    }
}

const std::optional<std::string>& CachedCaption(MnemonicCode mnemonicCode, Register reg, AddressingMode mode,
                                                char direction) {
    // Captions depend on the mode only through whether it is immediate.
    using Row = std::array<std::optional<std::string>, kInstructionCount>;
    // Each register has four rows: bit 0 of the variant means immediate mode, bit 1 a right shift.
    // The table is built on the first call and never changed, so returned references stay valid.
    static const std::array<Row, kRegisterCount * 4> kTable = [] {
        std::array<Row, kRegisterCount * 4> table;
        for (const Register r : kAllRegisters) {
            for (int variant = 0; variant < 4; ++variant) {
                // Direct represents all the other modes, which holds only while CaptionFor()
                // compares the mode with immediate and nothing else.
                const AddressingMode m = (variant & 1) ? kModeImmediate : kModeDirect;
                const char d = (variant & 2) ? 'r' : 'l';
                for (const MnemonicCode code : kAllMnemonicCodes) {
                    table[IndexOf(r) * 4 + static_cast<std::size_t>(variant)][static_cast<std::size_t>(code)] =
                        CaptionFor(code, r, m, d);
                }
            }
        }
        return table;
    }();
    // Static because the caller receives a reference, which must outlive the call.
    static const std::optional<std::string> kLeave;
    if (!IsInstructionRow(mnemonicCode) || !IsRegister(reg)) return kLeave;
    // Must number the variants as the table's builder does: immediate with 'r' gives 1 + 2 = 3, so
    // register index 1 reads row 1 * 4 + 3 = 7.
    const int variant = (mode == kModeImmediate ? 1 : 0) + (direction == 'r' ? 2 : 0);
    return kTable[IndexOf(reg) * 4 + static_cast<std::size_t>(variant)][static_cast<std::size_t>(mnemonicCode)];
}

}  // namespace hc11
