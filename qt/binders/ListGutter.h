// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A list box's gutter: a narrow strip inside the list's left edge, as wide as the model's
// gutter width at the zoom, with a dot in the model's mark colour beside each marked line
// (a breakpoint). The rows move right by the strip; the list's rectangle stays the model's.
// With no gutter width the list is a plain list. The strip only paints; its presses go to
// the list's binder, which brings the rows up to the model first.

#include <functional>

#include <QListWidget>
#include <QWidget>

#include "controls/ListBox.h"

namespace hc11::qt {

class ListGutter;

// A list widget that keeps room for a gutter beside its rows.
class GutteredList : public QListWidget {
public:
    using QListWidget::QListWidget;
    // Gives the list its model's gutter; null until then.
    ListGutter& attachGutter(const ListBox& model);
    ListGutter* gutter() const { return gutter_; }
    // Lays the gutter out again: its width from the model, at the zoom, and its marks.
    void showGutter();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ListGutter* gutter_ = nullptr;
};

class ListGutter : public QWidget {
public:
    ListGutter(const ListBox& model, GutteredList& list);
    const ListBox& model() const { return model_; }
    // The line beside a point of the strip; -1 beside no row.
    int lineAt(int y) const;
    // The left button went down in the strip, at this height.
    std::function<void(int y)> onPressed;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const ListBox& model_;
    GutteredList& list_;
};

}  // namespace hc11::qt
