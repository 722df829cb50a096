// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decoration model: a plain shape (a rectangle outline, filled with the back colour when
// one is set) or a straight line in the fore colour. It has no behaviour.

#include <algorithm>
#include <cstdlib>
#include <string>

#include "controls/Control.h"

namespace hc11 {

enum class DecorationKind { Shape, Line };

class Decoration : public Control {
public:
    Decoration(std::string name, DecorationKind kind) : Control(std::move(name)), decorationKind_(kind) {}
    ControlKind kind() const override { return ControlKind::Decoration; }
    DecorationKind decorationKind() const { return decorationKind_; }

    // A line from (x1, y1) to (x2, y2) in window units; its geometry becomes the box that
    // covers every point of it, so a horizontal rule is one unit high.
    void setLine(int x1, int y1, int x2, int y2) {
        x1_ = x1, y1_ = y1, x2_ = x2, y2_ = y2;
        setGeometry({std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1});
        changed.notify(Property::Value);
    }
    int x1() const { return x1_; }
    int y1() const { return y1_; }
    int x2() const { return x2_; }
    int y2() const { return y2_; }

private:
    DecorationKind decorationKind_;
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};

}  // namespace hc11
