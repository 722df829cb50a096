// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Binds a CheckBox model to a QCheckBox: the caption, the 0/1 value both ways, and the
// enabled state, which is how a window locks a box against the user while its own code
// still sets the value.

#include <QCheckBox>

#include "controls/Buttons.h"
#include "qt/binders/CaptionBinder.h"

namespace hc11::qt {

class CheckBoxBinder : public CaptionBinder {
public:
    CheckBoxBinder(CheckBox& model, QCheckBox& box);

    static QCheckBox* create(CheckBox& model, QWidget* parent);

protected:
    void propertyChanged(Property property) override;

private:
    CheckBox& model_;
    QCheckBox& box_;
};

}  // namespace hc11::qt
