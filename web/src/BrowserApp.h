// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The browser front end's composition: the main window model on the browser platform,
// its controls and menus bound to the page, and the board and load report windows bound
// the moment they are created.

#include "ui/CPU_6811/frmCPU_68HC11.h"
#include "web/src/EventDispatch.h"
#include "web/src/ViewSync.h"
#include "web/src/WebPlatform.h"

namespace hc11::web {

class BrowserApp {
public:
    BrowserApp();
    BrowserApp(const BrowserApp&) = delete;
    BrowserApp& operator=(const BrowserApp&) = delete;

    // The window's Load event, then the page shows it.
    void start();

    ViewSync views;
    EventDispatch events{views};
    WebPlatform platform{views, events};
    frmCPU_68HC11 form{platform};

private:
    void bindKeypad(frmKPAD_7SEGS& board);

    int mainId_ = 0;
};

}  // namespace hc11::web
