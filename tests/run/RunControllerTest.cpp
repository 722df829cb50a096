// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "machine/InstructionSet.h"
#include "program/InstructionLine.h"
#include "tests/rig/WindowRig.h"

namespace hc11::test {
namespace {

// Runs short programs through the run menu's click handlers and checks what a user would notice:
// boxes shown, selected line, registers, status text and elapsed time. A test writes its lines
// into the rig's list, queues answers or schedules an action at a numbered yield, then clicks a
// run command. The click returns only when the run has ended, so an action meant for the middle of
// a run has to be scheduled beforehand. Yields are the clock here: ten pass in the pause at the
// start, then one for a step, plus those of an animation delay.
class RunTest : public ::testing::Test {
protected:
    // Must stay the first member: the references below bind to its parts, and members are
    // initialized in the order they are declared.
    WindowRig rig;
    frmCPU_68HC11& form = rig.form;
    MainWindowParts& parts = rig.parts;
    ListBox& list = rig.parts.InstructionList;

    // Appends one line to the program. The defaults suit lines without operands, and a symbol of
    // -1 means the operand refers to no symbol row.
    void line(MnemonicCode code, Register reg = kRegNone, AddressingMode mode = kModeNone, const char* operand = "",
              int symbol = -1) {
        rig.addLine(code, reg, mode, operand, symbol);
    }
    void countdownLoop() { rig.addCountdownLoop(); }
    // Titles of the boxes in the order they appeared. Input boxes are among them, so a test that
    // asks for a step size finds that box's title first.
    std::vector<std::string> titles() const {
        std::vector<std::string> out;
        for (const ShownBox& box : rig.platform.shown()) out.push_back(box.title);
        return out;
    }
    // The step dialog quotes just the first 23 characters of a line, so expected texts are cut the
    // same way; a shorter line comes back whole.
    std::string first23(int index) const { return list.list(index).substr(0, 23); }
};

// The list index and PC agree at the end: both are 4, because the untaken branch was the last line
// and there is no line after it to select.
TEST_F(RunTest, FreeRunExecutesTheLoopAndEndsWithDone) {
    countdownLoop();
    parts.runMenu.mnuRunFrmStrt_Click();
    EXPECT_EQ(rig.machine().reg(kRegA), 0);
    EXPECT_EQ(rig.machine().ram(0x10), 3);
    EXPECT_EQ(list.listIndex(), 4) << "the last line, where the untaken branch left the run";
    ASSERT_EQ(rig.platform.shown().size(), 1u);
    const ShownBox& done = rig.platform.shown()[0];
    EXPECT_EQ(done.text, "Done");
    EXPECT_EQ(done.title, "Simulation");
    EXPECT_EQ(done.icon, MsgIcon::Exclamation);
    EXPECT_EQ(done.buttons, MsgButtons::OKCancel);
    EXPECT_EQ(parts.Text5.text(), "");
    EXPECT_EQ(rig.machine().reg(kRegPC), 4);
}

// Two lines give two step dialogs and then Done, three boxes in all. The comment line counts as a
// line and gets its own dialog, although it changes no register.
TEST_F(RunTest, StepSizeOneShowsADialogBeforeEveryLine) {
    line(code::COMMENT);
    parts.InstructionList.setList(0, "*start here");
    line(code::LDA, kRegA, kModeImmediate, "$41");
    rig.setReg(kRegB, 0x07);
    rig.setReg(kRegX, 0x1234);
    rig.setReg(kRegY, 0xabcd);
    rig.setFlags("nzvc");
    parts.runMenu.mnuRunSingleStep_Click();
    // The test never sets A before the run, so its expected text is read from the box now. After
    // the run it would be 41, from the LDA.
    const std::string hexA = parts.Text2[IndexOf(kRegA)].text();
    parts.runMenu.mnuRunFrmStrt_Click();

    const auto& shown = rig.platform.shown();
    ASSERT_EQ(shown.size(), 3u);
    // With nothing announced earlier, the first dialog has no "Just done" part and opens with a
    // line break. It shows the registers before any line has run.
    const std::string first = "\n\rNext:\n\r *start here\n\r\n\rsxhinzvc\n\r RegA= $" + hexA +
                              "          RegB= $07\n\r RegX= $1234      RegY= $abcd\n\r\n\r Press OK to continue\n\r"
                              "Cancel to stop.";
    EXPECT_EQ(shown[0].text, first);
    EXPECT_EQ(shown[0].title, "PC0 ");
    EXPECT_EQ(shown[0].icon, MsgIcon::Information);
    EXPECT_EQ(shown[0].buttons, MsgButtons::OKCancel);
    const std::string second = "Just done:\n\r *start here\n\rNext:\n\r " + first23(1) + "\n\r\n\r";
    EXPECT_EQ(shown[1].text.substr(0, second.size()), second);
    EXPECT_EQ(shown[1].title, "PC1 ");
    EXPECT_EQ(shown[2].text, "Done");
    EXPECT_EQ(rig.machine().reg(kRegA), 0x41);
}

// Lines are counted from 1 but PC titles from 0, so the third, sixth and ninth lines appear as
// PC2, PC5 and PC8.
TEST_F(RunTest, StepSizeThreeShowsADialogBeforeEveryThirdLine) {
    for (int i = 0; i < 9; ++i) line(code::NOP);
    rig.platform.answerInputs({"3"});
    parts.runMenu.mnuRunStepSize_Click();
    EXPECT_EQ(parts.runner.settings.stepSize, 3);
    parts.runMenu.mnuRunFrmStrt_Click();
    EXPECT_EQ(titles(), (std::vector<std::string>{"StepSize", "PC2 ", "PC5 ", "PC8 ", "Simulation"}));
    const auto& shown = rig.platform.shown();
    // Index 0 holds the input box that asked for the step size, so the first step dialog is at
    // index 1.
    EXPECT_EQ(shown[1].text.substr(0, 16), "Just done:\n\r \n\rN") << "nothing was announced before the first";
    // "Just done" repeats the line named by the previous dialog, not the line executed last: the
    // dialog before line index 5 quotes index 2, although index 4 ran just before it.
    const std::string sixth = "Just done:\n\r " + first23(2) + "\n\rN";
    EXPECT_EQ(shown[2].text.substr(0, sixth.size()), sixth);
}

TEST_F(RunTest, AStepSizeChangedDuringARunCountsTheLinesFromItsStart) {
    // A dialog comes before every line whose number the step size divides, for the size
    // that line finds: 3 for the first three lines, then 4.
    for (int i = 0; i < 14; ++i) line(code::NOP);
    parts.runner.settings.stepSize = 3;
    rig.platform.atYield(14, [&] { parts.runner.settings.stepSize = 4; });  // before the fourth line
    parts.runMenu.mnuRunFrmStrt_Click();
    EXPECT_EQ(titles(), (std::vector<std::string>{"PC2 ", "PC3 ", "PC7 ", "PC11 ", "Simulation"}));
}

// The dialog comes before its line is executed, so OK then Cancel runs the first LDA and leaves
// the second undone: A stays 1.
TEST_F(RunTest, CancelInTheStepDialogEndsWithoutExecutingThatLine) {
    line(code::LDA, kRegA, kModeImmediate, "$01");
    line(code::LDA, kRegA, kModeImmediate, "$02");
    parts.runMenu.mnuRunSingleStep_Click();
    rig.platform.answerMessages({MsgAnswer::OK, MsgAnswer::Cancel});
    parts.runMenu.mnuRunFrmStrt_Click();
    EXPECT_EQ(rig.machine().reg(kRegA), 1);
    EXPECT_EQ(rig.platform.shown().size(), 2u) << "no Done after Cancel";
    EXPECT_EQ(parts.Text5.text(), "");
}

// Branch offsets count list lines from the line after the branch: 1 + 1 - 1 = 1. Such a branch
// would spin for ever, so the run treats it as an end and shows Done.
TEST_F(RunTest, BranchToItsOwnLineEndsTheRunAfterOneStep) {
    line(code::NOP);
    line(code::BRA, kRegNone, kModeTarget, "$ff");  // offset -1: its own line
    line(code::NOP);
    list.setListIndex(1);
    parts.runMenu.mnuRunFrmCrnt_Click();
    EXPECT_EQ(list.listIndex(), 1);
    EXPECT_EQ(rig.platform.shownTexts(), std::vector<std::string>{"Done"});
}

// STOP at index 1 leaves the selection on index 2, the line after it. That is what lets a run from
// the current line carry on without meeting the same STOP again.
TEST_F(RunTest, StopEndsTheRunAndFromCurrentGoesOnAfterIt) {
    line(code::LDA, kRegA, kModeImmediate, "$01");
    parts.lines.WriteInstructionLine(code::STOP, kRegNone, kModeNone, std::string(kStopLine), "", -1);
    line(code::LDA, kRegA, kModeImmediate, "$02");
    parts.runMenu.mnuRunFrmStrt_Click();
    EXPECT_EQ(rig.machine().reg(kRegA), 1);
    EXPECT_EQ(list.listIndex(), 2);
    parts.runMenu.mnuRunFrmCrnt_Click();
    EXPECT_EQ(rig.machine().reg(kRegA), 2);
    EXPECT_EQ(rig.platform.shownTexts(), (std::vector<std::string>{"Done", "Done"}));
}

// The yield of a step comes before its line is executed. An abort at yield 13, the third step,
// therefore leaves A at 2 when answered OK. After Cancel the interrupted line still runs and all
// five increments count.
TEST_F(RunTest, AbortWithOkEndsAtOnceAndCancelGoesOn) {
    for (int i = 0; i < 5; ++i) line(code::INC, kRegA, kModeImmediate);
    rig.setReg(kRegA, 0);
    // The start of a run waits a second (ten ticks, one yield each); then one yield a step.
    rig.platform.atYield(13, [&] { parts.runMenu.mnuRunAbort_Click(); });  // during the third step
    parts.runMenu.mnuRunFrmStrt_Click();
    EXPECT_EQ(rig.machine().reg(kRegA), 2);
    EXPECT_EQ(rig.platform.shownTexts(), std::vector<std::string>{"Aborting Run"});
    const ShownBox& box = rig.platform.shown()[0];
    EXPECT_EQ(box.title, "Abort");
    EXPECT_EQ(box.icon, MsgIcon::Stop);
    EXPECT_EQ(box.buttons, MsgButtons::OKCancel);

    rig.platform.clearShown();
    rig.setReg(kRegA, 0);
    // Yields are counted from this call, not from the start of the test, so 12 is the second step
    // of the new run.
    rig.platform.atYield(12, [&] { parts.runMenu.mnuRunAbort_Click(); });
    rig.platform.answerMessages({MsgAnswer::Cancel});
    parts.runMenu.mnuRunFrmStrt_Click();
    EXPECT_EQ(rig.machine().reg(kRegA), 5);
    EXPECT_EQ(rig.platform.shownTexts(), (std::vector<std::string>{"Aborting Run", "Done"}));
    // Cancel has to take the request back, or it would still be pending for a later step.
    EXPECT_FALSE(parts.runner.settings.abortRequested);
}

// Abort pressed during a five-second animation delay is answered at once, not when the
// delay has run out; Cancel goes on with the next lines' whole delays.
TEST_F(RunTest, AbortDuringAnAnimationDelayIsAnsweredAtOnce) {
    for (int i = 0; i < 3; ++i) line(code::INC, kRegA, kModeImmediate);
    parts.runner.settings.animationDelay = 50;
    struct Case {
        MsgAnswer answer;
        std::int32_t regA;
        std::vector<std::string> boxes;
        long long elapsedMs;  // the run's pauses at start and end, and the delays it waited
    };
    // OK ends the run after one line: 1000 + 300 + 1000 = 2300 ms. Cancel drops the rest of the
    // first line's delay, then waits 5000 ms after each of the other two lines, 12300 ms in all.
    const Case cases[] = {
        {MsgAnswer::OK, 1, {"Aborting Run"}, 1000 + 300 + 1000},
        {MsgAnswer::Cancel, 3, {"Aborting Run", "Done"}, 1000 + 300 + 2 * 5000 + 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer == MsgAnswer::OK ? "OK" : "Cancel");
        rig.setReg(kRegA, 0);
        rig.platform.clearShown();
        rig.platform.answerMessages({c.answer});
        // Ten steps of the start's pause, the first line's step, then three of its delay.
        rig.platform.atYield(14, [&] { parts.runMenu.mnuRunAbort_Click(); });
        const long long before = rig.platform.elapsedMs();
        parts.runMenu.mnuRunFrmStrt_Click();
        EXPECT_EQ(rig.machine().reg(kRegA), c.regA);
        EXPECT_EQ(rig.platform.shownTexts(), c.boxes);
        EXPECT_EQ(rig.platform.elapsedMs() - before, c.elapsedMs);
    }
}

TEST_F(RunTest, AnimationDelayWaitsBetweenStepsWithoutRealTime) {
    line(code::NOP);
    line(code::NOP);
    // The answer is in tenths of a second, so 5 makes a delay of 500 ms. The last line is followed
    // by its delay too, hence two delays for two lines.
    rig.platform.answerInputs({"5"});
    parts.runMenu.mnuRunAnimation_Click();
    EXPECT_EQ(parts.runner.settings.animationDelay, 5);
    const long long before = rig.platform.elapsedMs();
    parts.runMenu.mnuRunFrmStrt_Click();
    // Two half-second delays, and the one-second pause at the start and at the end.
    EXPECT_EQ(rig.platform.elapsedMs() - before, 2 * 500 + 2 * 1000);
    EXPECT_FALSE(parts.Timer1.ticking()) << "the timer stops when no wait is running";
}

// The LDA stands before START and must be skipped. A would be 7 if the run had begun at the top of
// the list.
TEST_F(RunTest, FromStartFindsTheStartLine) {
    line(code::LDA, kRegA, kModeImmediate, "$07");
    parts.lines.WriteInstructionLine(code::START, kRegNone, kModeNone, std::string(kStartLine), "", -1);
    rig.setReg(kRegA, 0);
    parts.runMenu.mnuRunFrmStart_Click();
    EXPECT_EQ(rig.machine().reg(kRegA), 0) << "the START line was last: nothing ran";
    EXPECT_EQ(list.listIndex(), 1);
    EXPECT_EQ(rig.platform.shownTexts(), std::vector<std::string>{"Done"});
}

// A missing START is reported before any run begins: there is no Done, and the selection stays at
// -1.
TEST_F(RunTest, FromStartWithoutAStartLineSaysSo) {
    line(code::NOP);
    parts.runMenu.mnuRunFrmStart_Click();
    EXPECT_EQ(rig.platform.shownTexts(), std::vector<std::string>{"START instruction not found."});
    EXPECT_EQ(rig.platform.shown()[0].title, "");
    EXPECT_EQ(list.listIndex(), -1);
}

// While the palette is hidden the list moves up to top 0. Every ending must bring back both the
// buttons and the list's position, but not a button that was invisible beforehand.
TEST_F(RunTest, HiddenButtonsComeBackOnEveryEnding) {
    parts.palette.Command2[28].setVisible(false);  // a button the palette never shows
    parts.runMenu.mnuRunHideButt_Click();
    EXPECT_FALSE(parts.menu("mnuRunHideButt").visible());
    EXPECT_TRUE(parts.menu("mnuRunShowButt").visible());
    line(code::NOP);
    line(code::NOP);
    const int startTop = list.top();

    struct Ending {
        const char* what;
        std::function<void()> script;
    };
    const Ending endings[] = {
        {"Done", [] {}},
        {"Cancel in the step dialog",
         [&] {
             parts.runMenu.mnuRunSingleStep_Click();
             rig.platform.answerMessages({MsgAnswer::Cancel});
         }},
        {"abort", [&] { rig.platform.atYield(2, [&] { parts.runMenu.mnuRunAbort_Click(); }); }},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.what);
        // Comes before the script, because the Cancel case switches to single steps and needs that
        // to be the later choice.
        parts.runMenu.mnuRunFreeRun_Click();
        ending.script();
        bool hiddenDuringRun = false;
        int topDuringRun = -1;
        // The first yield lies in the pause at the start, so the buttons must be hidden before
        // that pause. The abort case acts at the second yield, before any line has run.
        rig.platform.atYield(1, [&] {
            hiddenDuringRun = !parts.palette.Command2[0].visible();
            topDuringRun = list.top();
        });
        parts.runMenu.mnuRunFrmStrt_Click();
        EXPECT_TRUE(hiddenDuringRun);
        EXPECT_EQ(topDuringRun, 0);
        EXPECT_TRUE(parts.palette.Command2[0].visible());
        EXPECT_FALSE(parts.palette.Command2[28].visible());
        EXPECT_EQ(list.top(), startTop);
        // Checks the height as well as the top: the list's lower edge must again end just above
        // the status box.
        EXPECT_EQ(list.top() + list.height(), parts.Text5.top() - 1);
    }
}

// The pause texts appear at both ends of the run, and each pair is followed by an empty text. The
// H between them is OUTA writing $48, so program output starts in a cleared box and is cleared at
// the end.
TEST_F(RunTest, StatusBoxIsClearedWhenARunStartsAndEnds) {
    line(code::LDA, kRegA, kModeImmediate, "$48");
    line(code::OUTA, kRegA, kModeNone);
    std::vector<std::string> statusDuringRun;
    parts.Text5.textChanged.connect([&] { statusDuringRun.push_back(parts.Text5.text()); });
    parts.runMenu.mnuRunFrmStrt_Click();
    EXPECT_EQ(statusDuringRun,
              (std::vector<std::string>{"Wait a moment.", "Finished.", "", "H", "Wait a moment.", "Finished.", ""}));
}

TEST_F(RunTest, RKeyRunsFromTheStartAndASecondRunIsRefused) {
    line(code::INC, kRegA, kModeImmediate);
    line(code::INC, kRegA, kModeImmediate);
    rig.setReg(kRegA, 0);
    // Selecting the second line tells the two kinds of run apart: a run from the current line
    // would leave A at 1, not 2.
    list.setListIndex(1);
    int nestedKey = 'r';
    // Yield 3 is still in the start pause, when the run already counts as running. All three menu
    // commands and the key must be refused without a box of their own.
    rig.platform.atYield(3, [&] {
        parts.runMenu.mnuRunFrmStrt_Click();
        parts.runMenu.mnuRunFrmCrnt_Click();
        parts.runMenu.mnuRunFrmStart_Click();
        parts.listEvents.InstructionList_KeyPress(nestedKey);
    });
    list.typeKey('R');
    EXPECT_EQ(rig.machine().reg(kRegA), 2) << "both lines ran once, from the first";
    EXPECT_EQ(rig.platform.shownTexts(), (std::vector<std::string>{"Running Code From Start", "Done"}));
}

TEST_F(RunTest, ClosingDuringARunEndsItWithoutFurtherLines) {
    for (int i = 0; i < 10; ++i) line(code::INC, kRegA, kModeImmediate);
    rig.setReg(kRegA, 0);
    parts.runMenu.mnuRunAnimation_Click();
    parts.runner.settings.animationDelay = 3;
    rig.platform.clearShown();
    // Yield 11 is the first line's step, so by yield 15 the run is under way and the form closes
    // in the middle of it.
    rig.platform.atYield(15, [&] { form.Form_Unload(); });
    parts.runMenu.mnuRunFrmStrt_Click();
    EXPECT_LT(rig.machine().reg(kRegA), 10);
    EXPECT_TRUE(rig.platform.shownTexts().empty()) << "no Done while closing";
    EXPECT_FALSE(parts.runner.running());
}

TEST_F(RunTest, StepSizeAnswers) {
    struct Case {
        const char* answer;
        long long stepSize;
        bool complains;
    };
    // A negative answer loses its sign and $ marks hexadecimal. Zero, text that is no number and a
    // number too large keep the old size and complain; an empty answer keeps it silently.
    const Case cases[] = {
        {"7", 7, false},   {"-4", 4, false}, {"$10", 16, false}, {"0", 10, true},
        {"abc", 10, true}, {"", 10, false},  {"99999999999", 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Reset for each case, so that 10 afterwards proves the size was left alone, and so that
        // the box offers 10 as its default.
        parts.runner.settings.stepSize = 10;
        rig.platform.clearShown();
        rig.platform.answerInputs({c.answer});
        parts.runMenu.mnuRunStepSize_Click();
        EXPECT_EQ(parts.runner.settings.stepSize, c.stepSize);
        const auto& shown = rig.platform.shown();
        ASSERT_GE(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, "Enter Step Size");
        EXPECT_EQ(shown[0].defaultText, "10");
        ASSERT_EQ(shown.size(), c.complains ? 2u : 1u);
        if (c.complains) {
            EXPECT_EQ(shown[1].title, "StepSize");
            EXPECT_EQ(shown[1].icon, MsgIcon::Exclamation);
        }
    }
}

TEST_F(RunTest, AnimationAnswers) {
    // Unlike the step size, a useless, empty or negative answer does not keep the old value: the
    // delay goes from 9 to 0, with no complaint box after the input box.
    const std::pair<const char*, int> cases[] = {{"5", 5}, {"2.5", 2}, {"x", 0}, {"", 0}, {"-3", 0}};
    for (auto [answer, delay] : cases) {
        SCOPED_TRACE(answer);
        parts.runner.settings.animationDelay = 9;
        rig.platform.answerInputs({answer});
        parts.runMenu.mnuRunAnimation_Click();
        EXPECT_EQ(parts.runner.settings.animationDelay, delay);
        EXPECT_EQ(rig.platform.shown().back().defaultText, " 0");
        EXPECT_EQ(rig.platform.shown().back().title, "Animation in 1/10 Secs");
    }
}

// One LDX and 40000 passes of three lines make 120001, more than a 16-bit count can hold (65535).
// The branch at index 3 goes to 3 + 1 - 3 = 1, the INX.
TEST_F(RunTest, RunsPastThe16BitLineCount) {
    // LDX #$0000; INX; CPX #$9c40 (40000); BNE back to INX: 120001 lines.
    line(code::LD, kRegX, kModeImmediate, "$0000");
    line(code::IN, kRegX, kModeImmediate);
    line(code::CP, kRegX, kModeImmediate, "$9c40");
    line(code::BNE, kRegNone, kModeTarget, "$fd");
    parts.runMenu.mnuRunFrmStrt_Click();
    EXPECT_EQ(rig.machine().reg(kRegX), 40000);
    EXPECT_EQ(rig.platform.shownTexts(), std::vector<std::string>{"Done"});
}

// The status box keeps its start-up text, which shows that the run is refused before the point
// where a run would write to it.
TEST_F(RunTest, EmptyListDoesNothing) {
    parts.runMenu.mnuRunFrmStrt_Click();
    parts.runMenu.mnuRunFrmCrnt_Click();
    parts.runMenu.mnuRunFrmStart_Click();
    EXPECT_TRUE(rig.platform.shown().empty());
    EXPECT_EQ(parts.Text5.text(), "This is it");
}

}  // namespace
}  // namespace hc11::test
