// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How large the windows are drawn, for a class reading a projected screen: 100 % is the
// design, up to 300 %. Every view lays itself out again at the zoomed size (rectangles,
// fonts, the grid's rows and columns, drawn lines) rather than scaling a picture, and the
// models keep working in design units: a view reports its size divided by the zoom.
// A high-DPI screen's own scale comes from Qt underneath.
//
// One zoom serves the whole application (the main window, the boards, the load report
// and every box), so they always agree.

#include <QFont>
#include <QObject>
#include <QRect>

#include <array>

#include "controls/Control.h"

namespace hc11::qt {

class Zoom : public QObject {
    Q_OBJECT
public:
    static constexpr int kActualSize = 100;
    static constexpr std::array<int, 7> kSteps{100, 125, 150, 175, 200, 250, 300};
    static constexpr int kSmallest = kSteps.front();
    static constexpr int kLargest = kSteps.back();

    // The application's zoom.
    static Zoom& instance();

    int percent() const { return percent_; }
    double factor() const { return percent_ / 100.0; }
    // A percentage outside 100..300 is brought inside it. Also scales the application's
    // font, which menus and boxes use.
    void setPercent(int percent);
    // The next step above or below the current percentage, which need not be a step.
    void zoomIn();
    void zoomOut();
    void actualSize() { setPercent(kActualSize); }

    // Design units to pixels: each edge is scaled and rounded, so neighbouring rectangles
    // stay neighbours and a rectangle inside another stays inside it.
    int pixels(int units) const;
    QRect pixels(const Geometry& design) const;
    // Rounded down, for sizes that must never add up to more than their total (grid rows).
    int pixelsDown(int units) const;
    // Pixels to design units, rounded down, so what a model lays out in them fits.
    int units(int pixels) const;
    // The font at this zoom, from its design size; and the design size of a font shown now.
    QFont zoomed(const QFont& design) const;
    QFont designOf(const QFont& shown) const;
    double pointSize(double design) const { return design * factor(); }

signals:
    void changed();

private:
    Zoom() = default;
    QFont scaledBy(const QFont& font, double by) const;

    int percent_ = kActualSize;
    QFont designApplicationFont_;
    bool applicationFontKept_ = false;
};

}  // namespace hc11::qt
