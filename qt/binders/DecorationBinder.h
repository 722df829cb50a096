// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Binds a Decoration model to a widget that paints it: a rectangle outline in the fore
// colour (filled by the back colour, when one is set) or a line in the fore colour. It
// lets the mouse through to whatever lies under it.

#include <QWidget>

#include "controls/Decoration.h"

namespace hc11::qt {

class DecorationView : public QWidget {
public:
    DecorationView(const Decoration& model, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Decoration& model_;
};

// Repaints the view whenever the line moves.
struct DecorationBinder {
    static DecorationView* create(Decoration& model, QWidget* parent);
};

}  // namespace hc11::qt
