// SPDX-License-Identifier: GPL-3.0-or-later
// hc11run --expect as a teacher and a CI job run it: the example assignment, expectations
// that cannot be used, submissions that cannot be read, and outputs that cannot be written.

#include "Hc11runRig.h"

namespace {

using namespace hc11run_rig;

// Runs the built hc11run with --expect, as a separate process, and judges it by its exit status,
// the JSON objects on standard output and the text on standard error. The tests take the example
// assignment or write small expectation files into the scratch folder, then read the objects back
// in the order the submissions were given. Status 0 stands for a class that passed, 1 for a failed
// check, 2 for input or output that could not be used, and 3 for a question only a person can
// answer. The argument helper puts the submissions last, and one test counts on that to insert a
// file before the final one.
std::vector<std::string> exampleArgs(std::vector<std::string> extra, const std::vector<std::string>& submissions) {
    std::vector<std::string> args{"--seed", "1", "--expect", example("add-two-bytes/expect.json")};
    args.insert(args.end(), extra.begin(), extra.end());
    for (const std::string& s : submissions) args.push_back(example("add-two-bytes/submissions/" + s));
    return args;
}

// Walks the checks in order and returns a copy of the first that matches both the case and the
// name. When none matches it gives a null value, so comparing it or one of its members with the
// expected value fails the test. The object must already hold expect.checks, because a const Json
// may not be indexed by a key it lacks.
Json checkNamed(const Json& object, const std::string& caseName, const std::string& name) {
    for (const Json& check : object["expect"]["checks"]) {
        if (check["case"] == caseName && check["name"] == name) return check;
    }
    return nullptr;
}

// Adds to the rig a way to make input files; they live in the scratch folder, which TearDown
// removes after each test.
class Grading : public Hc11run {
protected:
    // Binary mode keeps the bytes as given, such as the "\r\n" line ends of a generated source.
    // The unnamed stream is closed at the end of its statement, so the file is complete before a
    // command can read it. A second write to the same name replaces the first.
    fs::path write(const std::string& name, const std::string& text) const {
        const fs::path path = scratch_ / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
};

// One submission adds its two bytes and the other stores a fixed answer, so the second passes the
// small case and fails the carry case. The same result is then looked for in the JSON, the HTML
// page and the JUnit file.
TEST_F(Grading, TheExampleAssignmentGradesItsClass) {
    const fs::path html = scratch_ / "grades.html", xml = scratch_ / "grades.xml";
    const Ran ran = run(exampleArgs({"--report", html.string(), "--junit", xml.string()}, {"adds.asm", "hard_coded.asm"}));
    EXPECT_EQ(ran.status, 1) << ran.err;  // a check failed
    EXPECT_EQ(ran.err, "");
    const std::vector<Json> objects = ran.jsonLines();
    ASSERT_EQ(objects.size(), 2U);

    const Json& adds = objects[0];
    EXPECT_EQ(adds["expect"]["passed"], true);
    EXPECT_EQ(adds["expect"]["points"], 15);
    EXPECT_EQ(adds["expect"]["max_points"], 15);
    ASSERT_EQ(adds["cases"].size(), 2U);
    EXPECT_EQ(adds["cases"][1]["case"], "carry");
    // Each case on a fresh machine with its own RAM: 200 + 100 at $40, $41, the sum at $42.
    EXPECT_EQ(std::string(adds["cases"][1]["ram"]).substr(2 * 0x40, 6), "c8642c");
    // The ram member is text with two hex digits for a byte, so address $40 begins at character
    // 128. Here 5 + 7 = 12 gives the bytes 05 07 0c.
    EXPECT_EQ(std::string(adds["cases"][0]["ram"]).substr(2 * 0x40, 6), "05070c");

    const Json& hardCoded = objects[1];
    EXPECT_EQ(hardCoded["expect"]["passed"], false);
    EXPECT_EQ(hardCoded["expect"]["points"], 11);  // A in the carry case is worth two
    EXPECT_EQ(checkNamed(hardCoded, "small", "registers.A")["passed"], true);
    // The expected 44 is 200 + 100 = 300 less 256, what fits in a byte, and the actual 12 is the
    // small case's sum. The whole object is compared, and an ordered_json compares its members in
    // order, so the order of the names counts too.
    EXPECT_EQ(checkNamed(hardCoded, "carry", "registers.A"),
              Json({{"case", "carry"}, {"name", "registers.A"}, {"passed", false}, {"expected", 44}, {"actual", 12},
                    {"points", 0}, {"max_points", 2}}));
    EXPECT_EQ(checkNamed(hardCoded, "carry", "ram.SUM")["actual"], 12);

    const std::string page = slurp(html);
    EXPECT_NE(page.find("<table id=\"grades\">"), std::string::npos);
    EXPECT_NE(page.find("carry: registers.A: expected $2c, actual $0c"), std::string::npos);
    EXPECT_EQ(page.find("src="), std::string::npos);  // nothing fetched
    EXPECT_EQ(page.find("http"), std::string::npos);
    const std::string junit = slurp(xml);
    // The count covers both submissions. The three failures are the hard-coded one's and cost 15 -
    // 11 = 4 points: two for A in the carry case, and two for the other two checks together.
    EXPECT_NE(junit.find("tests=\"28\" failures=\"3\" errors=\"0\""), std::string::npos) << junit;
    EXPECT_NE(junit.find("name=\"carry: registers.A\">\n      <failure message=\"expected $2c, actual $0c\""),
              std::string::npos);

    // Without the failing submission the same expectations give status 0, so the 1 above came from
    // the failed checks.
    const Ran good = run(exampleArgs({}, {"adds.asm"}));
    EXPECT_EQ(good.status, 0) << good.err;
}

TEST_F(Grading, ExpectationsThatCannotBeUsedStopBeforeAnySubmissionRuns) {
    // Each text breaks in a different way, and says is how the message must go on after the file's
    // name. The first text is 28 characters long and lacks its last brace, so the parser stops at
    // column 29. In the last, $200 is 512, the first address past a RAM of 512 bytes.
    const struct {
        const char* text;
        const char* says;
    } cases[] = {
        {"{\"expect\": {\"ended\": \"stop\"}", "not JSON: parse error at line 1, column 29"},
        {R"({"expect": {"ended": "stop", "outptu": "x"}})", "expect.outptu: not a member this place knows"},
        {R"({"expect": {"registers": {"Q": 1}}})", "expect.registers.Q: 'Q' is not a register"},
        {R"({"cases": [{"ram": {"$200": 1}, "expect": {"ended": "stop"}}]})", "cases[0].ram.$200: $200 is not all inside the RAM"},
    };
    const fs::path html = scratch_ / "grades.html";
    for (const auto& c : cases) {
        const fs::path expect = write("expect.json", c.text);
        const Ran ran = run({"--expect", expect.string(), "--report", html.string(), example("add-two-bytes/submissions/adds.asm")});
        EXPECT_EQ(ran.status, 2) << c.text;
        EXPECT_EQ(ran.out, "") << c.text;
        EXPECT_TRUE(ran.err.starts_with("hc11run: " + expect.string() + ": " + c.says)) << ran.err;
        // The first newline is also the last character, so exactly one line was written. Empty
        // text would pass this too, but the check before it rules that out.
        EXPECT_EQ(ran.err.find('\n'), ran.err.size() - 1) << ran.err;  // one line
        // A report was asked for, yet the bad expectations must stop the command before it creates
        // the file.
        EXPECT_FALSE(fs::exists(html));
    }
    // A report that would write over a file the command reads is refused, and the file stays.
    const fs::path expect = write("expect.json", R"({"expect": {"ended": "stop"}})");
    const fs::path submission = write("adds.asm", slurp(example("add-two-bytes/submissions/adds.asm")));
    // The "." in the middle spells the same file another way, so comparing the paths as text would
    // not find the clash. Only the first entry names std::pair: the element type is deduced from
    // it, and the other braces convert to it.
    for (const auto& [option, over] : {std::pair{"--report", expect}, {"--junit", submission}, {"--trace", submission}}) {
        const Ran ran = run({"--expect", expect.string(), option, (scratch_ / "." / over.filename()).string(), submission.string()});
        EXPECT_EQ(ran.status, 2) << option;
        EXPECT_NE(ran.err.find(std::string(option) + " " + (scratch_ / "." / over.filename()).string() + " would write over " +
                               over.string() + ", which this command reads"),
                  std::string::npos)
            << ran.err;
        EXPECT_EQ(ran.out, "");
    }
    // Compares the contents, since a file opened for writing and then refused would still exist,
    // but empty.
    EXPECT_EQ(slurp(expect), R"({"expect": {"ended": "stop"}})");
    EXPECT_EQ(slurp(submission), slurp(example("add-two-bytes/submissions/adds.asm")));

    const Ran missing = run({"--expect", (scratch_ / "none.json").string(), example("add-two-bytes/submissions/adds.asm")});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "hc11run: " + (scratch_ / "none.json").string() + ": the file does not exist\n");
}

TEST_F(Grading, ASubmissionThatCannotBeRunFailsItsChecksAndTheOthersRun) {
    const std::string gone = (scratch_ / "gone.asm").string();
    // The submission passes by itself with two jobs, so what goes wrong in the mixed run comes
    // from its neighbours.
    const Ran ran = run(exampleArgs({"--jobs", "2"}, {"adds.asm"}));
    ASSERT_EQ(ran.status, 0);
    std::vector<std::string> args = exampleArgs({}, {"adds.asm"});
    // Inserting before the last argument gives the order gone, adds, pick_target, which is the
    // order of the objects below.
    args.insert(args.end() - 1, gone);
    args.push_back(fixture("pick_target.asm"));
    const Ran mixed = run(args);
    EXPECT_EQ(mixed.status, 3);  // a question only a person can answer, the highest
    const std::vector<Json> objects = mixed.jsonLines();
    ASSERT_EQ(objects.size(), 3U);
    const std::string why = "Could not read the file " + gone + ": the file does not exist.";
    EXPECT_EQ(objects[0]["expect"]["points"], 0);
    // A submission that never ran still has its checks, each without points, and the reason stands
    // where the actual value would.
    EXPECT_EQ(checkNamed(objects[0], "small", "ended")["actual"], why);
    EXPECT_EQ(objects[0]["cases"][0]["status"], 2);
    EXPECT_EQ(objects[1]["expect"]["passed"], true);
    EXPECT_EQ(objects[2]["expect"]["passed"], false);
    EXPECT_NE(std::string(checkNamed(objects[2], "carry", "ended")["actual"]).find("line 3: "), std::string::npos);
    // The reason once per file, however many cases it failed.
    const std::string line = "hc11run: " + gone + ": " + why + "\n";
    EXPECT_NE(mixed.err.find(line), std::string::npos) << mixed.err;
    // The first and the last place found are the same, so the line occurs once although both cases
    // failed for that reason.
    EXPECT_EQ(mixed.err.find(line), mixed.err.rfind(line)) << mixed.err;
}

TEST_F(Grading, ANameTheSubmissionDoesNotGiveFailsItsCheckAndIsSaid) {
    const fs::path expect = write("expect.json", R"({"expect": {"ended": "stop", "ram": {"TOTAL": 12, "SUM+1": 0}}})");
    const std::string adds = example("add-two-bytes/submissions/adds.asm");
    const Ran ran = run({"--expect", expect.string(), adds});
    EXPECT_EQ(ran.status, 1);
    const Json object = ran.json();
    // The checks follow the order of the expectations: 0 is ended, 1 is TOTAL and 2 is SUM+1. An
    // unknown name fails its own check only, and the others are still judged.
    EXPECT_EQ(object["expect"]["checks"][1]["actual"], "no table of the submission gives the name TOTAL");
    EXPECT_EQ(object["expect"]["checks"][2]["passed"], true);  // SUM is $42: $43 holds 0
    EXPECT_EQ(ran.err, "hc11run: " + adds + ": " + expect.string() +
                           ": expect.ram.TOTAL: no table of the submission gives the name TOTAL\n");

    // A case whose RAM names it cannot be set up: each of its checks fails with the reason.
    const fs::path preset = write("preset.json", R"({"cases": [{"ram": {"TOTAL": 1}, "expect": {"ended": "stop"}}]})");
    const Ran unset = run({"--expect", preset.string(), adds});
    EXPECT_EQ(unset.status, 1);
    const std::string why = preset.string() + ": cases[0].ram.TOTAL: no table of the submission gives the name TOTAL";
    // The failing check is ended, which the submission would otherwise meet: a case that was not
    // set up must not be judged by a run.
    EXPECT_EQ(unset.json()["expect"]["checks"][0]["actual"], why);
    EXPECT_EQ(unset.err, "hc11run: " + adds + ": " + why + "\n");
}

TEST_F(Grading, OutputThatCannotBeWrittenIsStatusTwo) {
    const fs::path expect = write("expect.json", R"({"expect": {"ended": "done"}})");
    const std::string hello = fixture("hello.a11");
    // /dev/full opens like a file and refuses what is written to it, so those failures show only
    // when the data is written out. The last entry fails earlier, as its folder does not exist. An
    // empty out means the rig's own file, which run reads back.
    const struct {
        std::vector<std::string> args;
        std::string out;
        std::string says;
    } cases[] = {
        {{hello}, "/dev/full", "the results could not be written to standard output"},
        {{"--version"}, "/dev/full", "the text could not be written to standard output"},
        {{"--help"}, "/dev/full", "the text could not be written to standard output"},
        {{"--trace", "/dev/full", hello}, "", "the trace file /dev/full could not be written to its end"},
        {{"--expect", expect.string(), "--report", "/dev/full", hello}, "", "the report /dev/full could not be written"},
        {{"--expect", expect.string(), "--junit", "/dev/full", hello}, "", "the JUnit file /dev/full could not be written"},
        {{"--expect", expect.string(), "--junit", (scratch_ / "no" / "j.xml").string(), hello}, "",
         "the JUnit file " + (scratch_ / "no" / "j.xml").string() + " could not be written"},
    };
    for (const auto& c : cases) {
        const Ran ran = c.out.empty() ? run(c.args) : runTo(c.args, c.out);
        EXPECT_EQ(ran.status, 2) << c.says;
        EXPECT_NE(ran.err.find("hc11run: " + c.says), std::string::npos) << ran.err;
    }
    // The same runs with somewhere to write succeed.
    EXPECT_EQ(run({hello}).status, 0);
    // The expectation is ended "done", which is how this program ends, so a status other than 0
    // could only come from the output.
    EXPECT_EQ(run({"--expect", expect.string(), "--junit", (scratch_ / "j.xml").string(), hello}).status, 0);
}

// A full table stops the reading at its line, as in the window; the run goes on with what was read.
TEST_F(Grading, AFullTableStopsTheReadingAndTheRunGoesOn) {
    const struct {
        const char* line;  // '#' numbers the name
        int lines;         // instruction lines the 101 that were read give
        const char* says;
    } cases[] = {
        {"L#     LDAA  #1", 202, "the address label table is full (101 entries)"},
        {"E#     EQU   $10", 101, "the equates table is full (101 entries)"},
    };
    for (const auto& c : cases) {
        std::string source;
        for (int i = 0; i < 102; ++i) {
            std::string line = c.line;
            source += line.replace(line.find('#'), 1, std::to_string(i)) + "\r\n";
        }
        source += "        STOP\r\n";
        const Ran ran = run({write("full.asm", source).string()});
        EXPECT_EQ(ran.status, 0) << ran.err;
        const Json result = ran.json();
        // A label takes a line of its own besides its instruction, so 101 source lines give 202;
        // an EQU gives one line, so 101.
        EXPECT_EQ(result["lines"].size(), static_cast<std::size_t>(c.lines)) << c.line;
        const Json& last = result["load_report"].back();
        EXPECT_EQ(last["line"], 102);
        EXPECT_EQ(last["text"], std::string(c.line).replace(1, 1, "101"));
        EXPECT_TRUE(std::string(last["what"]).starts_with(c.says)) << last;
        EXPECT_EQ(result["run"], Json({{"lines", c.lines}, {"ended", "done"}}));  // STOP was not read
    }
}

}  // namespace
