// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/binders/CaptionBinder.h"

#include "qt/Text.h"
#include "qt/binders/MouseMoves.h"

namespace hc11::qt {

// The base constructor applies the common properties without calling propertyChanged, so the
// caption is first shown here. It goes through the member, since the parameter has been moved
// from.
CaptionBinder::CaptionBinder(CaptionedControl& model, QWidget& widget, ShowCaption showCaption)
    : ControlBinder(model, widget), model_(model), showCaption_(std::move(showCaption)) {
    showCaption_(toQString(model_.caption()));
    forwardMouseMoves(widget, model_.onMouseMove);
}

void CaptionBinder::propertyChanged(Property property) {
    // ControlBinder has renewed the accessible name by the time this runs; only the visible text
    // is left to do.
    if (property == Property::Caption) showCaption_(toQString(model_.caption()));
}

QLabel* CaptionBinder::createLabel(CaptionedControl& model, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setBuddy(label);
    // The captured pointer holds because the binder is the label's child.
    new CaptionBinder(model, *label, [label](const QString& caption) { label->setText(caption); });
    return label;
}

QGroupBox* CaptionBinder::createFrame(Frame& model, QWidget* parent) {
    auto* box = new QGroupBox(parent);
    new CaptionBinder(model, *box, [box](const QString& caption) { box->setTitle(caption); });
    return box;
}

}  // namespace hc11::qt
