// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and Redo of palette entries: each entry undone puts the machine, the program, both
// symbol tables, the selection and the modified flag back as they were before it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "machine/InstructionSet.h"
#include "tests/rig/ShownBoards.h"
#include "tests/rig/WindowRig.h"
#include "tests/rig/WindowSide.h"

namespace hc11::test {
namespace {

// Saves a copy of the window before a palette entry, clicks Undo and Redo through the menu, and
// compares fresh copies with the saved one. Window and Boards are those copies; their defaulted
// equality compares each field, so one check covers the machine, the listing and the tables, or
// the boards and their menu items. The fixture tests work on the rig built for that test, while
// the board test builds a new rig for each row of its table. A copy has to be taken before the
// entry it belongs to, because the undo is judged against it.
struct Window {
    MachineState machine;
    std::vector<std::string> lines, labels, equates;
    int selected;
    bool modified;
    friend bool operator==(const Window&, const Window&) = default;
};

// Fills the aggregate by position, so the order here must follow the order of the fields. Lines,
// labels and equates share one type, and a swap of Labels[0] and Labels[1] would still compile.
Window windowOf(frmCPU_68HC11& form) {
    MainWindowParts& parts = test::WindowSide::of(form);
    return Window{parts.machine.state(),        parts.InstructionList.items(), parts.Labels[0].items(),
                  parts.Labels[1].items(),      parts.InstructionList.listIndex(), parts.lines.modified()};
}

class EntryUndoTest : public ::testing::Test {
public:
    // Must stay above form and parts: members are initialised in the order of declaration, and
    // both references bind to members of the rig.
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
    // Each entry has to change something that Window holds, or the ASSERT_NE below stops the test.
    // The comment entry, for example, counts through the line it adds to the list.
    const std::vector<std::function<void(EntryUndoTest&)>> entries = {
        [](EntryUndoTest& t) { t.click(code::LDA, kRegA, kModeImmediate, {"$41"}); },
        [](EntryUndoTest& t) { t.click(code::INC, kRegA, kModeImmediate); },
        [](EntryUndoTest& t) { t.click(code::LABEL, kRegA, kModeNone, {"LOOP"}); },
        [](EntryUndoTest& t) { t.click(code::STA, kRegA, kModeExtended, {"$01ff"}); },  // the last byte
        [](EntryUndoTest& t) { t.click(code::PSHA, kRegA, kModeNone); },
        [](EntryUndoTest& t) { t.click(code::COMMENT, kRegA, kModeNone, {"a note"}); },
        [](EntryUndoTest& t) { t.click(code::LD, kRegX, kModeImmediate, {"$ffff"}); },
    };
    // Puts the stack inside the RAM, whose last address is $1ff, so that PSHA has a byte there to
    // write. It is done before the first copy, so it is part of what the last undo must return to.
    rig.setReg(kRegSP, 0x01f0);
    std::vector<Window> before;
    for (const auto& entry : entries) {
        // before[k] is the window ahead of entry k and so also the window after entry k - 1; the
        // undo loop uses it in the first sense, the redo loop in the second.
        before.push_back(windowOf(form));
        entry(*this);
        ASSERT_NE(windowOf(form), before.back()) << "entry " << before.size() << " changed nothing";
    }
    const Window end = windowOf(form);
    ASSERT_EQ(parts.InstructionList.listCount(), 7);
    EXPECT_EQ(parts.Labels[0].listCount(), 1);

    // The index is tested and then lowered, so the body sees 6 down to 0 and the unsigned value is
    // not used after it wraps. The first undo takes back entry 6 and must give before[6].
    for (std::size_t k = entries.size(); k-- > 0;) {
        undo();
        EXPECT_EQ(windowOf(form), before[k]) << "undoing entry " << k;
    }
    // An eighth undo after seven entries finds nothing to take back. The message goes to Text5,
    // which Window leaves out, so the comparison with before[0] still holds.
    undo();
    EXPECT_EQ(parts.Text5.text(), "No entry to undo.");
    EXPECT_EQ(windowOf(form), before[0]);

    // Six redos, for k from 1 to 6. The seventh entry has no later copy in the list, so its redo
    // is compared with end below.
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
    // Only the upper two digits of D come from A; the lower two belong to B, which this test does
    // not set.
    EXPECT_EQ(parts.Text2[IndexOf(kRegD)].text().substr(0, 2), "10");
}

// The boards and the board items in the menu.
struct Boards {
    ShownBoards shown;
    std::string items;
    friend bool operator==(const Boards&, const Boards&) = default;
};

// Each menu item adds one sign, + when visible and - when not, so the string holds four signs in
// the order of the list.
Boards boardsOf(frmCPU_68HC11& form) {
    MainWindowParts& parts = test::WindowSide::of(form);
    Boards b{ShownBoardsOf(form), ""};
    for (const char* item : {"mnuKPShow", "mnuKPHide", "mnuKPLEDShow", "mnuKPLEDSHide"}) b.items += parts.menu(item).visible() ? "+" : "-";
    return b;
}

// An undo puts the bytes back without the ports reacting to them, and the boards as the
// entry found them: a board shown stays shown, one the entry showed goes again, a value
// the entry drove goes back.
TEST(EntryUndoBoards, UndoPutsTheBoardsBackAsTheEntryFoundThem) {
    using Step = std::function<void(WindowRig&)>;
    // The inner lambda copies the pointer it is given. It runs after the outer call has returned,
    // when a reference to the parameter would dangle.
    const auto menu = [](const char* item) { return [item](WindowRig& rig) { rig.parts.menu(item).click(); }; };
    const auto store = [](const char* address) {
        return [address](WindowRig& rig) { rig.clickPalette(code::STA, kRegA, kModeExtended, {address}); };
    };
    struct Case {
        const char* name;
        std::vector<Step> setUp;
        Step entry;
    };
    // The store addresses lie on both sides of the first port: $01ef is an ordinary byte and $01f0
    // is already the keypad latch.
    const Case cases[] = {
        {"keypad shown, an entry elsewhere", {menu("mnuKPShow")},
         [](WindowRig& rig) { rig.clickPalette(code::INC, kRegA, kModeImmediate); }},
        {"both boards shown, a store below the ports", {menu("mnuKPShow"), menu("mnuKPLEDShow")}, store("$01ef")},
        {"the LEDs shown by the entry", {}, store("$01f4")},
        {"the LEDs driven by the entry", {menu("mnuKPLEDShow")}, store("$01f3")},
        {"the keypad hidden by the entry", {menu("mnuKPShow")}, store("$01f7")},
        {"the keypad latch, the first port", {menu("mnuKPShow")}, store("$01f0")},
    };
    for (const Case& c : cases) {
        WindowRig rig;
        rig.setReg(kRegA, 0x41);
        for (const Step& step : c.setUp) step(rig);
        // Taken after the set-up steps, so the boards they showed belong to the state that a
        // single undo must restore.
        const Boards before = boardsOf(rig.form);
        const Window window = windowOf(rig.form);
        c.entry(rig);
        const Boards after = boardsOf(rig.form);
        rig.parts.menu("mnuInstrnUndo").click();
        EXPECT_EQ(windowOf(rig.form), window) << c.name;
        EXPECT_TRUE(boardsOf(rig.form) == before) << c.name;
        rig.parts.menu("mnuInstrnRedo").click();
        EXPECT_TRUE(boardsOf(rig.form) == after) << c.name << ", redone";
    }
}

// The grid shows the bytes an undo put back: a cell never written keeps "$00", and the grid
// stays where it was unless a byte changed.
TEST_F(EntryUndoTest, UndoRefreshesOnlyTheBytesItPutBack) {
    rig.setReg(kRegA, 0x41);
    click(code::STA, kRegA, kModeExtended, {"$0020"});
    click(code::INC, kRegA, kModeImmediate);
    // The store has already moved the grid. The first undo takes back only INC, which touched no
    // byte, so the top row must still be this one.
    const int top = parts.Grid1.topRow();
    undo();
    EXPECT_EQ(parts.Grid1.text(0x030 + 1, 1), "$00") << "a byte no entry wrote";
    EXPECT_EQ(parts.Grid1.text(0x1ff + 1, 1), "$00") << "the last byte";
    EXPECT_EQ(parts.Grid1.topRow(), top) << "no byte changed, nothing scrolled";
    undo();
    EXPECT_EQ(parts.machine.ram(0x020), 0);
    // The missing dollar sign shows that the cell was written again: an untouched cell reads
    // "$00", a refreshed zero reads "00".
    EXPECT_EQ(parts.Grid1.text(0x020 + 1, 1), "00") << "the byte put back shows its value";
    EXPECT_EQ(parts.Grid1.topRow(), 0x020 + 1);
}

TEST_F(EntryUndoTest, UndoLevelsAreBoundedAndReadingsAreNotKept) {
    // Five entries more than the history holds; the level count must stop at the bound.
    for (std::size_t i = 0; i < kUndoLevels + 5; ++i) click(code::INC, kRegA, kModeImmediate);
    EXPECT_EQ(parts.entryUndo.undoLevels(), kUndoLevels);

    WindowRig other;
    other.parts.presets.loading = true;  // a file's reading clicks the palette
    // The click still adds its line to the program, as the list count shows, but records no undo
    // level while loading is set.
    other.parts.palette.Command2[static_cast<std::size_t>(code::INC)].click();
    other.parts.presets.loading = false;
    EXPECT_EQ(other.parts.InstructionList.listCount(), 1);
    EXPECT_EQ(other.parts.entryUndo.undoLevels(), 0u);
}

}  // namespace
}  // namespace hc11::test
