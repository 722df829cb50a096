// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/src/EventDispatch.h"

#include <array>

#include "controls/Buttons.h"
#include "controls/Grid.h"
#include "controls/ListBox.h"
#include "controls/MenuItem.h"
#include "controls/TabStrip.h"
#include "controls/TextBox.h"
#include "controls/Timer.h"

namespace hc11::web {

namespace {

using K = ControlKind;

// Routes each page event to a model by two lookups: the word picks a handler from kEvents, and the
// id picks a control from the views. Handlers share one signature so that the table can hold them,
// and each reads a, b and text in its own way. as() compares the control's kind before its
// static_cast and gives null on a mismatch or a null control, which is how stale events fall
// through. The compiler does not check that Model and kind belong together, so each call must name
// a matching pair.
template <typename Model>
Model* as(Control* control, K kind) {
    return control != nullptr && control->kind() == kind ? static_cast<Model*>(control) : nullptr;
}

void click(EventDispatch&, Control* control, const PageEvent&) {
    if (control == nullptr) return;
    switch (control->kind()) {
        case K::CommandButton: static_cast<CommandButton*>(control)->click(); break;
        case K::OptionButton: static_cast<OptionButton*>(control)->click(); break;
        case K::CheckBox: {
            auto* box = static_cast<CheckBox*>(control);
            // Any value other than 0 goes to 0, and 0 goes to 1. The other kinds get a click(),
            // while a check box is changed through its value.
            box->setValue(box->value() ? 0 : 1);
            break;
        }
        case K::MenuItem: static_cast<MenuItem*>(control)->click(); break;
        default: break;
    }
}

void mouseMove(EventDispatch&, Control* control, const PageEvent&) {
    if (control == nullptr) return;
    // Points at the control's own hook instead of copying the std::function. It stays null for
    // kinds without one, and the hook itself may be empty, so both are tested before the call.
    std::function<void()>* hook = nullptr;
    switch (control->kind()) {
        case K::TextBox: hook = &static_cast<TextBox*>(control)->onMouseMove; break;
        case K::ListBox: hook = &static_cast<ListBox*>(control)->onMouseMove; break;
        case K::Form: hook = &static_cast<Form*>(control)->onMouseMove; break;
        // These kinds share the CaptionedControl base, where their hook lives, so one cast serves
        // them all. A kind that does not derive from it must not be added to this group.
        case K::Label:
        case K::Frame:
        case K::CommandButton:
        case K::OptionButton:
        case K::CheckBox:
        case K::TabStrip: hook = &static_cast<CaptionedControl*>(control)->onMouseMove; break;
        default: break;
    }
    if (hook != nullptr && *hook) (*hook)();
}

// A character typed into a control: a, the character code; b, the caret before it.
void key(EventDispatch& dispatch, Control* control, const PageEvent& event) {
    if (control == nullptr) return;
    switch (control->kind()) {
        case K::TextBox: {
            auto* box = static_cast<TextBox*>(control);
            // The caret is set before the key is typed, so the character goes in where the page
            // had it. A negative b becomes 0 first, since the cast to size_t would turn -1 into a
            // huge position.
            box->setCaret(static_cast<std::size_t>(event.b < 0 ? 0 : event.b));
            box->typeKey(event.a);
            break;
        }
        case K::ListBox: static_cast<ListBox*>(control)->typeKey(event.a); break;
        case K::Grid: static_cast<Grid*>(control)->typeKey(event.a); break;
        case K::CommandButton:
            // A button has no typing of its own here; the key goes to whoever set the hook, and is
            // dropped when nobody did.
            if (dispatch.onButtonKey) dispatch.onButtonKey(*control, event.a);
            break;
        default: break;
    }
}

void functionKey(EventDispatch& dispatch, Control* control, const PageEvent& event) {
    // The id must be that of a window, not of the control with the focus: as() gives null for any
    // other kind and the key is ignored.
    if (auto* form = as<Form>(control, K::Form); form != nullptr && dispatch.onFunctionKey)
        dispatch.onFunctionKey(*form, event.a);
}

// Text edited by other means than typing (paste, cut, Delete); b, the caret after it.
void edit(EventDispatch&, Control* control, const PageEvent& event) {
    if (auto* box = as<TextBox>(control, K::TextBox)) {
        // The text goes in before the caret, because b counts in the edited text: after pasting 5
        // characters into an empty box, b is 5, a place the old text did not have.
        box->userEdited(event.text);
        box->setCaret(static_cast<std::size_t>(event.b < 0 ? 0 : event.b));
    }
}

void caret(EventDispatch&, Control* control, const PageEvent& event) {
    if (auto* box = as<TextBox>(control, K::TextBox)) box->setCaret(static_cast<std::size_t>(event.a < 0 ? 0 : event.a));
}

void focus(EventDispatch&, Control* control, const PageEvent& event) {
    if (auto* box = as<TextBox>(control, K::TextBox)) {
        // One word carries both changes: a nonzero a means the focus arrived, 0 that it left.
        std::function<void()>& hook = event.a != 0 ? box->onGotFocus : box->onLostFocus;
        if (hook) hook();
    }
}

void press(EventDispatch&, Control* control, const PageEvent& event) {
    if (auto* list = as<ListBox>(control, K::ListBox)) list->userPressed(event.a);
}

void select(EventDispatch&, Control* control, const PageEvent& event) {
    if (auto* list = as<ListBox>(control, K::ListBox)) list->setListIndex(event.a);
}

void gutterClick(EventDispatch&, Control* control, const PageEvent& event) {
    if (auto* list = as<ListBox>(control, K::ListBox)) list->userClickedGutter(event.a);
}

// a: the item, or the grid's row.
void doubleClick(EventDispatch&, Control* control, const PageEvent& event) {
    // A control has one kind, so at most one of these two lines acts.
    if (auto* list = as<ListBox>(control, K::ListBox)) list->userDoubleClicked(event.a);
    if (auto* grid = as<Grid>(control, K::Grid)) grid->userDoubleClicked(event.a);
}

void gridCell(EventDispatch&, Control* control, const PageEvent& event) {
    // a is the row and b the column.
    if (auto* grid = as<Grid>(control, K::Grid)) grid->setCurrentCell(event.a, event.b);
}

void gridRows(EventDispatch&, Control* control, const PageEvent& event) {
    if (auto* grid = as<Grid>(control, K::Grid)) grid->userSelected(event.a, event.b);
}

void gridTop(EventDispatch&, Control* control, const PageEvent& event) {
    if (auto* grid = as<Grid>(control, K::Grid)) grid->setTopRow(event.a);
}

void tab(EventDispatch&, Control* control, const PageEvent& event) {
    if (auto* strip = as<TabStrip>(control, K::TabStrip)) strip->setSelectedTab(event.a);
}

void resize(EventDispatch&, Control* control, const PageEvent& event) {
    // Calls the form's hook with the new width and height; a form that set none keeps its layout.
    if (auto* form = as<Form>(control, K::Form); form != nullptr && form->onResize) form->onResize(event.a, event.b);
}

void close(EventDispatch& dispatch, Control* control, const PageEvent&) {
    auto* form = as<Form>(control, K::Form);
    if (form == nullptr) return;
    // A hook that is set replaces the hiding altogether, so it must hide the window itself if that
    // is wanted. This lets the owner keep a window open.
    if (dispatch.onWindowClosed) {
        dispatch.onWindowClosed(*form);
    } else {
        form->setVisible(false);
    }
}

void tick(EventDispatch&, Control* control, const PageEvent&) {
    if (auto* timer = as<Timer>(control, K::Timer)) timer->tick();
}

struct EventRow {
    std::string_view op;
    void (*handle)(EventDispatch&, Control*, const PageEvent&);
};

// The array's size is deduced, so a new event needs only its handler and a row here. The words are
// distinct, so the order of rows does not affect which handler runs.
constexpr std::array kEvents{
    EventRow{"click", &click},     EventRow{"move", &mouseMove},    EventRow{"key", &key},
    EventRow{"fkey", &functionKey}, EventRow{"edit", &edit},        EventRow{"caret", &caret},
    EventRow{"focus", &focus},     EventRow{"press", &press},       EventRow{"select", &select},
    EventRow{"dblclick", &doubleClick}, EventRow{"cell", &gridCell}, EventRow{"rows", &gridRows},
    EventRow{"top", &gridTop},     EventRow{"tab", &tab},           EventRow{"resize", &resize},
    EventRow{"close", &close},     EventRow{"tick", &tick},
    EventRow{"gutter", &gutterClick},
};

}  // namespace

void EventDispatch::dispatch(const PageEvent& event) {
    for (const EventRow& row : kEvents) {
        if (row.op == event.op) {
            // The control is looked up only once the word is known. The handler gets the result
            // unchecked, so each one must accept null.
            row.handle(*this, views_.control(event.id), event);
            return;
        }
    }
}

}  // namespace hc11::web
