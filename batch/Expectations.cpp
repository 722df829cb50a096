// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/Expectations.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "batch/OutputPattern.h"
#include "machine/Codes.h"

namespace hc11::batch {

namespace {

using Json = nlohmann::ordered_json;

// Thrown where the file cannot be used; `place` is the member's path in the file.
struct Refusal {
    // ParseExpectations joins the two as "place: reason", so the reason is worded to follow a
    // colon.
    std::string place;
    std::string reason;
};

// Here the letters only decide which flag names are accepted; the check's judge uses a string of
// the same letters to find the flag in a run's result, so the two must agree.
constexpr std::string_view kFlagLetters = "SXHINZVC";  // the order FlagsString gives them
// The accepted ends are compared as text with the run's "ended" member, so a spelling that differs
// from the run's would make a check that cannot pass.
constexpr std::string_view kEnds[] = {"done", "stop", "max-lines", "not-run"};

// The lambda takes unsigned char because toupper is undefined for negative values, which a plain
// char above 0x7f may be.
std::string upper(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

// A member name that is empty or could be read as part of the message (a colon, a quote, a
// control character) is shown as JSON quotes it, so a refusal always names its place.
std::string member(const std::string& place, const std::string& name) {
    const bool plain = !name.empty() && std::none_of(name.begin(), name.end(), [](unsigned char c) {
        return c == ':' || c == '"' || c == '\\' || c < 0x20 || c == 0x7f;
    });
    const std::string shown = plain ? name : Json(name).dump(-1, ' ', false, Json::error_handler_t::replace);
    // The top level has an empty place, so "title" stands alone there, while "ram" under "expect"
    // becomes "expect.ram".
    return place.empty() ? shown : place + "." + shown;
}

// Refusing unknown members keeps a misspelt one, such as "point", from being silently ignored and
// changing the marks. The refusal lists the known names in the order the caller gives them.
void onlyMembers(const Json& object, const std::string& place, std::initializer_list<std::string_view> known) {
    for (const auto& [name, value] : object.items()) {
        if (std::find(known.begin(), known.end(), name) != known.end()) continue;
        std::string list;
        for (const std::string_view k : known) list += (list.empty() ? "" : ", ") + std::string(k);
        throw Refusal{member(place, name), "not a member this place knows (" + list + ")"};
    }
}

// Returns the very object passed in, so callers can loop over needObject(...).items(); the
// argument must outlive that loop.
const Json& needObject(const Json& value, const std::string& place) {
    if (!value.is_object()) throw Refusal{place, "must be an object ({...}), not " + std::string(value.type_name())};
    return value;
}

std::string needString(const Json& value, const std::string& place) {
    if (!value.is_string()) throw Refusal{place, "must be a string, not " + std::string(value.type_name())};
    return value.get<std::string>();
}

// A whole number from `least` to `most`, given as a number or as number text ("$1f", "31").
std::int64_t needNumber(const Json& value, const std::string& place, std::int64_t least, std::int64_t most) {
    std::optional<std::int64_t> number;
    // JSON fractions, even 5.0, and booleans are neither integers nor strings, so they leave
    // number empty and meet the refusal below.
    if (value.is_number_integer()) {
        number = value.get<std::int64_t>();
    } else if (value.is_string()) {
        const std::string text = value.get<std::string>();
        // The sign is taken off before RegisterValueText sees the digits and put back after, so
        // "-1" is parsed as 1 and becomes -1. Whether a negative number is allowed is left to the
        // range test.
        const bool negative = text.starts_with('-');
        if (const auto digits = RegisterValueText(std::string_view(text).substr(negative ? 1 : 0))) {
            number = negative ? -std::int64_t{*digits} : *digits;
        }
    }
    // Text that is no number, a wrong type and a value out of range share one message, which
    // quotes the value as the file has it.
    if (!number || *number < least || *number > most) {
        throw Refusal{place, value.dump() + " is not a whole number from " + std::to_string(least) + " to " +
                                 std::to_string(most) + " (a number, or \"$\" hexadecimal text)"};
    }
    return *number;
}

// A check given as its value alone or as {"value": V, "points": P, ...}: the value, with the
// object's other members for `more` to read.
template <typename More>
Json checkValue(const Json& given, const std::string& place, Check& check, std::initializer_list<std::string_view> known,
                More more) {
    // A bare value has no options, so neither points nor more is touched and the check keeps its
    // defaults.
    if (!given.is_object()) return given;
    onlyMembers(given, place, known);
    if (given.contains("points")) check.points = static_cast<int>(needNumber(given["points"], place + ".points", 0, 1'000'000));
    // Runs before the value is returned, so what it stores in the check, such as a RAM width, is
    // already set when the caller works out the value's range.
    more(given);
    if (!given.contains("value")) throw Refusal{place, "needs the member value"};
    return given["value"];
}

Check checkOf(Check::Kind kind) {
    Check check;
    check.kind = kind;
    return check;
}

// The largest unsigned number of that many bits: 8 gives 255 and 16 gives 65535. The shift is done
// in 64 bits.
std::int64_t widthLimit(int bits) { return (std::int64_t{1} << bits) - 1; }

void readRegisters(const Json& given, const std::string& place, std::vector<Check>& checks) {
    for (const auto& [name, entry] : needObject(given, place).items()) {
        const std::string at = member(place, name);
        Check check = checkOf(Check::Kind::Register);
        check.reg = upper(name);
        // PC is handled apart from the registers RegisterNamed gives: it has a fixed 16-bit limit
        // and may also be -1.
        const bool pc = check.reg == "PC";
        const std::optional<Register> reg = RegisterNamed(name);
        if (!reg && !pc) throw Refusal{at, "'" + name + "' is not a register (A, B, D, CCR, X, Y, SP, PC)"};
        // reg is dereferenced only when the name is not PC, and the refusal above has ensured that
        // it then holds a register.
        const std::int64_t most = widthLimit(pc ? 16 : RegisterWidth(*reg));
        const Json value = checkValue(entry, at, check, {"value", "mask", "points"}, [&](const Json& object) {
            if (object.contains("mask")) check.mask = static_cast<std::int32_t>(needNumber(object["mask"], at + ".mask", 0, most));
        });
        // The place gains ".value" only for the object form, so a refusal points at the member
        // that is in the file. The mask was checked against the same upper limit.
        check.value = static_cast<std::int32_t>(needNumber(value, at + (entry.is_object() ? ".value" : ""), pc ? -1 : 0, most));
        // The name uses the upper-case register, the place the spelling of the file: a key "a"
        // gives "registers.A" at "expect.registers.a".
        check.name = "registers." + check.reg;
        check.place = at;
        checks.push_back(std::move(check));
    }
}

void readFlags(const Json& given, const std::string& place, std::vector<Check>& checks) {
    for (const auto& [name, entry] : needObject(given, place).items()) {
        const std::string at = member(place, name);
        Check check = checkOf(Check::Kind::Flag);
        check.reg = upper(name);
        // The length is tested first, so check.reg[0] is read only for a one-letter name. judge
        // relies on this test when it looks the letter up without checking for a miss.
        if (check.reg.size() != 1 || kFlagLetters.find(check.reg[0]) == std::string_view::npos) {
            throw Refusal{at, "'" + name + "' is not a flag (S, X, H, I, N, Z, V, C)"};
        }
        const Json value = checkValue(entry, at, check, {"value", "points"}, [](const Json&) {});
        const std::string valueAt = at + (entry.is_object() ? ".value" : "");
        // A flag may be given as true or false as well as 0 or 1; both forms are stored as a
        // number, which is what judge compares.
        check.value = value.is_boolean() ? value.get<bool>() : static_cast<std::int32_t>(needNumber(value, valueAt, 0, 1));
        check.name = "flags." + check.reg;
        check.place = at;
        checks.push_back(std::move(check));
    }
}

// Turns the parser's optional and reason into a Refusal at the key's own place, so both checks and
// presets report a bad place alike.
RamPlace ramPlace(const std::string& key, const std::string& at) {
    std::string why;
    const std::optional<RamPlace> place = ParseRamPlace(key, why);
    if (!place) throw Refusal{at, why};
    return *place;
}

// An address given as a number must hold the width there; a name is looked up per submission.
void needInsideRam(const RamPlace& place, int width, const std::string& at) {
    // An empty name marks a place given as a number, whose offset is then the address itself. For
    // a named place the offset alone says nothing about the final address, so no range can be
    // tested yet.
    if (place.name.empty() && !InsideRam(place.offset, width)) {
        throw Refusal{at, AddressText(place.offset) + (width == 2 ? " and the byte after it are" : " is") +
                              " not all inside the RAM ($000 to $1ff)"};
    }
}

// One byte unless the object says two; readRam and readPresets share this default.
int readWidth(const Json& object, const std::string& at) {
    return object.contains("width") ? static_cast<int>(needNumber(object["width"], at + ".width", 1, 2)) : 1;
}

void readRam(const Json& given, const std::string& place, std::vector<Check>& checks) {
    for (const auto& [key, entry] : needObject(given, place).items()) {
        const std::string at = member(place, key);
        Check check = checkOf(Check::Kind::Ram);
        check.ram = ramPlace(key, at);
        const Json value = checkValue(entry, at, check, {"value", "width", "mask", "points"}, [&](const Json& object) {
            // The width has to be read before the mask, whose limit depends on it: 255 for one
            // byte, 65535 for two. The order of the members in the file does not matter.
            check.width = readWidth(object, at);
            if (object.contains("mask")) {
                check.mask = static_cast<std::int32_t>(needNumber(object["mask"], at + ".mask", 0, widthLimit(8 * check.width)));
            }
        });
        // Must follow checkValue, which sets the width; tested earlier, a two-byte check at the
        // last RAM address would be taken for a single byte.
        needInsideRam(check.ram, check.width, at);
        // The limit uses the width just read, so 300 is accepted with width 2 and refused with the
        // default width of 1.
        check.value = static_cast<std::int32_t>(
            needNumber(value, at + (entry.is_object() ? ".value" : ""), 0, widthLimit(8 * check.width)));
        check.name = "ram." + key;
        check.place = at;
        checks.push_back(std::move(check));
    }
}

void readOutput(const Json& given, const std::string& at, std::vector<Check>& checks) {
    Check check = checkOf(Check::Kind::Output);
    check.name = "output";
    check.place = at;
    // The object form has text or regex instead of value, so it is read here rather than through
    // checkValue.
    if (given.is_object()) {
        onlyMembers(given, at, {"text", "regex", "points"});
        if (given.contains("points")) check.points = static_cast<int>(needNumber(given["points"], at + ".points", 0, 1'000'000));
        // The two tests are equal when both members are given and when neither is, so one
        // comparison refuses both cases.
        if (given.contains("text") == given.contains("regex")) throw Refusal{at, "needs one of the members text and regex"};
        if (given.contains("regex")) {
            check.kind = Check::Kind::OutputMatch;
            check.text = needString(given["regex"], at + ".regex");
            std::string why;
            // The pattern is compiled only to test it and is then dropped; the check keeps its
            // text. A bad pattern thus stops the file from being accepted, and judge can compile
            // the text again without handling a failure.
            if (!OutputPattern::compile(check.text, why)) {
                throw Refusal{at + ".regex", "not a regular expression (POSIX extended): " + why};
            }
        } else {
            check.text = needString(given["text"], at + ".text");
        }
    } else {
        // A bare string means exact text, the kind the check was created with.
        check.text = needString(given, at);
    }
    checks.push_back(std::move(check));
}

void readEnded(const Json& given, const std::string& at, std::vector<Check>& checks) {
    Check check = checkOf(Check::Kind::Ended);
    check.name = "ended";
    check.place = at;
    const Json value = checkValue(given, at, check, {"value", "points"}, [](const Json&) {});
    check.text = needString(value, at + (given.is_object() ? ".value" : ""));
    // Tested here because a misspelt end would otherwise be an ordinary check that fails for each
    // submission.
    if (std::find(std::begin(kEnds), std::end(kEnds), check.text) == std::end(kEnds)) {
        throw Refusal{at, "'" + check.text + "' is not a run's end (done, stop, max-lines, not-run)"};
    }
    checks.push_back(std::move(check));
}

void readMaxLines(const Json& given, const std::string& at, std::vector<Check>& checks) {
    Check check = checkOf(Check::Kind::MaxLines);
    check.name = "max_lines";
    check.place = at;
    const Json value = checkValue(given, at, check, {"value", "points"}, [](const Json&) {});
    // The bound of 2 to the power 62 lies far above any 16-bit limit and still fits a signed
    // 64-bit number; 0 is allowed.
    check.lines = needNumber(value, at + (given.is_object() ? ".value" : ""), 0, std::int64_t{1} << 62);
    checks.push_back(std::move(check));
}

void readNoBox(const Json& given, const std::string& place, std::vector<Check>& checks) {
    // A single title or object is wrapped in a list so that one loop serves both forms. An empty
    // list gives no checks, which readAssignment may later refuse if the case has no others.
    const Json list = given.is_array() ? given : Json::array({given});
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The index appears only if the file has a list: the second title of one is at
        // "expect.no_box[1]", a lone title at "expect.no_box".
        const std::string at = given.is_array() ? place + "[" + std::to_string(i) + "]" : place;
        Check check = checkOf(Check::Kind::NoBox);
        check.place = at;
        if (list[i].is_object()) {
            onlyMembers(list[i], at, {"title", "points"});
            if (!list[i].contains("title")) throw Refusal{at, "needs the member title"};
            if (list[i].contains("points")) check.points = static_cast<int>(needNumber(list[i]["points"], at + ".points", 0, 1'000'000));
            check.text = needString(list[i]["title"], at + ".title");
        } else {
            check.text = needString(list[i], at);
        }
        // The title is part of the name, so several no_box checks in one case can be told apart.
        check.name = "no_box." + check.text;
        checks.push_back(std::move(check));
    }
}

// Checks are collected in the order of the file, since ordered_json keeps members as written; the
// results and reports follow that order.
std::vector<Check> readChecks(const Json& given, const std::string& place) {
    needObject(given, place);
    onlyMembers(given, place, {"registers", "flags", "ram", "output", "ended", "max_lines", "no_box"});
    std::vector<Check> checks;
    for (const auto& [name, value] : given.items()) {
        const std::string at = member(place, name);
        if (name == "registers") readRegisters(value, at, checks);
        else if (name == "flags") readFlags(value, at, checks);
        else if (name == "ram") readRam(value, at, checks);
        else if (name == "output") readOutput(value, at, checks);
        else if (name == "ended") readEnded(value, at, checks);
        else if (name == "max_lines") readMaxLines(value, at, checks);
        else readNoBox(value, at, checks);
    }
    return checks;
}

// A preset is a list of bytes, a single number or an object with value and width. All three end as
// a row of bytes to be placed from one address on.
std::vector<RamPreset> readPresets(const Json& given, const std::string& place) {
    std::vector<RamPreset> presets;
    for (const auto& [key, entry] : needObject(given, place).items()) {
        const std::string at = member(place, key);
        RamPreset preset{ramPlace(key, at), {}, at};
        if (entry.is_array()) {
            for (std::size_t i = 0; i < entry.size(); ++i) {
                // List entries are single bytes, so each is held to 0 to 255 and the list's length
                // alone decides how much RAM is set.
                preset.bytes.push_back(static_cast<std::uint8_t>(needNumber(entry[i], at + "[" + std::to_string(i) + "]", 0, 255)));
            }
        } else {
            int width = 1;
            Json value = entry;
            if (entry.is_object()) {
                onlyMembers(entry, at, {"value", "width"});
                width = readWidth(entry, at);
                if (!entry.contains("value")) throw Refusal{at, "needs the member value"};
                value = entry["value"];
            }
            const auto number = needNumber(value, at + (entry.is_object() ? ".value" : ""), 0, widthLimit(8 * width));
            // The high byte goes first, the order ramValue reads back: 300 with width 2 is stored
            // as 1 and 44. With width 1 only the low byte is stored, and the range above has
            // ensured that nothing is lost.
            if (width == 2) preset.bytes.push_back(static_cast<std::uint8_t>(number >> 8));
            preset.bytes.push_back(static_cast<std::uint8_t>(number & 0xFF));
        }
        if (preset.bytes.empty()) throw Refusal{at, "an empty list sets nothing"};
        // The number of bytes serves as the width here, so a list that starts inside the RAM but
        // runs past its end is refused too.
        needInsideRam(preset.place, static_cast<int>(preset.bytes.size()), at);
        presets.push_back(std::move(preset));
    }
    return presets;
}

TestCase readCase(const Json& given, const std::string& place, const std::vector<Check>& common, std::size_t index) {
    needObject(given, place);
    onlyMembers(given, place, {"name", "init", "ram", "expect"});
    TestCase c;
    // Unnamed cases are counted from 1, while places in refusals count from 0: the first is "case
    // 1" at "cases[0]".
    c.name = given.contains("name") ? needString(given["name"], place + ".name") : "case " + std::to_string(index + 1);
    if (given.contains("init")) {
        std::string why;
        const auto settings = ParseRegisterList(needString(given["init"], place + ".init"), why);
        if (!settings) throw Refusal{place + ".init", why};
        c.init = *settings;
    }
    if (given.contains("ram")) c.ram = readPresets(given["ram"], place + ".ram");
    // The common checks come first and the case's own are added to them, not put in their place. A
    // register expected in both parts is therefore checked twice, and both sets of points count.
    c.checks = common;
    if (given.contains("expect")) {
        std::vector<Check> own = readChecks(given["expect"], place + ".expect");
        c.checks.insert(c.checks.end(), own.begin(), own.end());
    }
    return c;
}

Assignment readAssignment(const Json& file) {
    needObject(file, "the file");
    // The empty place makes member show top-level names alone, without a prefix.
    onlyMembers(file, "", {"title", "expect", "cases"});
    Assignment assignment;
    if (file.contains("title")) assignment.title = needString(file["title"], "title");
    // Read once and copied into each case, so a mistake in the common part is reported at "expect"
    // and not once per case.
    const std::vector<Check> common = file.contains("expect") ? readChecks(file["expect"], "expect") : std::vector<Check>{};
    if (!file.contains("cases")) {
        if (common.empty()) throw Refusal{"the file", "checks nothing: give \"expect\" or \"cases\""};
        // A file without "cases" still yields one case, which lets callers loop over cases in both
        // forms. It has no name, presets or register settings, and hasCases is not set.
        TestCase only;
        only.checks = common;
        assignment.cases.push_back(std::move(only));
        return assignment;
    }
    const Json& cases = file["cases"];
    if (!cases.is_array() || cases.empty()) throw Refusal{"cases", "must be a list of one case or more"};
    assignment.hasCases = true;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        assignment.cases.push_back(readCase(cases[i], "cases[" + std::to_string(i) + "]", common, i));
    }
    // Done after the common checks were merged in: a case without an "expect" of its own is
    // accepted as long as the file's "expect" checks something.
    for (const TestCase& c : assignment.cases) {
        if (c.checks.empty()) throw Refusal{"cases", "the case '" + c.name + "' checks nothing"};
    }
    return assignment;
}

}  // namespace

// Returns nothing on failure, with why set to one message. Syntax problems and refusals of the
// content are caught apart, because only the second kind has a place in the file.
std::optional<Assignment> ParseExpectations(const std::string& text, std::string& why) {
    Json file;
    try {
        file = Json::parse(text);
    } catch (const Json::exception& problem) {
        // A syntax error, or a number no machine number holds ("1E999"); the library's tag
        // ("[json.exception.parse_error.101] ") is left out.
        const std::string what = problem.what();
        // The cut is made two characters after the "]", which drops the bracket and the space; a
        // message without a tag is kept whole.
        const std::size_t tagEnd = what.find("] ");
        why = "not JSON: " + (tagEnd == std::string::npos ? what : what.substr(tagEnd + 2));
        return std::nullopt;
    }
    try {
        return readAssignment(file);
    } catch (const Refusal& refusal) {
        why = refusal.place + ": " + refusal.reason;
        return std::nullopt;
    }
}

std::optional<Assignment> ReadExpectations(const std::string& path, std::string& why) {
    std::error_code error;
    // The overloads taking an error code are used so that a path that cannot be examined gives a
    // message and not an exception. A directory is refused here, before it is opened as a stream.
    if (!std::filesystem::is_regular_file(path, error)) {
        why = path + ": " + (std::filesystem::exists(path, error) ? "is not a regular file" : "the file does not exist");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // An empty file sets the fail bit of text, not of in, so it passes the test below and is
    // refused by ParseExpectations as not JSON.
    text << in.rdbuf();
    if (!in || in.bad()) {
        why = path + ": could not be read";
        return std::nullopt;
    }
    std::optional<Assignment> assignment = ParseExpectations(text.str(), why);
    // Puts the path in front, so a message reads from the outside in: path, place within the file,
    // reason.
    if (!assignment) why = path + ": " + why;
    return assignment;
}

}  // namespace hc11::batch
