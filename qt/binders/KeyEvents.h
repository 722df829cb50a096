// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Key presses as the models see them: a character code (Enter 13, Backspace 8, printable
// Latin-1), or 0 for keys that are no character (arrows, function keys, shortcuts).

#include <QKeyEvent>

namespace hc11::qt {

int keyAsciiOf(const QKeyEvent& event);

// A press that types `keyAscii`, for a key hook that replaced the user's character.
QKeyEvent typedKeyEvent(int keyAscii);

}  // namespace hc11::qt
