// SPDX-License-Identifier: GPL-3.0-or-later
// The palette as a person meets it: which buttons the register, mode and direction options
// and the branch menus show, with which captions, where they stand, and the hints they
// write into the status box.

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "controls/StandardColours.h"
#include "entry/PaletteGrid.h"
#include "entry/PaletteHints.h"
#include "tests/entry/PaletteDriver.h"

namespace hc11::test {
namespace {

// Clicks register, mode, direction and branch-menu choices and then reads the visibility, caption
// and position of the palette's buttons. These choices add up: a click changes one of them and
// leaves the others standing, so several tests make a series of clicks and check in between.
// Captions are looked up among visible buttons, while buttons that must be absent are asked by
// code, since a hidden button has a caption too. The hint tests send mouse moves and read Text5,
// and the last test runs a short program to see the buttons hidden and brought back.
class PaletteTest : public ::testing::Test, protected PaletteDriver {};

// --- the register option ---
struct RegisterCase {
    const char* name;
    Register reg;
    std::vector<std::string> shown;  // captions that show
    std::vector<MnemonicCode> hidden;         // buttons that do not
};

void PrintTo(const RegisterCase& c, std::ostream* os) { *os << c.name; }

class PaletteRegister : public PaletteTest, public ::testing::WithParamInterface<RegisterCase> {};

// Hidden as a block for D, X, Y and SP, whose rows add the few buttons that are particular to
// them.
const std::vector<MnemonicCode> kAccumulatorButtons{code::LDA, code::STA, code::ADD, code::SUB, code::ADC, code::SBC, code::ASL,
                                           code::LSL, code::ROL, code::CLR, code::NEG, code::COM, code::ORA, code::AND,
                                           code::EOR, code::INC, code::DEC, code::TST, code::CMP, code::BIT};
const std::vector<MnemonicCode> kWordButtons{code::LD, code::ST, code::IN, code::DE, code::CP};
const std::vector<MnemonicCode> kIndexTransfers{code::TSX, code::TXS, code::TSY, code::TYS, code::XGDX, code::XGDY};

// Takes the first list by value and returns the extended copy, so the shared lists stay as they
// are and calls can be nested, as A's row does.
std::vector<MnemonicCode> with(std::vector<MnemonicCode> codes, std::initializer_list<MnemonicCode> more) {
    codes.insert(codes.end(), more);
    return codes;
}

TEST_P(PaletteRegister, ShowsItsButtonsWithItsLetter) {
    const RegisterCase& c = GetParam();
    chooseRegister(kRegX);  // away from the start-up register first
    chooseRegister(c.reg);
    for (const std::string& caption : c.shown) EXPECT_TRUE(shows(caption)) << caption;
    for (MnemonicCode code : c.hidden) EXPECT_FALSE(button(code).visible()) << button(code).caption();
    for (const MnemonicCode never : {MnemonicNumbered(28), MnemonicNumbered(29)}) EXPECT_FALSE(button(never).visible());
}

// The rows name a selection of buttons, not the full state of the palette. They copy the lists
// above while the program starts, in order of definition within this file, so those lists have to
// stay above this table.
const RegisterCase kRegisterCases[] = {
    {"A",
     kRegA,
     {"ldaa", "staa", "adda", "suba", "adca", "sbca", "asla", "lsla", "rola", "clra", "nega", "coma", "oraa", "anda",
      "eora", "inca", "deca", "tsta", "cmpa", "bita", "psha", "pula", "mul", "idiv", "fdiv", "nop", "START", "STOP"},
     with(with(kWordButtons, {code::ALSD, code::LSLD}), {code::TSX, code::XGDY})},
    {"B", kRegB, {"ldab", "stab", "incb", "pshb", "pulb", "cmpb", "mul"}, with(kWordButtons, {code::TSX, code::ALSD})},
    {"D",
     kRegD,
     {"ldd", "std", "cpd", "asld", "lsld", "tsx", "txs", "tsy", "tys", "xgdx", "xgdy", "mul", "idiv", "fdiv"},
     with(kAccumulatorButtons, {code::IN, code::DE, code::PSHA, code::PULA})},
    {"X",
     kRegX,
     {"ldx", "stx", "inx", "dex", "cpx", "tsx", "txs", "tsy", "tys", "xgdx", "xgdy", "pshx", "pulx", "mul", "idiv",
      "fdiv"},
     with(kAccumulatorButtons, {code::ALSD, code::LSLD})},
    {"Y", kRegY, {"ldy", "sty", "iny", "dey", "cpy", "pshy", "puly"},
     with(kAccumulatorButtons, {code::MUL, code::IDIV, code::FDIV})},
    {"SP",
     kRegSP,
     {"lds", "sts", "ins", "des", "tsx", "xgdy"},
     with(kAccumulatorButtons, {code::CP, code::PSHA, code::PULA, code::MUL, code::IDIV, code::FDIV, code::ALSD})},
};
INSTANTIATE_TEST_SUITE_P(Registers, PaletteRegister, ::testing::ValuesIn(kRegisterCases),
                         [](const ::testing::TestParamInfo<RegisterCase>& info) { return info.param.name; });

TEST_F(PaletteTest, StartsWithTheAccumulatorCaptions) {
    for (const char* caption : {"ldaa", "staa", "inca", "psha", "asla", "cmpa", "bset", "brst", "label", "cmnt"}) {
        EXPECT_TRUE(shows(caption)) << caption;
    }
    // The caption follows the register even while the button is hidden, so it is right as soon as
    // a branch set shows it.
    EXPECT_EQ(button(code::OUTA).caption(), "outa");
    EXPECT_FALSE(button(code::OUTA).visible());  // not in the start-up branch set
    chooseRegister(kRegB);
    for (const char* caption : {"ldab", "stab", "incb", "pshb"}) EXPECT_TRUE(shows(caption)) << caption;
    EXPECT_EQ(button(code::OUTA).caption(), "outb");
}

TEST_F(PaletteTest, CurrentRegisterIsMarkedRed) {
    EXPECT_EQ(parts.Text2[IndexOf(kRegA)].foreColour(), colour::kRed);
    chooseRegister(kRegSP);
    EXPECT_EQ(parts.Text2[IndexOf(kRegSP)].foreColour(), colour::kRed);
    EXPECT_EQ(parts.Text2[IndexOf(kRegA)].foreColour(), kDefaultColour);
}

// --- addressing mode and direction ---
TEST_F(PaletteTest, ModeTellsAnAccumulatorFromAMemoryByte) {
    chooseMode(kModeDirect);
    // In a memory mode the one-operand instructions act on a byte in memory and lose their
    // register letter, while loads and stores still need the accumulator and keep it: inc beside
    // ldaa.
    for (const char* caption : {"inc", "dec", "clr", "neg", "com", "tst", "asl", "lsl", "rol", "ldaa", "staa"}) {
        EXPECT_TRUE(shows(caption)) << caption;
    }
    // The register letter follows the mode, also when the register changes in between.
    chooseRegister(kRegB);
    EXPECT_TRUE(shows("inc"));
    EXPECT_TRUE(shows("ldab"));
    chooseMode(kModeImmediate);
    EXPECT_TRUE(shows("incb"));
    EXPECT_TRUE(shows("aslb"));
}

TEST_F(PaletteTest, DirectionTurnsTheShifts) {
    chooseDirection('r');
    for (const char* caption : {"asra", "lsra", "rora"}) EXPECT_TRUE(shows(caption)) << caption;
    chooseMode(kModeExtended);
    EXPECT_TRUE(shows("asr"));
    // Extended mode is still set, yet D's shifts keep their letter, so the mode does not strip it
    // from a word shift.
    chooseRegister(kRegD);
    EXPECT_TRUE(shows("asrd"));
    EXPECT_TRUE(shows("lsrd"));
    chooseDirection('l');
    EXPECT_TRUE(shows("asld"));
    EXPECT_TRUE(shows("lsld"));
    chooseRegister(kRegA);
    chooseMode(kModeImmediate);
    EXPECT_TRUE(shows("asla"));
    EXPECT_TRUE(shows("rola"));
}

// --- the branch menus ---
TEST_F(PaletteTest, BranchMenusFillColumnFour) {
    for (const BranchSetRow& set : kBranchSets) {
        SCOPED_TRACE(std::string(set.menuItem));
        parts.menu(set.menuItem).click();
        EXPECT_EQ(palette.branchSet(), set.set);
        for (const MnemonicCode code : kAllMnemonicCodes) {
            // Buttons outside the branch sets depend on the register as well and are left out.
            // Going through the sets in turn also shows that a set takes away the buttons of the
            // one before it.
            if (InABranchSet(code)) {
                EXPECT_EQ(button(code).visible(), InBranchSet(set.set, code)) << code;
            }
        }
    }
}

TEST_F(PaletteTest, MinusPlusCellHoldsOutaForAccumulatorsAndFcbOtherwise) {
    parts.menu("mnuMnemonicBrnchMinus").click();
    EXPECT_TRUE(shows("bmi"));
    EXPECT_TRUE(shows("beq"));
    chooseRegister(kRegA);
    EXPECT_TRUE(button(code::OUTA).visible());
    EXPECT_FALSE(button(code::FCB).visible());
    chooseRegister(kRegX);
    EXPECT_FALSE(button(code::OUTA).visible());
    EXPECT_TRUE(button(code::FCB).visible());
    EXPECT_EQ(button(code::FCB).geometry(), button(code::BRCLR).geometry());
    // Another set takes FCB away with the rest of the cell.
    parts.menu("mnuMnemonicsBrnchSigned").click();
    EXPECT_FALSE(button(code::FCB).visible());
    EXPECT_TRUE(shows("bge"));
    // Chosen with a word register current, the set shows FCB, not an OUTX.
    parts.menu("mnuMnemonicBrnchMinus").click();
    EXPECT_FALSE(button(code::OUTA).visible());
    EXPECT_TRUE(button(code::FCB).visible());
}

// Every register with every branch set, chosen in either order: each cell shows one
// button, except that the accumulator transfers keep their place under the index transfers
// of the word registers, and the whole grid lies in the palette area.
TEST_F(PaletteTest, EveryCombinationFillsTheGridWithoutClashes) {
    const std::set<MnemonicCode> sharedWithIndexTransfers{code::CBA, code::ABA, code::SBA, code::TAB, code::TBA};
    const Geometry area = parts.Tabbed1.geometry();
    for (const BranchSetRow& set : kBranchSets) {
        // Two passes per register option: option / 2 is the register, and an even number clicks
        // the menu first. Option 5, for example, clicks register option 2 before the menu. In an
        // even pass the menu click still meets the register of the pass before.
        for (int option = 0; option < 2 * palette.Option1.count(); ++option) {
            const bool menuFirst = option % 2 == 0;
            SCOPED_TRACE(std::string(set.menuItem) + " register option " + std::to_string(option / 2) +
                         (menuFirst ? " after the menu" : " before the menu"));
            if (menuFirst) parts.menu(set.menuItem).click();
            palette.Option1.click(option / 2);
            if (!menuFirst) parts.menu(set.menuItem).click();
            // Keyed by left and top, so two visible buttons at one spot end up in one list, and a
            // list longer than 1 is a clash.
            std::map<std::pair<int, int>, std::vector<MnemonicCode>> cells;
            for (const MnemonicCode code : kAllMnemonicCodes) {
                const CommandButton& b = button(code);
                if (!b.visible()) continue;
                // With A or B current the exception does not apply, and these buttons need a cell
                // to themselves like the rest.
                if (sharedWithIndexTransfers.count(code) && palette.currentRegister() != kRegA &&
                    palette.currentRegister() != kRegB)
                    continue;
                cells[{b.left(), b.top()}].push_back(code);
                EXPECT_GE(b.left(), area.left);
                EXPECT_LE(b.left() + b.width(), area.left + area.width);
                EXPECT_GE(b.top(), area.top);
                EXPECT_LE(b.top() + b.height(), area.top + area.height);
            }
            for (const auto& [cell, codes] : cells) EXPECT_EQ(codes.size(), 1u) << codes.front() << " " << codes.back();
            // The four cells of the branch set are filled.
            for (int row = 5; row <= 8; ++row) {
                // A cell without a visible button has no entry in the map, so count is 0 and the
                // gap is reported. Column 4, rows 5 to 8, is where the branch menus put their
                // buttons.
                EXPECT_TRUE(cells.count({kGridLeft + 4 * kColumnPitch, kGridTop + row * kRowPitch})) << row;
            }
        }
    }
}

TEST_F(PaletteTest, LayoutPlacesEveryButtonOnTheGrid) {
    parts.Command1.click();
    EXPECT_EQ(button(code::LDA).geometry(), (Geometry{kGridLeft, kGridTop, 37, 18}));
    // STOP stands in column 5, row 8, which is 5 * 39 = 195 across and 8 * 21 = 168 down. The
    // pitch of 39 by 21 around a button of 37 by 18 leaves gaps of 2 and 3.
    EXPECT_EQ(button(code::STOP).geometry(), (Geometry{kGridLeft + 5 * 39, kGridTop + 8 * 21, 37, 18}));
    // LD and LDA share a cell, which works because a register shows one or the other.
    EXPECT_EQ(button(code::LD).geometry(), button(code::LDA).geometry());
    EXPECT_TRUE(button(code::BSET).visible());
    EXPECT_FALSE(button(code::LD).visible());
    EXPECT_EQ(palette.branchSet(), BranchSet::Bits);
}

// --- hints ---
TEST_F(PaletteTest, HintsGoToTheStatusBox) {
    const std::pair<MnemonicCode, const char*> helps[] = {
        {code::LDA, "Load accumulator."},
        {code::ASL, "Arithmetic shift left\\right"},
        {code::EQU, "Create a symbolic Caseant"},
        {code::OUTA, "Write reg A to status bar as an ASCII char. 0 to Clear"},
        {code::FCB, "Store byte at current address from ORG"},
    };
    for (const auto& [code, text] : helps) {
        button(code).onMouseMove();
        EXPECT_EQ(parts.Text5.text(), text);
    }
    palette.Frame1.onMouseMove();
    EXPECT_EQ(parts.Text5.text(), "Select an accumulator to operate upon");
    palette.Frame2.onMouseMove();
    EXPECT_EQ(parts.Text5.text(), "Select an operand addressing mode.");
    const char* modes[] = {"Immediate (Use it literally)", "Direct (8 Bit, first page of memory)",
                           "Extended (16 Bit, 64K range)", "X Indexed (One byte forward from X)",
                           "Y Indexed (One byte forward from Y)"};
    for (int mode = 0; mode < 5; ++mode) {
        palette.Option2[mode].onMouseMove();
        EXPECT_EQ(parts.Text5.text(), modes[mode]);
    }
}

TEST_F(PaletteTest, EveryShownButtonHasAHelpText) {
    for (const MnemonicCode code : kAllMnemonicCodes) {
        if (code == MnemonicNumbered(28) || code == MnemonicNumbered(29)) continue;
        EXPECT_FALSE(HelpText(code).empty()) << code;
    }
}

// --- a run that hides the buttons ---
TEST_F(PaletteTest, RunHidesButtonsAndBringsBackThoseOfTheCurrentRegister) {
    parts.runMenu.mnuRunHideButt_Click();
    parts.menu("mnuMnemonicsBrnchSigned").click();
    rig.addLine(code::LD, kRegD, kModeImmediate, "$0001");
    // The two lines use different registers, D and then B, so the run itself moves the current
    // register and ends on B.
    rig.addLine(code::LDA, kRegB, kModeImmediate, "$02");
    int hiddenYields = 0;
    bool showedWhileHidden = false;
    // The callbacks are registered before the run because the run keeps control until it ends.
    // Each counts the yields at which the buttons are hidden and notes if one shows all the same;
    // yields outside that time are passed over.
    for (int y = 1; y <= 40; ++y) {
        platform.atYield(y, [&] {
            if (!palette.hiddenForRun()) return;
            ++hiddenYields;
            for (const CommandButton& b : palette.Command2) showedWhileHidden |= b.visible();
        });
    }
    // A choice of register would otherwise show that register's buttons; here it must change the
    // state without showing any.
    platform.atYield(1, [&] { chooseRegister(kRegX); });  // a person's choice while hidden
    parts.runMenu.mnuRunFrmStrt_Click();

    // Without at least one hidden yield the check below would pass without having looked at
    // anything.
    EXPECT_GT(hiddenYields, 0);
    EXPECT_FALSE(showedWhileHidden);
    EXPECT_EQ(palette.currentRegister(), kRegB);  // the last line's register
    EXPECT_TRUE(shows("ldab"));
    EXPECT_TRUE(shows("incb"));
    EXPECT_FALSE(button(code::LD).visible());
    EXPECT_FALSE(button(code::ALSD).visible());
    // The branch set chosen before the run is back as well: blt shows, and BSET of the start-up
    // set does not.
    EXPECT_TRUE(shows("blt"));
    EXPECT_FALSE(button(code::BSET).visible());
    EXPECT_FALSE(button(code::FCB).visible());
}

}  // namespace
}  // namespace hc11::test
