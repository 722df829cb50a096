// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Frame model: a captioned box that groups the controls drawn over it (option buttons,
// check boxes). It holds no controls itself; the window places them inside its rectangle.

#include "controls/Buttons.h"

namespace hc11 {

class Frame : public CaptionedControl {
public:
    using CaptionedControl::CaptionedControl;
    ControlKind kind() const override { return ControlKind::Frame; }
};

}  // namespace hc11
