// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which binder shows each kind of control: one row per ControlKind, in the enum's order
// (checked when this compiles), so a new kind cannot go without a row.

#include <array>

#include <QWidget>

#include "controls/Control.h"

namespace hc11::qt {

// Where a control's widget stacks on its window: backdrops (frames, the tab strip) at
// the bottom, then the decoration's rules, then every other control.
enum class Layer { Backdrop, Rules, Front };

struct BinderRow {
    ControlKind kind;
    const char* binder;  // the binder, or why the kind has no widget of its own
    const char* noun;    // what a person calls such a control
    QWidget* (*create)(Control& control, QWidget* parent);  // nullptr: no widget
    Layer layer;
};

const std::array<BinderRow, kControlKindCount>& binderTable();
const BinderRow& binderRow(ControlKind kind);
inline bool hasView(const Control& control) { return binderRow(control.kind()).create != nullptr; }

// Makes and binds the widget for `control` under `parent`; nullptr for a kind without one.
QWidget* createView(Control& control, QWidget* parent);

}  // namespace hc11::qt
