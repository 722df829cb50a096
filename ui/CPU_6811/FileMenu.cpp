#include "ui/CPU_6811/FileMenu.h"

namespace hc11 {

FileMenu::FileMenu(InstructionList& lines, SymbolMaintenance& maintenance, WindowState& state, EntryPresets& presets,
                   const MenuTree& menus)
    : lines_(lines), maintenance_(maintenance), state_(state), presets_(presets) {
    menus.item("mnuFileNew").onClick = [this] { mnuFileNew_Click(); };
}

bool FileMenu::openAsNew(const std::string& path) {
    mnuFileNew_Click();
    (void)path;  // the reader comes with the file menu's open items
    return false;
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
