// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Binds a PictureBox model to a widget that paints the model's printed lines from its top
// left corner, one character per fixed-width cell in the model's font (a fixed-pitch font
// stands in when the family is missing). Character code 128 is the segment mark: a solid
// block (U+2588) filling its cell, so marks on neighbouring lines join. The back colour
// fills the box, which is all a lamp is; the text is painted in the fore colour.

#include <QWidget>

#include "controls/PictureBox.h"

namespace hc11::qt {

inline constexpr unsigned char kSolidBlockCode = 128;

class PictureBoxView : public QWidget {
public:
    PictureBoxView(const PictureBox& model, QWidget* parent);
    // The rectangle line `line`, column `column` is painted in.
    QRect cellRect(int line, int column) const;
    // The line as it is painted, the segment mark as U+2588.
    static QString shownLine(const std::string& line);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont paintFont() const;
    const PictureBox& model_;
};

// Repaints the view whenever the printed lines change.
struct PictureBoxBinder {
    static PictureBoxView* create(PictureBox& model, QWidget* parent);
};

}  // namespace hc11::qt
