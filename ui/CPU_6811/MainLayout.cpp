#include "ui/CPU_6811/MainLayout.h"

#include "controls/Buttons.h"
#include "controls/Form.h"
#include "controls/Grid.h"
#include "controls/TextBox.h"

namespace hc11 {

namespace {

constexpr std::int64_t kWindowColour = 0x0080FFFF;  // light yellow
constexpr std::int64_t kFrameColour = 0x0000C0C0;
constexpr std::int64_t kStatusBack = 0x00C0C0C0;
constexpr std::int64_t kStatusFore = 0x000000FF;
constexpr std::int64_t kConditionFore = 0x00800080;
constexpr std::string_view kFixed = "Courier New";
constexpr std::string_view kSerif = "MS Serif";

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
    {"Option3(0)", {5550, 3120, 450, 300}, kFrameColour},
    {"Option3(1)", {5550, 3480, 450, 300}, kFrameColour},
    {"Frame4", {0, 3120, 1095, 735}, kFrameColour, kDefaultColour, {}, "Use Labels?"},
    {"Option4(0)", {60, 3360, 510, 360}, kFrameColour},
    {"Option4(1)", {570, 3360, 495, 360}, kFrameColour},

    // Register panel: binary box, hexadecimal box and caption of each register.
    {"Label3", {2040, 0, 2415, 495}, kDefaultColour, kDefaultColour, {}, "Accumulators"},
    {"Text1(0)", {2640, 240, 1695, 375}, kDefaultColour, kDefaultColour, kFixed, "0000 0000"},
    {"Text2(0)", {4320, 240, 495, 375}, kDefaultColour, kDefaultColour, kFixed, "ff"},
    {"Label1(0)", {5160, 360, 240, 255}, kDefaultColour, kDefaultColour, kSerif, "A"},
    {"Text1(1)", {2640, 720, 1695, 375}, kDefaultColour, kDefaultColour, kFixed, "0000 0000"},
    {"Text2(1)", {4320, 720, 495, 375}, kDefaultColour, kDefaultColour, kFixed, "ff"},
    {"Label1(1)", {5160, 840, 240, 255}, kDefaultColour, kDefaultColour, kSerif, "B"},
    {"Text1(2)", {1320, 1200, 3015, 375}, kDefaultColour, kDefaultColour, kFixed, "0000 0000 0000 0000"},
    {"Text2(2)", {4320, 1200, 855, 375}, kDefaultColour, kDefaultColour, kFixed, "ffff"},
    {"Label1(2)", {5160, 1320, 240, 255}, kDefaultColour, kDefaultColour, kSerif, "D"},
    {"Label2", {2760, 1560, 1575, 255}, kDefaultColour, kDefaultColour, {}, "SXHI NZVC"},
    {"Text1(3)", {2760, 1800, 1575, 405}, kDefaultColour, kDefaultColour, kFixed, "0000 0000"},
    {"Text2(3)", {4320, 1800, 495, 405}, kDefaultColour, kDefaultColour, kFixed, "ff"},
    {"Label1(3)", {4800, 1800, 480, 255}, kDefaultColour, kDefaultColour, kSerif, "CCR"},
    {"Text1(4)", {1320, 2280, 3015, 375}, kDefaultColour, kDefaultColour, kFixed, "0000 0000 0000 0000"},
    {"Text2(4)", {4320, 2280, 855, 375}, kDefaultColour, kDefaultColour, kFixed, "ffff"},
    {"Label1(4)", {5160, 2400, 360, 255}, kDefaultColour, kDefaultColour, kSerif, "IX"},
    {"Text1(5)", {1320, 2640, 3015, 375}, kDefaultColour, kDefaultColour, kFixed, "0000 0000 0000 0000"},
    {"Text2(5)", {4320, 2640, 855, 375}, kDefaultColour, kDefaultColour, kFixed, "ffff"},
    {"Label1(5)", {5160, 2760, 360, 255}, kDefaultColour, kDefaultColour, kSerif, "IY"},
    {"Text1(6)", {1320, 3000, 3015, 375}, kDefaultColour, kDefaultColour, kFixed, "0000 0000 0000 0000"},
    {"Text2(6)", {4320, 3000, 855, 375}, kDefaultColour, kDefaultColour, kFixed, "ffff"},
    {"Label1(6)", {5160, 3120, 360, 255}, kDefaultColour, kDefaultColour, kSerif, "SP"},
    {"Text1(7)", {1320, 3360, 3015, 375}, kDefaultColour, kDefaultColour, kFixed, "0000 0000 0000 0000"},
    {"Text2(7)", {4320, 3360, 855, 375}, kDefaultColour, kDefaultColour, kFixed, "ffff"},
    {"Label1(7)", {5160, 3480, 360, 255}, kDefaultColour, kDefaultColour, kSerif, "PC"},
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
    {"Tabbed1", {5400, 0, 4215, 2895}},
    {"Text5", {0, 6240, 5895, 345}, kStatusBack, kStatusFore, {}, "This is it"},
    {"Command1", {1440, 0, 615, 615}, kDefaultColour, kDefaultColour, {}, "Command1"},
};
// clang-format on

void applyRow(Control& control, const LayoutRow& row) {
    control.setGeometry(GeometryFromTwips(row.twips));
    control.setBackColour(row.back);
    control.setForeColour(row.fore);
    if (!row.fontName.empty()) control.setFontName(std::string(row.fontName));
    if (row.caption.empty()) return;
    if (auto* captioned = dynamic_cast<CaptionedControl*>(&control)) captioned->setCaption(std::string(row.caption));
    else if (auto* box = dynamic_cast<TextBox*>(&control)) box->setText(row.caption);
}

}  // namespace

void ApplyMainLayout(Form& form) {
    form.setCaption("68HC11 CPU");
    form.setGeometry(GeometryFromTwips({90, 660, 9660, 6450}));
    form.setBackColour(kWindowColour);
    form.setFontName(std::string(kFixed));
    form.setFontSize(8.25);
    form.setFontBold(true);
    for (Control* control : form.controls()) {
        for (const LayoutRow& row : kMainLayout) {
            if (row.name == control->name()) applyRow(*control, row);
        }
    }
}

}  // namespace hc11
