#include "qt/Zoom.h"

#include <QApplication>

#include <algorithm>
#include <cmath>

namespace hc11::qt {

Zoom& Zoom::instance() {
    static Zoom* const zoom = new Zoom;  // lives as long as the process; views may outlive main
    return *zoom;
}

void Zoom::setPercent(int percent) {
    percent = std::clamp(percent, kSmallest, kLargest);
    if (percent == percent_) return;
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
    const auto next = std::lower_bound(kSteps.begin(), kSteps.end(), percent_);
    if (next != kSteps.begin()) setPercent(*(next - 1));
}

int Zoom::pixels(int units) const { return static_cast<int>(std::lround(units * factor())); }

QRect Zoom::pixels(const Geometry& design) const {
    const int left = pixels(design.left);
    const int top = pixels(design.top);
    return QRect(left, top, pixels(design.left + design.width) - left, pixels(design.top + design.height) - top);
}

int Zoom::pixelsDown(int units) const { return units * percent_ / 100; }

int Zoom::units(int pixels) const { return pixels * 100 / percent_; }

QFont Zoom::zoomed(const QFont& design) const {
    QFont scaled = design;
    if (design.pointSizeF() > 0) {
        scaled.setPointSizeF(pointSize(design.pointSizeF()));
    } else if (design.pixelSize() > 0) {
        scaled.setPixelSize(std::max(1, pixels(design.pixelSize())));
    }
    return scaled;
}

}  // namespace hc11::qt
