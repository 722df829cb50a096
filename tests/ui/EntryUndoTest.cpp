// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and Redo of palette entries: each entry undone puts the machine, the program, both
// symbol tables, the selection and the modified flag back as they were before it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "machine/InstructionSet.h"
#include "tests/rig/WindowRig.h"
#include "tests/rig/WindowSide.h"

namespace hc11::test {
namespace {

struct Window {
    MachineState machine;
    std::vector<std::string> lines, labels, equates;
    int selected;
    bool modified;
    friend bool operator==(const Window&, const Window&) = default;
};

Window windowOf(frmCPU_68HC11& form) {
    MainWindowParts& parts = test::WindowSide::of(form);
    return Window{parts.machine.state(),        parts.InstructionList.items(), parts.Labels[0].items(),
                  parts.Labels[1].items(),      parts.InstructionList.listIndex(), parts.lines.modified()};
}

class EntryUndoTest : public ::testing::Test {
public:
    WindowRig rig;
    frmCPU_68HC11& form = rig.form;
    MainWindowParts& parts = rig.parts;

    void click(MnemonicCode code, Register reg, AddressingMode mode, std::initializer_list<std::string> answers = {}) {
        rig.clickPalette(code, reg, mode, answers);
    }
    void undo() { parts.menu("mnuInstrnUndo").click(); }
    void redo() { parts.menu("mnuInstrnRedo").click(); }
};

TEST_F(EntryUndoTest, EveryEntryUndoesToTheWindowBeforeItAndRedoesToTheOneAfter) {
    const std::vector<std::function<void(EntryUndoTest&)>> entries = {
        [](EntryUndoTest& t) { t.click(code::LDA, kRegA, kModeImmediate, {"$41"}); },
        [](EntryUndoTest& t) { t.click(code::INC, kRegA, kModeImmediate); },
        [](EntryUndoTest& t) { t.click(code::LABEL, kRegA, kModeNone, {"LOOP"}); },
        [](EntryUndoTest& t) { t.click(code::STA, kRegA, kModeExtended, {"$01ff"}); },  // the last byte
        [](EntryUndoTest& t) { t.click(code::PSHA, kRegA, kModeNone); },
        [](EntryUndoTest& t) { t.click(code::COMMENT, kRegA, kModeNone, {"a note"}); },
        [](EntryUndoTest& t) { t.click(code::LD, kRegX, kModeImmediate, {"$ffff"}); },
    };
    rig.setReg(kRegSP, 0x01f0);
    std::vector<Window> before;
    for (const auto& entry : entries) {
        before.push_back(windowOf(form));
        entry(*this);
        ASSERT_NE(windowOf(form), before.back()) << "entry " << before.size() << " changed nothing";
    }
    const Window end = windowOf(form);
    ASSERT_EQ(parts.InstructionList.listCount(), 7);
    EXPECT_EQ(parts.Labels[0].listCount(), 1);

    for (std::size_t k = entries.size(); k-- > 0;) {
        undo();
        EXPECT_EQ(windowOf(form), before[k]) << "undoing entry " << k;
    }
    undo();
    EXPECT_EQ(parts.Text5.text(), "No entry to undo.");
    EXPECT_EQ(windowOf(form), before[0]);

    for (std::size_t k = 1; k < entries.size(); ++k) {
        redo();
        EXPECT_EQ(windowOf(form), before[k]) << "redoing entry " << k - 1;
    }
    redo();
    EXPECT_EQ(windowOf(form), end);
    redo();
    EXPECT_EQ(parts.Text5.text(), "No entry to redo.");

    // A new entry after an undo leaves nothing to redo.
    undo();
    click(code::INC, kRegB, kModeImmediate);
    EXPECT_EQ(parts.entryUndo.redoLevels(), 0u);
}

TEST_F(EntryUndoTest, UndoShowsTheRegistersAsTheyWereAgain) {
    click(code::LDA, kRegA, kModeImmediate, {"$10"});
    click(code::LDA, kRegA, kModeImmediate, {"$ff"});
    EXPECT_EQ(parts.Text2[IndexOf(kRegA)].text(), "ff");
    undo();
    EXPECT_EQ(parts.Text2[IndexOf(kRegA)].text(), "10");
    EXPECT_EQ(parts.Text2[IndexOf(kRegD)].text().substr(0, 2), "10");
}

TEST_F(EntryUndoTest, UndoLevelsAreBoundedAndReadingsAreNotKept) {
    for (std::size_t i = 0; i < kUndoLevels + 5; ++i) click(code::INC, kRegA, kModeImmediate);
    EXPECT_EQ(parts.entryUndo.undoLevels(), kUndoLevels);

    WindowRig other;
    other.parts.presets.loading = true;  // a file's reading clicks the palette
    other.parts.palette.Command2[static_cast<std::size_t>(code::INC)].click();
    other.parts.presets.loading = false;
    EXPECT_EQ(other.parts.InstructionList.listCount(), 1);
    EXPECT_EQ(other.parts.entryUndo.undoLevels(), 0u);
}

}  // namespace
}  // namespace hc11::test
