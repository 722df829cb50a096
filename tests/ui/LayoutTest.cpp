// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "controls/Decoration.h"
#include "tests/rig/WindowRig.h"

namespace hc11::test {
namespace {

// Checks what the main window's controls report about themselves: place, direction, colour and
// name for the lines over the palette, and a readable text for the controls a person meets. Both
// tests walk the lists the window holds, so a control added later is checked without a change to
// the loops, though a new decoration also has to enter the expected counts and names.
TEST(LayoutTest, TheRulesFormAGridOverThePalette) {
    WindowRig rig;
    int vertical = 0, horizontal = 0;
    std::set<std::string> names;
    const Geometry palette = rig.parts.Tabbed1.geometry();
    for (const auto& piece : rig.parts.decoration) {
        names.insert(piece->name());
        // The name is recorded before this line, so pieces left out of the grid checks still count
        // in the set of names.
        if (piece->decorationKind() != DecorationKind::Line || piece->name() == "Line1") continue;
        const bool upright = piece->x1() == piece->x2();
        (upright ? vertical : horizontal)++;
        EXPECT_EQ(piece->foreColour(), upright ? 0x00FF0000 : 0x00C00000) << piece->name();
        EXPECT_GE(piece->left(), palette.left) << piece->name();
        EXPECT_LE(piece->left() + piece->width(), palette.left + palette.width) << piece->name();
        EXPECT_LE(piece->top() + piece->height(), palette.top + palette.height) << piece->name();
    }
    // Five and four make the nine grid lines; with Shape1 and Line1, which are not counted, they
    // give the eleven names below.
    EXPECT_EQ(vertical, 5);
    EXPECT_EQ(horizontal, 4);
    EXPECT_EQ(names, (std::set<std::string>{"Shape1", "Line1", "Line2(0)", "Line2(3)", "Line2(4)", "Line3", "Line4",
                                            "Line5", "Line6(0)", "Line6(1)", "Line7"}));
    for (const auto& piece : rig.parts.decoration) {
        const auto& controls = rig.form.controls();
        EXPECT_NE(std::find(controls.begin(), controls.end(), piece.get()), controls.end()) << "a view finds it";
    }
    EXPECT_EQ(rig.parts.Tabbed1.tabs(),
              (std::vector<std::string>{"This", "will", "be", "used", "to", "sort", "instrns.", "NextV"}));
}

TEST(LayoutTest, EveryControlHasANameAPersonUnderstands) {
    WindowRig rig;
    for (const Control* control : rig.form.controls()) {
        // A timer has no widget; the mnemonic buttons are captioned by the palette's layout.
        if (control->kind() == ControlKind::Timer || control->name().starts_with("Command2(")) continue;
        // The cast gives null for a control that has no caption, and such a control must then
        // carry an accessible label.
        const auto* captioned = dynamic_cast<const CaptionedControl*>(control);
        const bool captionSays = captioned && !captioned->caption().empty();
        EXPECT_TRUE(captionSays || !control->accessibleLabel().empty()) << control->name();
    }
    EXPECT_EQ(rig.parts.Text1[IndexOf(kRegX)].accessibleLabel(), "Register IX binary");
    EXPECT_EQ(rig.parts.Text2[IndexOf(kRegPC)].accessibleLabel(), "Register PC hexadecimal");
    EXPECT_EQ(rig.parts.Grid1.accessibleLabel(), "RAM");
}

}  // namespace
}  // namespace hc11::test
