// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The File menu's ways to bring a file in: the three open items, chosen from the fuzz input,
// and the import; the dialog is answered by the path.

#include <cstddef>
#include <string>

#include "tests/rig/WindowRig.h"

namespace hc11::fuzz {

enum class OpenItem { AsNew, PassOnly, Append, Import };

inline OpenItem OpenItemFor(std::size_t choice) {
    constexpr OpenItem kItems[] = {OpenItem::AsNew, OpenItem::PassOnly, OpenItem::Append};
    return kItems[choice % 3];
}

inline void OpenThroughMenu(test::WindowRig& rig, OpenItem item, const std::string& path) {
    rig.platform.answerOpen(path);
    FileMenu& menu = rig.parts.fileMenu;
    switch (item) {
        case OpenItem::AsNew: menu.mnuFileOpenNew_Click(); break;
        case OpenItem::PassOnly: menu.mnuFileOpenPass_Click(); break;
        case OpenItem::Append: menu.mnuFileOpenAppend_Click(); break;
        case OpenItem::Import: menu.mnuFileImport_Click(); break;
    }
}

}  // namespace hc11::fuzz
