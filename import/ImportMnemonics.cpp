// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/ImportMnemonics.h"

#include <array>
#include <unordered_map>

namespace hc11 {

namespace {

using A = ImportAction;
using S = OperandSyntax;
using L = ImportLack;

// Holds the table that tells the import how to treat each source word, and the queries on it.
// Small constexpr builders fill in one rule per word: its action, the syntax of its operand field,
// the mnemonic or pair of mnemonics to write, a width, and for some the reason why it cannot be
// translated. FindMnemonicRule maps a word to its rule through an index built on first use; the
// caller then acts on the rule's action, with OutputMnemonic and the two action tests as helpers.
// The table never changes while the program runs.
constexpr MnemonicRule inherent(std::string_view word) { return {word, A::Inherent, S::None}; }
// `width` is the operand's size in bits. `pointer` is set for loads and compares of X and Y, but
// not for LDS, LDD or CPD, which have the same width.
constexpr MnemonicRule operand(std::string_view word, int width, bool pointer = false) {
    return {word, A::Operand, S::Plain, {}, {}, width, L::None, pointer};
}
// Another assembler's name for an instruction: written as `output`.
constexpr MnemonicRule alias(std::string_view word, std::string_view output, int width, bool pointer = false) {
    return {word, A::Operand, S::Plain, output, {}, width, L::None, pointer};
}
// `output` comes last and is empty by default, so that STAD can name STD while the ordinary stores
// keep their own word.
constexpr MnemonicRule store(std::string_view word, int width, std::string_view output = {}) {
    return {word, A::Store, S::Plain, output, {}, width};
}
// Carry and byte form a ring of nine bits, so eight rotations left equal one right; `in` says what
// enters at the top. Only the memory forms rotate with "ROL" and so take an operand. LSRD handles
// A before B, since the bit leaving A must reach B through the carry: $0102 gives A = $00 with
// carry 1, then B = $81, which is $0081.
constexpr MnemonicRule rightShift(std::string_view word, ShiftIn in, std::string_view rotate,
                                  std::string_view then = {}) {
    return {word, A::RightShift, rotate == "ROL" ? S::Plain : S::None, rotate, then, 8, L::None, false, in};
}
constexpr MnemonicRule modify(std::string_view word) { return {word, A::Modify, S::Plain}; }
constexpr MnemonicRule branch(std::string_view word) { return {word, A::Branch, S::Plain}; }
constexpr MnemonicRule jump(std::string_view word) { return {word, A::Jump, S::Plain}; }
// The low byte must come first, as its carry feeds the high one. Adding $0001 to $00FF, ADDB gives
// $00 with carry 1 and ADCA then makes the high byte $01; in the other order the carry would be
// lost.
constexpr MnemonicRule bytePair(std::string_view word, std::string_view low, std::string_view high) {
    return {word, A::BytePair, S::Plain, low, high, 16};
}
// ASLB moves the top bit of B into the carry and ROLA takes it in at the bottom of A: $0180
// becomes B = $00 with carry 1, then A = $03, so $0300.
constexpr MnemonicRule shiftPair(std::string_view word) { return {word, A::ShiftPair, S::None, "ASLB", "ROLA"}; }
// The line is not translated, yet its operand syntax is still given so that the field can be told
// from a remark. `lack` selects the sentence that import_message::Lacks reports.
constexpr MnemonicRule lacking(std::string_view word, ImportLack lack, OperandSyntax syntax) {
    return {word, A::Untranslatable, syntax, {}, {}, 8, lack};
}
// `width` does not count bits here. Only DS.W passes 2; DW and FDB keep the default 1, so it is
// their action, not the width, that tells words from bytes.
constexpr MnemonicRule directive(std::string_view word, ImportAction action, OperandSyntax syntax, int width = 1) {
    return {word, action, syntax, {}, {}, width};
}

// The array takes its length from the list, so a new rule needs no count. Words must be in upper
// case, as the lookup compares them exactly, and each spelling needs its own entry, a leading dot
// included. Every element has to be a MnemonicRule for the element type to be deduced.
constexpr std::array kRules{
    // Accumulator A and B operand instructions.
    operand("LDAA", 8), operand("LDAB", 8), operand("ADDA", 8), operand("ADDB", 8),
    operand("ADCA", 8), operand("ADCB", 8), operand("SUBA", 8), operand("SUBB", 8),
    operand("SBCA", 8), operand("SBCB", 8), operand("ANDA", 8), operand("ANDB", 8),
    operand("ORAA", 8), operand("ORAB", 8), operand("EORA", 8), operand("EORB", 8),
    operand("CMPA", 8), operand("CMPB", 8), operand("BITA", 8), operand("BITB", 8),
    store("STAA", 8), store("STAB", 8),
    // Double accumulator, index registers and stack pointer.
    operand("LDD", 16), operand("LDX", 16, true), operand("LDY", 16, true), operand("LDS", 16),
    operand("CPD", 16), operand("CPX", 16, true), operand("CPY", 16, true),
    store("STD", 16), store("STX", 16), store("STY", 16), store("STS", 16),
    // Other assemblers' names for the same instructions.
    alias("CMPD", "CPD", 16), alias("CMPX", "CPX", 16, true), alias("CMPY", "CPY", 16, true),
    alias("LDAD", "LDD", 16), store("STAD", 16, "STD"),
    // Read-modify-write on a memory byte.
    modify("ASL"), modify("LSL"), modify("ROL"), modify("CLR"), modify("NEG"), modify("COM"),
    modify("INC"), modify("DEC"), modify("TST"),
    // No operand.
    inherent("ASLA"), inherent("ASLB"), inherent("LSLA"), inherent("LSLB"), inherent("ROLA"),
    inherent("ROLB"), inherent("CLRA"), inherent("CLRB"), inherent("NEGA"), inherent("NEGB"),
    inherent("COMA"), inherent("COMB"), inherent("INCA"), inherent("INCB"), inherent("DECA"),
    inherent("DECB"), inherent("TSTA"), inherent("TSTB"), inherent("ABA"), inherent("SBA"),
    inherent("CBA"), inherent("TAB"), inherent("TBA"), inherent("TAP"), inherent("TPA"),
    inherent("DAA"), inherent("CLC"), inherent("SEC"), inherent("CLV"), inherent("SEV"),
    inherent("NOP"), inherent("MUL"), inherent("IDIV"), inherent("TSX"), inherent("TXS"),
    inherent("TSY"), inherent("TYS"), inherent("XGDX"), inherent("XGDY"), inherent("INX"),
    inherent("INY"), inherent("INS"), inherent("DEX"), inherent("DEY"), inherent("DES"),
    inherent("RTS"), inherent("PSHA"), inherent("PSHB"), inherent("PSHX"), inherent("PSHY"),
    inherent("PULA"), inherent("PULB"), inherent("PULX"), inherent("PULY"), inherent("STOP"),
    // The simulator's own words, so that its saved sources import as well.
    inherent("OUTA"), inherent("OUTB"), inherent("START"),
    // Flow.
    branch("BRA"), branch("BCC"), branch("BCS"), branch("BEQ"), branch("BNE"), branch("BGE"),
    branch("BGT"), branch("BHI"), branch("BHS"), branch("BLE"), branch("BLO"), branch("BLS"),
    branch("BLT"), branch("BMI"), branch("BPL"), branch("BVC"), branch("BVS"), branch("BSR"),
    jump("JMP"), jump("JSR"),
    MnemonicRule{"BRN", A::NeverBranch, S::Plain, "NOP"},
    // Written as two byte instructions.
    bytePair("ADDD", "ADDB", "ADCA"), bytePair("SUBD", "SUBB", "SBCA"),
    shiftPair("ASLD"), shiftPair("LSLD"),
    // Right shifts: a line cannot hold the direction, so they become left rotations.
    rightShift("ROR", ShiftIn::Carry, "ROL"), rightShift("RORA", ShiftIn::Carry, "ROLA"),
    rightShift("RORB", ShiftIn::Carry, "ROLB"), rightShift("LSR", ShiftIn::Zero, "ROL"),
    rightShift("LSRA", ShiftIn::Zero, "ROLA"), rightShift("LSRB", ShiftIn::Zero, "ROLB"),
    rightShift("ASR", ShiftIn::Sign, "ROL"), rightShift("ASRA", ShiftIn::Sign, "ROLA"),
    rightShift("ASRB", ShiftIn::Sign, "ROLB"), rightShift("LSRD", ShiftIn::Zero, "ROLA", "ROLB"),
    MnemonicRule{"ABX", A::IndexAdd, S::None, "XGDX"}, MnemonicRule{"ABY", A::IndexAdd, S::None, "XGDY"},
    // Not expressible as lines.
    lacking("TEST", L::NotInSet, S::None),
    lacking("BSET", L::NotImplemented, S::Rest), lacking("BCLR", L::NotImplemented, S::Rest),
    lacking("BRSET", L::NotImplemented, S::Rest), lacking("BRCLR", L::NotImplemented, S::Rest),
    lacking("FDIV", L::NotImplemented, S::None),
    lacking("CLI", L::NoInterrupts, S::None), lacking("SEI", L::NoInterrupts, S::None),
    lacking("RTI", L::NoInterrupts, S::None), lacking("SWI", L::NoInterrupts, S::None),
    lacking("WAI", L::NoInterrupts, S::None),
    lacking("INCLUDE", L::Include, S::Rest),
    // Directives.
    directive("ORG", A::Org, S::Plain), directive("EQU", A::Equ, S::Plain),
    directive("SET", A::Set, S::Plain),
    directive("RMB", A::Reserve, S::Plain), directive("DS", A::Reserve, S::Plain),
    directive("DS.B", A::Reserve, S::Plain), directive("DS.W", A::Reserve, S::Plain, 2),
    directive("FCB", A::Bytes, S::Strings), directive("DB", A::Bytes, S::Strings),
    directive("DC.B", A::Bytes, S::Strings), directive("FDB", A::Words, S::Plain),
    directive("DW", A::Words, S::Plain), directive("DC.W", A::Words, S::Plain),
    directive("FCC", A::Chars, S::Delimited), directive("BSZ", A::Zeros, S::Plain),
    directive("ZMB", A::Zeros, S::Plain), directive("FILL", A::Fill, S::Strings),
    directive("END", A::End, S::Rest),
    // The same with a leading dot, as other assemblers write them.
    directive(".ORG", A::Org, S::Plain), directive(".EQU", A::Equ, S::Plain), directive(".SET", A::Set, S::Plain),
    directive(".RMB", A::Reserve, S::Plain), directive(".DS", A::Reserve, S::Plain),
    directive(".BLKB", A::Reserve, S::Plain), directive(".BYTE", A::Bytes, S::Strings),
    directive(".DB", A::Bytes, S::Strings), directive(".FCB", A::Bytes, S::Strings),
    directive(".WORD", A::Words, S::Plain), directive(".DW", A::Words, S::Plain),
    directive(".FDB", A::Words, S::Plain), directive(".FCC", A::Chars, S::Delimited),
    directive(".ASCII", A::Chars, S::Delimited), directive(".END", A::End, S::Rest),
    directive("NAM", A::Listing, S::Rest), directive("TTL", A::Listing, S::Rest),
    directive("TITLE", A::Listing, S::Rest), directive("OPT", A::Listing, S::Rest),
    directive("PAGE", A::Listing, S::Rest), directive("SPC", A::Listing, S::Rest),
    directive("LIST", A::Listing, S::Rest), directive("NOLIST", A::Listing, S::Rest),
};

}  // namespace

// Gives null for a word without a rule, which the caller must test for. The word has to be in
// upper case already. The returned pointer refers to the constant table and stays valid for the
// whole run.
const MnemonicRule* FindMnemonicRule(std::string_view upperWord) {
    // Asked once or twice for every line of sources of millions of lines. The first rule
    // of a word is the one that counts.
    static const std::unordered_map<std::string_view, const MnemonicRule*> byWord = [] {
        std::unordered_map<std::string_view, const MnemonicRule*> index;
        // emplace leaves an existing key alone, which is what lets the first rule win; assigning
        // through [] would let the last one win. The keys are views of string literals, so the
        // index owns no text.
        for (const MnemonicRule& rule : kRules) index.emplace(rule.word, &rule);
        return index;
    }();
    const auto found = byWord.find(upperWord);
    return found == byWord.end() ? nullptr : found->second;
}

// CMPX gives CPX, while LDAA, which has no output of its own, gives itself. For a rule that writes
// two instructions this is only the first one: ADDB for ADDD, ROLA for LSRD.
std::string_view OutputMnemonic(const MnemonicRule& rule) { return rule.output.empty() ? rule.word : rule.output; }

// True for directives that take up memory cells, with or without contents. ORG, EQU, SET, END and
// the listing directives occupy none and are not included.
bool IsDataAction(ImportAction action) {
    return action == A::Reserve || action == A::Bytes || action == A::Words || action == A::Chars ||
           action == A::Zeros || action == A::Fill;
}

// Untranslatable words count as instructions too, so BSET or SWI is recognised as one even though
// no line can be written for it; INCLUDE shares that action and gets the same answer. A new action
// falls to the default and counts as no instruction until it is listed here.
bool IsInstructionAction(ImportAction action) {
    switch (action) {
        case A::Inherent:
        case A::Operand:
        case A::Store:
        case A::Modify:
        case A::Branch:
        case A::Jump:
        case A::BytePair:
        case A::ShiftPair:
        case A::RightShift:
        case A::IndexAdd:
        case A::NeverBranch:
        case A::Untranslatable: return true;
        default: return false;
    }
}

}  // namespace hc11
