// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page's events, as the models hear them. The page names an event by a word and the
// control by its id; each word has one row in the event table (EventDispatch.cpp).

#include <functional>
#include <string>
#include <string_view>

#include "controls/Control.h"
#include "web/src/ViewSync.h"

namespace hc11::web {

struct PageEvent {
    std::string op;  // "click", "key", "edit", ...
    int id = 0;      // the control (or window) it happened to
    int a = 0;       // the event's numbers: a key, an index, a row, a width
    int b = 0;
    std::string text;
};

class EventDispatch {
public:
    explicit EventDispatch(ViewSync& views) : views_(views) {}

    // Delivers the event; an unknown word or id, or a control of another kind than the
    // word takes, is ignored, as a stale event from a view that went away must be.
    void dispatch(const PageEvent& event);

    // A character typed on a command button (the keypad's keys); true when it was taken.
    std::function<bool(Control& button, int keyAscii)> onButtonKey;
    // A function key pressed in a window other than the main one (the keypad board).
    std::function<void(Form& window, int keyCode)> onFunctionKey;
    // The user closed a window by its close box.
    std::function<void(Form& window)> onWindowClosed;

    ViewSync& views() const { return views_; }

private:
    ViewSync& views_;
};

}  // namespace hc11::web
