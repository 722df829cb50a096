#include "qt/binders/CommandButtonBinder.h"

namespace hc11::qt {

CommandButtonBinder::CommandButtonBinder(CommandButton& model, QPushButton& button)
    : CaptionBinder(model, button, [&button](const QString& caption) { button.setText(caption); }) {
    connect(&button, &QPushButton::clicked, this, [&model] { model.click(); });
}

QPushButton* CommandButtonBinder::create(CommandButton& model, QWidget* parent) {
    return bindNew<CommandButtonBinder>(model, new QPushButton(parent));
}

}  // namespace hc11::qt
