// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/binders/FittingPushButton.h"

#include <QFontMetricsF>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace hc11::qt {

namespace {
constexpr qreal kSmallestPointSize = 6;
constexpr qreal kStep = 0.5;
constexpr int kMargin = 4;  // pixels left clear at the sides
}  // namespace

QFont FittingPushButton::captionFont() const {
    QFont fitted = font();
    const QString caption = text().remove(QLatin1Char('&'));
    const qreal room = width() - kMargin;
    // A wide caption at 9 points is measured at 9, 8.5, 8 and so on, until it fits or the size is
    // 6 or less, where it may still be too wide. A font set in pixels reports -1 points and stays
    // as it is.
    while (fitted.pointSizeF() > kSmallestPointSize && QFontMetricsF(fitted).horizontalAdvance(caption) > room) {
        fitted.setPointSizeF(fitted.pointSizeF() - kStep);
    }
    return fitted;
}

void FittingPushButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    const QFont fitted = captionFont();
    painter.setFont(fitted);
    // The style lays out the label by the option's metrics, which initStyleOption took from the
    // button's own font.
    option.fontMetrics = QFontMetrics(fitted);
    option.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.drawControl(QStyle::CE_PushButtonLabel, option);
}

}  // namespace hc11::qt
