// SPDX-License-Identifier: GPL-3.0-or-later
// The window's Load event: the start-up sequence, in its order.

#include <initializer_list>

#include "platform/Platform.h"
#include "ui/CPU_6811/MainLayout.h"
#include "ui/CPU_6811/frmCPU_68HC11.h"

namespace hc11 {

namespace {
// Takes the window from built to ready for use. The file name, modified flag, run settings, edit
// mode and countdown slots are reset first, then the fonts are set around a notice box, and last
// the palette options are clicked and the RAM grid and the machine are set up.
constexpr std::string_view kStartUpNotice =
    " This next bit may take a while.\r\rNOTE:\rLoad and saves of ordinary .asms added.\rCan directly fill RAM "
    "grid.\rCan delete Lables and Equates.\rRead the Notes menus for details.";
}

void frmCPU_68HC11::startUp() {
    lines.setWriteSwitch(true);
    state.currentFileName.clear();
    lines.setModified(false);
    Command1.click();
    // Assigning a fresh value puts every run setting back to its default at once.
    runner.settings = RunSettings{};
    runDisplay.rememberListTop();
    lines.setEditMode(EditMode::Append);
    presets.loading = false;
    InstructionList.setVisible(false);
    countdown.clearSlots();

    for (std::size_t r = 0; r < kRegisterCount; ++r) {
        for (Control* c : std::initializer_list<Control*>{&Text1[r], &Text2[r], &Label1[r]}) c->setFontSize(kDisplayFontSize);
    }
    for (std::size_t r = 0; r < 2; ++r) {
        for (Control* c : std::initializer_list<Control*>{&Text3[r], &Text4[r], &Label4[r]}) c->setFontSize(kDisplayFontSize);
    }
    for (Control* c : std::initializer_list<Control*>{&Label2, &Label3, &Labels[0], &Labels[1]}) c->setFontSize(kDisplayFontSize);

    platform_.showMessage(
        messageBox(std::string(kStartUpNotice), MsgButtons::OK, MsgIcon::Information, "Tabrin Version 2.5b"));

    for (CommandButton& button : palette.Command2) button.setFontSize(kDisplayFontSize);
    Text5.setFontSize(kDisplayFontSize);
    Text6.setFontSize(kDisplayFontSize);
    // The condition box takes its font name from the status box, so the two match whatever name
    // Text5 has.
    Text6.setFontName(Text5.fontName());
    InstructionList.setFontSize(kDisplayFontSize);

    palette.Option2.click(NumberOf(kModeImmediate));
    // The grid's font is two below the display size, 12 - 2 = 10.
    ramGrid.setUp(kDisplayFontSize - 2);
    machine.startUp(platform_);
    palette.Option1.click(0);
    palette.Option3.click(0);
    palette.Option4.click(1);
}

}  // namespace hc11
