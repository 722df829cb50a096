// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/binders/ListGutter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

#include "qt/Zoom.h"
#include "qt/binders/ControlBinder.h"

namespace hc11::qt {

namespace {

// A dot this share of the gutter's width or the row's height, whichever is smaller, so it
// keeps clear of the next row at every zoom.
constexpr double kDotShare = 0.7;

}  // namespace

ListGutter& GutteredList::attachGutter(const ListBox& model) {
    if (!gutter_) gutter_ = new ListGutter(model, *this);
    showGutter();
    return *gutter_;
}

void GutteredList::showGutter() {
    if (!gutter_) return;
    const int width = Zoom::instance().pixels(gutter_->model().gutterWidth());
    setViewportMargins(width, 0, 0, 0);
    const QRect inside = contentsRect();
    gutter_->setGeometry(inside.left(), inside.top(), width, inside.height());
    gutter_->setVisible(width > 0);
    gutter_->update();
}

void GutteredList::resizeEvent(QResizeEvent* event) {
    QListWidget::resizeEvent(event);
    showGutter();
}

ListGutter::ListGutter(const ListBox& model, GutteredList& list) : QWidget(&list), model_(model), list_(list) {
    setObjectName(QStringLiteral("gutter"));
    // Clicks in it toggle the marks; assistive technology names it after its list.
    setAccessibleName(list.accessibleName() + QStringLiteral(" margin"));
    setAutoFillBackground(false);
    connect(list.verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { update(); });
}

int ListGutter::lineAt(int y) const {
    // The strip and the rows' area share their top edge.
    return list_.indexAt(QPoint(0, y)).row();
}

void ListGutter::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && onPressed) onPressed(event->position().toPoint().y());
    event->accept();
}

void ListGutter::paintEvent(QPaintEvent*) {
    if (model_.markedLines().empty()) return;
    const QColor colour = toQColor(model_.markColour(), palette());
    if (!colour.isValid()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const int rows = list_.count();
    for (int line : model_.markedLines()) {
        if (line >= rows) break;
        const QRect row = list_.visualItemRect(list_.item(line));
        if (row.bottom() < 0) continue;
        if (row.top() > height()) break;
        const double diameter = std::min(width(), row.height()) * kDotShare;
        const QPointF centre(width() / 2.0, row.top() + row.height() / 2.0);
        painter.drawEllipse(centre, diameter / 2, diameter / 2);
    }
}

}  // namespace hc11::qt
