// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/src/BrowserApp.h"

#include "web/src/PageBridge.h"

namespace hc11::web {

BrowserApp::BrowserApp() {
    mainId_ = views.bindForm(form, "main");
    views.bindMenus(mainId_, form.menus.bar);
    form.ports.keypadCreated.connect([this](frmKPAD_7SEGS& board) { bindKeypad(board); });
    form.ports.ledsCreated.connect([this](frmEIGHT_LEDS& board) { views.bindForm(board, "leds"); });
    form.loadReports.windowCreated.connect([this](frmLOAD_REPORT& report) { views.bindForm(report, "report"); });
    // The page has no trace window: its grid of up to 100,000 rows changes whole at every
    // frame of a run, which the page's cell-by-cell updates are not made for.
    form.menu("mnuRunTrace").setVisible(false);
    form.state.ended.connect([] { pageEnded(); });
    // The close box of a board or of the report hides it, as the desktop's does; the main
    // window's page cannot be closed from the core, so its close box does nothing.
    events.onWindowClosed = [this](Form& window) {
        if (&window != &form) window.setVisible(false);
    };
}

void BrowserApp::bindKeypad(frmKPAD_7SEGS& board) {
    views.bindForm(board, "keypad");
    // Characters typed on a key reach the keys' handler, which swallows all of them.
    events.onButtonKey = [&board](Control& button, int keyAscii) {
        for (int k = 0; k < frmKPAD_7SEGS::kKeyCount; ++k) {
            if (&button == &board.keyb[static_cast<std::size_t>(k)]) {
                board.keyb_KeyPress(k, keyAscii);
                return true;
            }
        }
        return false;
    };
    events.onFunctionKey = [&board](Form& window, int keyCode) {
        if (&window == &board && keyCode >= frmKPAD_7SEGS::kKeyCodeF1 && keyCode <= frmKPAD_7SEGS::kKeyCodeF12)
            board.Board_KeyDown(keyCode);
    };
}

void BrowserApp::start() {
    platform.showChanges();
    form.Form_Load();
    platform.showChanges();
}

}  // namespace hc11::web
