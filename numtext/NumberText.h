// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Number text: how typed numbers are read ("$" or "&h" hexadecimal, "%" binary where
// allowed, otherwise decimal) and how values are shown (lower-case fixed-width
// hexadecimal, binary in groups of four).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Platform.h"

namespace hc11 {

// The shared decimal/hexadecimal conversion: blanks, tabs and line feeds are skipped
// wherever they stand; "&h"/"&H" reads unsigned hexadecimal digits; otherwise a sign,
// digits, a fraction and an exponent; the value is rounded to the nearest integer with
// halves to even. No value when the result does not fit a signed 32-bit integer.
std::optional<std::int32_t> ConvertNumberText(std::string_view text);
// ConvertNumberText of "&h" followed by `digits`, without making that text.
std::optional<std::int32_t> ConvertHexDigits(std::string_view digits);

// The value of one hexadecimal digit, either case; -1 for any other character.
constexpr int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The hex prefix rule: "$digits" becomes "&hdigits"; any other text is unchanged.
std::string ApplyHexPrefix(std::string_view text);

// Number text in any of its forms ("$", "&h", "%", decimal); no value when it does not fit
// a signed 32-bit integer. A caller then shows NumberFormError and takes 0.
std::optional<std::int32_t> NumberFormValue(std::string_view text);
// "HexBinBCDStr2Num :Strr = <text>" (exclamation, OK, "Error!").
MessageBoxRequest NumberFormError(std::string_view text);

// Binary digits to value, weighing every character; "1" counts, anything else is 0.
// No value for 31 characters or more (the weight no longer fits).
std::optional<std::int32_t> BinStr2Num(std::string_view text);

// Exactly bits / 4 lower-case hexadecimal digits of the value (its two's complement
// for a negative value), leading zeros kept, higher digits dropped.
std::string Num2HexStr(std::int32_t value, int bits);
// Binary text of `digits` hexadecimal digits: four bits per digit, groups separated by
// one blank, most significant first.
std::string Num2BinStr(std::int32_t value, int digits);

// Appends the same renderings to `out` without allocating when it has room; for hot paths.
void AppendHex(std::string& out, std::uint32_t value, int digits);
void AppendBinary(std::string& out, std::uint32_t value, int digits);

// Signed decimal with a leading blank when not negative (" 5", "-1"), as numbers are
// printed in lines, messages and files.
std::string SignedDecimal(long long value);

// The text without blanks at either end (tabs and other characters stay).
std::string TrimBlanks(std::string_view text);

// Whether the text looks like a number. Trims blanks at both ends of the caller's text.
bool IsNumStr(std::string& text);
// IsNumStr, or a sign followed by a digit: for answers and values that may be negative
// ("-5", "+3"), which IsNumStr turns away.
bool IsSignedNumStr(std::string& text);

}  // namespace hc11
