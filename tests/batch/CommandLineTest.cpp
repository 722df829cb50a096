// SPDX-License-Identifier: GPL-3.0-or-later
// The command line and the --init list: what is taken, and what is refused with which reason.

#include <gtest/gtest.h>

#include "batch/BatchOptions.h"
#include "machine/Codes.h"

namespace hc11::batch {
namespace {

using Args = std::vector<std::string>;

// The first part pins the defaults with a single file name, the second gives a value to many
// options at once and mixes the '--name=value' and '--name value' forms.
TEST(CommandLine, DefaultsAndEveryOption) {
    const CommandLine plain = ParseCommandLine({"a.a11"});
    ASSERT_EQ(plain.action, CommandLine::Action::Run);
    EXPECT_EQ(plain.options.files, Args{"a.a11"});
    EXPECT_FALSE(plain.options.seed);
    EXPECT_EQ(plain.options.from, RunFrom::First);
    EXPECT_TRUE(plain.options.run);
    EXPECT_EQ(plain.options.maxLines, 10'000'000);
    EXPECT_FALSE(plain.options.pretty);
    // 0 stands for no choice made; it cannot come from the command line, where '--jobs 0' is
    // refused.
    EXPECT_EQ(plain.options.jobs, 0U);

    // The seed is 2^64 - 1, the largest value an unsigned 64-bit number holds. After '--' a word
    // that starts with dashes is a file name.
    const CommandLine all = ParseCommandLine({"--seed", "18446744073709551615", "--init=A=$12,sp=$1ef", "--init", "X=7",
                                              "--from=start", "--no-run", "--max-lines", "0", "--pretty", "--trace",
                                              "t.jsonl", "--jobs=3", "--", "--odd-name.a11"});
    // The refusal is printed on failure, so a broken parse says which option it stopped at.
    ASSERT_EQ(all.action, CommandLine::Action::Run) << all.refusal;
    const BatchOptions& o = all.options;
    EXPECT_EQ(o.seed, 18446744073709551615ULL);
    // Two --init options add up in the order given, and the second does not replace the first.
    // Register names are taken in lower case too, so 'sp=$1ef' sets kRegSP to 0x1ef.
    EXPECT_EQ(o.init, (std::vector<RegisterSetting>{{kRegA, 0x12}, {kRegSP, 0x1ef}, {kRegX, 7}}));
    EXPECT_EQ(o.from, RunFrom::Start);
    EXPECT_FALSE(o.run);
    EXPECT_EQ(o.maxLines, 0);
    EXPECT_TRUE(o.pretty);
    EXPECT_EQ(o.tracePath, "t.jsonl");
    EXPECT_EQ(o.jobs, 3U);
    EXPECT_EQ(o.files, Args{"--odd-name.a11"});
}

TEST(CommandLine, HelpAndVersionWinOverAnythingElse) {
    // The unknown option comes first, yet help is still printed: a refusal must not end the parse
    // before the later words have been seen.
    EXPECT_EQ(ParseCommandLine({"--bogus", "--help"}).action, CommandLine::Action::PrintHelp);
    EXPECT_EQ(ParseCommandLine({"-h"}).action, CommandLine::Action::PrintHelp);
    // '--jobs 0' would be refused by itself, but --version overrides an invalid value as well.
    EXPECT_EQ(ParseCommandLine({"--jobs", "0", "--version"}).action, CommandLine::Action::PrintVersion);
    // After "--" they are file names.
    EXPECT_EQ(ParseCommandLine({"--", "--help"}).options.files, Args{"--help"});
}

TEST(CommandLine, HelpDescribesEveryOption) {
    // The list is kept by hand, so a new option needs an entry here before this test can notice
    // that the help text lacks it.
    for (const char* option : {"--seed", "--init", "--from", "--no-run", "--max-lines", "--pretty", "--trace", "--jobs",
                               "--expect", "--report", "--junit", "--help", "--version", "Exit status", "  1  "}) {
        EXPECT_NE(HelpText().find(option), std::string_view::npos) << option;
    }
}

TEST(CommandLine, ImportReadsEveryFileAsTheImportDoes) {
    EXPECT_FALSE(ParseCommandLine({"a.asm"}).options.import);
    const CommandLine import = ParseCommandLine({"--import", "a.asm", "b.s"});
    ASSERT_EQ(import.action, CommandLine::Action::Run) << import.refusal;
    EXPECT_TRUE(import.options.import);
    EXPECT_EQ(import.options.files, (Args{"a.asm", "b.s"}));
    // A flag refuses any value, even one that sounds like agreement, and the refusal names the
    // option without the value.
    const CommandLine valued = ParseCommandLine({"--import=yes", "a.asm"});
    EXPECT_EQ(valued.action, CommandLine::Action::Refuse);
    EXPECT_EQ(valued.refusal, "option '--import' takes no value");
    for (const char* word : {"--import", "load_report", "instruction_line"}) {
        EXPECT_NE(HelpText().find(word), std::string_view::npos) << word;
    }
}

TEST(CommandLine, CpuFlagsNameTheRulesAndDefaultToTaught) {
    EXPECT_EQ(ParseCommandLine({"a.a11"}).options.cpuFlags, FlagRules::Taught);
    // The value may follow as its own word or after '='. If the option is repeated, the later
    // value replaces the earlier one, unlike --init, which collects.
    const struct {
        Args args;
        FlagRules rules;
    } cases[] = {
        {{"--cpu-flags", "real", "a.a11"}, FlagRules::Real},
        {{"--cpu-flags=real", "a.a11"}, FlagRules::Real},
        {{"--cpu-flags", "taught", "a.a11"}, FlagRules::Taught},
        {{"--cpu-flags=real", "--cpu-flags=taught", "a.a11"}, FlagRules::Taught},  // the last one counts
    };
    for (const auto& c : cases) {
        const CommandLine line = ParseCommandLine(c.args);
        ASSERT_EQ(line.action, CommandLine::Action::Run) << line.refusal;
        EXPECT_EQ(line.options.cpuFlags, c.rules) << c.args[0];
    }
    // The values are matched in exact case, so 'Real' is refused, as are an empty value, an
    // unknown word and an option at the end with nothing after it.
    for (const Args& wrong : {Args{"--cpu-flags", "Real", "a.a11"}, Args{"--cpu-flags=", "a.a11"},
                              Args{"--cpu-flags", "cpu", "a.a11"}, Args{"a.a11", "--cpu-flags"}}) {
        const CommandLine line = ParseCommandLine(wrong);
        // Each of these lists has at least two words, so the index is within range.
        EXPECT_EQ(line.action, CommandLine::Action::Refuse) << wrong[1];
    }
    EXPECT_EQ(ParseCommandLine({"--cpu-flags", "board", "a.a11"}).refusal,
              "--cpu-flags takes taught or real, not 'board'");
    for (const char* word : {"--cpu-flags", "taught", "real", "cpu_flags"}) {
        EXPECT_NE(HelpText().find(word), std::string_view::npos) << word;
    }
}

TEST(CommandLine, GradingTakesTheExpectationsAndTheReportFiles) {
    const CommandLine plain = ParseCommandLine({"a.a11"});
    // Unset optionals, which differ from an empty name: '--expect=' is refused outright.
    EXPECT_FALSE(plain.options.expectPath);
    EXPECT_FALSE(plain.options.reportPath);
    EXPECT_FALSE(plain.options.junitPath);
    const CommandLine graded =
        ParseCommandLine({"--expect", "e.json", "--report=r.html", "--junit", "j.xml", "a.a11", "b.asm"});
    ASSERT_EQ(graded.action, CommandLine::Action::Run) << graded.refusal;
    EXPECT_EQ(graded.options.expectPath, "e.json");
    EXPECT_EQ(graded.options.reportPath, "r.html");
    EXPECT_EQ(graded.options.junitPath, "j.xml");
    EXPECT_EQ(graded.options.files, (Args{"a.a11", "b.asm"}));
}

// Each refusal is checked by a part of its text, so the rest of the wording can change without
// breaking the test.
TEST(CommandLine, RefusalsSayWhatIsWrong) {
    const struct {
        Args args;
        const char* says;
    } cases[] = {
        {{}, "no FILE"},
        {{"--pretty"}, "no FILE"},
        {{"--frobnicate", "a.a11"}, "unknown option '--frobnicate'"},
        {{"-x", "a.a11"}, "unknown option '-x'"},
        {{"a.a11", "--seed"}, "needs a value"},
        {{"--seed", "-1", "a.a11"}, "--seed takes"},
        {{"--seed", "18446744073709551616", "a.a11"}, "--seed takes"},
        {{"--from", "middle", "a.a11"}, "first, current or start"},
        {{"--max-lines", "-1", "a.a11"}, "--max-lines takes"},
        {{"--max-lines", "1e6", "a.a11"}, "--max-lines takes"},
        {{"--jobs", "0", "a.a11"}, "--jobs takes"},
        {{"--jobs", "1025", "a.a11"}, "--jobs takes"},
        {{"--no-run=yes", "a.a11"}, "takes no value"},
        {{"--trace", "t", "a.a11", "b.a11"}, "--trace takes one FILE"},
        {{"--init", "PC=1", "a.a11"}, "--init: 'PC' is not a register"},
        {{"--expect", "a.a11"}, "no FILE"},
        {{"--expect=", "a.a11"}, "--expect needs a file name"},
        {{"--report", "r.html", "a.a11"}, "--report and --junit grade: they need --expect"},
        {{"--junit=j.xml", "a.a11"}, "they need --expect"},
    };
    for (const auto& c : cases) {
        const CommandLine line = ParseCommandLine(c.args);
        EXPECT_EQ(line.action, CommandLine::Action::Refuse) << c.says;
        EXPECT_NE(line.refusal.find(c.says), std::string::npos) << line.refusal;
    }
    // The other side of the limit: 1024 jobs are accepted, while 1025 are refused above.
    EXPECT_EQ(ParseCommandLine({"--jobs", "1024", "a.a11"}).options.jobs, 1024U);
}

// A, B and CCR hold 8 bits and take up to 255; D, X, Y and SP hold 16 bits and take up to 65535.
// So 'A=$ff' is the last value that fits and 'A=$100', which is 256, is refused and not cut to 0.
TEST(RegisterList, ValuesUpToTheRegisterWidth) {
    const struct {
        const char* text;
        // Empty for a text that must be refused.
        std::optional<RegisterSetting> taken;
    } cases[] = {
        {"A=$ff", RegisterSetting{kRegA, 255}},
        {"a=255", RegisterSetting{kRegA, 255}},
        {"B=&h0A", RegisterSetting{kRegB, 10}},
        {"CCR=$FF", RegisterSetting{kRegCCR, 255}},
        {"D=65535", RegisterSetting{kRegD, 65535}},
        {"X=$ffff", RegisterSetting{kRegX, 65535}},
        {"Y=0", RegisterSetting{kRegY, 0}},
        {"SP=$1ef", RegisterSetting{kRegSP, 0x1ef}},
        {"A=$100", std::nullopt},
        {"B=256", std::nullopt},
        {"CCR=$100", std::nullopt},
        {"X=$10000", std::nullopt},
        {"SP=65536", std::nullopt},
        {"A=-1", std::nullopt},
        {"A=1.5", std::nullopt},
        {"A= 5", std::nullopt},
        {"A=$", std::nullopt},
        {"A=$fg", std::nullopt},
        {"A=", std::nullopt},
        {"A", std::nullopt},
        {"PC=1", std::nullopt},
        {"Q=1", std::nullopt},
        {"A=99999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        std::string why;
        const auto settings = ParseRegisterList(c.text, why);
        if (c.taken) {
            // ASSERT guards the dereference on the next line, and the parser's reason is shown if
            // a good text was refused.
            ASSERT_TRUE(settings) << c.text << ": " << why;
            EXPECT_EQ(*settings, std::vector<RegisterSetting>{*c.taken}) << c.text;
        } else {
            EXPECT_FALSE(settings) << c.text;
            // A refusal has to come with a reason, since that is what the command line reports.
            EXPECT_FALSE(why.empty()) << c.text;
        }
    }
}

TEST(RegisterList, SeveralInOrderAndNoEmptyItem) {
    std::string why;
    // A register named twice stays twice and in order; the list is not reduced to one entry per
    // register, so A=1 is still there before A=3.
    EXPECT_EQ(ParseRegisterList("A=1,B=2,A=3", why),
              (std::vector<RegisterSetting>{{kRegA, 1}, {kRegB, 2}, {kRegA, 3}}));
    // An empty item is refused at the end, at the start and as the whole list, and a valid 'A=1'
    // beside it does not save the list.
    EXPECT_FALSE(ParseRegisterList("A=1,", why));
    EXPECT_FALSE(ParseRegisterList(",A=1", why));
    EXPECT_FALSE(ParseRegisterList("", why));
}

}  // namespace
}  // namespace hc11::batch
