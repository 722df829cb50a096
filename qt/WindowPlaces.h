// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows open where they stood last time: the main window with its size (kept in design
// units, so it fits any zoom), the board windows at their corner. A place no screen shows
// any more (a projector unplugged, a smaller desktop) is not used; the window then opens
// where the design puts it.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <vector>

namespace hc11::qt {

class Preferences;

// Whether a window with its corner at `topLeft` and of `size` can be grabbed on one of
// `screens` (their available areas): 40 pixels of the strip along its top edge, 10 high,
// must lie on one of them.
bool placeIsOnAScreen(QPoint topLeft, QSize size, const std::vector<QRect>& screens);
// The available areas of the screens attached now.
std::vector<QRect> availableScreens();

// Moves (and for a sized window resizes) `window` to its kept place, if it has one that is
// on a screen; true when it did.
bool restorePlace(QWidget& window, const QString& name, const Preferences& preferences, bool sized);
// Notes where `window` stands now; nothing is noted while it stands exactly where it opened
// (`opened`: its place and size then) and no place was noted before.
void keepPlace(const QWidget& window, const QString& name, Preferences& preferences, bool sized,
               const QRect& opened);

}  // namespace hc11::qt
