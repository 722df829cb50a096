#include "ui/CPU_6811/FileMenu.h"

namespace hc11 {

FileMenu::FileMenu(InstructionList& lines, SymbolMaintenance& maintenance, WindowState& state, EntryPresets& presets,
                   const MenuTree& menus)
    : lines_(lines), maintenance_(maintenance), state_(state), presets_(presets) {
    menus.item("mnuFileNew").onClick = [this] { mnuFileNew_Click(); };
}

void FileMenu::mnuFileNew_Click() {
    presets_.loading = false;
    lines_.removeAllLines();
    maintenance_.RecalcTables(true, true);
    state_.currentFileName.clear();
    lines_.setEditMode(EditMode::Append);
    lines_.setWriteSwitch(true);
}

}  // namespace hc11
