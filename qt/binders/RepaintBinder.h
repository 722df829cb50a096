// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Binds a model whose widget paints straight from the model (a picture box, a decoration):
// a change of the property the painting reads asks for a repaint, and Qt merges a burst of
// those into one paint.

#include "qt/binders/ControlBinder.h"

namespace hc11::qt {

class RepaintBinder : public ControlBinder {
public:
    RepaintBinder(Control& model, QWidget& widget, Property painted)
        : ControlBinder(model, widget), painted_(painted) {}

protected:
    void propertyChanged(Property property) override {
        if (property == painted_) widget().update();
    }

private:
    Property painted_;
};

}  // namespace hc11::qt
