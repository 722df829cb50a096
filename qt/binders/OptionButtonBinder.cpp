// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/binders/OptionButtonBinder.h"

#include <QApplication>
#include <QStyle>

#include "qt/Zoom.h"
#include "qt/binders/OptionAccessibility.h"

namespace hc11::qt {

OptionButtonBinder::OptionButtonBinder(OptionButton& model, QRadioButton& button)
    : CaptionBinder(model, button, [&button](const QString& caption) { button.setText(caption); }),
      model_(model), button_(button) {
    button_.setAutoExclusive(false);
    button_.setChecked(model_.value());
    connect(&button_, &QRadioButton::clicked, this, [this] {
        model_.click();
        button_.setChecked(model_.value());  // a click on the marked button leaves it marked
    });
}

QRadioButton* OptionButtonBinder::create(OptionButton& model, QWidget* parent) {
    OptionAccessibility::install();
    auto* button = new OptionRadioButton(parent);
    auto* binder = new OptionButtonBinder(model, *button);
    binder->zoomChanged();
    return button;
}

void OptionButtonBinder::zoomChanged() {
    // The design gives an option little more room than its mark and a short caption; when
    // zoomed, the mark grows with the caption.
    const Zoom& zoom = Zoom::instance();
    QString sheet = QStringLiteral("QRadioButton { spacing: %1px; }").arg(zoom.pixels(2));
    if (zoom.percent() != Zoom::kActualSize) {
        // The application's style: the button's own answers with the sheet's size.
        const int mark = zoom.pixels(QApplication::style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth));
        sheet += QStringLiteral(" QRadioButton::indicator { width: %1px; height: %1px; }").arg(mark);
    }
    button_.setStyleSheet(sheet);
}

void OptionButtonBinder::propertyChanged(Property property) {
    CaptionBinder::propertyChanged(property);
    if (property == Property::Value) button_.setChecked(model_.value());
}

}  // namespace hc11::qt
