// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/src/BrowserApp.h"

#include "boards/EIGHTLED/frmEIGHT_LEDS.h"
#include "boards/KPAD7SEG/frmKPAD_7SEGS.h"
#include "controls/Form.h"
#include "ui/LOADREPORT/frmLOAD_REPORT.h"
#include "ui/TRACE/frmTRACE.h"
#include "web/src/PageBridge.h"

namespace hc11::web {

BrowserApp::BrowserApp() {
    Form& window = session_->window();
    mainId_ = views.bindForm(window, "main");
    views.bindMenus(mainId_, session_->menuBar());
    session_->keypadCreated().connect([this](frmKPAD_7SEGS& board) { bindKeypad(board); });
    session_->ledsCreated().connect([this](frmEIGHT_LEDS& board) { views.bindForm(board, "leds"); });
    session_->reportWindowCreated().connect([this](frmLOAD_REPORT& report) { views.bindForm(report, "report"); });
    session_->traceWindowCreated().connect([this](frmTRACE& trace) { views.bindForm(trace, "trace"); });
    session_->ended().connect([] { pageEnded(); });
    // The close box of a board, of the report or of the trace hides it, as the desktop's
    // does; the main window's page cannot be closed from the core, so its close box does
    // nothing.
    events.onWindowClosed = [&window](Form& closed) {
        if (&closed != &window) closed.setVisible(false);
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
    session_->startUp();
    platform.showChanges();
}

}  // namespace hc11::web
