// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/binders/PictureBoxBinder.h"

#include <QFontMetrics>
#include <QPainter>

#include "qt/Text.h"
#include "qt/binders/RepaintBinder.h"

namespace hc11::qt {

namespace {
// Paints a text picture character by character on a grid of equal cells. paintEvent reads the
// model's lines afresh at each paint, turns each into its shown form with shownLine, and places
// the characters with cellRect; measuring and drawing both use paintFont, so they agree. create
// ties repaints to the model's Text property.
constexpr char16_t kSolidBlock = u'\u2588';
}

PictureBoxView::PictureBoxView(const PictureBox& model, QWidget* parent) : QWidget(parent), model_(model) {}

QFont PictureBoxView::paintFont() const {
    QFont fixed = font();
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setFixedPitch(true);
    return fixed;
}

QRect PictureBoxView::cellRect(int line, int column) const {
    const QFontMetrics metrics(paintFont());
    const int width = metrics.horizontalAdvance(QLatin1Char('M'));
    return QRect(column * width, line * metrics.height(), width, metrics.height());
}

QString PictureBoxView::shownLine(const std::string& line) {
    QString shown = toQString(line);
    shown.replace(QChar(kSolidBlockCode), QChar(kSolidBlock));
    return shown;
}

void PictureBoxView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(paintFont());
    const QColor ink = palette().color(QPalette::WindowText);
    painter.setPen(ink);
    const QFontMetrics metrics(painter.font());
    const std::vector<std::string>& lines = model_.lines();
    for (int line = 0; line < static_cast<int>(lines.size()); ++line) {
        const QString text = shownLine(lines[static_cast<std::size_t>(line)]);
        for (int column = 0; column < text.size(); ++column) {
            const QChar character = text[column];
            if (character == QLatin1Char(' ')) continue;
            const QRect cell = cellRect(line, column);
            if (character == QChar(kSolidBlock)) {
                // Filled rather than drawn as a glyph, which might not reach the cell's edges and
                // would leave gaps between neighbours.
                painter.fillRect(cell, ink);
            } else {
                // drawText takes the baseline, hence the ascent added to the cell's top.
                painter.drawText(cell.left(), cell.top() + metrics.ascent(), QString(character));
            }
        }
    }
}

PictureBoxView* PictureBoxBinder::create(PictureBox& model, QWidget* parent) {
    auto* view = new PictureBoxView(model, parent);
    new RepaintBinder(model, *view, Property::Text);
    return view;
}

}  // namespace hc11::qt
