// SPDX-License-Identifier: GPL-3.0-or-later
// The session face other front ends drive: a program loaded, set up and run through it,
// and what it reads back and tells, without reaching the window's controls.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "boards/EIGHTLED/frmEIGHT_LEDS.h"
#include "boards/KPAD7SEG/frmKPAD_7SEGS.h"
#include "controls/MenuItem.h"
#include "machine/Codes.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/support/TestsDir.h"
#include "ui/CPU_6811/Session.h"
#include "ui/CPU_6811/frmCPU_68HC11.h"
#include "ui/LOADREPORT/frmLOAD_REPORT.h"
#include "ui/TRACE/frmTRACE.h"

namespace hc11::test {
namespace {

// A front end holding the window model reaches no control and no room of it, and cannot make
// the key that opens them; what binding a view needs stays in reach.
template <typename Window>
concept ReachesParts = requires(Window& w) { w.Text5; } || requires(Window& w) { w.InstructionList; } ||
                       requires(Window& w) { w.runner; } || requires(Window& w) { w.fileMenu; } ||
                       requires(Window& w) { w.menus; };
template <typename Window>
concept BindsAsAView = requires(Window& w) { w.controls(); w.menuBar(); w.startUp(); };
static_assert(!ReachesParts<frmCPU_68HC11> && !ReachesParts<const frmCPU_68HC11>);
static_assert(ReachesParts<MainWindowParts>, "the check names members the parts have");
static_assert(BindsAsAView<frmCPU_68HC11>);
static_assert(!std::is_default_constructible_v<WindowSideKey> && !std::is_copy_constructible_v<WindowSideKey>);

std::string batchData(const std::string& name) { return (TestsDir() / "data" / "batch" / name).string(); }

class SessionFace : public ::testing::Test {
protected:
    SessionFace() : session(OpenWindowSession(platform)) {
        session->output().printed.connect([this](char c) { printed.push_back(c); });
        session->output().cleared.connect([this] { printed.push_back('|'); });
        session->reading().lineRead.connect([this](int line) { read.push_back(line); });
        session->startUp();
        platform.clearShown();
    }
    ScriptedPlatform platform;
    std::unique_ptr<Session> session;
    std::string printed;
    std::vector<int> read;
};

TEST_F(SessionFace, RunsAProgramFileAndTellsItsOutput) {
    ASSERT_TRUE(session->openAsNew(batchData("hello.a11")));
    EXPECT_TRUE(read.empty()) << "a program file is no source reading";
    std::vector<int> processed;
    session->onLineProcessed([&processed](int line) { processed.push_back(line); });
    // The status box as each change left it, and whether a run was going then.
    std::vector<std::string> statusWhileRunning;
    const auto statusConnection = session->statusChanged().connect([&] {
        if (session->running()) statusWhileRunning.push_back(session->statusText());
    });
    EXPECT_FALSE(session->running());
    session->run(RunEntry::FirstLine);
    session->statusChanged().disconnect(statusConnection);
    EXPECT_FALSE(session->running());
    EXPECT_EQ(printed, "HI|!");
    // The start's wait, the program's output from an empty box, and the end's wait.
    EXPECT_EQ(statusWhileRunning, (std::vector<std::string>{"Wait a moment.", "Finished.", "", "H", "HI", "", "!",
                                                            "Wait a moment.", "Finished.", ""}));
    EXPECT_EQ(session->lastRunEnd(), RunEnd::Done);
    EXPECT_EQ(session->linesProcessed(), static_cast<long long>(processed.size()));
    EXPECT_EQ(processed.front(), 0);
    EXPECT_EQ(session->machine().reg(kRegA), 0x21);
    EXPECT_EQ(session->programLine(1), session->programLines()[1]);
    EXPECT_EQ(session->programLine(static_cast<int>(session->programLines().size())), "");
    EXPECT_EQ(session->programLine(-1), "");
}

TEST_F(SessionFace, ASourceReadingCountsItsLinesAndReportsThem) {
    ASSERT_TRUE(session->openAsNew(batchData("count_loop.asm")));
    EXPECT_EQ(read, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(session->equates(), (std::vector<std::string>{"COUNT   05"}));
    EXPECT_EQ(session->addressLabels(), (std::vector<std::string>{"LOOP"}));
    EXPECT_EQ(session->symbols().rows(kEquates), 1);
    session->run(RunEntry::FirstLine);
    EXPECT_EQ(session->machine().ram(0x40), 5) << "the loop counts A to five and stores it at $40";
}

// Registers set as their boxes would set them, to the last value that fits; RAM bytes at
// both ends of the RAM; a run from START and from the current line.
TEST_F(SessionFace, SetsRegistersAndRamAndRunsFromEitherEntry) {
    session->commitRegisterHex(kRegA, "ff");
    session->commitRegisterHex(kRegX, "ffff");
    session->writeRamByte(0x000, 0x01);
    session->writeRamByte(kLastAddress, 0xFF);
    EXPECT_EQ(session->machine().reg(kRegA), 0xFF);
    EXPECT_EQ(session->machine().reg(kRegD) >> 8, 0xFF);
    EXPECT_EQ(session->machine().reg(kRegX), 0xFFFF);
    EXPECT_EQ(session->machine().ram(0x000), 0x01);
    EXPECT_EQ(session->machine().ram(kLastAddress), 0xFF);

    ASSERT_TRUE(session->openAsNew(batchData("start.a11")));
    session->run(RunEntry::StartLine);
    EXPECT_EQ(session->machine().reg(kRegA), 0x00) << "$FF + 1 from START: LDAA #$10 is not run";
    session->run(RunEntry::FirstLine);
    EXPECT_EQ(session->machine().reg(kRegA), 0x11);
}

// An import's translated lines lead back to their source lines, and its report is kept.
TEST_F(SessionFace, AnImportKnowsTheSourceLineOfEachTranslatedLine) {
    ASSERT_TRUE(session->importSource((TestsDir() / "data" / "report" / "words.asm").string()));
    EXPECT_FALSE(session->loadReport().empty());
    EXPECT_EQ(session->importedSourceLine(1), 1);
    EXPECT_EQ(session->importedSourceLine(6), 3);
    EXPECT_EQ(session->importedSourceLine(0), 0);
    EXPECT_EQ(session->importedSourceLine(1000), 0);
}

// A front end that shows the windows binds the main window and its menus and hears of
// each other window as it is made; only its session gives the load report a window.
TEST(ShownSession, TellsOfEachWindowAsItIsMade) {
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "shown" : "headless");
        ScriptedPlatform platform;
        const std::unique_ptr<Session> session = shown ? OpenShownWindowSession(platform) : OpenWindowSession(platform);
        int keypads = 0, leds = 0, reports = 0, traces = 0;
        session->traceWindowCreated().connect([&traces](frmTRACE&) { ++traces; });
        session->keypadCreated().connect([&keypads](frmKPAD_7SEGS&) { ++keypads; });
        session->ledsCreated().connect([&leds](frmEIGHT_LEDS&) { ++leds; });
        session->reportWindowCreated().connect([&reports](frmLOAD_REPORT&) { ++reports; });
        session->startUp();
        EXPECT_FALSE(session->window().controls().empty());
        ASSERT_FALSE(session->menuBar().empty());
        EXPECT_EQ(session->menuBar().front()->name(), "mnuFile");
        EXPECT_FALSE(session->programModified());

        ASSERT_TRUE(session->openAsNew(batchData("boards.a11")));
        session->run(RunEntry::FirstLine);
        EXPECT_EQ(keypads, 1) << "the program reads the keypad's row port";
        EXPECT_EQ(leds, 1);
        ASSERT_TRUE(session->importSource((TestsDir() / "data" / "report" / "words.asm").string()));
        EXPECT_EQ(reports, shown ? 1 : 0);

        // Run "&Trace..." is there only for a front end that can show its window.
        MenuItem* trace = nullptr;
        std::vector<MenuItem*> items(session->menuBar().begin(), session->menuBar().end());
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i]->name() == "mnuRunTrace") trace = items[i];
            for (MenuItem* child : items[i]->children()) items.push_back(child);
        }
        ASSERT_NE(trace, nullptr);
        EXPECT_EQ(trace->visible(), shown);
        if (shown) {
            trace->click();
            trace->click();
            EXPECT_EQ(traces, 1) << "made on first use";
        }
    }
}

TEST_F(SessionFace, AFileThatCannotBeReadIsRefusedWithABox) {
    EXPECT_FALSE(session->openAsNew(batchData("no such file.a11")));
    EXPECT_FALSE(platform.shown().empty());
    EXPECT_TRUE(session->programLines().empty());
}

}  // namespace
}  // namespace hc11::test
