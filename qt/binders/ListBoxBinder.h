#pragma once
// Binds a ListBox model to a QListWidget.
//
// Items follow the model change by change and the selection follows listIndex. The
// model decides what the user's input does: a mouse press on an item goes to
// userPressed, a double click to userDoubleClicked and a typed character to typeKey, and
// none reaches the widget itself.
// Keys that are no character (arrows, Page Up) move the widget's current row, which the
// model then follows.

#include <QListWidget>

#include "controls/ListBox.h"
#include "qt/binders/ControlBinder.h"
#include "qt/binders/ViewRefresh.h"

namespace hc11::qt {

class ListBoxBinder : public ControlBinder {
public:
    ListBoxBinder(ListBox& model, QListWidget& list);
    ~ListBoxBinder() override;

    static QListWidget* create(ListBox& model, QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showChange(const ListChange& change);
    void showSelection();

    ListBox& model_;
    QListWidget& list_;
    Signal<const ListChange&>::Connection itemsConnection_;
    Signal<int>::Connection selectionConnection_;
    bool showing_ = false;  // putting the model's state on the widget
    // A run moves the selection at every line: a few moves show at once, the rest at the
    // refresh tick.
    ViewRefresh* selectionRefresh_ = nullptr;
    unsigned long long selectionMoves_ = 0;
};

}  // namespace hc11::qt
