// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/TextBox.h"

namespace hc11 {

const std::string& TextBox::text() const {
    if (source_ && !overridden_ && renderedAt_ != *source_) {
        text_.clear();
        render_(text_);
        renderedAt_ = *source_;
    }
    return text_;
}

void TextBox::setText(std::string_view text) {
    if (this->text() == text) return;
    if (source_) overridden_ = true;
    caret_ = text.size();
    text_.assign(text.data(), text.size());
    ++revision_;
    changed.notify(Property::Text);
    textChanged.notify();
}

void TextBox::append(std::string_view more) {
    if (more.empty()) return;
    (void)text();  // a rendered box adds to what it shows
    if (source_) overridden_ = true;
    text_.append(more.data(), more.size());
    caret_ = text_.size();
    ++revision_;
    changed.notify(Property::Text);
    textChanged.notify();
}

void TextBox::renderFrom(std::function<void(std::string& out)> render, const std::uint64_t* sourceRevision) {
    render_ = std::move(render);
    source_ = render_ ? sourceRevision : nullptr;
    overridden_ = false;
    renderedAt_ = ~std::uint64_t{0};
    ++revision_;
}

void TextBox::clearOverride() {
    if (!overridden_) return;
    const std::string before = text_;
    overridden_ = false;
    renderedAt_ = ~std::uint64_t{0};
    ++revision_;
    if (text() != before) {
        changed.notify(Property::Text);
        textChanged.notify();
    }
}

void TextBox::typeKey(int keyAscii) {
    if (onKeyPress) onKeyPress(keyAscii);
    if (keyAscii == 0) return;
    const std::string& current = text();
    if (caret_ > current.size()) caret_ = current.size();  // the rendering may have shortened it
    if (keyAscii == kKeyBackspace) {
        if (caret_ == 0) return;
        std::string edited = current;
        edited.erase(caret_ - 1, 1);
        const std::size_t newCaret = caret_ - 1;
        setText(edited);
        caret_ = newCaret;
        return;
    }
    if (keyAscii < 32 || keyAscii > 255) return;  // control keys do not edit a single-line box
    std::string edited = current;
    const std::size_t at = caret_ > edited.size() ? edited.size() : caret_;
    edited.insert(edited.begin() + static_cast<std::ptrdiff_t>(at), static_cast<char>(keyAscii));
    setText(edited);
    caret_ = at + 1;
}

}  // namespace hc11
