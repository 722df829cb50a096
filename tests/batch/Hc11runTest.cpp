// SPDX-License-Identifier: GPL-3.0-or-later
// hc11run as a script runs it: the built program on the fixture programs of
// tests/data/batch, its JSON read back and checked.

#include "Hc11runRig.h"

namespace {

using namespace hc11run_rig;

// Runs the built hc11run through the rig on fixture programs and compares its JSON, trace, exit
// status and error text with known results. Each run is a new process, so nothing carries over
// between runs but files in the scratch folder. This notice and the box below are the first and
// last messages of a run that reaches its own end, and other boxes stand between them in the order
// they came up. Json here is ordered_json, so comparing whole objects also fixes the order of
// their members. Start-up values depend on the seed, so tests that need exact ones pass --seed or
// --init.
const Json kStartUpNotice = {
    {"kind", "message"},
    {"title", "Tabrin Version 2.5b"},
    {"text", " This next bit may take a while.\r\rNOTE:\rLoad and saves of ordinary .asms added.\rCan directly fill "
             "RAM grid.\rCan delete Lables and Equates.\rRead the Notes menus for details."},
    {"icon", "information"},
    {"buttons", "OK"},
};
// Comes last whether the run stopped at STOP or went past its last line; a run cut by --max-lines
// does not have it.
const Json kDone = {{"kind", "message"}, {"title", "Simulation"}, {"text", "Done"}, {"icon", "exclamation"}, {"buttons", "OKCancel"}};

// The names come out in the order of the JSON text, because ordered_json keeps it. Comparing the
// list therefore finds a member that was added, lost or moved.
std::vector<std::string> keys(const Json& object) {
    std::vector<std::string> names;
    for (const auto& [name, value] : object.items()) names.push_back(name);
    return names;
}

// The full result of one small program, with the exact set and order of the top-level members. A
// new member in an ordinary run has to be added here.
TEST_F(Hc11run, ACountingLoopEndsAtItsStop) {
    const Ran ran = run({"--seed", "1", fixture("count_loop.a11")});
    ASSERT_EQ(ran.status, 0) << ran.err;
    EXPECT_EQ(ran.err, "");
    const Json result = ran.json();
    EXPECT_EQ(keys(result), (std::vector<std::string>{"registers", "flags", "ram", "lines", "labels", "equates", "output",
                                                      "status", "messages", "run", "boards"}));
    EXPECT_EQ(keys(result["registers"]), (std::vector<std::string>{"A", "B", "D", "CCR", "X", "Y", "SP", "PC"}));
    EXPECT_EQ(result["registers"]["A"], 5);
    EXPECT_EQ(result["registers"]["B"], 0);
    // D is A and B read as one 16-bit number: 5 * 256 + 0 = $500.
    EXPECT_EQ(result["registers"]["D"], 0x500);
    EXPECT_EQ(result["registers"]["CCR"], 0);
    EXPECT_EQ(result["registers"]["PC"], 9);  // the line after STOP
    EXPECT_EQ(result["flags"], "sxhinzvc");
    const std::string ram = result["ram"];
    // The dump has two hex digits for a byte, so 1024 characters are 512 bytes, $00 to $1ff.
    ASSERT_EQ(ram.size(), 1024U);
    EXPECT_EQ(ram.substr(2 * 0x40, 2), "05");
    // Byte $40 is characters 128 and 129, and the first of "05" is itself a zero, so the first
    // other digit is at 129. This shows that the RAM below $40 is still zero.
    EXPECT_EQ(ram.find_first_not_of('0'), 2U * 0x40 + 1);
    ASSERT_EQ(result["lines"].size(), 10U);
    EXPECT_EQ(result["lines"][3], "LOOP                         33  -1   -1    0 ");
    EXPECT_EQ(result["lines"][8], "****STOP******");
    EXPECT_EQ(result["labels"], Json::array({"LOOP"}));
    EXPECT_EQ(result["equates"], Json::array({"COUNT   05"}));
    EXPECT_EQ(result["messages"], Json::array({kStartUpNotice, kDone}));
    // EQU, LDAA, LDAB, five passes of label, INCA, DECB, BNE, then STAA and STOP.
    EXPECT_EQ(result["run"], Json({{"lines", 25}, {"ended", "stop"}}));
    // This program sends nothing to the boards, so their texts are empty and each of the four
    // latches reads -1.
    EXPECT_EQ(result["boards"], Json({{"leds", ""}, {"dataout", ""}, {"latched", {-1, -1, -1, -1}}}));
}

// This run ends by passing its last line, so it ends "done" and not "stop". The FDIV box stands
// between the notice and the final box, and nobody had to answer it for the run to go on.
TEST_F(Hc11run, OutaOutputIgnoresClearsAndEveryBoxIsRecorded) {
    const Ran ran = run({fixture("hello.a11")});
    ASSERT_EQ(ran.status, 0) << ran.err;
    const Json result = ran.json();
    EXPECT_EQ(result["output"], "HI!");
    EXPECT_EQ(result["status"], "");  // the run's end empties the status box
    const Json fdiv = {{"kind", "message"}, {"title", "FDIV"}, {"text", "This instruction is not implemented yet."},
                       {"icon", "information"}, {"buttons", "OK"}};
    EXPECT_EQ(result["messages"], Json::array({kStartUpNotice, fdiv, kDone}));
    EXPECT_EQ(result["run"], Json({{"lines", 9}, {"ended", "done"}}));
}

TEST_F(Hc11run, TheBoardsShowWhatThePortsSent) {
    const Ran ran = run({"--pretty", fixture("boards.a11")});
    ASSERT_EQ(ran.status, 0) << ran.err;
    // With --pretty one object takes many lines, so it is read with json(); jsonLines() expects a
    // whole object on each line.
    EXPECT_NE(ran.out.find("\n  \"registers\": {\n"), std::string::npos);  // indented
    const Json result = ran.json();
    // Two of the four latches were sent a value, and the others keep -1. The "$0f" here is the 15
    // that B holds below.
    EXPECT_EQ(result["boards"], Json({{"leds", "10100101"}, {"dataout", "$0f"}, {"latched", {0x5b, 6, -1, -1}}}));
    EXPECT_EQ(result["registers"]["B"], 15);  // LDAB $1f2 reads the keypad's DataOut
}

TEST_F(Hc11run, ARunawayLoopEndsAtMaxLinesAndItsTraceWithIt) {
    const fs::path trace = scratch_ / "trace.jsonl";
    const Ran ran = run({"--init", "A=0", "--max-lines", "1000", "--trace", trace.string(), fixture("runaway.a11")});
    ASSERT_EQ(ran.status, 0) << ran.err;
    const Json result = ran.json();
    EXPECT_EQ(result["run"], Json({{"lines", 1000}, {"ended", "max-lines"}}));
    EXPECT_EQ(result["registers"]["A"], 500 % 256);
    EXPECT_EQ(result["messages"], Json::array({kStartUpNotice}));  // no "Done": the run was cut

    std::ifstream in(trace);
    std::vector<Json> steps;
    for (std::string line; std::getline(in, line);) steps.push_back(Json::parse(line));
    // One trace line for each line run, so the trace stops at the limit as well.
    ASSERT_EQ(steps.size(), 1000U);
    EXPECT_EQ(keys(steps[0]), (std::vector<std::string>{"index", "text", "registers", "flags"}));
    EXPECT_EQ(steps[0]["index"], 0);
    EXPECT_EQ(steps[0]["text"], "       INCA                  23   0    0   -1 ");
    // A step holds the registers as they are after its line: the first INCA has already made A 1
    // and moved PC to 1.
    EXPECT_EQ(steps[0]["registers"]["A"], 1);
    EXPECT_EQ(steps[0]["registers"]["PC"], 1);
    EXPECT_EQ(steps[1]["index"], 1);
    EXPECT_EQ(steps[1]["registers"]["PC"], 0);  // BRA went back
    // The even steps are INCA and the odd ones BRA. Steps 0, 2 and so on to 254 are 128 INCAs, so
    // A is 128 at step 254, and the BRA at step 255 leaves it so.
    EXPECT_EQ(steps[255]["registers"]["A"], 128);
    EXPECT_EQ(steps[254]["flags"], "sxhiNzVc");  // INCA from $7f to $80 overflows
    // The last step and the final result must agree, so nothing changes the registers after the
    // cut.
    EXPECT_EQ(steps[999]["registers"], result["registers"]);
}

// The program runs 9 lines. A limit of exactly 9 still counts as its own end, 8 cuts it, and 0
// runs nothing but still gives a result with status 0 lines counted.
TEST_F(Hc11run, MaxLinesBeyondTheRunChangesNothing) {
    const Ran ran = run({"--max-lines", "9", fixture("hello.a11")});
    ASSERT_EQ(ran.status, 0) << ran.err;
    EXPECT_EQ(ran.json()["run"], Json({{"lines", 9}, {"ended", "done"}}));
    const Ran cut = run({"--max-lines", "8", fixture("hello.a11")});
    EXPECT_EQ(cut.json()["run"], Json({{"lines", 8}, {"ended", "max-lines"}}));
    const Ran none = run({"--max-lines", "0", fixture("hello.a11")});
    EXPECT_EQ(none.json()["run"], Json({{"lines", 0}, {"ended", "max-lines"}}));
    EXPECT_EQ(none.json()["output"], "");
}

TEST_F(Hc11run, CpuFlagsChooseTheRulesAndARealRunSaysSo) {
    // NEGA and LDX #$8000 set N and C on the CPU and leave them under the taught rules.
    const struct {
        // The empty entry is the default and must give the same as "taught". The flags text has a
        // capital for a set flag and a small letter for a clear one. On the CPU, LDX leaves C
        // alone, so the C that NEGA set is still there at the end.
        std::vector<std::string> args;
        const char* flags;
        bool saysReal;
    } cases[] = {
        {{}, "sxhinzvc", false},
        {{"--cpu-flags", "taught"}, "sxhinzvc", false},
        {{"--cpu-flags", "real"}, "sxhiNzvC", true},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        args.push_back(fixture("flag_rules.asm"));
        const Ran ran = run(args);
        ASSERT_EQ(ran.status, 0) << ran.err;
        const Json result = ran.json();
        SCOPED_TRACE(c.flags);
        EXPECT_EQ(result["registers"]["A"], 0xFF);
        EXPECT_EQ(result["registers"]["X"], 0x8000);
        EXPECT_EQ(result["flags"], c.flags);
        // The member is there only for the real rules, so output under the taught rules keeps its
        // usual members.
        EXPECT_EQ(result.contains("cpu_flags"), c.saysReal);
        if (c.saysReal) {
            EXPECT_EQ(result["cpu_flags"], "real");
            // Its place is fixed too: third, right after registers and flags.
            EXPECT_EQ(keys(result)[2], "cpu_flags");
        }
    }

    // The CPU's FDIV divides, where the taught one only says it is missing.
    const Ran real = run({"--cpu-flags", "real", fixture("hello.a11")});
    ASSERT_EQ(real.status, 0) << real.err;
    // The FDIV box is gone from between the two usual ones, while the program's output stays the
    // same.
    EXPECT_EQ(real.json()["messages"], Json::array({kStartUpNotice, kDone}));
    EXPECT_EQ(real.json()["output"], "HI!");
}

// The listing has three lines. From the first one A is set anew, so the $20 is lost and A ends at
// $11; from START two lines run and $20 becomes $21; from the current line only the last runs and
// $30 becomes $31. With --no-run A stays as --init gave it.
TEST_F(Hc11run, EntryPointsAndInit) {
    const struct {
        std::vector<std::string> args;
        int a;
        Json run;
    } cases[] = {
        {{"--init", "A=$20"}, 0x11, {{"lines", 3}, {"ended", "done"}}},
        {{"--init", "A=$20", "--from", "first"}, 0x11, {{"lines", 3}, {"ended", "done"}}},
        {{"--init", "A=$20", "--from", "start"}, 0x21, {{"lines", 2}, {"ended", "done"}}},
        {{"--init", "A=$30", "--from", "current"}, 0x31, {{"lines", 1}, {"ended", "done"}}},  // the last line read
        {{"--init", "A=$30", "--no-run"}, 0x30, {{"lines", 0}, {"ended", "not-run"}}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        args.push_back(fixture("start.a11"));
        const Ran ran = run(args);
        ASSERT_EQ(ran.status, 0) << ran.err;
        const Json result = ran.json();
        // Several entries share the same --init, so the number of arguments is printed as well to
        // tell them apart.
        EXPECT_EQ(result["registers"]["A"], c.a) << args[1] << " " << args.size();
        EXPECT_EQ(result["run"], c.run) << args[1];
    }

    // A missing START is no error of the command: the status is 0, no line runs, and the box after
    // the notice says why.
    const Ran noStart = run({"--from", "start", fixture("count_loop.a11")});
    ASSERT_EQ(noStart.status, 0) << noStart.err;
    EXPECT_EQ(noStart.json()["run"], Json({{"lines", 0}, {"ended", "not-run"}}));
    EXPECT_EQ(noStart.json()["messages"][1]["text"], "START instruction not found.");
}

// D fills A and B with its high and low bytes, $12 and $34. A CCR of $0f sets its low four bits,
// shown as the capitals NZVC. PC is 2, the last of the three lines read, which is why a run from
// "current" has one line to go.
TEST_F(Hc11run, InitSetsRegistersAsTheRegisterBoxesWould) {
    const Ran ran = run({"--no-run", "--init", "D=$1234,X=$ffff,Y=0,SP=$1ef,CCR=$0f", fixture("start.a11")});
    ASSERT_EQ(ran.status, 0) << ran.err;
    const Json result = ran.json();
    EXPECT_EQ(result["registers"], Json({{"A", 0x12}, {"B", 0x34}, {"D", 0x1234}, {"CCR", 0x0f}, {"X", 0xffff},
                                         {"Y", 0}, {"SP", 0x1ef}, {"PC", 2}}));
    EXPECT_EQ(result["flags"], "sxhiNZVC");

    // $100 is 256, one more than A can hold. The bad option stops the command before it writes a
    // result.
    const Ran bad = run({"--init", "A=$100", fixture("start.a11")});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "");
    EXPECT_NE(bad.err.find("--init: '$100' for A is not a number from 0 to 255"), std::string::npos) << bad.err;
}

TEST_F(Hc11run, ASeedGivesTheSameStartUpValues) {
    const Ran first = run({"--no-run", "--seed", "5", fixture("count_loop.a11")});
    const Ran again = run({"--no-run", "--seed", "5", fixture("count_loop.a11")});
    const Ran other = run({"--no-run", "--seed", "6", fixture("count_loop.a11")});
    ASSERT_EQ(first.status, 0) << first.err;
    // The whole text is compared for the same seed, but only the registers for a different one, as
    // that is enough to show that the seed matters.
    EXPECT_EQ(first.out, again.out);
    EXPECT_NE(first.json()["registers"], other.json()["registers"]);
}

// Seven programs, four times over, make 28 files for four jobs. Jobs may finish in any order, but
// the objects must come in the order of the arguments. The line limit is needed because
// runaway.a11 does not end by itself.
TEST_F(Hc11run, AClassRunInParallelGivesTheObjectsOfOneAtATime) {
    const std::vector<std::string> names{"count_loop.a11", "hello.a11", "runaway.a11", "boards.a11",
                                         "start.a11", "damaged.a11", "missing.a11"};
    std::vector<std::string> args{"--seed", "3", "--max-lines", "20000", "--jobs", "4"};
    std::vector<std::string> files;
    for (int copy = 0; copy < 4; ++copy) {
        for (const std::string& name : names) files.push_back(fixture(name));
    }
    args.insert(args.end(), files.begin(), files.end());
    const Ran together = run(args);
    EXPECT_EQ(together.status, 2);  // the damaged and the missing file
    const std::vector<Json> objects = together.jsonLines();
    ASSERT_EQ(objects.size(), files.size());

    for (std::size_t i = 0; i < names.size(); ++i) {
        const Ran alone = run({"--seed", "3", "--max-lines", "20000", "--jobs", "1", fixture(names[i])});
        // A run of one file has no "file" member, while a run of several puts it first. The
        // expected object is therefore built with the name first and the single run's members
        // after it, in their order.
        Json expected = Json::object();
        expected["file"] = fixture(names[i]);
        const Json members = alone.json();
        for (const auto& [name, value] : members.items()) expected[name] = value;
        for (std::size_t copy = 0; copy < 4; ++copy) {
            // File i of copy c is object c * 7 + i, so the second hello.a11 is object 8.
            EXPECT_EQ(objects[copy * names.size() + i], expected) << names[i];
        }
        EXPECT_EQ(alone.status, names[i] == "damaged.a11" || names[i] == "missing.a11" ? 2 : 0) << names[i];
    }
    // Object 6 is the missing file of the first copy.
    EXPECT_EQ(objects[6]["error"], "Could not read the file " + fixture("missing.a11") + ": the file does not exist.");
    EXPECT_EQ(objects[6]["status"], 2);
    EXPECT_NE(together.err.find("hc11run: " + fixture("missing.a11") + ": Could not read the file"), std::string::npos)
        << together.err;
    EXPECT_NE(together.err.find(fixture("damaged.a11") + ": "), std::string::npos) << together.err;
    EXPECT_NE(together.err.find("the program file is damaged: it ends inside the address label table"), std::string::npos);
}

// Three failures at different stages. A file that cannot be read still gives a JSON object with
// its error, while a command without a file gives nothing on standard output.
TEST_F(Hc11run, UnreadableFilesAndUsageErrors) {
    const Ran folder = run({scratch_.string()});
    EXPECT_EQ(folder.status, 2);
    const std::string why = "Could not read the file " + scratch_.string() + ": it is not a regular file.";
    EXPECT_EQ(folder.json(), Json({{"error", why}, {"status", 2}}));
    EXPECT_NE(folder.err.find("hc11run: " + scratch_.string() + ": " + why), std::string::npos) << folder.err;

    const Ran none = run({});
    EXPECT_EQ(none.status, 2);
    EXPECT_EQ(none.out, "");
    EXPECT_NE(none.err.find("no FILE to run\nTry 'hc11run --help'."), std::string::npos) << none.err;

    // The folder does not exist, so the trace file cannot even be opened.
    const Ran trace = run({"--trace", (scratch_ / "no-folder" / "t.jsonl").string(), fixture("hello.a11")});
    EXPECT_EQ(trace.status, 2);
    EXPECT_NE(trace.err.find("cannot write the trace file"), std::string::npos) << trace.err;
}

TEST_F(Hc11run, HelpAndVersion) {
    const Ran help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: hc11run [OPTION]... FILE...\n")) << help.out;
    const Ran version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    // Only the start of the text is checked, so a new version number does not break the test.
    EXPECT_TRUE(version.out.starts_with("hc11run ")) << version.out;
}

TEST_F(Hc11run, AssemblySourceIsReplayedAndRunLikeItsProgramFile) {
    const Ran source = run({"--seed", "1", fixture("count_loop.asm")});
    ASSERT_EQ(source.status, 0) << source.err;
    const Json result = source.json();
    EXPECT_EQ(result["registers"]["A"], 5);
    EXPECT_EQ(result["registers"]["B"], 0);
    EXPECT_EQ(std::string(result["ram"]).substr(2 * 0x40, 2), "05");
    EXPECT_EQ(result["lines"].size(), 10U);
    EXPECT_EQ(result["lines"][0], "* count to five");
    EXPECT_EQ(result["lines"][4], "LOOP                         33  -1   -1    0 ");
    EXPECT_EQ(result["labels"], Json::array({"LOOP"}));
    EXPECT_EQ(result["equates"], Json::array({"COUNT   05"}));
    EXPECT_EQ(result["run"], Json({{"lines", 26}, {"ended", "stop"}}));
}

// No one is there to answer a dialog, so the file ends with status 3, and the error quotes the
// dialog's text and gives the source line that raised it.
TEST_F(Hc11run, AQuestionOnlyAPersonCanAnswerEndsTheFileAtItsSourceLine) {
    const struct {
        const char* file;
        int line;
        const char* says;
    } cases[] = {
        {"pick_target.asm", 3, "\"Select line from instructions\""},  // BRA to a number: pick the line
        {"unnamed_equ.asm", 2, "\"Enter Label Name\""},             // EQU without a name: asked again
    };
    for (const auto& c : cases) {
        const Ran ran = run({fixture(c.file)});
        EXPECT_EQ(ran.status, 3) << c.file;
        const Json failure = ran.json();
        EXPECT_EQ(failure["status"], 3);
        EXPECT_EQ(failure["line"], c.line) << c.file;
        EXPECT_NE(std::string(failure["error"]).find(c.says), std::string::npos) << failure["error"];
        // Standard error names the file and the line in front of the message, so it can be found
        // without reading the JSON.
        EXPECT_NE(ran.err.find(fixture(c.file) + ": line " + std::to_string(c.line) + ": "), std::string::npos) << ran.err;
    }
    // Among good files the highest status wins, and the good files are still reported.
    const Ran class_ = run({fixture("count_loop.asm"), fixture("pick_target.asm"), fixture("missing.a11")});
    // The three files alone would give 0, 3 and 2; the command returns the highest.
    EXPECT_EQ(class_.status, 3);
    const std::vector<Json> objects = class_.jsonLines();
    ASSERT_EQ(objects.size(), 3U);
    EXPECT_EQ(objects[0]["run"]["ended"], "stop");
    EXPECT_EQ(objects[1]["status"], 3);
    EXPECT_EQ(objects[2]["status"], 2);
}

// ---------------------------------------------------------------------------
// The import and the load report.

std::string reportFixture(const std::string& name) {
    // These sources are in data/report, which the rig's fixture() does not reach.
    return (hc11::test::TestsDir() / "data" / "report" / name).string();
}

// Builds one entry of the load report with its members in the order hc11run writes them, which the
// comparison needs. The line is that of the source, and instructionLine is -1 where the source
// line left nothing in the listing.
Json finding(int line, const std::string& text, const std::string& what, int instructionLine) {
    return {{"line", line}, {"text", text}, {"what", what}, {"instruction_line", instructionLine}};
}

// Address and count are in bytes and are doubled for the two hex digits of each: address 2 and one
// byte give characters 4 and 5.
std::string ramAt(const Json& result, int address, int bytes) {
    return std::string(result["ram"]).substr(static_cast<std::size_t>(2 * address), static_cast<std::size_t>(2 * bytes));
}

// An import adds two things to the result: a box with the counts, between the notice and the final
// box, and the load_report member at the end.
TEST_F(Hc11run, ImportRunsAnOrdinarySourceAsItsAuthorMeant) {
    const Ran ran = run({"--seed", "1", "--import", reportFixture("words.asm")});
    ASSERT_EQ(ran.status, 0) << ran.err;
    const Json result = ran.json();
    EXPECT_EQ(keys(result), (std::vector<std::string>{"registers", "flags", "ram", "lines", "labels", "equates", "output",
                                                      "status", "messages", "run", "boards", "load_report"}));
    // TOTAL at $00, ECOUNT at $02: the lengths 5 + 5 + 6 and seven letters E, on the LEDs.
    EXPECT_EQ(ramAt(result, 0x00, 3), "001007");
    // The LEDs show the count of 7 in binary, the same value as the last byte above.
    EXPECT_EQ(result["boards"]["leds"], "00000111");
    EXPECT_EQ(result["run"]["ended"], "stop");
    const Json imported = {{"kind", "message"},
                           {"title", "Import"},
                           {"text", "43 lines translated, 0 could not be translated.\nThe load report shows every change, "
                                    "line by line."},
                           {"icon", "information"},
                           {"buttons", "OK"}};
    EXPECT_EQ(result["messages"], Json::array({kStartUpNotice, imported, kDone}));
    const std::string addd = "ADDD became ADDB then ADCA: Z then tells only whether the high byte is 0";
    EXPECT_EQ(result["load_report"],
              Json::array({finding(9, "        ORG   $C000",
                                   "ORG $C000 of program lines left out: lines have no address", -1),
                           finding(20, "        STAA  LEDS",
                                   "\"LEDS\" is $01f3, above $ff: written as the number, which reads as extended", 44),
                           finding(21, "        BRA   *", "BRA * became STOP", 45),
                           finding(36, "        ADDD  TOTAL", "\"TOTAL+1\" became the equate TOTAP1 = $01", 63),
                           finding(36, "        ADDD  TOTAL", addd, 63)}));
}

TEST_F(Hc11run, AnAssemblySourceHasALoadReportAndAProgramFileNone) {
    const Ran source = run({"--no-run", reportFixture("skipped.asm")});
    ASSERT_EQ(source.status, 0) << source.err;
    const Json report = source.json()["load_report"];
    ASSERT_EQ(report.size(), 5U);
    // The directive is skipped but its name is kept as a label, so this finding has a line of the
    // listing to point to. END below has no name and leaves nothing, hence -1.
    EXPECT_EQ(report[1], finding(2, "COUNT   RMB   1",
                                 "RMB is a directive the reader does not know: the line is skipped, and COUNT becomes "
                                 "an address label",
                                 1));
    EXPECT_EQ(report[4], finding(7, "        END", "END is a directive the reader does not know: the line is skipped", -1));

    const Ran clean = run({"--no-run", fixture("count_loop.asm")});
    ASSERT_EQ(clean.status, 0) << clean.err;
    // A source without findings has an empty report, and a program file has no such member at all,
    // so a script can tell the two apart.
    EXPECT_EQ(clean.json()["load_report"], Json::array());

    const Ran program = run({"--no-run", fixture("count_loop.a11")});
    EXPECT_FALSE(program.json().contains("load_report"));
}

TEST_F(Hc11run, AnImportThatCannotReadItsFileSaysWhy) {
    const Ran missing = run({"--import", (scratch_ / "missing.asm").string()});
    EXPECT_EQ(missing.status, 2);
    const std::string why = missing.json()["error"];
    // Only the beginning is compared, so the reason that follows the path may be worded freely.
    EXPECT_TRUE(why.starts_with("Could not read the file " + (scratch_ / "missing.asm").string())) << why;
}

}  // namespace
