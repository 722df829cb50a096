// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CPU_6811/InstructionsMenu.h"

namespace hc11 {

// Routes menu clicks to the program lines (edit mode, write switch), to the symbol purges and to
// the list box's visibility. The callbacks capture this object, so it must outlive the menu items'
// use of them.
InstructionsMenu::InstructionsMenu(ProgramLines& lines, SymbolMaintenance& maintenance, const MenuTree& menus)
    : lines_(lines), maintenance_(maintenance), show_(menus.item("mnuInstrnListShow")) {
    show_.onClick = [this] { mnuInstrnListShow_Click(); };
    menus.item("mnuInstrnListWrite").onClick = [this] { mnuInstrnListWrite_Click(); };
    menus.item("mnuInstrnPurgSym").onClick = [this] { mnuInstrnPurgSym_Click(); };
    menus.item("mnuInstrnPurgAddr").onClick = [this] { mnuInstrnPurgAddr_Click(); };
    menus.item("mnuInstrnListAppend").onClick = [this] { lines_.setEditMode(EditMode::Append); };
    menus.item("mnuInstrnListInsert").onClick = [this] { lines_.setEditMode(EditMode::Insert); };
    menus.item("mnuInstrnListOverwrite").onClick = [this] { lines_.setEditMode(EditMode::Overwrite); };
}

void InstructionsMenu::mnuInstrnListShow_Click() {
    ListBox& list = lines_.box();
    list.setVisible(!list.visible());
    // The caption names what the next click will do, so it is read after the toggle: a list just
    // shown gives "&Hide".
    show_.setCaption(list.visible() ? "&Hide" : "&Show");
}

}  // namespace hc11
