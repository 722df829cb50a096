// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CPU_6811/MainLayout.h"

#include "controls/Buttons.h"
#include "controls/Form.h"
#include "controls/Grid.h"
#include "controls/TabStrip.h"
#include "controls/TextBox.h"
#include "machine/Codes.h"

#include <string>
#include <unordered_map>
#include <utility>

namespace hc11 {

namespace {

// Gives the main window its look from constant tables: one row per control with place, colours,
// font and caption, one per decorative shape or rule, and one per spoken label. The tables are
// merged once into a map keyed by control name. ApplyMainLayout sets the form's own properties,
// then walks its controls and applies whatever the map holds for each name. The decoration objects
// come from MakeMainDecoration and must be among the form's controls by then, or they are never
// placed or coloured.
constexpr std::int64_t kWindowColour = 0x0080FFFF;  // light yellow
constexpr std::int64_t kFrameColour = 0x0000C0C0;
constexpr std::int64_t kStatusBack = 0x00C0C0C0;
// Colours are written 0x00BBGGRR, with red in the lowest byte: 0x000000FF is pure red and
// 0x00FF0000 pure blue. Reading them as RRGGBB would swap the two.
constexpr std::int64_t kStatusFore = 0x000000FF;
constexpr std::int64_t kConditionFore = 0x00800080;
constexpr std::int64_t kRuleRed = 0x000000FF;
constexpr std::int64_t kRuleBlue = 0x00FF0000;
constexpr std::int64_t kRuleDarkBlue = 0x00C00000;
constexpr std::string_view kFixed = "Courier New";
constexpr std::string_view kSerif = "MS Serif";
constexpr std::string_view kSans = "MS Sans Serif";

// clang-format off
constexpr LayoutRow kMainLayout[] = {
    // Register, addressing mode, shift direction and Use Labels? groups.
    {"Frame1", {120, 0, 1215, 1455}, kFrameColour, kDefaultColour, {}, "Register"},
    {"Option1(0)", {180, 240, 540, 360}, kFrameColour},
    {"Option1(1)", {180, 630, 540, 360}, kFrameColour},
    {"Option1(2)", {180, 1020, 540, 360}, kFrameColour},
    {"Option1(3)", {735, 240, 570, 360}, kFrameColour},
    {"Option1(4)", {735, 630, 570, 360}, kFrameColour},
    {"Option1(5)", {735, 1020, 570, 360}, kFrameColour},
    {"Frame2", {0, 1560, 855, 1455}, kFrameColour, kDefaultColour, {}, "Addr Md"},
    {"Option2(0)", {60, 1800, 735, 240}, kFrameColour},
    {"Option2(1)", {60, 2040, 735, 240}, kFrameColour},
    {"Option2(2)", {60, 2280, 735, 240}, kFrameColour},
    {"Option2(3)", {60, 2520, 735, 240}, kFrameColour},
    {"Option2(4)", {60, 2760, 735, 240}, kFrameColour},
    {"Frame3", {5520, 2880, 495, 975}, kFrameColour, kDefaultColour, {}, "Rot"},
    {"Option3(0)", {5550, 3120, 495, 300}, kFrameColour},
    {"Option3(1)", {5550, 3480, 495, 300}, kFrameColour},
    {"Frame4", {0, 3120, 1095, 735}, kFrameColour, kDefaultColour, {}, "Use Labels?"},
    {"Option4(0)", {45, 3360, 540, 360}, kFrameColour},
    {"Option4(1)", {585, 3360, 495, 360}, kFrameColour},

    // Register panel: binary box, hexadecimal box and caption of each register.
    {"Label3", {2040, 0, 2415, 495}, kDefaultColour, kDefaultColour, {}, "Accumulators"},
    {"Text1(0)", {2640, 240, 1695, 375}, kDefaultColour, kDefaultColour, kFixed, "0000 0000"},
    {"Text2(0)", {4320, 240, 495, 375}, kDefaultColour, kDefaultColour, kFixed, "ff"},
    {"Label1(0)", {5160, 360, 360, 315}, kDefaultColour, kDefaultColour, kSerif, "A"},
    {"Text1(1)", {2640, 720, 1695, 375}, kDefaultColour, kDefaultColour, kFixed, "0000 0000"},
    {"Text2(1)", {4320, 720, 495, 375}, kDefaultColour, kDefaultColour, kFixed, "ff"},
    {"Label1(1)", {5160, 840, 360, 315}, kDefaultColour, kDefaultColour, kSerif, "B"},
    {"Text1(2)", {1320, 1200, 3015, 375}, kDefaultColour, kDefaultColour, kFixed, "0000 0000 0000 0000"},
    {"Text2(2)", {4320, 1200, 855, 375}, kDefaultColour, kDefaultColour, kFixed, "ffff"},
    {"Label1(2)", {5160, 1320, 360, 315}, kDefaultColour, kDefaultColour, kSerif, "D"},
    {"Label2", {2760, 1560, 1575, 255}, kDefaultColour, kDefaultColour, {}, "SXHI NZVC"},
    {"Text1(3)", {2760, 1800, 1575, 405}, kDefaultColour, kDefaultColour, kFixed, "0000 0000"},
    {"Text2(3)", {4320, 1800, 495, 405}, kDefaultColour, kDefaultColour, kFixed, "ff"},
    {"Label1(3)", {4800, 1800, 720, 315}, kDefaultColour, kDefaultColour, kSerif, "CCR"},
    {"Text1(4)", {1320, 2280, 3015, 375}, kDefaultColour, kDefaultColour, kFixed, "0000 0000 0000 0000"},
    {"Text2(4)", {4320, 2280, 855, 375}, kDefaultColour, kDefaultColour, kFixed, "ffff"},
    {"Label1(4)", {5160, 2400, 480, 315}, kDefaultColour, kDefaultColour, kSerif, "IX"},
    {"Text1(5)", {1320, 2640, 3015, 375}, kDefaultColour, kDefaultColour, kFixed, "0000 0000 0000 0000"},
    {"Text2(5)", {4320, 2640, 855, 375}, kDefaultColour, kDefaultColour, kFixed, "ffff"},
    {"Label1(5)", {5160, 2760, 480, 315}, kDefaultColour, kDefaultColour, kSerif, "IY"},
    {"Text1(6)", {1320, 3000, 3015, 375}, kDefaultColour, kDefaultColour, kFixed, "0000 0000 0000 0000"},
    {"Text2(6)", {4320, 3000, 855, 375}, kDefaultColour, kDefaultColour, kFixed, "ffff"},
    {"Label1(6)", {5160, 3120, 480, 315}, kDefaultColour, kDefaultColour, kSerif, "SP"},
    {"Text1(7)", {1320, 3360, 3015, 375}, kDefaultColour, kDefaultColour, kFixed, "0000 0000 0000 0000"},
    {"Text2(7)", {4320, 3360, 855, 375}, kDefaultColour, kDefaultColour, kFixed, "ffff"},
    {"Label1(7)", {5160, 3480, 480, 315}, kDefaultColour, kDefaultColour, kSerif, "PC"},
    {"Text3(0)", {4800, 240, 375, 375}, kDefaultColour, kDefaultColour, kFixed},
    {"Text3(1)", {4800, 720, 375, 375}, kDefaultColour, kDefaultColour, kFixed},
    {"Text4(0)", {2040, 240, 495, 375}, kDefaultColour, kDefaultColour, kFixed},
    {"Text4(1)", {2040, 720, 495, 375}, kDefaultColour, kDefaultColour, kFixed},
    {"Label4(0)", {1680, 240, 360, 375}, kDefaultColour, kDefaultColour, {}, "C"},
    {"Label4(1)", {1680, 720, 360, 375}, kDefaultColour, kDefaultColour, {}, "C"},
    {"Text6", {1320, 1630, 1095, 615}, kDefaultColour, kConditionFore},

    // Symbol lists, RAM grid, instruction list and status box.
    {"Labels(0)", {0, 3840, 1455, 2340}},
    {"Labels(1)", {1560, 3840, 2175, 2340}},
    {"Grid1", {3840, 3840, 2055, 2295}},
    {"InstructionList", {6000, 3000, 3855, 3630}, kDefaultColour, kDefaultColour, kFixed},
    // Small enough for all eight tabs to stand in one row.
    {"Tabbed1", {5400, 0, 4215, 2895}, kDefaultColour, kDefaultColour, kSans, {}, 7},
    {"Text5", {0, 6240, 5895, 345}, kStatusBack, kStatusFore, {}, "This is it"},
    {"Command1", {1440, 0, 615, 615}, kDefaultColour, kDefaultColour, {}, "Command1"},
};

// The decoration. Shapes: a rectangle; lines: from (left, top) to (width, height) read as
// the far end. Below the tabs, five blue rules part the palette's six button columns and four dark-blue
// ones its nine rows in pairs; a red rule closes the palette area and a dark-blue frame
// holds the condition box.
struct DecorationRow {
    // The name joins the object made by MakeMainDecoration to this row, so both take it from the
    // same table.
    std::string_view name;
    DecorationKind kind;
    // The last two numbers are a size for a shape but an end point for a line, so kind decides how
    // they are read.
    Geometry twips;
    std::int64_t colour;
    // Spoken description, set as the accessible label; it is not drawn as text.
    std::string_view label;
};

// Shared by all rules of one direction, which therefore sound alike to a screen reader.
constexpr std::string_view kColumnRule = "Rule between palette columns";
constexpr std::string_view kRowRule = "Rule between palette rows";

// Column rules stand 585 twips apart (6330, 6915, 7500, 8085, 8670) and row rules 630 apart (645,
// 1275, 1905, 2535). Moving the palette or changing its button pitch means changing these numbers
// as well.
constexpr DecorationRow kDecoration[] = {
    {"Shape1", DecorationKind::Shape, {1290, 1600, 1155, 675}, kRuleDarkBlue, "Frame around the branching conditions"},
    {"Line1", DecorationKind::Line, {5400, 2880, 9600, 2880}, kRuleRed, "Rule under the palette"},
    {"Line2(0)", DecorationKind::Line, {6330, 255, 6330, 2835}, kRuleBlue, kColumnRule},
    {"Line2(3)", DecorationKind::Line, {6915, 255, 6915, 2835}, kRuleBlue, kColumnRule},
    {"Line2(4)", DecorationKind::Line, {7500, 255, 7500, 2835}, kRuleBlue, kColumnRule},
    {"Line3", DecorationKind::Line, {8085, 255, 8085, 2835}, kRuleBlue, kColumnRule},
    {"Line4", DecorationKind::Line, {8670, 255, 8670, 2835}, kRuleBlue, kColumnRule},
    {"Line5", DecorationKind::Line, {5760, 645, 9240, 645}, kRuleDarkBlue, kRowRule},
    {"Line6(0)", DecorationKind::Line, {5760, 1275, 9240, 1275}, kRuleDarkBlue, kRowRule},
    {"Line6(1)", DecorationKind::Line, {5760, 1905, 9240, 1905}, kRuleDarkBlue, kRowRule},
    {"Line7", DecorationKind::Line, {5760, 2535, 9240, 2535}, kRuleDarkBlue, kRowRule},
};

constexpr std::string_view kTabCaptions[] = {"This", "will", "be", "used", "to", "sort", "instrns.", "NextV"};

// What a person calls the controls without a caption, besides the register boxes.
constexpr struct {
    // Must match the control's name exactly, index included, or the label lands on an entry that
    // no control looks up.
    std::string_view name;
    std::string_view label;
} kAccessibleLabels[] = {
    {"Text3(0)", "Register A character"}, {"Text3(1)", "Register B character"},
    {"Text4(0)", "Carry flag by A"},      {"Text4(1)", "Carry flag by B"},
    {"Text5", "Status"},                  {"Text6", "Branching conditions"},
    {"Labels(0)", "Address labels"},      {"Labels(1)", "Equates"},
    {"Grid1", "RAM"},                     {"InstructionList", "Instruction list"},
    {"Tabbed1", "Instruction groups"},
};
// clang-format on

// What the layout does to the control of one name: its row, its decoration and what a
// person calls it.
struct Placement {
    // Null when the name has no row in kMainLayout, as for the decoration. Both pointers refer to
    // constant tables that last for the whole process, so they cannot dangle.
    const LayoutRow* row = nullptr;
    const DecorationRow* decoration = nullptr;
    // Empty means the control's accessible label is left alone.
    std::string label;
};

// Every named control's placement, worked out once per process: each window only looks its
// controls up (graders open a window per file).
const std::unordered_map<std::string, Placement>& placements() {
    // A function-local static: the lambda runs at the first call, and the language makes that safe
    // even if two threads arrive together. Later calls only return the finished table, which is
    // never changed.
    static const auto table = [] {
        std::unordered_map<std::string, Placement> made;
        // Indexing creates the entry when the name is new, so the tables may name different
        // controls and each loop fills just its own part. A name repeated in this table would keep
        // its last row.
        for (const LayoutRow& row : kMainLayout) made[std::string(row.name)].row = &row;
        for (const DecorationRow& row : kDecoration) {
            Placement& placement = made[std::string(row.name)];
            placement.decoration = &row;
            placement.label = std::string(row.label);
        }
        // Runs after the decoration loop, so a name in both tables would take its label from here.
        for (const auto& row : kAccessibleLabels) made[std::string(row.name)].label = std::string(row.label);
        // The register boxes carry no caption of their own: "Register A binary", ... hexadecimal.
        for (const auto& [array, kind] : {std::pair{"Text1", " binary"}, std::pair{"Text2", " hexadecimal"}}) {
            // The register's position in kRegisters is also the index of its boxes, so the two
            // orders must agree. For r = 3 the keys are "Text1(3)" and "Text2(3)", the boxes laid
            // out beside the CCR caption; reordering one side alone would put the wrong register
            // name on a box.
            for (std::size_t r = 0; r < kRegisters.size(); ++r) {
                made[std::string(array) + "(" + std::to_string(r) + ")"].label =
                    "Register " + std::string(kRegisters[r].caption) + kind;
            }
        }
        return made;
    }();
    return table;
}

// Place and both colours are set from every row, default colour included, whereas an empty font
// name, a zero font size or an empty caption leaves the control's own value.
void applyRow(Control& control, const LayoutRow& row) {
    control.setGeometry(GeometryFromTwips(row.twips));
    control.setBackColour(row.back);
    control.setForeColour(row.fore);
    if (!row.fontName.empty()) control.setFontName(std::string(row.fontName));
    if (row.fontSize > 0) control.setFontSize(row.fontSize);
    if (row.caption.empty()) return;
    // One caption column serves two kinds of control: a frame or label takes it as its caption, a
    // text box as its starting contents, such as "0000 0000" in Text1(0). On a control of neither
    // kind it is ignored.
    if (auto* captioned = dynamic_cast<CaptionedControl*>(&control)) captioned->setCaption(std::string(row.caption));
    else if (auto* box = dynamic_cast<TextBox*>(&control)) box->setText(row.caption);
}

void drawIn(Decoration& decoration, const DecorationRow& row) {
    decoration.setForeColour(row.colour);
    if (row.kind == DecorationKind::Shape) {
        decoration.setGeometry(GeometryFromTwips(row.twips));
        return;
    }
    // The converted width and height are used as the far end's coordinates, not added to left and
    // top. Line2(0), {6330, 255, 6330, 2835}, thus runs straight down at x = 6330 from y = 255 to
    // y = 2835.
    const Geometry ends = GeometryFromTwips(row.twips);
    decoration.setLine(ends.left, ends.top, ends.width, ends.height);
}

}  // namespace

// Expects the form's controls to exist already, since one added afterwards is not visited. A
// control whose name is in no table keeps its place, colours and label.
void ApplyMainLayout(Form& form) {
    form.setCaption("68HC11 CPU");
    form.setGeometry(GeometryFromTwips({90, 660, 9660, 6450}));
    form.setBackColour(kWindowColour);
    form.setFontName(std::string(kFixed));
    form.setFontSize(8.25);
    form.setFontBold(true);
    const auto& table = placements();
    for (Control* control : form.controls()) {
        const auto found = table.find(control->name());
        const Placement* placement = found == table.end() ? nullptr : &found->second;
        if (placement && placement->row) applyRow(*control, *placement->row);
        // The cast is unchecked: a name listed in kDecoration must belong to a Decoration object,
        // and giving such a name to another kind of control would be undefined behaviour.
        if (placement && placement->decoration) drawIn(static_cast<Decoration&>(*control), *placement->decoration);
        // Goes by type and not by name, so any tab strip on the form gets these captions, even one
        // without a placement.
        if (auto* tabs = dynamic_cast<TabStrip*>(control)) tabs->setTabs({std::begin(kTabCaptions), std::end(kTabCaptions)});
        if (placement && !placement->label.empty()) control->setAccessibleLabel(placement->label);
    }
}

// Makes the objects with name and kind only, in table order, and hands their ownership to the
// caller. Place, colour and label follow when ApplyMainLayout meets them by name, so a new row in
// kDecoration is enough to add a rule.
std::vector<std::unique_ptr<Decoration>> MakeMainDecoration() {
    std::vector<std::unique_ptr<Decoration>> made;
    for (const DecorationRow& row : kDecoration) made.push_back(std::make_unique<Decoration>(std::string(row.name), row.kind));
    return made;
}

}  // namespace hc11
