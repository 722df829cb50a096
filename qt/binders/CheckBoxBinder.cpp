// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/binders/CheckBoxBinder.h"

namespace hc11::qt {

CheckBoxBinder::CheckBoxBinder(CheckBox& model, QCheckBox& box)
    : CaptionBinder(model, box, [&box](const QString& caption) { box.setText(caption); }), model_(model), box_(box) {
    box_.setChecked(model_.value() != 0);
    // QCheckBox emits clicked for the user's clicks but not for setChecked, so a value shown from
    // the model does not come back as a new setValue.
    connect(&box_, &QCheckBox::clicked, this, [this](bool checked) {
        model_.setValue(checked ? 1 : 0);
        box_.setChecked(model_.value() != 0);  // the Click handler may have set it back
    });
}

QCheckBox* CheckBoxBinder::create(CheckBox& model, QWidget* parent) {
    return bindNew<CheckBoxBinder>(model, new QCheckBox(parent));
}

void CheckBoxBinder::propertyChanged(Property property) {
    // This override replaces CaptionBinder's, so without the call a changed caption would not
    // reach the box.
    CaptionBinder::propertyChanged(property);
    if (property == Property::Value) box_.setChecked(model_.value() != 0);
}

}  // namespace hc11::qt
