// SPDX-License-Identifier: GPL-3.0-or-later
// The trace window: Run "&Trace..." opens it; while it is open a run's lines come into its
// rows, newest at the bottom; closed, the run is not followed; a row chosen selects its
// line; the number of lines kept is set in it; the export writes the rows as JSON lines.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "machine/InstructionSet.h"
#include "run/TraceJsonLine.h"
#include "tests/rig/WindowRig.h"

namespace hc11::test {
namespace {

namespace fs = std::filesystem;

// Drives the trace window through a rig whose scripted platform answers dialogs and records each
// box. Tests that need rows load the countdown loop, open the window and then run, in that order,
// because lines run while it is not open are not collected. The runner's per-line call is what the
// window hears; its ring holds the lines oldest first, and the grid shows them under one heading
// row, so row n is ring.at(n - 1). Expected rows, selections and saved text are all worked out
// from the loop's fixed order of lines.
constexpr int kLineColumn = 0, kInstructionColumn = 1, kAColumn = 2, kPCColumn = 7, kFlagsColumn = 8;

class TraceWindowTest : public ::testing::Test {
protected:
    WindowRig rig;
    MainWindowParts& parts = rig.parts;

    void countdownLoop() { rig.addCountdownLoop(); }
    static constexpr int kCountdownLines = 11;
    static constexpr int kLinesRun[kCountdownLines] = {0, 1, 2, 3, 4, 2, 3, 4, 2, 3, 4};

    // Goes through the menu item, so the first call makes the window and a later one shows the
    // same window again with its rows kept.
    frmTRACE& open() {
        parts.menu("mnuRunTrace").click();
        frmTRACE* trace = parts.traceMenu.windowIfCreated();
        EXPECT_NE(trace, nullptr);
        return *trace;
    }
    void run() { parts.runMenu.mnuRunFrmStrt_Click(); }
    // The lines the rows show, from the top.
    static std::vector<int> rowLines(const frmTRACE& trace) {
        std::vector<int> lines;
        for (int row = 1; row < trace.Grid1.rows(); ++row)
            lines.push_back(std::stoi(trace.Grid1.text(row, kLineColumn), nullptr, 16));
        return lines;
    }
    // The process id keeps test processes running side by side from sharing a file; within one
    // process the same name gives the same path.
    fs::path scratchFile(const std::string& name) const {
        return fs::temp_directory_path() / ("trace-window-" + name + "-" + std::to_string(::getpid()));
    }
};

TEST_F(TraceWindowTest, TheRunMenuOpensItWithCtrlT) {
    const MenuItem& item = parts.menu("mnuRunTrace");
    EXPECT_EQ(item.caption(), "&Trace...");
    EXPECT_EQ(item.shortcut(), "Ctrl+T");
    EXPECT_EQ(parts.traceMenu.windowIfCreated(), nullptr) << "made on first use";
    frmTRACE& trace = open();
    EXPECT_TRUE(trace.visible());
    EXPECT_EQ(trace.caption(), "Trace");
    EXPECT_EQ(trace.Text1.text(), "10000") << "lines kept by default";
    EXPECT_EQ(trace.Grid1.rows(), 1) << "the headings alone";
    EXPECT_EQ(trace.Grid1.text(0, kInstructionColumn), "Instruction");
}

TEST_F(TraceWindowTest, NeverOpenedTheRunIsNotFollowed) {
    countdownLoop();
    run();
    // An empty call tests as false, so a run without the window has no per-line listener to pay
    // for.
    EXPECT_FALSE(parts.runner.onLineProcessed) << "nothing hears the lines";
    EXPECT_EQ(parts.traceMenu.windowIfCreated(), nullptr);
    EXPECT_EQ(rig.platform.shownTexts(), std::vector<std::string>{"Done"});
}

TEST_F(TraceWindowTest, OpenItListsTheLinesRunNewestAtTheBottom) {
    countdownLoop();
    frmTRACE& trace = open();
    run();
    // Stops the test here if the count is off, since the checks below index rows by it.
    ASSERT_EQ(trace.Grid1.rows(), 1 + kCountdownLines);
    EXPECT_EQ(rowLines(trace), std::vector<int>(std::begin(kLinesRun), std::end(kLinesRun)));
    // The first row: LDAA #$03 left A at 3 and the next line selected.
    EXPECT_EQ(trace.Grid1.text(1, kInstructionColumn), "       LDAA    #$03");
    // A row shows the registers as its line left them, not as it found them: A is already 3 here.
    EXPECT_EQ(trace.Grid1.text(1, kAColumn), "03");
    EXPECT_EQ(trace.Grid1.text(1, kPCColumn), "0001");
    // The last: the branch not taken on the last line, A at 0 and Z set.
    const int last = trace.Grid1.rows() - 1;
    // Three DECA steps take A from 3 to 0, which ends the loop.
    EXPECT_EQ(trace.Grid1.text(last, kAColumn), "00");
    EXPECT_EQ(trace.Grid1.text(last, kPCColumn), "0004");
    // Nothing runs after the last row, so its flags must equal those the machine still holds.
    EXPECT_EQ(trace.Grid1.text(last, kFlagsColumn), rig.machine().FlagsString());
    ASSERT_EQ(trace.ring.size(), static_cast<std::size_t>(kCountdownLines));
    EXPECT_EQ(trace.ring.at(0).text, parts.InstructionList.list(0));

    // More rows than the grid's height shows: it scrolls to keep the newest in sight.
    for (int i = 0; i < 3; ++i) run();
    // Four runs make 44 rows. Without this check a grid too tall to scroll would pass the next one
    // without proving anything.
    ASSERT_GT(trace.Grid1.maxTopRow(), 1);
    EXPECT_EQ(trace.Grid1.topRow(), trace.Grid1.maxTopRow()) << "the newest row in sight";
}

TEST_F(TraceWindowTest, ClosedItStopsFollowingAndOpenedAgainGoesOn) {
    countdownLoop();
    frmTRACE& trace = open();
    run();
    // Closing only hides the window; the object and its rows live on, which the reference used
    // below relies on.
    trace.Command3_Click();
    EXPECT_FALSE(trace.visible());
    // No call was set before the window opened, so closing must leave the slot empty again.
    EXPECT_FALSE(parts.runner.onLineProcessed) << "the per-line call is gone with the window";
    run();
    EXPECT_EQ(trace.Grid1.rows(), 1 + kCountdownLines) << "a run while closed adds nothing";
    open();
    EXPECT_EQ(trace.Grid1.rows(), 1 + kCountdownLines) << "what it held is still there";
    run();
    // The second followed run is added below the first: 1 heading row + 2 * 11 lines.
    EXPECT_EQ(trace.Grid1.rows(), 1 + 2 * kCountdownLines);
}

TEST_F(TraceWindowTest, ACallHeardBeforeItIsStillHeardAndComesBackWhenItCloses) {
    countdownLoop();
    int heard = 0;
    // Set before open(), so the window finds a call already in place and has to pass lines on to
    // it while it listens too.
    parts.runner.onLineProcessed = [&heard](int) { ++heard; };
    frmTRACE& trace = open();
    run();
    EXPECT_EQ(heard, kCountdownLines);
    EXPECT_EQ(trace.ring.size(), static_cast<std::size_t>(kCountdownLines));
    // Hidden directly instead of by the close button: following ends with visibility, whichever
    // way the window goes.
    trace.setVisible(false);
    run();
    // The earlier call has heard both runs, 22 lines, while the ring stays at the 11 of the first.
    EXPECT_EQ(heard, 2 * kCountdownLines);
    EXPECT_EQ(trace.ring.size(), static_cast<std::size_t>(kCountdownLines));
}

TEST_F(TraceWindowTest, ADoubleClickOrEnterSelectsTheRowsLine) {
    countdownLoop();
    frmTRACE& trace = open();
    run();
    ASSERT_FALSE(parts.InstructionList.visible()) << "hidden, as after start-up";
    trace.Grid1.userDoubleClicked(2);  // STAA, line 1
    EXPECT_EQ(parts.InstructionList.listIndex(), 1);
    EXPECT_TRUE(parts.InstructionList.visible()) << "shown to show the line";
    trace.Grid1.userDoubleClicked(6);  // the second DECA, line 2
    EXPECT_EQ(parts.InstructionList.listIndex(), 2);

    // The headings and a row past the lines choose nothing.
    for (const int row : {0, trace.Grid1.rows(), -1}) {
        trace.Grid1.userDoubleClicked(row);
        EXPECT_EQ(parts.InstructionList.listIndex(), 2) << "row " << row;
    }

    // The current cell is put in a register column to show that only its row matters to Enter.
    trace.Grid1.setCurrentCell(1, kAColumn);
    trace.Grid1.typeKey(13);
    EXPECT_EQ(parts.InstructionList.listIndex(), 0) << "Enter chooses the current row";
}

// A row's line is followed through the program's changes since it ran, as a breakpoint is.
TEST_F(TraceWindowTest, ARowChoosesItsLineWhereverEditsMovedIt) {
    countdownLoop();
    frmTRACE& trace = open();
    run();
    parts.InstructionList.addItem("* a comment put before them all", 0);
    trace.Grid1.userDoubleClicked(2);  // STAA, which ran as line 1
    EXPECT_EQ(parts.InstructionList.listIndex(), 2);
    EXPECT_EQ(trace.Grid1.text(2, kLineColumn), "0001") << "the row still says where it ran";

    // Moves the selection away first, so that a choice that wrongly selects something would be
    // seen.
    parts.InstructionList.setListIndex(0);
    parts.InstructionList.removeItem(2);
    trace.Grid1.userDoubleClicked(2);  // its line is gone
    EXPECT_EQ(parts.InstructionList.listIndex(), 0);
    trace.Grid1.userDoubleClicked(3);  // DECA, now line 2
    EXPECT_EQ(parts.InstructionList.listIndex(), 2);

    parts.InstructionList.clear();
    parts.InstructionList.addItem("* a new program");
    trace.Grid1.userDoubleClicked(1);  // a new program: no row is its
    EXPECT_EQ(parts.InstructionList.listIndex(), -1);
}

TEST_F(TraceWindowTest, TheLinesKeptAreSetInTheWindow) {
    struct Case {
        const char* typed;
        std::size_t kept;  // 0: refused, the number before stays
    };
    // Spaces around a number are accepted, but signs, exponents, inner spaces and a $ prefix are
    // not. The last entry is too long for a 64-bit integer and must be refused like any other
    // number out of range.
    const Case cases[] = {
        {"1", 1},         {"100000", 100000}, {" 250 ", 250},  {"10000", 10000}, {"0", 0},
        {"100001", 0},    {"", 0},            {"abc", 0},      {"-5", 0},        {"+5", 0},
        {"1e3", 0},       {"12 34", 0},       {"$10", 0},      {"99999999999999999999999", 0},
    };
    // One window serves all the cases, so each starts from the number the case before it left; the
    // refused ones after "10000" must all leave 10000.
    frmTRACE& trace = open();
    for (const Case& c : cases) {
        const std::size_t before = trace.ring.capacity();
        // Emptied for each case, so a box found below can only come from this one.
        rig.platform.clearShown();
        trace.Text1.setText(c.typed);
        trace.Text1.typeKey(13);
        const std::size_t want = c.kept ? c.kept : before;
        EXPECT_EQ(trace.ring.capacity(), want) << '"' << c.typed << '"';
        EXPECT_EQ(trace.Text1.text(), std::to_string(want)) << "the box shows the number kept";
        if (c.kept) {
            EXPECT_TRUE(rig.platform.shown().empty()) << '"' << c.typed << '"';
            continue;
        }
        ASSERT_EQ(rig.platform.shown().size(), 1u) << '"' << c.typed << '"';
        const ShownBox& box = rig.platform.shown()[0];
        // The box quotes the text exactly as typed, although the field itself has gone back to the
        // number in force.
        EXPECT_EQ(box.text, std::string("The trace keeps from 1 to 100000 lines: \"") + c.typed +
                                "\" is not a whole number in that range.");
        EXPECT_EQ(box.title, "Trace");
        EXPECT_EQ(box.icon, MsgIcon::Exclamation);
    }
}

TEST_F(TraceWindowTest, TheKeepButtonTakesTheBoxAndFewerLinesKeepTheNewest) {
    countdownLoop();
    frmTRACE& trace = open();
    run();
    trace.Text1.setText("3");
    trace.Command1_Click();
    // Lowering the limit trims the rows already held at once: of 11 lines the last three remain,
    // 2, 3 and 4.
    EXPECT_EQ(rowLines(trace), (std::vector<int>{2, 3, 4}));
    trace.Text1.setText("1");
    trace.Command1_Click();
    run();
    EXPECT_EQ(rowLines(trace), std::vector<int>{4}) << "one line kept: the last one run";
}

TEST_F(TraceWindowTest, SaveAsJsonLinesWritesEveryRowAsHc11runWould) {
    countdownLoop();
    frmTRACE& trace = open();
    run();
    const fs::path path = scratchFile("save.jsonl");
    // The answer has to be in place before the click, because the dialog asks for it during the
    // click.
    rig.platform.answerSave(path.string());
    rig.platform.clearShown();
    trace.Command2_Click();
    // The platform records the save dialog itself as a shown box, so a save without trouble leaves
    // exactly one entry.
    EXPECT_TRUE(rig.platform.shown().size() == 1 && rig.platform.shown()[0].kind == ShownBox::Kind::Save)
        << "the save dialog, and no box after it";
    // Binary mode keeps line endings as written, so the comparison is byte for byte.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream saved;
    saved << in.rdbuf();
    std::string want;
    // The expected text comes from the same formatter, so this checks which rows are written and
    // their order, not the format of a line.
    for (std::size_t i = 0; i < trace.ring.size(); ++i) AppendTraceJsonLine(want, trace.ring.at(i));
    EXPECT_EQ(saved.str(), want);
    EXPECT_EQ(std::count(want.begin(), want.end(), '\n'), kCountdownLines);
    fs::remove(path);
}

TEST_F(TraceWindowTest, ACancelledSaveWritesNothingAndAFailedOneSaysWhy) {
    countdownLoop();
    frmTRACE& trace = open();
    run();
    // No path stands for a cancelled dialog.
    rig.platform.answerSave(std::nullopt);
    rig.platform.clearShown();
    trace.Command2_Click();
    EXPECT_EQ(rig.platform.shown().size(), 1u) << "the dialog alone";

    // The parent folder does not exist, so the file cannot be created there.
    const fs::path missing = scratchFile("no-such-folder") / "trace.jsonl";
    rig.platform.answerSave(missing.string());
    rig.platform.clearShown();
    trace.Command2_Click();
    // The dialog comes first and the error box second, which is why the box is read at index 1.
    ASSERT_EQ(rig.platform.shown().size(), 2u);
    EXPECT_EQ(rig.platform.shown()[1].title, "Error");
    EXPECT_NE(rig.platform.shown()[1].text.find(missing.string()), std::string::npos);
    EXPECT_FALSE(fs::exists(missing));
}

}  // namespace
}  // namespace hc11::test
