// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/ImportMessages.h"

#include "import/ImportLayout.h"
#include "import/ImportNames.h"

namespace hc11::import_message {

namespace {

// Builds the sentences of the import report from values the translation has already worked out.
// The functions decide nothing about the program: flags such as `used` or `outsideRam` merely pick
// the wording, so the caller must pass what it really did. Numbers go through HexNumber when they
// are 16-bit addresses and through Shown when they may lie outside that range. Two messages that
// can occur in great numbers have an Append form that writes into the caller's buffer, with a
// plain form wrapped around it.
std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The end address is inclusive: base $0040 and size 3 give "at $0040-$0042". A size of 1 or less
// names the base alone, so no range runs backwards.
std::string cells(int base, int size) {
    if (size <= 1) return "at " + HexNumber(base, 4);
    return "at " + HexNumber(base, 4) + "-" + HexNumber(base + size - 1, 4);
}

}  // namespace

std::string KeptAsComment(std::string_view why) { return std::string(why) + "; kept as a comment"; }

// 255 gives "$ff" and 256 gives "$0100". Values outside 16 bits stay decimal because four
// hexadecimal digits would drop their sign or high bits.
std::string Shown(std::int64_t value) {
    if (value < 0 || value > 0xFFFF) return std::to_string(value);
    return HexNumber(value, value > 0xFF ? 4 : 2);
}

// Adds to `out` without clearing it. For COUNTER1 renamed to COUNT1, with cut COUNTE held by
// COUNTER, it adds "name COUNTER1 written as COUNT1 (longer than 6 characters; COUNTE is taken by
// COUNTER)".
void AppendRenamed(std::string& out, std::string_view written, std::string_view readable, std::string_view name,
                   std::string_view cut, std::string_view cutTakenBy) {
    ((out += "name ") += written) += " written as ";
    (out += name) += " (";
    // A difference between the two spellings means that something had to be replaced. `written`
    // must not be empty in that case, as its first character is looked at next to tell a leading
    // digit from other unreadable characters.
    const bool unread = readable != written;
    if (unread) {
        out += (written.front() >= '0' && written.front() <= '9') ? "a name may not start with a digit"
                                                                   : "characters the simulator does not read in names";
    }
    // The length is taken from the readable spelling, since that is what gets cut. The comma form
    // is used only when a first reason already stands in the parentheses.
    if (readable.size() > kImportNameLength) out += unread ? ", longer than 6 characters" : "longer than 6 characters";
    if (!cutTakenBy.empty()) {
        ((out += "; ") += cut) += " is taken";
        // When the holder's name is the cut itself, naming it again would give "COUNTE is taken by
        // COUNTE", so the sentence stops at "is taken".
        if (cutTakenBy != cut) (out += " by ") += cutTakenBy;
    }
    out += ')';
}

// Works out the readable spelling itself, for callers with a single row; a caller that already has
// it saves the work by using AppendRenamed.
std::string Renamed(std::string_view written, std::string_view name, std::string_view cut,
                    std::string_view cutTakenBy) {
    std::string text;
    AppendRenamed(text, written, ReadableName(written), name, cut, cutTakenBy);
    return text;
}

std::string DefinedBefore(std::string_view written, int line) {
    return std::string(written) + " is defined before, on line " + std::to_string(line);
}

// Extends the sentence of DefinedBefore with the consequence, so the wording of both reports stays
// the same up to the colon.
std::string LabelDefinedBefore(std::string_view written, int line) {
    return DefinedBefore(written, line) + ": the label is left out here";
}

// `used` tells the two outcomes apart: a name that instructions refer to must live on as its
// number, while an unused one can go without changing the program.
void AppendEquatesFull(std::string& out, std::string_view name, bool used) {
    (out += "the equates table holds 101 names: ") += name;
    out += used ? " is written as its value where used" : ", used by no instruction, is left out";
}

std::string EquatesFull(std::string_view name, bool used) {
    std::string text;
    AppendEquatesFull(text, name, used);
    return text;
}

// Unlike an equate, a label has no number to put in its place, so the used case reports only that
// the label is left out.
void AppendLabelsFull(std::string& out, std::string_view name, bool used) {
    (out += "the address label table holds 101 names: label ") += name;
    out += used ? " is left out" : ", used by no branch or jump, is left out";
}

std::string LabelsFull(std::string_view name, bool used) {
    std::string text;
    AppendLabelsFull(text, name, used);
    return text;
}

std::string LabelLeftOut(std::string_view written) {
    return "label " + std::string(written) + " is left out, as the address label table holds 101 names";
}

std::string NoName(std::string_view directive) { return std::string(directive) + " without a name"; }

std::string SetMoreThanOnce(std::string_view written) {
    return std::string(written) + " is SET more than once: each use is written as its value at that line";
}

// The expression is quoted because it may contain blanks or operators that would blur into the
// sentence: "TAB+2" with value 66 is reported as the equate = $42.
std::string GeneratedEquate(std::string_view expression, std::string_view name, std::int64_t value) {
    return quoted(expression) + " became the equate " + std::string(name) + " = " + Shown(value);
}

std::string CodeOrgDropped(std::string_view operand) {
    return "ORG " + std::string(operand) + " of program lines left out: lines have no address";
}

std::string OrgWithoutEffect() { return "ORG with nothing after it left out"; }

// `origin` is the operand as the source wrote it, `base` and `size` the new place. Origin $8000
// outside the RAM, with 4 bytes now at $0010, ends in "placed at $0010-$0013". The other wording
// is for data that starts in the RAM but would run into the ports.
std::string DataMoved(std::string_view origin, bool outsideRam, int base, int size) {
    if (outsideRam) return "ORG " + std::string(origin) + " lies outside the RAM: its data placed " + cells(base, size);
    return "data from " + std::string(origin) + " would reach the ports at $01f0: placed " + cells(base, size);
}

std::string DataUnplaced(std::string_view why, int base, int size) {
    return std::string(why) + ": its data placed " + cells(base, size);
}

// The range is fixed text, 496 bytes from $0000 to $01ef, and is repeated in similar form by other
// messages here; a change of the RAM limits has to be made in each of them.
std::string NoRoom(int size) {
    return "no room left in the RAM below the ports ($0000-$01ef) for " + std::to_string(size) + " bytes";
}

std::string DoesNotFit(std::string_view expression, int bits) {
    return "the value of " + quoted(expression) + " does not fit " + std::to_string(bits) + " bits";
}

std::string NegativeEquate(std::int64_t value, std::string_view written) {
    return "the negative value " + std::to_string(value) + " written as " + std::string(written);
}

std::string ExtendedByNumber(std::string_view expression, std::int64_t value) {
    return quoted(expression) + " is " + HexNumber(value, 4) +
           ", above $ff: written as the number, which reads as extended";
}

std::string AddressMoved(std::int64_t from, std::int64_t to) {
    return "address " + HexNumber(from, 4) + " moved with its data to " + HexNumber(to, 4);
}

// Counterpart of AddressMoved: a memory operand follows its data to the new place, but an
// immediate is taken as a plain number. If the source meant it as a pointer, it now points to the
// old place, and this message shows both addresses.
std::string ImmediateNotMoved(std::string_view expression, std::int64_t value, std::int64_t moved) {
    return "#" + std::string(expression) + " is a number and stays " + HexNumber(value, 4) + ", though the data at " +
           HexNumber(value, 4) + " was moved to " + HexNumber(moved, 4);
}

std::string StackMoved(std::int64_t value, std::int64_t used) {
    return "stack at " + Shown(value) + " lies outside the RAM below the ports: " + HexNumber(used, 4) + " used";
}

std::string RegisterBlockPointer(std::string_view mnemonic, std::int64_t value) {
    return std::string(mnemonic) + " loads " + HexNumber(value, 4) +
           ", in the register block ($1000-$103f), which is not simulated";
}

std::string RegisterBlock(std::int64_t address) {
    return "address " + HexNumber(address, 4) + " is in the register block ($1000-$103f), which is not simulated";
}

// Uses Shown because the address may be anything: -1 prints as "-1", where HexNumber with 4 digits
// would print "$ffff".
std::string OutsideRam(std::int64_t address) {
    return "address " + Shown(address) + " lies outside the RAM ($0000-$01ff)";
}

// This concerns a word at $01ff, whose first byte is still in the RAM while its second would be at
// $0200.
std::string WordPastRam(std::int64_t address) {
    return "a word at " + HexNumber(address, 4) + " would reach past the RAM ($0000-$01ff)";
}

std::string OffsetTooWide(std::int64_t offset) {
    return "index offset " + Shown(offset) + " does not fit 0-255";
}

// `offset` is already that of the second byte. A 16-bit operand at offset 255 needs its other byte
// at 256, reported as "$0100", although the offset in the source fits.
std::string ByteOffsetTooWide(std::int64_t offset) {
    return "the second byte's offset " + Shown(offset) + " does not fit 0-255";
}

std::string StringInWords(std::string_view directive) { return std::string(directive) + " holds a string"; }

std::string EmptyItem(std::string_view directive) {
    return std::string(directive) + " has an empty item between its commas";
}

std::string ImmediateStore(std::string_view mnemonic) {
    return std::string(mnemonic) + " cannot store into an immediate value";
}

std::string MemoryOnly(std::string_view mnemonic) { return std::string(mnemonic) + " needs a memory operand"; }

// The flags left behind are those of the second instruction, which works on the high byte: a
// 16-bit result of $0005 leaves Z set, because its high byte is 0.
std::string Pair(std::string_view word, std::string_view first, std::string_view second) {
    return std::string(word) + " became " + std::string(first) + " then " + std::string(second) +
           ": Z then tells only whether the high byte is 0";
}

std::string NeverBranches(std::string_view word, std::string_view output) {
    return std::string(word) + " never branches: written as " + std::string(output);
}

// Both cases are an endless loop on one line; `star` only makes the report repeat the source's way
// of writing it, with "*" or with the line's own label.
std::string SelfBranchStop(std::string_view word, bool star) {
    if (star) return std::string(word) + " * became STOP";
    return std::string(word) + " to its own line became STOP";
}

// A conditional branch to itself loops only while its condition holds, so the inverse branch skips
// the STOP otherwise: BEQ becomes BNE past a STOP.
std::string SelfBranchAround(std::string_view word, std::string_view inverse) {
    return std::string(word) + " to its own line became " + std::string(inverse) + " past a STOP";
}

std::string SelfCall(std::string_view word) {
    return std::string(word) + " to its own line would call itself without end";
}

std::string IndexedJump(std::string_view word) {
    return std::string(word) + " through an index register: program lines have no address";
}

std::string NotALineLabel(std::string_view written) {
    return std::string(written) + " is not a label of a program line";
}

std::string TargetNotLabel(std::string_view target) {
    return "branch target " + quoted(target) + " is not a label: program lines have no address";
}

// NotInSet and None leave the switch for the general sentence at the end, so a rule without a
// stated reason still gets a readable message.
std::string Lacks(const MnemonicRule& rule) {
    const std::string word(rule.word);
    switch (rule.lack) {
        case ImportLack::NotImplemented: return word + " is not implemented in the simulator";
        case ImportLack::NoInterrupts: return word + " needs interrupts, which the simulator does not have";
        case ImportLack::Include: return word + ": the included file is not read";
        case ImportLack::NotInSet:
        case ImportLack::None: break;
    }
    return word + " is not in the simulator's instruction set";
}

std::string UnknownWord(std::string_view word) {
    return std::string(word) + " is not an instruction or directive the import knows";
}

std::string ColumnOneMnemonic(std::string_view word, bool instruction) {
    return std::string(word) + " stands in column 1, where labels stand: read as the " +
           (instruction ? "instruction" : "directive");
}

std::string LinesAfterEnd(int lines) {
    return "END: the " + std::to_string(lines) + (lines == 1 ? " line" : " lines") + " after it left out";
}

}  // namespace hc11::import_message

namespace hc11::import_message {

// The names are joined in the order given, with a comma before each but the first. The list should
// not be empty, or "define" would be followed by nothing.
std::string LinesAfterEndRead(int lines, const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
    return "END: the " + std::to_string(lines) + (lines == 1 ? " line" : " lines") + " after it define " + list +
           ", which the lines before it use: read as part of the program";
}

std::string RegisterField(std::string_view mnemonic) {
    return "the register written apart: read as " + std::string(mnemonic);
}

// Covers a source that has its own name spelled like a register: with a name A, "ROL A" is read as
// the memory form and not as ROLA.
std::string RegisterFieldIsName(std::string_view mnemonic, std::string_view name) {
    return std::string(name) + " is a name of this source: " + std::string(mnemonic) + " " + std::string(name) +
           " works on the byte it names, not on the register";
}

std::string Alias(std::string_view word, std::string_view output) {
    return std::string(word) + " is another name of " + std::string(output) + ": written as " + std::string(output);
}

std::string StackSet(std::int64_t top) {
    return "the stack is used before any LDS: the program starts with LDS #" + HexNumber(top, 4) +
           ", the top of the RAM below the ports";
}

// The data still gets a place, but it shares cells with addresses the source uses directly, so a
// write to one may change the other.
std::string OverNamedCells(int base, int size) {
    return "the data placed " + cells(base, size) +
           " lies over cells the source's own addresses name: no other room was left in the RAM";
}

}  // namespace hc11::import_message
