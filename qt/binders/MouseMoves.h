// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reports the mouse moving over a widget to a model's mouse-move hook. The hook is read at
// every move, so the window may set or replace it after binding; the model must outlive
// the widget, as with every binder.

#include <functional>

#include <QWidget>

namespace hc11::qt {

void forwardMouseMoves(QWidget& widget, const std::function<void()>& hook);

}  // namespace hc11::qt
