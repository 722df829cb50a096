/*
 * Paints a line or a rectangle outline straight from a model it holds by reference, so the model
 * must outlive the view.
 */
#include "qt/binders/DecorationBinder.h"

#include <QPainter>

#include "qt/binders/RepaintBinder.h"

namespace hc11::qt {

DecorationView::DecorationView(const Decoration& model, QWidget* parent) : QWidget(parent), model_(model) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DecorationView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    if (model_.decorationKind() == DecorationKind::Line) {
        // The model's ends are in the same coordinates as its left and top, so x1 = 120 with left
        // = 100 is drawn from x = 20.
        const QPoint origin(model_.left(), model_.top());
        painter.drawLine(QPoint(model_.x1(), model_.y1()) - origin, QPoint(model_.x2(), model_.y2()) - origin);
    } else {
        // The outline reaches one pixel past the size given, so a 10 by 10 view needs a 9 by 9
        // rectangle to keep its right and bottom edges.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

DecorationView* DecorationBinder::create(Decoration& model, QWidget* parent) {
    auto* view = new DecorationView(model, parent);
    new RepaintBinder(model, *view, Property::Value);
    return view;
}

}  // namespace hc11::qt
