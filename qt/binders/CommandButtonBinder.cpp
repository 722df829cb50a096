#include "qt/binders/CommandButtonBinder.h"

#include <QEvent>

#include "qt/Text.h"

namespace hc11::qt {

CommandButtonBinder::CommandButtonBinder(CommandButton& model, QPushButton& button)
    : ControlBinder(model, button), model_(model), button_(button) {
    button_.setText(toQString(model_.caption()));
    button_.setMouseTracking(true);
    button_.installEventFilter(this);
    connect(&button_, &QPushButton::clicked, this, [this] { model_.click(); });
}

QPushButton* CommandButtonBinder::create(CommandButton& model, QWidget* parent) {
    auto* button = new QPushButton(parent);
    new CommandButtonBinder(model, *button);
    return button;
}

void CommandButtonBinder::propertyChanged(Property property) {
    if (property == Property::Caption) button_.setText(toQString(model_.caption()));
}

bool CommandButtonBinder::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &button_ && event->type() == QEvent::MouseMove && model_.onMouseMove) model_.onMouseMove();
    return false;
}

}  // namespace hc11::qt
