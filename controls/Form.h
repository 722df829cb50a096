// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Window model base: caption, visibility, geometry and mouse pointer, plus a registry of
// the window's controls by name so a view can bind each one by its kind.

#include <functional>
#include <string>
#include <vector>

#include "controls/Control.h"

namespace hc11 {

enum class MousePointer { Default, SizeNS, SizeNESW, SizeWE, SizeNWSE };

class Form : public Control {
public:
    using Control::Control;
    ControlKind kind() const override { return ControlKind::Form; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption) {
        if (caption_ != caption) { caption_ = std::move(caption); changed.notify(Property::Caption); }
    }

    // The title bar: the caption, then a note a setting adds while it changes what the
    // window shows (so a screenshot says so).
    std::string title() const { return captionNote_.empty() ? caption_ : caption_ + captionNote_; }
    void setCaptionNote(std::string note) {
        if (captionNote_ != note) { captionNote_ = std::move(note); changed.notify(Property::Caption); }
    }

    MousePointer mousePointer() const { return pointer_; }
    void setMousePointer(MousePointer p) { if (pointer_ != p) { pointer_ = p; changed.notify(Property::Value); } }

    // Makes the window visible and brings it to the front, activating it; a window that is
    // already visible is still brought to the front.
    void show() { setVisible(true); broughtToFront.notify(); }
    Signal<> broughtToFront;

    // The model moves the keyboard focus; the view gives it to the control's widget.
    void setFocus(Control& control) { focusRequested.notify(control); }
    Signal<Control&> focusRequested;

    // Every control of the window, in creation order.
    const std::vector<Control*>& controls() const { return controls_; }
    std::function<void()> onMouseMove;
    // The view reports the client area's new size in window units.
    std::function<void(int clientWidth, int clientHeight)> onResize;

protected:
    template <typename C>
    C& registerControl(C& control) { controls_.push_back(&control); return control; }

private:
    std::string caption_;
    std::string captionNote_;
    MousePointer pointer_ = MousePointer::Default;
    std::vector<Control*> controls_;
};

}  // namespace hc11
