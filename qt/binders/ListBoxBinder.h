// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Binds a ListBox model to a QListWidget.
//
// Items follow the model change by change and the selection follows listIndex; in a burst
// of item changes (a long list rebuilt, a file replayed) the changes after the first few
// of a refresh tick wait for the tick, and a long wait is shown by refilling the widget
// from the model instead of repeating each change on it. The
// model decides what the user's input does: a mouse press on an item goes to
// userPressed, a double click to userDoubleClicked and a typed character to typeKey, and
// none reaches the widget itself.
// Keys that are no character (arrows, Page Up) move the widget's current row, which the
// model then follows. A model with a gutter gets one (ListGutter); a press in it reaches
// userClickedGutter with the line beside it.

#include <vector>

#include <QListWidget>

#include "controls/ListBox.h"
#include "qt/binders/ControlBinder.h"
#include "qt/binders/ListGutter.h"
#include "qt/binders/ViewRefresh.h"

namespace hc11::qt {

class ListBoxBinder : public ControlBinder {
public:
    ListBoxBinder(ListBox& model, QListWidget& list);
    ~ListBoxBinder() override;

    static QListWidget* create(ListBox& model, QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void propertyChanged(Property property) override;
    void zoomChanged() override;

private:
    void modelItemsChanged(const ListChange& change);
    void showHeldChanges();
    void showChange(const ListChange& change, const QString& text);
    QStringList itemTexts(int from) const;
    void refill();
    void showSelection();

    ListBox& model_;
    QListWidget& list_;
    GutteredList* guttered_;  // null for a plain list widget
    Signal<const ListChange&>::Connection itemsConnection_;
    Signal<>::Connection selectionConnection_;
    bool showing_ = false;  // putting the model's state on the widget
    // A run moves the selection at every line: a few moves show at once, the rest at the
    // refresh tick.
    ViewRefresh* selectionRefresh_ = nullptr;
    // Item changes not yet on the widget, in order; past kRefillAbove of them the widget is
    // refilled instead, which costs about as much as that many changes in the middle of a
    // long list, or, when they only added rows at the end, given the new rows at once.
    static constexpr std::size_t kRefillAbove = 64;
    ViewRefresh* itemsRefresh_ = nullptr;
    unsigned long long itemChanges_ = 0;
    struct HeldChange {
        ListChange change;
        QString text;  // an inserted or replaced row's
    };
    std::vector<HeldChange> heldChanges_;
    bool heldAreAppends_ = true;
    bool refillHeld_ = false;
    int appendsHeldFrom_ = -1;  // the first of the rows added at the end since the last show
};

}  // namespace hc11::qt
