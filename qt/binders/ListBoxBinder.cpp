// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/binders/ListBoxBinder.h"

#include <QMouseEvent>

#include "qt/Text.h"
#include "qt/binders/KeyEvents.h"

namespace hc11::qt {

ListBoxBinder::ListBoxBinder(ListBox& model, QListWidget& list)
    : ControlBinder(model, list), model_(model), list_(list), guttered_(dynamic_cast<GutteredList*>(&list)) {
    list_.setSelectionMode(QAbstractItemView::SingleSelection);
    list_.setMouseTracking(true);
    list_.viewport()->setMouseTracking(true);
    list_.installEventFilter(this);
    list_.viewport()->installEventFilter(this);

    itemsRefresh_ = new ViewRefresh(*this, [this] { return itemChanges_; }, [this] { showHeldChanges(); });
    selectionRefresh_ =
        new ViewRefresh(*this, [this] { return model_.selectionRevision.value(); }, [this] { showSelection(); });
    showing_ = true;
    refill();
    showing_ = false;
    itemsRefresh_->markShown();
    showSelection();
    selectionRefresh_->markShown();

    if (guttered_) {
        guttered_->attachGutter(model_).onPressed = [this](int y) {
            // The user acts on the rows the model has.
            itemsRefresh_->catchUp();
            model_.userClickedGutter(guttered_->gutter()->lineAt(y));
        };
    }

    itemsConnection_ = model_.itemsChanged.connect([this](const ListChange& change) { modelItemsChanged(change); });
    selectionConnection_ = model_.selectionRevision.changed.connect([this] { selectionRefresh_->modelChanged(); });
    // The selection, not the current row: focus alone moves the current row to the top
    // without selecting anything, and the model must not take that as a choice.
    connect(&list_, &QListWidget::itemSelectionChanged, this, [this] {
        if (showing_) return;
        const QList<QListWidgetItem*> selected = list_.selectedItems();
        model_.setListIndex(selected.isEmpty() ? -1 : list_.row(selected.front()));
    });
}

ListBoxBinder::~ListBoxBinder() {
    model_.itemsChanged.disconnect(itemsConnection_);
    model_.selectionRevision.changed.disconnect(selectionConnection_);
}

QListWidget* ListBoxBinder::create(ListBox& model, QWidget* parent) {
    return bindNew<ListBoxBinder>(model, new GutteredList(parent));
}

void ListBoxBinder::propertyChanged(Property property) {
    if (property == Property::Marks && guttered_) guttered_->showGutter();
}

void ListBoxBinder::zoomChanged() {
    if (guttered_) guttered_->showGutter();
}

void ListBoxBinder::modelItemsChanged(const ListChange& change) {
    ++itemChanges_;
    const bool append = change.kind == ListChange::Kind::Inserted && change.index == model_.listCount() - 1;
    if (change.kind == ListChange::Kind::Cleared) {
        // Nothing held before a clear still matters.
        heldChanges_.clear();
        refillHeld_ = false;
        appendsHeldFrom_ = -1;
        heldAreAppends_ = true;
    }
    if (appendsHeldFrom_ >= 0) {
        if (!append) {
            appendsHeldFrom_ = -1;
            refillHeld_ = true;
        }
    } else if (!refillHeld_) {
        heldAreAppends_ = heldAreAppends_ && (append || change.kind == ListChange::Kind::Cleared);
        // The text as it is now: later changes may move other rows to this index.
        const bool carriesText = change.kind == ListChange::Kind::Inserted || change.kind == ListChange::Kind::Replaced;
        heldChanges_.push_back(HeldChange{change, carriesText ? toQString(model_.list(change.index)) : QString()});
        if (heldChanges_.size() > kRefillAbove) {
            // Rows added at the end, as a file's reading adds them, are added together;
            // after a clear that is the refill.
            if (heldAreAppends_ && heldChanges_.front().change.kind == ListChange::Kind::Inserted)
                appendsHeldFrom_ = heldChanges_.front().change.index;
            else
                refillHeld_ = true;
            heldChanges_.clear();
        }
    }
    itemsRefresh_->modelChanged();
}

void ListBoxBinder::showHeldChanges() {
    showing_ = true;
    if (refillHeld_) {
        refill();
    } else if (appendsHeldFrom_ >= 0) {
        list_.addItems(itemTexts(appendsHeldFrom_));
    }
    for (const HeldChange& held : heldChanges_) showChange(held.change, held.text);
    heldChanges_.clear();
    refillHeld_ = false;
    appendsHeldFrom_ = -1;
    heldAreAppends_ = true;
    showing_ = false;
    // The widget moved its own selection with the rows; the model's is the one to show.
    selectionRefresh_->catchUp();
    showSelection();
    if (guttered_ && guttered_->gutter()) guttered_->gutter()->update();  // the marks beside the rows moved with them
}

void ListBoxBinder::showChange(const ListChange& change, const QString& text) {
    switch (change.kind) {
        case ListChange::Kind::Inserted:
            list_.insertItem(change.index, text);
            break;
        case ListChange::Kind::Removed:
            delete list_.takeItem(change.index);
            break;
        case ListChange::Kind::Replaced:
            if (QListWidgetItem* item = list_.item(change.index)) item->setText(text);
            break;
        case ListChange::Kind::Cleared:
            list_.clear();
            break;
    }
}

QStringList ListBoxBinder::itemTexts(int from) const {
    QStringList texts;
    const int count = model_.listCount();
    texts.reserve(count - from);
    for (int i = from; i < count; ++i) texts << toQString(model_.list(i));
    return texts;
}

void ListBoxBinder::refill() {
    list_.clear();
    list_.addItems(itemTexts(0));
}

void ListBoxBinder::showSelection() {
    // The next move is told again; one held back for the tick is not, so a run's moves
    // reach the binder a few times per tick.
    model_.selectionRevision.watch();
    // Rows still held would put the selection on the wrong row.
    itemsRefresh_->catchUp();
    const int index = model_.listIndex();
    const QList<QListWidgetItem*> selected = list_.selectedItems();
    const bool shown = index < 0 ? selected.isEmpty() && list_.currentRow() < 0
                                 : selected.size() == 1 && list_.row(selected.front()) == index;
    if (shown) return;
    showing_ = true;
    list_.setCurrentRow(index);  // -1 clears the selection as well
    showing_ = false;
}

bool ListBoxBinder::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // The user acts on the rows the model has.
            itemsRefresh_->catchUp();
            selectionRefresh_->catchUp();
            break;
        default:
            break;
    }
    switch (event->type()) {
        case QEvent::KeyPress:
            if (watched == &list_) {
                const int key = keyAsciiOf(*static_cast<QKeyEvent*>(event));
                if (key == 0) return false;
                model_.typeKey(key);
                return true;
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (watched == list_.viewport()) {
                auto* mouse = static_cast<QMouseEvent*>(event);
                // The click gives the list the focus before it gets here.
                if (mouse->button() == Qt::LeftButton) {
                    const int row = list_.indexAt(mouse->position().toPoint()).row();
                    if (row >= 0 && event->type() == QEvent::MouseButtonPress) model_.userPressed(row);
                    if (row >= 0 && event->type() == QEvent::MouseButtonDblClick) model_.userDoubleClicked(row);
                }
                return true;
            }
            break;
        case QEvent::MouseMove:
            if (watched == list_.viewport() && model_.onMouseMove) model_.onMouseMove();
            break;
        default:
            break;
    }
    return false;
}

}  // namespace hc11::qt
