// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Command button, option button (with its group) and check box models.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/Control.h"

namespace hc11 {

// A control with a caption; "&" marks the access letter. On its own it is a label.
class CaptionedControl : public Control {
public:
    using Control::Control;
    ControlKind kind() const override { return ControlKind::Label; }
    const std::string& caption() const {
        settle();
        return caption_;
    }
    void setCaption(std::string caption) {
        if (caption_ != caption) { caption_ = std::move(caption); changed.notify(Property::Caption); }
    }
    std::function<void()> onMouseMove;

private:
    std::string caption_;
};

class CommandButton : public CaptionedControl {
public:
    using CaptionedControl::CaptionedControl;
    ControlKind kind() const override { return ControlKind::CommandButton; }
    std::function<void()> onClick;
    // A click by the user or by code.
    void click() { if (onClick) onClick(); }
};

class OptionButton : public CaptionedControl {
public:
    using CaptionedControl::CaptionedControl;
    ControlKind kind() const override { return ControlKind::OptionButton; }
    bool value() const {
        settle();
        return value_;
    }
    // Sets the mark only; the group decides about the others and the Click.
    void setValue(bool value) { if (value_ != value) { value_ = value; changed.notify(Property::Value); } }

    // A click by the user: the group that holds the button marks it and runs the group's
    // Click; a button outside a group is just marked.
    void click() { if (onClick) onClick(); else setValue(true); }
    // Set by the group that holds the button.
    std::function<void()> onClick;

private:
    bool value_ = false;
};

// An indexed array of option buttons of which one at most is marked.
class OptionGroup {
public:
    explicit OptionGroup(const std::string& arrayName, const std::vector<std::string>& captions);
    // The buttons' clicks call back into the group, so it stays where it was made.
    OptionGroup(const OptionGroup&) = delete;
    OptionGroup& operator=(const OptionGroup&) = delete;

    int count() const { return count_; }
    OptionButton& operator[](int index) { return buttons_[static_cast<std::size_t>(index)]; }
    const OptionButton& operator[](int index) const { return buttons_[static_cast<std::size_t>(index)]; }
    // The marked button, -1 if none.
    int selected() const { return markStands() ? marked_ : scanMarked(); }

    // As a click on button `index`: marks it, clears the others and runs the Click handler.
    void click(int index) {
        if (index < 0 || index >= count_) return;
        // Marks come only from here, so clearing the last one clears the group.
        if (marked_ >= 0 && marked_ != index) (*this)[marked_].setValue(false);
        (*this)[index].setValue(true);
        marked_ = index;
        if (onClick) onClick(index);
    }
    // Marks button `index` and runs the Click handler only when it was not marked already.
    // A running line mirrors itself this way at every step.
    void select(int index) {
        if (index == marked_ && markStands()) [[likely]]
            return;
        selectOther(index);
    }

    std::function<void(int index)> onClick;

private:
    bool markStands() const { return marked_ >= 0 && (*this)[marked_].value(); }
    int scanMarked() const;
    void selectOther(int index);

    std::unique_ptr<OptionButton[]> buttons_;
    int count_ = 0;
    int marked_ = -1;  // the button click last marked
};

class CheckBox : public CaptionedControl {
public:
    using CaptionedControl::CaptionedControl;
    ControlKind kind() const override { return ControlKind::CheckBox; }
    int value() const { return value_; }
    void setValue(int value) {
        value = value ? 1 : 0;
        if (value_ != value) { value_ = value; changed.notify(Property::Value); if (onClick) onClick(); }
    }
    // Puts a kept value back: views hear of it, the click handler does not, since nothing
    // was clicked and what the click would change is put back with it.
    void restoreValue(int value) {
        value = value ? 1 : 0;
        if (value_ != value) { value_ = value; changed.notify(Property::Value); }
    }
    std::function<void()> onClick;

private:
    int value_ = 0;
};

}  // namespace hc11
