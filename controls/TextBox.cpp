#include "controls/TextBox.h"

namespace hc11 {

void TextBox::setText(std::string_view text) {
    if (text_ == text) return;
    caret_ = text.size();
    text_.assign(text.data(), text.size());
    ++revision_;
    changed.notify(Property::Text);
    textChanged.notify();
}

void TextBox::typeKey(int keyAscii) {
    if (onKeyPress) onKeyPress(keyAscii);
    if (keyAscii == 0) return;
    if (keyAscii == kKeyBackspace) {
        if (caret_ == 0) return;
        std::string edited = text_;
        edited.erase(caret_ - 1, 1);
        const std::size_t newCaret = caret_ - 1;
        setText(edited);
        caret_ = newCaret;
        return;
    }
    if (keyAscii < 32 || keyAscii > 255) return;  // control keys do not edit a single-line box
    std::string edited = text_;
    const std::size_t at = caret_ > edited.size() ? edited.size() : caret_;
    edited.insert(edited.begin() + static_cast<std::ptrdiff_t>(at), static_cast<char>(keyAscii));
    setText(edited);
    caret_ = at + 1;
}

}  // namespace hc11
