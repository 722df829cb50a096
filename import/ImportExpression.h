// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Operand expressions of an ordinary 68HC11 source: numbers ("$" hexadecimal, "%" binary,
// "@" octal, "&" decimal and "&H" hexadecimal, decimal, "0x" and the suffixes H, Q or O, B
// and D), character constants ("'A", "'A'" or "\"A\""), names, "*" for the location
// counter, unary "-", "+" and "~", parentheses, and the binary operators bound as in C:
// * / before + - before << >> before & before ^ before |, left to right within a level.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hc11 {

// What a name stands for, as the evaluator needs it.
struct NameValue {
    enum class Kind { Undefined, Value, NoValueYet, Line };
    Kind kind = Kind::Undefined;
    std::int64_t value = 0;
};

// Looks a name up by its source spelling.
using NameLookup = std::function<NameValue(std::string_view name)>;

struct ExpressionValue {
    std::optional<std::int64_t> value;  // none: `error` says why
    std::string error;
    std::vector<std::string> names;  // the names it uses, as written, in order
    bool bareName = false;           // nothing but one name (in parentheses perhaps)
};

// `location` is the address "*" stands for; none where there is no address.
ExpressionValue EvaluateExpression(std::string_view text, const NameLookup& lookup,
                                   std::optional<std::int64_t> location);

// The names an operand field uses, character constants and strings skipped.
std::vector<std::string> NamesIn(std::string_view text);

// Whether a character may start or continue a name in an ordinary source.
bool StartsSourceName(char c);
bool ContinuesSourceName(char c);

}  // namespace hc11
