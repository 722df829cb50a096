// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/binders/CommandButtonBinder.h"

#include "qt/binders/FittingPushButton.h"

namespace hc11::qt {

CommandButtonBinder::CommandButtonBinder(CommandButton& model, QPushButton& button)
    : CaptionBinder(model, button, [&button](const QString& caption) { button.setText(caption); }) {
    // The binder is the connection's context, so no click reaches the model once the binder is
    // gone.
    connect(&button, &QPushButton::clicked, this, [&model] { model.click(); });
}

QPushButton* CommandButtonBinder::create(CommandButton& model, QWidget* parent) {
    // The fitting button draws long captions smaller; the binder needs only a QPushButton.
    return bindNew<CommandButtonBinder>(model, new FittingPushButton(parent));
}

}  // namespace hc11::qt
