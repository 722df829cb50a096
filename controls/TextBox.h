#pragma once
// Text box model: text, a caret for typing, a key hook that may accept, replace or
// swallow a typed character, and a change notification.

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

    const std::string& text() const { return text_; }
    // Counts the changes of the text, so a renderer can tell that nobody touched it since.
    unsigned long long revision() const { return revision_; }
    // Replaces the whole text; only a real change notifies and puts the caret at the end.
    void setText(std::string_view text);

    std::size_t caret() const { return caret_; }
    void setCaret(std::size_t position) { caret_ = position > text_.size() ? text_.size() : position; }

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

    // Fired after every change of the text, whoever made it.
    Signal<> textChanged;

private:
    std::string text_;
    unsigned long long revision_ = 0;
    std::size_t caret_ = 0;
    bool multiLine_ = false;
};

}  // namespace hc11
