// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/binders/KeyEvents.h"

#include "controls/TextBox.h"

namespace hc11::qt {

int keyAsciiOf(const QKeyEvent& event) {
    // Ctrl and Meta chords are shortcuts (copy, paste, select all), not typing.
    if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return 0;
    // Matched by key, since the text of these keys is a control character, which the range check
    // below turns away.
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return kKeyEnter;
        case Qt::Key_Backspace: return kKeyBackspace;
        default: break;
    }
    const QString text = event.text();
    // Keys without text, and input of several characters at once, count as no character.
    if (text.size() != 1) return 0;
    const char16_t code = text.front().unicode();
    if (code < 32 || code == 127 || code > 255) return 0;
    return code;
}

QKeyEvent typedKeyEvent(int keyAscii) {
    switch (keyAscii) {
        case kKeyEnter: return QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        case kKeyBackspace: return QKeyEvent(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
        default: break;
    }
    const QChar character(static_cast<char16_t>(keyAscii));
    // Qt's key codes for Latin-1 letters are their capitals.
    const char16_t upper = character.toUpper().unicode();
    // 'a' (97) gives 65, Qt's code for the A key. The capital of 'ÿ' (255) is 376, outside
    // Latin-1, so 255 itself is used.
    const int key = upper <= 255 ? upper : keyAscii;
    return QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QString(character));
}

}  // namespace hc11::qt
