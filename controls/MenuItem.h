// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Menu item model: caption with its "&" access letter, shortcut text, visibility,
// enabled state, children, a check mark for an item that is a setting, and a Click handler.

#include <functional>
#include <string>
#include <vector>

#include "controls/Control.h"

namespace hc11 {

class MenuItem : public Control {
public:
    MenuItem(std::string name, std::string caption, std::string shortcut = {})
        : Control(std::move(name)), caption_(std::move(caption)), shortcut_(std::move(shortcut)) {}
    ControlKind kind() const override { return ControlKind::MenuItem; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption) {
        if (caption_ != caption) { caption_ = std::move(caption); changed.notify(Property::Caption); }
    }
    // Shortcut as text, for example "Ctrl+F7" or "Shift+Ctrl+F8"; empty for none.
    const std::string& shortcut() const { return shortcut_; }

    // An item that is a setting shows whether it is on; the others carry no check mark.
    bool checkable() const { return checkable_; }
    bool checked() const { return checked_; }
    void setChecked(bool on) {
        if (checkable_ && checked_ == on) return;
        checkable_ = true;
        checked_ = on;
        changed.notify(Property::Value);
    }

    const std::vector<MenuItem*>& children() const { return children_; }
    void addChild(MenuItem& child) { children_.push_back(&child); }

    std::function<void()> onClick;
    void click() { if (onClick) onClick(); }

private:
    std::string caption_;
    std::string shortcut_;
    std::vector<MenuItem*> children_;
    bool checkable_ = false;
    bool checked_ = false;
};

}  // namespace hc11
