// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/binders/DecorationBinder.h"

#include <QPainter>

#include "qt/Zoom.h"
#include "qt/binders/RepaintBinder.h"

namespace hc11::qt {

DecorationView::DecorationView(const Decoration& model, QWidget* parent) : QWidget(parent), model_(model) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DecorationView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    if (model_.decorationKind() == DecorationKind::Line) {
        // The ends scale as the widget's edges do, so a rule stays where its rectangle is.
        const Zoom& zoom = Zoom::instance();
        // The line's ends share the coordinates of left() and top(), while the painter counts from
        // the widget's corner. An x1 equal to left() converts to the same pixel and lands at 0.
        const QPoint origin(zoom.pixels(model_.left()), zoom.pixels(model_.top()));
        painter.drawLine(QPoint(zoom.pixels(model_.x1()), zoom.pixels(model_.y1())) - origin,
                         QPoint(zoom.pixels(model_.x2()), zoom.pixels(model_.y2())) - origin);
    } else {
        // The outline reaches one pixel past the rectangle's width and height: on a 100 by 20
        // widget, a 99 by 19 rectangle puts the right edge on column 99, the last one visible.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

DecorationView* DecorationBinder::create(Decoration& model, QWidget* parent) {
    auto* view = new DecorationView(model, parent);
    new RepaintBinder(model, *view, Property::Value);
    return view;
}

}  // namespace hc11::qt
