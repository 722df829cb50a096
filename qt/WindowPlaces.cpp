// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/WindowPlaces.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

#include "qt/Preferences.h"
#include "qt/Zoom.h"

namespace hc11::qt {

namespace {
// The part of the title bar a person needs to drag a window back.
constexpr int kGrabWidth = 40;
constexpr int kGrabHeight = 10;
}  // namespace

bool placeIsOnAScreen(QPoint topLeft, QSize size, const std::vector<QRect>& screens) {
    // A window smaller than the grab area needs only its own size to show: one 30 wide and 200
    // high needs 30 by 10. The floor of 1 keeps an empty size from passing with nothing visible.
    const int height = std::min(kGrabHeight, std::max(size.height(), 1));
    const int width = std::min(kGrabWidth, std::max(size.width(), 1));
    const QRect title(topLeft, QSize(std::max(size.width(), 1), height));
    // One screen must show the whole grab area; parts on two screens are not added up. On a screen
    // 1920 wide starting at 0, a wide window at x 1880 shows 40 pixels and passes, at 1881 it
    // fails.
    return std::any_of(screens.begin(), screens.end(), [&](const QRect& screen) {
        const QRect seen = title.intersected(screen);
        return seen.width() >= width && seen.height() >= height;
    });
}

std::vector<QRect> availableScreens() {
    std::vector<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) areas.push_back(screen->availableGeometry());
    return areas;
}

bool restorePlace(QWidget& window, const QString& name, const Preferences& preferences, bool sized) {
    const std::optional<Preferences::Place> place = preferences.place(name);
    if (!place) return false;
    const Zoom& zoom = Zoom::instance();
    const QSize size = sized && place->designSize
                           ? QSize(zoom.pixels(place->designSize->width()), zoom.pixels(place->designSize->height()))
                           : window.size();
    // Tested with the size the window is about to get, and before anything is changed, so a
    // rejected place leaves the window untouched.
    if (!placeIsOnAScreen(place->topLeft, size, availableScreens())) return false;
    window.move(place->topLeft);
    if (sized && place->designSize) window.resize(size);
    return true;
}

void keepPlace(const QWidget& window, const QString& name, Preferences& preferences, bool sized,
               const QRect& opened) {
    const bool moved = window.pos() != opened.topLeft() || (sized && window.size() != opened.size());
    if (!moved && !preferences.place(name)) return;
    const Zoom& zoom = Zoom::instance();
    Preferences::Place place{window.pos(), std::nullopt};
    // Stored without the zoom: 1200 pixels at 150 % become 800 units, which reopen as 1600 pixels
    // at 200 %.
    if (sized) place.designSize = QSize(zoom.units(window.width()), zoom.units(window.height()));
    preferences.setPlace(name, place);
}

}  // namespace hc11::qt
