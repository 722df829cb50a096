// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The browser front end's composition: a session on the main window model over the
// browser platform, the window's controls and menus bound to the page, and the board and
// load report windows bound the moment they are created. Like hc11run it drives the
// program through the session and reaches no control or room by name.

#include <memory>

#include "ui/CPU_6811/Session.h"
#include "web/src/EventDispatch.h"
#include "web/src/ViewSync.h"
#include "web/src/WebPlatform.h"

namespace hc11 {
class frmKPAD_7SEGS;
}

namespace hc11::web {

class BrowserApp {
public:
    BrowserApp();
    BrowserApp(const BrowserApp&) = delete;
    BrowserApp& operator=(const BrowserApp&) = delete;

    // The window's Load event, then the page shows it.
    void start();

    Session& session() const { return *session_; }

    ViewSync views;
    EventDispatch events{views};
    WebPlatform platform{views, events};

private:
    void bindKeypad(frmKPAD_7SEGS& board);

    std::unique_ptr<Session> session_ = OpenShownWindowSession(platform);
    int mainId_ = 0;
};

}  // namespace hc11::web
