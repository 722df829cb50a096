// SPDX-License-Identifier: GPL-3.0-or-later
// Number text: every conversion on the input as typed text, and every rendering of values
// taken from the input read back to the value it shows.

#include <fuzzer/FuzzedDataProvider.h>

#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "numtext/LineScanner.h"
#include "numtext/NumberText.h"
#include "numtext/PortText.h"
#include "tests/fuzz/support/FuzzCheck.h"

namespace hc11::fuzz {
namespace {

// Only spaces go, tabs and line ends stay. It turns the groups of four that Num2BinStr writes,
// such as "0101 1100", into one run of digits.
std::string withoutBlanks(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c != ' ') out.push_back(c);
    }
    return out;
}

bool isWhite(char c) { return c == ' ' || c == '\t'; }
// Spelled out as ASCII ranges, so the answer does not hang on the locale and bytes above 127 are
// false whether char is signed or not.
bool isNameChar(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

// NumberFormValue gives the value its form names, or none.
void checkAnyForm(std::string_view text) {
    // The expected value is built from the plain converters: "$1f" goes through ConvertNumberText
    // as "&h1f", "%101" through BinStr2Num as "101", and text without a mark goes in unchanged.
    std::optional<std::int32_t> expected;
    if (text.starts_with('$'))
        expected = ConvertNumberText("&h" + std::string(text.substr(1)));
    else if (text.starts_with('%'))
        expected = BinStr2Num(text.substr(1));
    else
        expected = ConvertNumberText(text);
    const std::optional<std::int32_t> value = NumberFormValue(text);
    HC11_FUZZ_REQUIRE(value == expected, Quoted(text));
    if (!value) HC11_FUZZ_REQUIRE(NumberFormError(text).title == "Error!", Quoted(text));
}

void checkConversions(std::string_view text) {
    // A value read back from its decimal rendering.
    if (const auto value = ConvertNumberText(text)) {
        // SignedDecimal puts a blank before values of zero and up, so this also needs
        // ConvertNumberText to take a leading blank.
        HC11_FUZZ_REQUIRE(ConvertNumberText(SignedDecimal(*value)) == value,
                          Quoted(text) + " -> " + std::to_string(*value));
    }
    const std::string prefixed = ApplyHexPrefix(text);
    HC11_FUZZ_REQUIRE(text.starts_with('$') ? prefixed == "&h" + std::string(text.substr(1)) : prefixed == text,
                      Quoted(text));
    checkAnyForm(text);

    if (const auto bits = BinStr2Num(text)) {
        // At most 30 digits are converted, so the value stays below 2^30 and never reaches the
        // sign bit.
        HC11_FUZZ_REQUIRE(text.size() < 31 && *bits >= 0 && *bits < (1 << 30), Quoted(text));
        std::int64_t reference = 0;
        // Any character but '1' counts as a zero digit: "1x1" runs 1, 2, 5. Empty text gives 0.
        for (char c : text) reference = reference * 2 + (c == '1');
        HC11_FUZZ_REQUIRE(*bits == reference, Quoted(text) + " -> " + std::to_string(*bits));
        // Eight groups show 32 digits. The value is below 2^30, so the first two are zeros, and
        // dropping them leaves 30, the longest text BinStr2Num accepts.
        const std::string digits = withoutBlanks(Num2BinStr(*bits, 8));
        HC11_FUZZ_REQUIRE(BinStr2Num(std::string_view(digits).substr(2)) == bits, Quoted(text));
    } else {
        // Length is the one ground for refusal; a short text of odd characters must still convert.
        HC11_FUZZ_REQUIRE(text.size() >= 31, Quoted(text));
    }

    const std::string trimmed = TrimBlanks(text);
    // Trimming twice changes nothing, and extra outer blanks make no difference. Only spaces are
    // tested here, so a tab at either end may remain.
    HC11_FUZZ_REQUIRE(!trimmed.starts_with(' ') && !trimmed.ends_with(' ') && TrimBlanks(trimmed) == trimmed &&
                          TrimBlanks("  " + std::string(text) + " ") == trimmed,
                      Quoted(text));
    // IsNumStr works on its argument in place and must leave it trimmed even when the answer is
    // no, hence the copy.
    std::string numeric(text);
    const bool isNumber = IsNumStr(numeric);
    HC11_FUZZ_REQUIRE(numeric == trimmed, Quoted(text));
    if (isNumber) {
        // If an empty text were accepted it would fail here, since index 0 of an empty std::string
        // reads as the null character.
        HC11_FUZZ_REQUIRE(numeric == "-1" || numeric[0] == '$' || (numeric[0] >= '0' && numeric[0] <= '9') ||
                              numeric.starts_with("&h") || numeric.starts_with("&H"),
                          Quoted(text));
    }
    std::string signedText(text);
    // The rule runs one way: what IsNumStr accepts, IsSignedNumStr must accept too. It gets a
    // fresh copy because numeric has already been trimmed.
    HC11_FUZZ_REQUIRE(!isNumber || IsSignedNumStr(signedText), Quoted(text));

    const auto port = PortTextNumber(text);
    // The closing '!' is what marks a port text: "$1f!" gives "$1f", and "!" alone gives an empty
    // number text, which still counts as present.
    if (text.ends_with('!')) {
        HC11_FUZZ_REQUIRE(port && *port == text.substr(0, text.size() - 1), Quoted(text));
    } else {
        HC11_FUZZ_REQUIRE(!port, Quoted(text));
    }
}

// The scanners at every position of the text's start, and the walk a source line takes.
void checkScanners(std::string_view text) {
    // The underscore must be tested before isNameChar, which accepts it too; it sorts after 'Z'
    // and would come out as lower case. For the rest, ASCII order (digits, capitals, small
    // letters) lets two comparisons decide.
    const int expectedClass = text.empty()          ? kClassEmpty
                              : isWhite(text[0])    ? kClassWhite
                              : text[0] == '#'      ? kClassImmediate
                              : text[0] == '*'      ? kClassComment
                              : text[0] == '_'      ? kClassUnderscore
                              : isNameChar(text[0]) ? (text[0] <= '9'   ? kClassDigit
                                                       : text[0] <= 'Z' ? kClassUpper
                                                                        : kClassLower)
                                                    : kClassOther;
    HC11_FUZZ_REQUIRE(CharClass(text) == expectedClass, Quoted(text));

    const int size = static_cast<int>(text.size());
    // Each position may scan the rest of the text, so the cap keeps long inputs from costing
    // quadratic time. The list also holds positions outside the text on both sides, out to the
    // limits of int.
    const int last = std::min(size + 1, 200);
    std::vector<int> positions = {INT_MIN, -1, 0, size + 1, INT_MAX};
    for (int p = 1; p <= last; ++p) positions.push_back(p);
    for (int p : positions) {
        // Positions count from 1, so the character at p is text[p - 1].
        const bool inside = p >= 1 && p <= size;
        const std::string at = CharAt(text, p);
        HC11_FUZZ_REQUIRE(inside ? at == std::string(1, text[static_cast<std::size_t>(p) - 1]) : at.empty(),
                          Quoted(text) + " at " + std::to_string(p));

        const std::string word = GetWord(text, p);
        // The empty test must come first: for p = 0 the offset would wrap to a huge number and
        // substr would throw.
        HC11_FUZZ_REQUIRE(word.find_first_of(" \t") == std::string::npos &&
                              (word.empty() || text.substr(static_cast<std::size_t>(p) - 1).starts_with(word)),
                          Quoted(text) + " word at " + std::to_string(p));

        // GetToken moves this variable on past the token and the white after it, or sets it to -1
        // when nothing but white is left.
        int position = p;
        const std::string token = GetToken(text, position);
        if (!inside) {
            HC11_FUZZ_REQUIRE(token.empty() && position == -1, Quoted(text) + " token at " + std::to_string(p));
            continue;
        }
        const std::size_t start = static_cast<std::size_t>(p) - 1;
        HC11_FUZZ_REQUIRE(text.substr(start).starts_with(token), Quoted(text) + " token at " + std::to_string(p));
        for (char c : token) HC11_FUZZ_REQUIRE(isNameChar(c), Quoted(text) + " token at " + std::to_string(p));
        const std::size_t afterToken = start + token.size();
        // With the two checks before it, this pins the token to the longest run of name characters
        // from p. Starting on '$' the run is empty.
        HC11_FUZZ_REQUIRE(afterToken == text.size() || !isNameChar(text[afterToken]), Quoted(text));
        if (position == -1) {
            for (std::size_t i = afterToken; i < text.size(); ++i) HC11_FUZZ_REQUIRE(isWhite(text[i]), Quoted(text));
        } else {
            HC11_FUZZ_REQUIRE(
                position >= p && position <= size && !isWhite(text[static_cast<std::size_t>(position) - 1]),
                Quoted(text) + " token at " + std::to_string(p) + " ends at " + std::to_string(position));
            // Nothing but white may lie between the token and the new position. In "LDA  $05" read
            // from 1, position 6 passes because characters 4 and 5 are blanks; 7 would fail for
            // skipping the '$'.
            for (std::size_t i = afterToken; i + 1 < static_cast<std::size_t>(position); ++i)
                HC11_FUZZ_REQUIRE(isWhite(text[i]), Quoted(text));
        }
    }
}

// Readings of renderings: decimal, hexadecimal of every width, binary groups, port texts.
void checkValue(std::int32_t value, std::int64_t wide, int bits, int digits) {
    const std::string decimal = SignedDecimal(value);
    HC11_FUZZ_REQUIRE(decimal.starts_with(' ') == (value >= 0) && ConvertNumberText(decimal) == value, decimal);
    const std::string wideText = SignedDecimal(wide);
    const bool fits = wide >= INT32_MIN && wide <= INT32_MAX;
    HC11_FUZZ_REQUIRE(ConvertNumberText(wideText) ==
                          (fits ? std::optional<std::int32_t>(static_cast<std::int32_t>(wide)) : std::nullopt),
                      wideText);

    // Halves go to the even neighbour, less than a half stays.
    const std::int64_t away = value < 0 ? std::int64_t{value} - 1 : std::int64_t{value} + 1;
    // 2.5 gives 2, 3.5 gives 4 and -3.5 gives -4. The sum is in 64 bits because 2147483647 is odd
    // and its neighbour 2147483648 no longer fits; no value is expected then.
    const std::int64_t even = value % 2 == 0 ? value : away;
    const auto half = ConvertNumberText(std::to_string(value) + ".5");
    HC11_FUZZ_REQUIRE(even >= INT32_MIN && even <= INT32_MAX ? half == even : !half, std::to_string(value) + ".5");
    HC11_FUZZ_REQUIRE(ConvertNumberText(std::to_string(value) + ".49") == value, std::to_string(value) + ".49");
    HC11_FUZZ_REQUIRE(ConvertNumberText(std::to_string(value) + "e0") == value, std::to_string(value) + "e0");

    const std::uint32_t bitsOf = static_cast<std::uint32_t>(value);
    const std::string hex = Num2HexStr(value, bits);
    // Widths round down to whole digits: 11 bits show two, and anything under 4, negatives
    // included, shows none.
    const int hexDigits = bits < 4 ? 0 : std::min(bits / 4, 1024);
    HC11_FUZZ_REQUIRE(
        static_cast<int>(hex.size()) == hexDigits && hex.find_first_not_of("0123456789abcdef") == std::string::npos,
        std::to_string(value) + " in " + std::to_string(bits) + " bits: " + hex);
    if (hexDigits > 0) {
        // Eight digits already show all 32 bits; taking that case apart also keeps the shift below
        // 64. For -1, 8 bits show ff, which is 255.
        const std::uint64_t shown = hexDigits >= 8 ? bitsOf : bitsOf & ((std::uint64_t{1} << (4 * hexDigits)) - 1);
        const auto read = ConvertNumberText("&h" + hex);
        // Hex text reads as unsigned, so "ffffffff" is refused rather than read as -1.
        HC11_FUZZ_REQUIRE(shown <= INT32_MAX ? read == static_cast<std::int32_t>(shown) : !read, hex);
        const std::optional<std::int32_t> typed = NumberFormValue("$" + hex);
        HC11_FUZZ_REQUIRE(shown <= INT32_MAX ? typed == static_cast<std::int32_t>(shown) : !typed, hex);
    }

    const std::string binary = Num2BinStr(value, digits);
    const int binaryDigits = std::min(digits, 1024);
    // The argument digits counts groups of four: n groups and the n - 1 blanks between them take
    // 5n - 1 characters, so 2 groups take 9.
    HC11_FUZZ_REQUIRE(digits <= 0 ? binary.empty() : static_cast<int>(binary.size()) == binaryDigits * 5 - 1, binary);
    for (std::size_t i = 0; i < binary.size(); ++i) {
        HC11_FUZZ_REQUIRE(i % 5 == 4 ? binary[i] == ' ' : binary[i] == '0' || binary[i] == '1', binary);
    }
    if (digits > 0) {
        const std::string plain = withoutBlanks(binary);
        // Only the last 30 digits can be read back, so longer renderings are cut from the left and
        // the expected value is masked to match.
        const std::size_t keep = std::min<std::size_t>(plain.size(), 30);
        const std::uint32_t expected = keep >= 32 ? bitsOf : bitsOf & ((std::uint32_t{1} << keep) - 1);
        HC11_FUZZ_REQUIRE(
            BinStr2Num(std::string_view(plain).substr(plain.size() - keep)) == static_cast<std::int32_t>(expected),
            binary);
        // Up to seven groups (28 digits) can be typed whole after '%'; eight make 32 and are too
        // long.
        if (keep == plain.size())
            HC11_FUZZ_REQUIRE(NumberFormValue("%" + plain) == static_cast<std::int32_t>(expected), plain);
    }
    // The starting text shows that both calls add to the end and keep what was there. AppendHex
    // counts digits where Num2HexStr counts bits, hence 2 against 8.
    std::string appended = "kept";
    AppendHex(appended, bitsOf, 2);
    AppendBinary(appended, bitsOf, 1);
    HC11_FUZZ_REQUIRE(appended == "kept" + Num2HexStr(value, 8) + Num2BinStr(value, 1), appended);

    const std::string portText = PortText(value);
    const std::optional<std::string_view> portNumber = PortTextNumber(portText);
    HC11_FUZZ_REQUIRE(portNumber && NumberFormValue(*portNumber) == value, portText);
    const std::string byteText = PortByteText(value);
    HC11_FUZZ_REQUIRE(byteText == "$" + Num2HexStr(value & 0xFF, 8) && NumberFormValue(byteText) == (value & 0xFF),
                      byteText);

    // The board's walk: remainders and halvings towards zero; a remainder of -1 stops it.
    std::vector<std::pair<int, int>> expectedBits;
    bool expectRefusal = false;
    // For -2 the first remainder is 0, the halving gives -1, and the walk stops at bit 1 with one
    // bit taken. For 5 the levels begin 1, 0, 1.
    for (std::int32_t v = value, bit = 0; bit < 8; ++bit, v /= 2) {
        if (v % 2 != 0 && v % 2 != 1) {
            expectRefusal = true;
            break;
        }
        expectedBits.emplace_back(bit, v % 2);
    }
    std::vector<std::pair<int, int>> taken;
    const std::optional<int> refused = TakePortBits(value, [&](int bit, int level) { taken.emplace_back(bit, level); });
    // Bits handed over before a refusal still count. Only whether there was a refusal is compared,
    // not the number returned.
    HC11_FUZZ_REQUIRE(taken == expectedBits && refused.has_value() == expectRefusal, std::to_string(value));
}

}  // namespace
}  // namespace hc11::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hc11::fuzz;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkConversions(text);
    checkScanners(text);
    // The same bytes serve twice, as text and as a source of values. When they run out the
    // provider returns the low end of each range, so an empty input tests INT32_MIN.
    FuzzedDataProvider values(data, size);
    const auto value = values.ConsumeIntegral<std::int32_t>();
    const auto wide = values.ConsumeIntegral<std::int64_t>();
    // The range runs below zero and well past 32 bits, to reach the empty renderings and those
    // wider than the value.
    const int bits = values.ConsumeIntegralInRange(-8, 140);
    const int digits = values.ConsumeIntegralInRange(-2, 36);
    checkValue(value, wide, bits, digits);
    return 0;
}
