// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Binds a TextBox model to a QLineEdit (single line) or a QPlainTextEdit (multi-line).
//
// The model's text reaches the widget whenever it changes; the user's edits reach the
// model through userEdited. A typed character is first offered to the model's key hook:
// swallowed when the hook clears it, typed as the replacement when the hook changes it,
// and otherwise left to the widget. Multi-line text breaks lines with "\r\n" in the model.
//
// The text is shown at the pace ViewRefresh sets: signalled changes at once unless they
// come in a burst, and changes the model only counts in its revision at the next refresh
// tick. Before the user's input reaches the widget it catches up with the model, so an
// edit never starts from a text the model no longer holds.

#include <QLineEdit>
#include <QPlainTextEdit>

#include "controls/TextBox.h"
#include "qt/binders/ControlBinder.h"
#include "qt/binders/ViewRefresh.h"

namespace hc11::qt {

class TextBoxBinder : public ControlBinder {
public:
    TextBoxBinder(TextBox& model, QLineEdit& edit);
    TextBoxBinder(TextBox& model, QPlainTextEdit& edit);
    ~TextBoxBinder() override;

    // Makes the widget the model asks for (by multiLine) under `parent` and binds it.
    static QWidget* create(TextBox& model, QWidget* parent);

    const ViewRefresh& refresh() const { return *refresh_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TextBoxBinder(TextBox& model, QWidget& widget, QLineEdit* line, QPlainTextEdit* plain);
    bool keyPressed(QKeyEvent& event);
    void showModelText();
    void takeWidgetText();
    void takeCursor();
    QString widgetText() const;

    TextBox& model_;
    QLineEdit* line_;
    QPlainTextEdit* plain_;
    ViewRefresh* refresh_;
    Signal<>::Connection textConnection_;
    bool showing_ = false;    // putting the model's text on the widget
    bool replaying_ = false;  // typing a hook's replacement character
};

}  // namespace hc11::qt
