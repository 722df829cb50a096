// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Splits one line of an ordinary Motorola-syntax 68HC11 source into its fields: a label in
// column 1 (or any label ended by ":"), the mnemonic, the operand field and the comment.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "import/WordText.h"

namespace hc11 {

struct OrdinaryLine {
    enum class Kind : std::uint8_t { Blank, Comment, Statement };
    // The fields view the text the line was split from, which must outlive them: a source
    // of millions of lines is not held once more in its fields.
    std::string_view label;    // as written, without its ":"
    WordText mnemonic;         // upper case; empty on a line that holds only a label
    std::string_view operand;  // the operand field; blanks only inside strings, "'c" constants, after "#" and around commas
    Kind kind = Kind::Blank;
    bool labelReadAsMnemonic = false;  // an instruction or directive in column 1 read as the mnemonic
    bool registerField = false;        // "LDA A": the register written as a field of its own
    bool registerFieldIsName = false;  // "CLR A" where the source defines A: the byte A names
};

// With `columnOneIsLabel`, a word in column 1 is a label even where it reads as a mnemonic
// (the source uses it as a name).
OrdinaryLine SplitOrdinaryLine(std::string_view text, bool columnOneIsLabel = false);
// A comment line's text after its "*" or ";", viewing `text`; empty for any other line. Not
// one of the fields: only comment lines have it, and millions of other lines keep their fields.
std::string_view CommentText(std::string_view text);

// One item of a data directive: the characters of a quoted string, or an expression.
struct DataItem {
    bool isString = false;
    std::string text;
};

// The items of a data directive's operand, split at the commas outside strings and
// character constants. With `delimitedString` (FCC) the operand's first character opens
// a string that the next occurrence of the same character closes.
std::vector<DataItem> SplitDataItems(std::string_view operand, bool delimitedString);

}  // namespace hc11
