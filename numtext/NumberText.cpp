// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtext/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>

#include "platform/Platform.h"

namespace hc11 {

namespace {

constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
// No caller asks for more; the cap keeps an absurd request from allocating without end.
constexpr int kMaxHexDigits = 1024;
// Enough significant digits for a correctly rounded double.
constexpr std::size_t kMaxSignificantDigits = 60;

// The correctly rounded double of a plain decimal text. A standard library without the
// floating-point from_chars (the WebAssembly build's) reads it through a stream in the
// classic locale, which rounds the same and ignores the user's decimal separator.
double readDouble(const std::string& text) {
    double value = 0;
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    std::from_chars(text.data(), text.data() + text.size(), value);
#else
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    in >> value;
#endif
    return value;
}

bool isSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<std::int32_t> fitInt32(std::int64_t v) {
    if (v < kInt32Min || v > kInt32Max) return std::nullopt;
    return static_cast<std::int32_t>(v);
}

// Hexadecimal digits up to the first other character, blanks skipped.
std::optional<std::int32_t> convertHex(std::string_view digits) {
    std::uint64_t value = 0;
    for (char c : digits) {
        if (isSkipped(c)) continue;
        const int d = HexDigitValue(c);
        if (d < 0) break;
        value = value * 16 + static_cast<std::uint64_t>(d);
        if (value > static_cast<std::uint64_t>(kInt32Max)) return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

// Working from the floor makes one rule serve both signs: 2.5 gives 2, 3.5 gives 4, and -2.5 has
// the odd floor -3 and so gives -2.
double roundHalfEven(double v) {
    const double lower = std::floor(v);
    const double diff = v - lower;
    if (diff > 0.5) return lower + 1;
    if (diff < 0.5) return lower;
    return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

std::optional<std::int32_t> convertDecimal(std::string_view s) {
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';

    // Significant digits and the decimal exponent of the first one: value = 0.D x 10^E.
    std::string significant;
    std::int64_t exponent = 0;
    bool anyDigit = false;
    for (; i < s.size() && isDigit(s[i]); ++i) {
        anyDigit = true;
        if (significant.empty() && s[i] == '0') continue;
        if (significant.size() < kMaxSignificantDigits) significant.push_back(s[i]);
        ++exponent;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        for (; i < s.size() && isDigit(s[i]); ++i) {
            anyDigit = true;
            if (significant.empty() && s[i] == '0') {
                --exponent;
                continue;
            }
            if (significant.size() < kMaxSignificantDigits) significant.push_back(s[i]);
        }
    }
    if (!anyDigit || significant.empty()) return 0;

    // An exponent counts only when at least one digit follows the "E" (and its sign).
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) expNegative = s[j++] == '-';
        if (j < s.size() && isDigit(s[j])) {
            std::int64_t e = 0;
            for (; j < s.size() && isDigit(s[j]); ++j) {
                if (e < 1'000'000'000) e = e * 10 + (s[j] - '0');
            }
            exponent += expNegative ? -e : e;
        }
    }

    if (exponent > 10) return std::nullopt;  // at least 10^10
    if (exponent < 0) return 0;              // below 0.1, which rounds to 0

    std::string text = "0." + significant + "e" + std::to_string(exponent);
    double value = readDouble(text);
    value = roundHalfEven(negative ? -value : value);
    return fitInt32(static_cast<std::int64_t>(value));
}

// The common case, a whole number of up to nine digits with an optional sign (blanks anywhere
// skipped): read exactly, with no allocation. Anything else is not plain.
std::optional<std::int32_t> plainWholeNumber(std::string_view text) {
    std::int32_t value = 0;
    int digits = 0;
    bool negative = false, signSeen = false;
    for (const char c : text) {
        if (isSkipped(c)) continue;
        if (isDigit(c)) {
            if (++digits > 9) return std::nullopt;
            value = value * 10 + (c - '0');
        } else if ((c == '+' || c == '-') && digits == 0 && !signSeen) {
            signSeen = true;
            negative = c == '-';
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0) return std::nullopt;
    return negative ? -value : value;
}

// Hexadecimal after "&h", fractions, exponents: kept out of line so the plain case stays small.
[[gnu::noinline]] std::optional<std::int32_t> convertAnyNumber(std::string_view text) {
    std::string cleaned;
    cleaned.reserve(text.size());
    for (char c : text) {
        if (!isSkipped(c)) cleaned.push_back(c);
    }
    if (cleaned.size() >= 2 && cleaned[0] == '&' && (cleaned[1] == 'h' || cleaned[1] == 'H')) {
        return convertHex(std::string_view(cleaned).substr(2));
    }
    return convertDecimal(cleaned);
}

}  // namespace

std::optional<std::int32_t> ConvertNumberText(std::string_view text) {
    if (const auto plain = plainWholeNumber(text)) return plain;
    return convertAnyNumber(text);
}

std::optional<std::int32_t> ConvertHexDigits(std::string_view digits) { return convertHex(digits); }

std::string ApplyHexPrefix(std::string_view text) {
    if (!text.empty() && text[0] == '$') return "&h" + std::string(text.substr(1));
    return std::string(text);
}

std::optional<std::int32_t> NumberFormValue(std::string_view text) {
    if (!text.empty() && text[0] == '$') return ConvertNumberText(ApplyHexPrefix(text));
    if (!text.empty() && text[0] == '%') return BinStr2Num(text.substr(1));
    return ConvertNumberText(text);
}

MessageBoxRequest NumberFormError(std::string_view text) {
    return messageBox("HexBinBCDStr2Num :Strr = " + std::string(text), MsgButtons::OK, MsgIcon::Exclamation, "Error!");
}

std::optional<std::int32_t> BinStr2Num(std::string_view text) {
    // The weight doubles past every character; the 31st would take it beyond 32 bits.
    if (text.size() >= 31) return std::nullopt;
    std::int32_t value = 0;
    std::int32_t weight = 1;
    // Runs from the last character, which weighs 1, to the first. Every character takes up a
    // place, so "101" gives 5 and so does "1 1".
    for (std::size_t i = text.size(); i-- > 0;) {
        if (text[i] == '1') value += weight;
        weight *= 2;
    }
    return value;
}

void AppendHex(std::string& out, std::uint32_t value, int digits) {
    if (digits <= 0) return;
    if (digits > kMaxHexDigits) digits = kMaxHexDigits;
    static constexpr char kHex[] = "0123456789abcdef";
    const std::size_t start = out.size();
    // The new space starts out as zeros and the loop fills it from the right, stopping once the
    // value is used up: 0x1f in four digits gives "001f", 0x123 in two gives "23".
    out.resize(start + static_cast<std::size_t>(digits), '0');
    char* p = out.data() + start;
    for (int i = digits - 1; i >= 0 && value != 0; --i) {
        p[i] = kHex[value & 0xF];
        value >>= 4;
    }
}

void AppendBinary(std::string& out, std::uint32_t value, int digits) {
    if (digits <= 0) return;
    if (digits > kMaxHexDigits) digits = kMaxHexDigits;
    // Four characters per digit plus the blanks between the groups.
    const std::size_t start = out.size();
    // Five characters for each digit, less the blank after the last group. The loop writes four
    // and steps over the fifth, so the blanks set here remain as separators: 0xA5 in two digits
    // gives "1010 0101".
    out.resize(start + static_cast<std::size_t>(digits) * 5 - 1, ' ');
    char* p = out.data() + start;
    for (int d = digits - 1; d >= 0; --d, p += 5) {
        // Shifting a 32-bit value by 32 or more is undefined, so digits beyond the eighth are
        // taken as 0.
        const std::uint32_t nibble = d >= 8 ? 0 : (value >> (4 * d)) & 0xF;
        p[0] = (nibble & 8) ? '1' : '0';
        p[1] = (nibble & 4) ? '1' : '0';
        p[2] = (nibble & 2) ? '1' : '0';
        p[3] = (nibble & 1) ? '1' : '0';
    }
}

std::string Num2HexStr(std::int32_t value, int bits) {
    std::string text;
    AppendHex(text, static_cast<std::uint32_t>(value), bits / 4);
    return text;
}

std::string Num2BinStr(std::int32_t value, int digits) {
    std::string text;
    AppendBinary(text, static_cast<std::uint32_t>(value), digits);
    return text;
}

std::string SignedDecimal(long long value) {
    return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

std::string TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    // Empty or all-blank text has to leave here, since npos is no valid start for substr.
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

bool IsNumStr(std::string& text) {
    text = TrimBlanks(text);
    if (text.empty()) return false;
    // The one negative number accepted here; IsSignedNumStr takes the others.
    if (text == "-1") return true;
    if (text[0] == '$') return true;
    if (text.size() >= 2 && text[0] == '&' && (text[1] == 'h' || text[1] == 'H')) return true;
    return isDigit(text[0]);
}

bool IsSignedNumStr(std::string& text) {
    if (IsNumStr(text)) return true;
    // Relies on IsNumStr having trimmed the text even when it answers false, so the sign is at the
    // very front.
    return text.size() >= 2 && (text[0] == '-' || text[0] == '+') && isDigit(text[1]);
}

}  // namespace hc11
