// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Binds a CommandButton model to a QPushButton: the caption (whose "&" marks the access
// letter for Qt as well), and clicks by mouse, keyboard or access key reach model.click().

#include <QPushButton>

#include "controls/Buttons.h"
#include "qt/binders/CaptionBinder.h"

namespace hc11::qt {

class CommandButtonBinder : public CaptionBinder {
public:
    CommandButtonBinder(CommandButton& model, QPushButton& button);

    static QPushButton* create(CommandButton& model, QWidget* parent);
};

}  // namespace hc11::qt
