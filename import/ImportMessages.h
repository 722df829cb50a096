// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wording of the import report: what the translation did with a source line.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "import/ImportMnemonics.h"

namespace hc11::import_message {

// A line that could not be translated stays in the program as a comment.
std::string KeptAsComment(std::string_view why);

// A value as the report shows it: "$" and 2 or 4 hexadecimal digits, or a signed decimal.
std::string Shown(std::int64_t value);

// Names.
// `cut` is the name's first six characters, which `cutTakenBy` holds when not empty.
std::string Renamed(std::string_view written, std::string_view name, std::string_view cut,
                    std::string_view cutTakenBy);
// The same text appended to `out`, `readable` being ReadableName(written): a report of
// millions of rows renders each into one buffer.
void AppendRenamed(std::string& out, std::string_view written, std::string_view readable, std::string_view name,
                   std::string_view cut, std::string_view cutTakenBy);
std::string DefinedBefore(std::string_view written, int line);
std::string LabelDefinedBefore(std::string_view written, int line);
std::string EquatesFull(std::string_view name, bool used);
void AppendEquatesFull(std::string& out, std::string_view name, bool used);
std::string LabelsFull(std::string_view name, bool used);
void AppendLabelsFull(std::string& out, std::string_view name, bool used);
std::string LabelLeftOut(std::string_view written);
std::string NoName(std::string_view directive);
std::string SetMoreThanOnce(std::string_view written);
std::string GeneratedEquate(std::string_view expression, std::string_view name, std::int64_t value);

// Places and values.
std::string CodeOrgDropped(std::string_view operand);
std::string OrgWithoutEffect();
std::string DataMoved(std::string_view origin, bool outsideRam, int base, int size);
std::string DataUnplaced(std::string_view why, int base, int size);
std::string NoRoom(int size);
std::string DoesNotFit(std::string_view expression, int bits);
std::string NegativeEquate(std::int64_t value, std::string_view written);
std::string ExtendedByNumber(std::string_view expression, std::int64_t value);
std::string AddressMoved(std::int64_t from, std::int64_t to);
std::string ImmediateNotMoved(std::string_view expression, std::int64_t value, std::int64_t moved);
std::string StackMoved(std::int64_t value, std::int64_t used);
std::string RegisterBlockPointer(std::string_view mnemonic, std::int64_t value);
std::string RegisterBlock(std::int64_t address);
std::string OutsideRam(std::int64_t address);
std::string WordPastRam(std::int64_t address);
std::string OffsetTooWide(std::int64_t offset);
std::string ByteOffsetTooWide(std::int64_t offset);
std::string StringInWords(std::string_view directive);
std::string EmptyItem(std::string_view directive);

// Instructions.
std::string ImmediateStore(std::string_view mnemonic);
std::string MemoryOnly(std::string_view mnemonic);
std::string Pair(std::string_view word, std::string_view first, std::string_view second);
std::string NeverBranches(std::string_view word, std::string_view output);
std::string SelfBranchStop(std::string_view word, bool star);
std::string SelfBranchAround(std::string_view word, std::string_view inverse);
std::string SelfCall(std::string_view word);
std::string IndexedJump(std::string_view word);
std::string NotALineLabel(std::string_view written);
std::string TargetNotLabel(std::string_view target);
std::string Lacks(const MnemonicRule& rule);
std::string UnknownWord(std::string_view word);
std::string ColumnOneMnemonic(std::string_view word, bool instruction);
std::string LinesAfterEnd(int lines);
std::string LinesAfterEndRead(int lines, const std::vector<std::string>& names);
std::string RegisterField(std::string_view mnemonic);
std::string RegisterFieldIsName(std::string_view mnemonic, std::string_view name);
std::string Alias(std::string_view word, std::string_view output);
std::string StackSet(std::int64_t top);
std::string OverNamedCells(int base, int size);

}  // namespace hc11::import_message
