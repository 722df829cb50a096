#include "qt/binders/ListBoxBinder.h"

#include <QMouseEvent>

#include "qt/Text.h"
#include "qt/binders/KeyEvents.h"

namespace hc11::qt {

ListBoxBinder::ListBoxBinder(ListBox& model, QListWidget& list)
    : ControlBinder(model, list), model_(model), list_(list) {
    list_.setSelectionMode(QAbstractItemView::SingleSelection);
    list_.setMouseTracking(true);
    list_.viewport()->setMouseTracking(true);
    list_.installEventFilter(this);
    list_.viewport()->installEventFilter(this);

    showing_ = true;
    list_.clear();
    for (const std::string& item : model_.items()) list_.addItem(toQString(item));
    showing_ = false;
    showSelection();

    itemsConnection_ = model_.itemsChanged.connect([this](const ListChange& change) { showChange(change); });
    selectionRefresh_ = new ViewRefresh(*this, [this] { return selectionMoves_; }, [this] { showSelection(); });
    selectionRefresh_->markShown();
    selectionConnection_ = model_.selectionChanged.connect([this](int) {
        ++selectionMoves_;
        selectionRefresh_->modelChanged();
    });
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
    model_.selectionChanged.disconnect(selectionConnection_);
}

QListWidget* ListBoxBinder::create(ListBox& model, QWidget* parent) {
    return bindNew<ListBoxBinder>(model, new QListWidget(parent));
}

void ListBoxBinder::showChange(const ListChange& change) {
    // A move still held comes first, so the rows keep their order with it.
    selectionRefresh_->catchUp();
    showing_ = true;
    switch (change.kind) {
        case ListChange::Kind::Inserted:
            list_.insertItem(change.index, toQString(model_.list(change.index)));
            break;
        case ListChange::Kind::Removed:
            delete list_.takeItem(change.index);
            break;
        case ListChange::Kind::Replaced:
            if (QListWidgetItem* item = list_.item(change.index)) item->setText(toQString(model_.list(change.index)));
            break;
        case ListChange::Kind::Cleared:
            list_.clear();
            break;
    }
    showing_ = false;
    // Where the selection went is the model's selectionChanged to tell.
}

void ListBoxBinder::showSelection() {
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
