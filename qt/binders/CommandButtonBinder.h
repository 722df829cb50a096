#pragma once
// Binds a CommandButton model to a QPushButton: the caption (whose "&" marks the access
// letter for Qt as well), and clicks by mouse, keyboard or access key reach model.click().

#include <QPushButton>

#include "controls/Buttons.h"
#include "qt/binders/ControlBinder.h"

namespace hc11::qt {

class CommandButtonBinder : public ControlBinder {
public:
    CommandButtonBinder(CommandButton& model, QPushButton& button);

    static QPushButton* create(CommandButton& model, QWidget* parent);

protected:
    void propertyChanged(Property property) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CommandButton& model_;
    QPushButton& button_;
};

}  // namespace hc11::qt
