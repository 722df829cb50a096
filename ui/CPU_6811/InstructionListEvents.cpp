// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CPU_6811/InstructionListEvents.h"

#include "platform/Platform.h"

namespace hc11 {

namespace {
// Ties the list box's key press, mouse press and mouse move to handlers that pass the work on to
// the program lines, symbol tables, File New, run controller or machine. Moving the mouse writes
// the hint below into the status box. The callbacks capture this object, so it must live as long
// as the list can raise events.
constexpr std::string_view kListHint = "Click line.Press:[D]elete it,[C]lear all lines,[R]un from it";
}

InstructionListEvents::InstructionListEvents(ProgramLines& lines, SymbolMaintenance& maintenance, Machine& machine,
                                             RunController& runner, FileMenu& fileMenu, TextBox& status,
                                             Platform& platform)
    : lines_(lines),
      maintenance_(maintenance),
      machine_(machine),
      runner_(runner),
      fileMenu_(fileMenu),
      status_(status),
      platform_(platform) {
    ListBox& list = lines_.box();
    list.onKeyPress = [this](int& key) { InstructionList_KeyPress(key); };
    list.onMouseDown = [this] { InstructionList_MouseDown(); };
    list.onMouseMove = [this] { InstructionList_MouseMove(); };
}

void InstructionListEvents::InstructionList_KeyPress(int& keyAscii) {
    // Copied before the reference is cleared, since the switch would otherwise see 0 for every
    // key.
    const int key = keyAscii;
    keyAscii = 0;  // the list takes no typing of its own
    switch (key) {
        case 'D':
        case 'd': {
            const std::optional<MnemonicCode> removed = lines_.deleteSelectedLine();
            // An empty result matches neither code, so a failed deletion purges nothing.
            if (removed == code::LABEL) maintenance_.PurgeTable(kAddressLabels);
            else if (removed == code::EQU) maintenance_.PurgeTable(kEquates);
            break;
        }
        case 'C':
        case 'c': fileMenu_.mnuFileNew_Click(); break;
        case 'R':
        case 'r':
            // Tested before the message, so R during a run neither shows the box nor starts a
            // second run.
            if (runner_.running()) break;
            platform_.showMessage(messageBox("Running Code From Start", MsgButtons::OK, MsgIcon::None, ""));
            runner_.runFromFirst();
            break;
        default: break;
    }
}

void InstructionListEvents::InstructionList_MouseMove() { status_.setText(kListHint); }

}  // namespace hc11
