// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Binds an OptionButton model to a QRadioButton. The model decides which button of a
// group is marked: Qt's own exclusivity is off (the buttons of every group share one
// parent), a click runs the model's click (the group's Click), and the widget then shows
// the mark the model holds.

#include <QRadioButton>

#include "controls/Buttons.h"
#include "qt/binders/CaptionBinder.h"

namespace hc11::qt {

class OptionButtonBinder : public CaptionBinder {
public:
    OptionButtonBinder(OptionButton& model, QRadioButton& button);

    static QRadioButton* create(OptionButton& model, QWidget* parent);

protected:
    void propertyChanged(Property property) override;
    void zoomChanged() override;

private:
    OptionButton& model_;
    QRadioButton& button_;
};

}  // namespace hc11::qt
