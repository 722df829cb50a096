// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A push button whose caption always fits: when the caption is wider than the button at its
// font, it is drawn in a smaller size of the same font. The palette's buttons are small and
// some captions ("label", "START") are longer than the others.

#include <QPushButton>

namespace hc11::qt {

class FittingPushButton : public QPushButton {
public:
    using QPushButton::QPushButton;

    // The font the caption is drawn in: the button's own, made smaller until it fits.
    QFont captionFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace hc11::qt
