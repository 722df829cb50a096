// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a window's widgets differ from the models they show: every text box's text, every
// list's selection, every grid's current cell and top row. Empty when the window shows its
// models exactly, as it must at a refresh tick and whenever a box asks the person something.

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QString>
#include <QWidget>

#include "controls/Form.h"
#include "controls/Grid.h"
#include "controls/ListBox.h"
#include "controls/TextBox.h"
#include "qt/Text.h"
#include "qt/binders/GridBinder.h"

namespace hc11::test {

namespace shown_state {

// Names the control and gives both values in quotes, so a failed test says which side holds what,
// as in: txtEntry: text shows "12", the model has "1".
inline QString differs(const Control& control, const QString& what, const QString& shown, const QString& model) {
    return QString::fromStdString(control.name()) + QStringLiteral(": ") + what + QStringLiteral(" shows \"") + shown +
           QStringLiteral("\", the model has \"") + model + QStringLiteral("\"");
}

// The widget is found by its object name, which has to equal the control's name. A box with
// neither kind of edit in the window counts as no difference, so a misnamed widget goes
// unreported.
inline QString textFault(const TextBox& box, const QWidget& window) {
    const QString name = qt::toQString(box.name());
    if (const auto* line = window.findChild<QLineEdit*>(name)) {
        const QString model = qt::toQString(box.text());
        if (line->text() != model) return differs(box, QStringLiteral("text"), line->text(), model);
    } else if (const auto* plain = window.findChild<QPlainTextEdit*>(name)) {
        // A plain text edit gives its line breaks as "\n" whatever the model uses, so the model's
        // text is normalised before the two are compared.
        const QString model = qt::normaliseLineBreaks(box.text());
        if (plain->toPlainText() != model) return differs(box, QStringLiteral("text"), plain->toPlainText(), model);
    }
    return {};
}

inline QString listFault(const ListBox& list, const QWidget& window) {
    const auto* widget = window.findChild<QListWidget*>(qt::toQString(list.name()));
    // Both sides use -1 for no row, so the numbers compare directly. A missing widget is no fault
    // here either.
    if (widget == nullptr || widget->currentRow() == list.listIndex()) return {};
    return differs(list, QStringLiteral("the selected row"), QString::number(widget->currentRow()),
                   QString::number(list.listIndex()));
}

inline QString gridFault(const Grid& grid, const QWidget& window) {
    const auto* view = window.findChild<qt::GridView*>(qt::toQString(grid.name()));
    if (view == nullptr) return {};
    const QModelIndex current = view->currentIndex();
    // The view counts only the scrolling rows, the model also the fixed ones above them: with one
    // fixed row, view row 0 is model row 1. No current cell gives -1.
    const int shownRow = current.isValid() ? current.row() + grid.fixedRows() : -1;
    if (shownRow != grid.row())
        return differs(grid, QStringLiteral("the current row"), QString::number(shownRow), QString::number(grid.row()));
    // The scroll bar's value is read as a row number, which needs a view that scrolls by whole
    // rows. With one fixed row, a value of 4 means top row 5.
    const int shownTop = view->verticalScrollBar()->value() + grid.fixedRows();
    if (shownTop != grid.topRow())
        return differs(grid, QStringLiteral("the top row"), QString::number(shownTop), QString::number(grid.topRow()));
    return {};
}

}  // namespace shown_state

// Returns the first difference in the order of the form's controls, and an empty string when there
// is none. Kinds without a case below are passed over.
inline QString ShownStateFault(const Form& form, const QWidget& window) {
    for (const Control* control : form.controls()) {
        QString fault;
        switch (control->kind()) {
            // The casts are unchecked: they rely on kind() naming the control's real class.
            case ControlKind::TextBox: fault = shown_state::textFault(static_cast<const TextBox&>(*control), window); break;
            case ControlKind::ListBox: fault = shown_state::listFault(static_cast<const ListBox&>(*control), window); break;
            case ControlKind::Grid: fault = shown_state::gridFault(static_cast<const Grid&>(*control), window); break;
            default: break;
        }
        if (!fault.isEmpty()) return fault;
    }
    return {};
}

}  // namespace hc11::test
