// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/Zoom.h"

#include <QApplication>

#include <algorithm>
#include <cmath>

namespace hc11::qt {

// Holds the one percentage the views share and converts between design units and pixels with it.
// Stepping goes through setPercent, which clamps, stores the value and scales the application font
// before it emits changed, so listeners read the new state.
Zoom& Zoom::instance() {
    static Zoom* const zoom = new Zoom;  // lives as long as the process; views may outlive main
    return *zoom;
}

void Zoom::setPercent(int percent) {
    percent = std::clamp(percent, kSmallest, kLargest);
    if (percent == percent_) return;
    // Kept once, before the first scaling: going to 150 and then 200 must give twice the design
    // font, not three times.
    if (!applicationFontKept_) {
        designApplicationFont_ = QApplication::font();
        applicationFontKept_ = true;
    }
    percent_ = percent;
    QApplication::setFont(zoomed(designApplicationFont_));
    emit changed();
}

void Zoom::zoomIn() {
    const auto next = std::upper_bound(kSteps.begin(), kSteps.end(), percent_);
    if (next != kSteps.end()) setPercent(*next);
}

void Zoom::zoomOut() {
    // From 110, between steps, this finds 125 and goes one back to 100; zoomIn goes to 125.
    const auto next = std::lower_bound(kSteps.begin(), kSteps.end(), percent_);
    if (next != kSteps.begin()) setPercent(*(next - 1));
}

int Zoom::pixels(int units) const { return static_cast<int>(std::lround(units * factor())); }

QRect Zoom::pixels(const Geometry& design) const {
    const int left = pixels(design.left);
    const int top = pixels(design.top);
    // Width comes from the rounded edges: at 125 %, left 2 and width 2 give edges 3 and 5.
    return QRect(left, top, pixels(design.left + design.width) - left, pixels(design.top + design.height) - top);
}

int Zoom::pixelsDown(int units) const { return units * percent_ / 100; }

int Zoom::units(int pixels) const { return pixels * 100 / percent_; }

QFont Zoom::scaledBy(const QFont& font, double by) const {
    QFont scaled = font;
    if (font.pointSizeF() > 0) {
        scaled.setPointSizeF(font.pointSizeF() * by);
    } else if (font.pixelSize() > 0) {
        scaled.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * by))));
    }
    return scaled;
}

QFont Zoom::zoomed(const QFont& design) const { return scaledBy(design, factor()); }

QFont Zoom::designOf(const QFont& shown) const { return scaledBy(shown, 1.0 / factor()); }

}  // namespace hc11::qt
