// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Binds a captioned control: the caption (its "&" marks the access letter, which Qt shows
// as the mnemonic) and the mouse-move hook. On its own it binds labels (QLabel) and frames
// (QGroupBox); the button binders build on it.

#include <functional>

#include <QGroupBox>
#include <QLabel>

#include "controls/Buttons.h"
#include "controls/Frame.h"
#include "qt/binders/ControlBinder.h"

namespace hc11::qt {

class CaptionBinder : public ControlBinder {
public:
    using ShowCaption = std::function<void(const QString& caption)>;
    CaptionBinder(CaptionedControl& model, QWidget& widget, ShowCaption showCaption);

    // A label shows its access letter only with a buddy; until the window gives it the
    // control that follows it, the label is its own buddy.
    static QLabel* createLabel(CaptionedControl& model, QWidget* parent);
    static QGroupBox* createFrame(Frame& model, QWidget* parent);

protected:
    void propertyChanged(Property property) override;

private:
    CaptionedControl& model_;
    ShowCaption showCaption_;
};

}  // namespace hc11::qt
