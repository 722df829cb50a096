// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wording of the load report: what the assembly source reader did with a line.

#include <cstdint>
#include <string>
#include <string_view>

namespace hc11::load_message {

// The line is skipped.
enum class SkippedWord { Directive, MissingInstruction, Unknown };
std::string Skipped(std::string_view word, SkippedWord kind, std::string_view label);
std::string UnreadAfterLabel(std::string_view rest, std::string_view label);
std::string UnreadLine(std::string_view rest);

// Only the first 30 characters count.
std::string CommentCut(std::string_view lost);
std::string CommentOnlyCut(std::string_view lost);
std::string FieldsCut(std::string_view lost, std::string_view kept);

// Names count with their first 6 characters.
// `sameAs` and `sameLine`: an earlier, different name that reads the same; empty for none.
std::string NameCut(std::string_view written, std::string_view cut, std::string_view sameAs, int sameLine);
std::string NameSameAsCut(std::string_view written, std::string_view longer, int longerLine);

// Operands.
std::string LowerCaseIndex(std::string_view suffix, std::string_view operand, bool extended);
std::string OrgOutsideRam(std::string_view operand);
std::string AddressBeyondRam(std::string_view operand);
std::string WordBeyondRam(std::string_view operand);
// An EQU reads its value as a number: a name there gives 0. `name`: the equate's, or empty.
std::string EquateValueIsAName(std::string_view value, std::string_view name);

// A label or equate found its table full: the reading ends at this line.
std::string StoppedAtFullTable(bool addressLabels);

// After the purges, against the tables. `written`: the operand as the line holds it, when
// more than the 6 characters compared.
std::string ReadAs(std::string_view written, std::string_view name);
std::string NoLabelRow(std::string_view shown, bool anEquate);
std::string NoEquateRow(std::string_view shown, bool anAddressLabel);
std::string NamedAddressBeyondRam(std::string_view name, std::int32_t value);
std::string NamedAddressNotDirect(std::string_view name, std::int32_t value);

}  // namespace hc11::load_message
