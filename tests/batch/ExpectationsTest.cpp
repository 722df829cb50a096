// SPDX-License-Identifier: GPL-3.0-or-later
// The expectations file: what it may say, and every way it can be refused, with the place
// and the reason.

#include <gtest/gtest.h>

#include "batch/Expectations.h"
#include "machine/Codes.h"

namespace hc11::batch {
namespace {

// Parses text that should be accepted. A refusal is noted with its reason but does not stop the
// test, and an empty assignment comes back, so callers assert the sizes before they index into
// cases or checks.
Assignment parsed(const std::string& text) {
    std::string why;
    const std::optional<Assignment> assignment = ParseExpectations(text, why);
    EXPECT_TRUE(assignment) << why << "\n" << text;
    return assignment.value_or(Assignment{});
}

// The members are flattened into one list in the order of the text, and the indexes below rely on
// that: 0 to 3 are registers, 4 and 5 flags, 6 to 9 RAM, then output, ended and max_lines, and 13
// and 14 the two no_box titles.
TEST(Expectations, ReadsEveryKindOfCheck) {
    const Assignment a = parsed(R"({"title": "Sum",
        "expect": {"registers": {"a": 255, "X": "$ffff", "PC": -1, "CCR": {"value": "$04", "mask": 4, "points": 3}},
                   "flags": {"z": 1, "C": false},
                   "ram": {"$1ff": 9, "$1fe": {"value": "$1234", "width": 2}, "NFAC+4": 24, "TOP-$10": {"value": 1, "mask": 1}},
                   "output": {"regex": "^O+K$"}, "ended": "stop", "max_lines": 0, "no_box": ["Error!", {"title": "T", "points": 0}]}})");
    EXPECT_EQ(a.title, "Sum");
    // Without a cases member the checks still land in one case, and hasCases is what tells this
    // form from a list holding a single case.
    EXPECT_FALSE(a.hasCases);
    ASSERT_EQ(a.cases.size(), 1U);
    const std::vector<Check>& c = a.cases[0].checks;
    ASSERT_EQ(c.size(), 15U);
    // The text has a small "a"; the name is given in upper case, as it is for the flag z below.
    EXPECT_EQ(c[0].name, "registers.A");
    EXPECT_EQ(c[0].value, 255);
    EXPECT_EQ(c[1].value, 0xFFFF);
    // PC takes -1 as well as the addresses; the table of refusals shows -2 as the first value too
    // low.
    EXPECT_EQ(c[2].value, -1);
    EXPECT_EQ(c[3].value, 4);
    EXPECT_EQ(c[3].mask, 4);
    EXPECT_EQ(c[3].points, 3);
    // The place is the full path in the file, used to point at an error, while the name leaves out
    // the leading expect.
    EXPECT_EQ(c[3].place, "expect.registers.CCR");
    EXPECT_EQ(c[4].name, "flags.Z");
    EXPECT_EQ(c[4].value, 1);
    // A flag may be given as true or false as well as 1 or 0, and false is read as 0.
    EXPECT_EQ(c[5].value, 0);
    // A plain address is kept in the same offset field that holds the +4 of NFAC+4, so offset
    // alone does not tell the two forms apart.
    EXPECT_EQ(c[6].ram.offset, 0x1FF);
    EXPECT_EQ(c[7].width, 2);
    EXPECT_EQ(c[7].value, 0x1234);
    EXPECT_EQ(c[8].ram.name, "NFAC");
    EXPECT_EQ(c[8].ram.offset, 4);
    EXPECT_EQ(c[8].name, "ram.NFAC+4");
    EXPECT_EQ(c[9].ram.name, "TOP");
    // The digits after the sign may be hexadecimal: -$10 is -16.
    EXPECT_EQ(c[9].ram.offset, -16);
    // An output given as a regex becomes a kind of its own, with the pattern in text; a plain
    // string becomes Kind::Output.
    EXPECT_EQ(c[10].kind, Check::Kind::OutputMatch);
    EXPECT_EQ(c[10].text, "^O+K$");
    EXPECT_EQ(c[11].text, "stop");
    // Zero is a real limit here and must not be taken for a missing one.
    EXPECT_EQ(c[12].lines, 0);
    EXPECT_EQ(c[13].name, "no_box.Error!");
    // A title given as a plain string is worth one point; the object form may set the worth, and 0
    // is kept and not replaced by the default.
    EXPECT_EQ(c[13].points, 1);
    EXPECT_EQ(c[14].points, 0);
}

TEST(Expectations, CasesTakeTheCommonChecksFirstAndTheirOwnPresets) {
    // The outer expect applies to both cases, and the second case has no expect of its own, so it
    // is accepted only because of the common check.
    const Assignment a = parsed(R"({"expect": {"ended": "done"},
        "cases": [{"name": "one", "init": "A=5,sp=$1ef", "ram": {"$40": [1, 2, 255], "N+1": {"value": 258, "width": 2}},
                   "expect": {"output": "HI"}},
                  {"ram": {"$1ff": 0}}]})");
    EXPECT_TRUE(a.hasCases);
    ASSERT_EQ(a.cases.size(), 2U);
    const TestCase& one = a.cases[0];
    EXPECT_EQ(one.name, "one");
    // Settings are split at commas and keep their order; register names may be in lower case and
    // numbers in hexadecimal.
    EXPECT_EQ(one.init, (std::vector<RegisterSetting>{{kRegA, 5}, {kRegSP, 0x1ef}}));
    ASSERT_EQ(one.ram.size(), 2U);
    // A list fills consecutive addresses from the one named: $40 gets 1, $41 gets 2 and $42 gets
    // 255.
    EXPECT_EQ(one.ram[0].bytes, (std::vector<std::uint8_t>{1, 2, 255}));
    EXPECT_EQ(one.ram[1].place.name, "N");
    // 258 is 1 times 256 plus 2, so a width of 2 splits it into the bytes 1 and 2.
    EXPECT_EQ(one.ram[1].bytes, (std::vector<std::uint8_t>{1, 2}));  // high byte first
    ASSERT_EQ(one.checks.size(), 2U);
    // The common check comes before the case's own, although nothing in the case itself mentions
    // it.
    EXPECT_EQ(one.checks[0].kind, Check::Kind::Ended);
    EXPECT_EQ(one.checks[1].kind, Check::Kind::Output);
    // Places count cases from 0, while the name given to an unnamed case counts from 1, so the
    // second case is cases[1] in an error but "case 2" by name.
    EXPECT_EQ(one.checks[1].place, "cases[0].expect.output");
    EXPECT_EQ(a.cases[1].name, "case 2");
    ASSERT_EQ(a.cases[1].checks.size(), 1U);
}

// Many rows sit one step past a limit, such as 256 for a byte, 65536 for a word, $200 for an
// address, or a word at $1ff, whose second byte would fall outside the RAM. The others cover wrong
// types, unknown members and files or cases that check nothing.
TEST(Expectations, RefusesWithThePlaceAndTheReason) {
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {R"({"expect": {"ended": "stop"},})", "not JSON: parse error at line 1, column 30"},
        {R"({"title": 1E999, "expect": {"ended": "stop"}})", "not JSON: number overflow parsing '1E999'"},
        {R"([1])", "the file: must be an object"},
        {R"({"expect": {}})", "the file: checks nothing"},
        {R"({"titel": "x", "expect": {"ended": "stop"}})", "titel: not a member this place knows (title, expect, cases)"},
        {R"({"expect": {"regs": {}}})", "expect.regs: not a member this place knows"},
        {R"({"": 5})", "\"\": not a member this place knows (title, expect, cases)"},
        {R"({"expect": {"registers": {"": 5}}})", "expect.registers.\"\": "},
        {R"({": 223(": 2})", "\": 223(\": not a member this place knows"},
        {R"({"expect": {"registers": {"Q": 1}}})", "expect.registers.Q: 'Q' is not a register (A, B, D, CCR, X, Y, SP, PC)"},
        {R"({"expect": {"registers": {"A": 256}}})", "expect.registers.A: 256 is not a whole number from 0 to 255"},
        {R"({"expect": {"registers": {"B": -1}}})", "expect.registers.B: -1 is not a whole number from 0 to 255"},
        {R"({"expect": {"registers": {"X": 65536}}})", "expect.registers.X: 65536 is not a whole number from 0 to 65535"},
        {R"({"expect": {"registers": {"PC": -2}}})", "expect.registers.PC: -2 is not a whole number from -1 to 65535"},
        {R"({"expect": {"registers": {"A": 1.5}}})", "expect.registers.A: 1.5 is not a whole number"},
        {R"({"expect": {"registers": {"A": "$1g"}}})", "expect.registers.A: \"$1g\" is not a whole number"},
        {R"({"expect": {"registers": {"A": {"value": 1, "mask": 256}}}})", "expect.registers.A.mask: 256 is not"},
        {R"({"expect": {"registers": {"A": {"mask": 1}}}})", "expect.registers.A: needs the member value"},
        {R"({"expect": {"registers": {"A": {"value": 1, "bits": 1}}}})", "expect.registers.A.bits: not a member"},
        {R"({"expect": {"registers": {"A": {"value": 1, "points": -1}}}})", "expect.registers.A.points: -1 is not"},
        {R"({"expect": {"flags": {"Q": 1}}})", "expect.flags.Q: 'Q' is not a flag (S, X, H, I, N, Z, V, C)"},
        {R"({"expect": {"flags": {"ZC": 1}}})", "expect.flags.ZC: 'ZC' is not a flag"},
        {R"({"expect": {"flags": {"Z": 2}}})", "expect.flags.Z: 2 is not a whole number from 0 to 1"},
        {R"({"expect": {"ram": {"$200": 1}}})", "expect.ram.$200: $200 is not all inside the RAM"},
        {R"({"expect": {"ram": {"$1ff": {"value": 1, "width": 2}}}})", "expect.ram.$1ff: $1ff and the byte after it are"},
        {R"({"expect": {"ram": {"$40": {"value": 1, "width": 3}}}})", "expect.ram.$40.width: 3 is not a whole number from 1 to 2"},
        {R"({"expect": {"ram": {"$40": 256}}})", "expect.ram.$40: 256 is not a whole number from 0 to 255"},
        {R"({"expect": {"ram": {"$40": {"value": 65536, "width": 2}}}})", "expect.ram.$40.value: 65536 is not a whole number from 0 to 65535"},
        {R"({"expect": {"ram": {"NFACTR": 1, "NFACTOR": 1}}})", "expect.ram.NFACTOR: 'NFACTOR' is not an address nor an equate's name"},
        {R"({"expect": {"ram": {"N X": 1}}})", "expect.ram.N X: 'N X' is not an address"},
        {R"({"expect": {"ram": {"N+Q": 1}}})", "expect.ram.N+Q: 'N+Q': the offset after + is not a number"},
        {R"({"expect": {"ram": {"$4x": 1}}})", "expect.ram.$4x: '$4x' is not an address"},
        {R"({"expect": {"output": 5}})", "expect.output: must be a string, not number"},
        {R"({"expect": {"output": {"regex": "(a"}}})", "expect.output.regex: not a regular expression (POSIX extended)"},
        {R"({"expect": {"output": {"regex": "a", "text": "a"}}})", "expect.output: needs one of the members text and regex"},
        {R"({"expect": {"ended": "halt"}})", "expect.ended: 'halt' is not a run's end (done, stop, max-lines, not-run)"},
        {R"({"expect": {"max_lines": -1}})", "expect.max_lines: -1 is not a whole number from 0"},
        {R"({"expect": {"no_box": [1]}})", "expect.no_box[0]: must be a string, not number"},
        {R"({"cases": []})", "cases: must be a list of one case or more"},
        {R"({"cases": {}})", "cases: must be a list of one case or more"},
        {R"({"cases": [{"name": "a"}]})", "cases: the case 'a' checks nothing"},
        {R"({"cases": [{"expect": {"ended": "stop"}}, {"inputs": 1}]})", "cases[1].inputs: not a member this place knows (name, init, ram, expect)"},
        {R"({"cases": [{"init": "A=$100", "expect": {"ended": "stop"}}]})", "cases[0].init: '$100' for A is not a number from 0 to 255"},
        {R"({"cases": [{"init": "Q=1", "expect": {"ended": "stop"}}]})", "cases[0].init: 'Q' is not a register"},
        {R"({"cases": [{"ram": {"$1ff": [1, 2]}, "expect": {"ended": "stop"}}]})", "cases[0].ram.$1ff: $1ff and the byte after it are"},
        {R"({"cases": [{"ram": {"$40": []}, "expect": {"ended": "stop"}}]})", "cases[0].ram.$40: an empty list sets nothing"},
        {R"({"cases": [{"ram": {"$40": [1, 256]}, "expect": {"ended": "stop"}}]})", "cases[0].ram.$40[1]: 256 is not"},
        {R"({"cases": [{"expect": {"ram": {"$40": {"value": 1, "width": 2, "mask": 65536}}}}]})", "cases[0].expect.ram.$40.mask: 65536 is not"},
    };
    // A row gives only a part of the reason, so the wording after it may change without breaking
    // the test.
    for (const auto& c : cases) {
        std::string why;
        EXPECT_FALSE(ParseExpectations(c.text, why)) << c.text;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.text << "\n  gave: " << why << "\n  wanted: " << c.why;
        // Ten characters are enough to show that the reason starts with the place, or with "not
        // JSON: " when the text could not be parsed at all.
        EXPECT_TRUE(why.starts_with(std::string(c.why).substr(0, 10))) << why;  // the place comes first
    }
}

// The accepted side of the limits refused above: $ff in B, 65535 in D, a word at $1fe whose second
// byte is $1ff, and a name of six characters, where the seven of NFACTOR are refused. The &h form
// is a second way to write hexadecimal.
TEST(Expectations, TheLastValuesThatFitAreTaken) {
    const Assignment a = parsed(R"({"expect": {"registers": {"B": "$ff", "D": 65535, "SP": "&hffff"},
        "ram": {"$1ff": 255, "$1fe": {"value": 65535, "width": 2}, "$0": 0, "ABCDEF": 1}}})");
    // Three registers and four RAM places, in the order written, so index 2 is SP and index 6 is
    // ABCDEF.
    ASSERT_EQ(a.cases[0].checks.size(), 7U);
    EXPECT_EQ(a.cases[0].checks[2].value, 0xFFFF);
    EXPECT_EQ(a.cases[0].checks[6].ram.name, "ABCDEF");
}

// Reading from disk puts the path in front of the reason. The first path must not exist on the
// machine running the test; the second does exist but is a directory, which has to give a
// different reason.
TEST(Expectations, AFileThatCannotBeReadIsNamed) {
    std::string why;
    EXPECT_FALSE(ReadExpectations("/nonexistent/expect.json", why));
    EXPECT_EQ(why, "/nonexistent/expect.json: the file does not exist");
    EXPECT_FALSE(ReadExpectations("/", why));
    EXPECT_EQ(why, "/: is not a regular file");
}

}  // namespace
}  // namespace hc11::batch
