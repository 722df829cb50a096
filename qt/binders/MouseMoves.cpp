// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/binders/MouseMoves.h"

#include <QEvent>
#include <QObject>

namespace hc11::qt {

namespace {

// Calls a hook on each mouse move a widget receives, through an event filter that the widget owns
// and that lets the event pass on.
class MouseMoveFilter : public QObject {
public:
    MouseMoveFilter(QWidget& widget, const std::function<void()>& hook) : QObject(&widget), hook_(hook) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseMove && hook_) hook_();
        return false;
    }

private:
    const std::function<void()>& hook_;
};

}  // namespace

void forwardMouseMoves(QWidget& widget, const std::function<void()>& hook) {
    // Without tracking, Qt sends moves only while a button is held.
    widget.setMouseTracking(true);
    widget.installEventFilter(new MouseMoveFilter(widget, hook));
}

}  // namespace hc11::qt
