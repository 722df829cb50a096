// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's menu tree, built from one table: names, captions with their "&"
// access letters, shortcuts, and which items start hidden or disabled.

#include <memory>
#include <string_view>
#include <vector>

#include "controls/MenuItem.h"

namespace hc11 {

struct MenuTree {
    std::vector<std::unique_ptr<MenuItem>> items;
    std::vector<MenuItem*> bar;  // the top-level menus, left to right
    MenuItem* find(std::string_view name) const;
    // The item of that name; a name missing from the menu table is a programming error.
    MenuItem& item(std::string_view name) const;
};

MenuTree BuildMainMenus();

}  // namespace hc11
