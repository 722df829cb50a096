// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text box model: text, a caret for typing, a key hook that may accept, replace or
// swallow a typed character, and a change notification.
//
// A box may render its text on demand from a source (a register's value, say): it then
// renders again whenever the source's revision has moved. Such a box does not signal each
// change of its source; a view compares revision() with what it last showed. Text set on
// it (typing, pasting, code) overrides the rendering until clearOverride().

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "controls/Control.h"

namespace hc11 {

inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyEnter = 13;

class TextBox : public Control {
public:
    using Control::Control;
    ControlKind kind() const override { return ControlKind::TextBox; }

    const std::string& text() const;
    // Advances at every change of what text() returns, whoever made it.
    unsigned long long revision() const { return revision_ + (source_ ? *source_ : 0); }
    // Replaces the whole text; only a real change notifies and puts the caret at the end.
    void setText(std::string_view text);
    // Adds to the end, as setText(text() + more) would, at the cost of `more` alone.
    void append(std::string_view more);

    // --- rendering on demand ---
    void renderFrom(std::function<void(std::string& out)> render, const std::uint64_t* sourceRevision);
    bool rendered() const { return source_ != nullptr; }
    bool overridden() const { return overridden_; }
    // Back to the rendering; a box without a source, or without an override, is left alone.
    void clearOverride();

    std::size_t caret() const { return caret_; }
    void setCaret(std::size_t position) { caret_ = position > text().size() ? text().size() : position; }

    bool multiLine() const { return multiLine_; }
    void setMultiLine(bool m) { multiLine_ = m; }

    // A key typed by the user: runs the key hook, then edits the text as a plain text box
    // would (printable characters insert at the caret, Backspace deletes before it).
    void typeKey(int keyAscii);
    // The view reports text edited by other means (paste, cut).
    void userEdited(std::string_view text) { setText(text); }

    // Key hook: may set the key to 0 (swallow) or to another character (replace).
    std::function<void(int& keyAscii)> onKeyPress;
    std::function<void()> onMouseMove;
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;

    // Fired after every change of the text made through setText or clearOverride; not for
    // a change of a rendering source.
    Signal<> textChanged;

private:
    mutable std::string text_;
    unsigned long long revision_ = 0;
    std::size_t caret_ = 0;
    bool multiLine_ = false;

    std::function<void(std::string&)> render_;
    const std::uint64_t* source_ = nullptr;
    mutable std::uint64_t renderedAt_ = ~std::uint64_t{0};
    bool overridden_ = false;
};

}  // namespace hc11
