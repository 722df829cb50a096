// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/BoardWindows.h"

#include <QKeyEvent>

#include "qt/WindowPlaces.h"
#include "qt/binders/KeyEvents.h"

namespace hc11::qt {

// Opens a window for each board when its model appears, and sends key presses on the keypad
// board's controls to the model. The port map's signals lead to viewOf, which makes the view,
// restores its place if preferences are known and records the geometry it opened with. That record
// is handed over later, when keepPlaces stores where the windows stand.
BoardWindows::BoardWindows(PortMap& ports, QWidget& mainWindow) : ports_(ports), mainWindow_(mainWindow) {
    keypadConnection_ = ports_.keypadCreated.connect([this](frmKPAD_7SEGS& board) { showKeypad(board); });
    ledsConnection_ = ports_.ledsCreated.connect([this](frmEIGHT_LEDS& board) { showLeds(board); });
    // A board created before this object sends no further signal, so it is picked up here.
    if (frmKPAD_7SEGS* board = ports_.keypadIfCreated()) showKeypad(*board);
    if (frmEIGHT_LEDS* board = ports_.ledsIfCreated()) showLeds(*board);
}

BoardWindows::~BoardWindows() {
    ports_.keypadCreated.disconnect(keypadConnection_);
    ports_.ledsCreated.disconnect(ledsConnection_);
}

FormView* BoardWindows::viewOf(Form& board) {
    // A window of its own that stays with the main window and closes with it.
    auto* view = new FormView(board, &mainWindow_, Qt::Window);
    view->createWidgets();
    // A board made before rememberPlaces was called opens at its design place.
    if (preferences_ != nullptr) restorePlace(*view, view->objectName(), *preferences_, false);
    opened_[view] = QRect(view->pos(), view->size());
    return view;
}

void BoardWindows::keepPlaces() const {
    if (preferences_ == nullptr) return;
    for (const FormView* view : {keypadView_.data(), ledsView_.data()}) {
        // The look-up with at() relies on viewOf having recorded every view it returns.
        if (view != nullptr) keepPlace(*view, view->objectName(), *preferences_, false, opened_.at(view));
    }
}

void BoardWindows::showKeypad(frmKPAD_7SEGS& board) {
    keypadView_ = viewOf(board);
    for (Control* control : board.controls()) {
        // Key presses go to the focused widget, so each control needs the filter.
        if (QWidget* widget = keypadView_->widgetFor(*control)) widget->installEventFilter(this);
    }
}

void BoardWindows::showLeds(frmEIGHT_LEDS& board) { ledsView_ = viewOf(board); }

bool BoardWindows::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || keypadView_ == nullptr) return QObject::eventFilter(watched, event);
    frmKPAD_7SEGS* board = ports_.keypadIfCreated();
    if (board == nullptr) return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (key.key() >= Qt::Key_F1 && key.key() <= Qt::Key_F12) {
        // F3, for example, passes the model's F1 code plus 2.
        board->Board_KeyDown(frmKPAD_7SEGS::kKeyCodeF1 + (key.key() - Qt::Key_F1));
        return true;
    }
    for (int k = 0; k < frmKPAD_7SEGS::kKeyCount; ++k) {
        if (watched != keypadView_->widgetFor(board->keyb[static_cast<std::size_t>(k)])) continue;
        int typed = keyAsciiOf(key);
        if (typed == 0) return false;  // arrows and the like move the focus as usual
        board->keyb_KeyPress(k, typed);
        return true;  // the handler swallows every character, a blank included
    }
    // A key on a control that is not a key button goes on to that control.
    return false;
}

}  // namespace hc11::qt
