// SPDX-License-Identifier: GPL-3.0-or-later
#include "asmfile/LoadReportMessages.h"

#include "program/SymbolTables.h"

namespace hc11::load_message {

namespace {

// Marks text taken from the source, so that its blanks and punctuation stand apart from the
// message's own words.
std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }
std::string shown(std::int32_t value) { return "$" + SymbolTables::EquateHexDigits(value); }

// These tails bring their own punctuation and follow the preceding word directly. They are views,
// so each use converts them to std::string before joining.
constexpr std::string_view kRamEnd = ", the end of the RAM";
constexpr std::string_view kTakesZero = ": the line takes 0 for it";

}  // namespace

// "FOO" of kind Unknown with label "LOOP" gives "FOO is not a mnemonic: the line is skipped, and
// LOOP becomes an address label". With an empty label the text ends at "skipped".
std::string Skipped(std::string_view word, SkippedWord kind, std::string_view label) {
    std::string text(word);
    switch (kind) {
        case SkippedWord::Directive: text += " is a directive the reader does not know"; break;
        case SkippedWord::MissingInstruction: text += " is not in the simulator's instruction set"; break;
        case SkippedWord::Unknown: text += " is not a mnemonic"; break;
    }
    text += ": the line is skipped";
    if (!label.empty()) text += ", and " + std::string(label) + " becomes an address label";
    return text;
}

std::string UnreadAfterLabel(std::string_view rest, std::string_view label) {
    return quoted(rest) + " after the label " + std::string(label) +
           " is not read: a name holds only letters, digits and \"_\"";
}

std::string UnreadLine(std::string_view rest) {
    return "the line is skipped: " + quoted(rest) + " does not begin with a name";
}

std::string CommentCut(std::string_view lost) {
    return "comment cut at 30 characters: " + quoted(lost) + " is lost";
}

std::string CommentOnlyCut(std::string_view lost) {
    return "cut at 30 characters: " + quoted(lost) + " is lost, a comment only";
}

// Shows both halves, as a cut that reaches the fields can change what the line means and not just
// its comment.
std::string FieldsCut(std::string_view lost, std::string_view kept) {
    return "cut at 30 characters: " + quoted(lost) + " is lost, so the line reads " + quoted(kept);
}

std::string NameCut(std::string_view written, std::string_view cut, std::string_view sameAs, int sameLine) {
    std::string text = "name " + std::string(written) + " cut to 6 characters: " + std::string(cut);
    if (!sameAs.empty()) text += ", the same name as " + std::string(sameAs) + " on line " + std::to_string(sameLine);
    return text;
}

// The reverse of NameCut's clash: here the name at hand is whole, and the longer one on the other
// line became equal to it by its cut.
std::string NameSameAsCut(std::string_view written, std::string_view longer, int longerLine) {
    return "name " + std::string(written) + " is the same name as " + std::string(longer) + " on line " +
           std::to_string(longerLine) + " cut to 6 characters";
}

// `extended` chooses the article along with the word, "an extended" or "a direct".
std::string LowerCaseIndex(std::string_view suffix, std::string_view operand, bool extended) {
    return quoted(suffix) + " in lower case is no index suffix: " + quoted(operand) + " read as " +
           (extended ? "an extended" : "a direct") + " operand";
}

// The entry count comes from kSymbolTableRows, so the wording follows the table's size.
std::string StoppedAtFullTable(bool addressLabels) {
    const std::string table = addressLabels ? "address label table" : "equates table";
    return "the " + table + " is full (" + std::to_string(kSymbolTableRows) + " entries): the name was not added, "
           "the reading stopped here and the lines after this one were not read";
}

std::string OrgOutsideRam(std::string_view operand) {
    return "ORG " + std::string(operand) + " lies outside the RAM's cells for data, $000-$1EF";
}

std::string AddressBeyondRam(std::string_view operand) {
    return "address " + std::string(operand) + " lies beyond $1FF" + std::string(kRamEnd);
}

// A word takes two cells: one at $1FF would also need $200. The address itself may therefore still
// lie inside the RAM.
std::string WordBeyondRam(std::string_view operand) {
    return "a word at " + std::string(operand) + " reaches beyond $1FF" + std::string(kRamEnd);
}

// An empty `name` is worded as "the equate", so the sentence keeps its subject.
std::string EquateValueIsAName(std::string_view value, std::string_view name) {
    return "the value " + std::string(value) + " is a name, not a number: an EQU does not look names up, so " +
           (name.empty() ? std::string("the equate") : std::string(name)) + " is 0";
}

// Keeps the spelling of the source beside the name compared, as in "COUNTER (read as COUNTE)".
std::string ReadAs(std::string_view written, std::string_view name) {
    return std::string(written) + " (read as " + std::string(name) + ")";
}

// The parameter `shown` hides the helper of that name here and in NoEquateRow; it is text ready to
// print, not a value to format. `anEquate` tells a name of the wrong kind from one found in
// neither table.
std::string NoLabelRow(std::string_view shown, bool anEquate) {
    return std::string(shown) +
           (anEquate ? " is an equate, not an address label" : " is in no row of the address label table after the purges") +
           std::string(kTakesZero);
}

std::string NoEquateRow(std::string_view shown, bool anAddressLabel) {
    return std::string(shown) +
           (anAddressLabel ? " is an address label, not an equate" : " is in no row of the equates table after the purges") +
           std::string(kTakesZero);
}

// The value is not tested here or in NamedAddressNotDirect: the caller chooses the message that
// fits. This one reports only the address, whereas the other adds that the line takes 0.
std::string NamedAddressBeyondRam(std::string_view name, std::int32_t value) {
    return std::string(name) + " is " + shown(value) + ", an address beyond $1FF" + std::string(kRamEnd);
}

std::string NamedAddressNotDirect(std::string_view name, std::int32_t value) {
    return std::string(name) + " is " + shown(value) + ", above $ff, but a name is read as a direct address" +
           std::string(kTakesZero);
}

}  // namespace hc11::load_message
