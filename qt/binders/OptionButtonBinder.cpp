#include "qt/binders/OptionButtonBinder.h"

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
    return bindNew<OptionButtonBinder>(model, new QRadioButton(parent));
}

void OptionButtonBinder::propertyChanged(Property property) {
    CaptionBinder::propertyChanged(property);
    if (property == Property::Value) button_.setChecked(model_.value());
}

}  // namespace hc11::qt
