#include "qt/binders/OptionButtonBinder.h"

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
    auto* button = new QRadioButton(parent);
    // The design gives an option little more room than its mark and a short caption.
    button->setStyleSheet(QStringLiteral("QRadioButton { spacing: 2px; }"));
    return bindNew<OptionButtonBinder>(model, button);
}

void OptionButtonBinder::propertyChanged(Property property) {
    CaptionBinder::propertyChanged(property);
    if (property == Property::Value) button_.setChecked(model_.value());
}

}  // namespace hc11::qt
