#pragma once
// Binds a TextBox model to a QLineEdit (single line) or a QPlainTextEdit (multi-line).
//
// The model's text reaches the widget whenever it changes; the user's edits reach the
// model through userEdited. A typed character is first offered to the model's key hook:
// swallowed when the hook clears it, typed as the replacement when the hook changes it,
// and otherwise left to the widget. Multi-line text breaks lines with "\r\n" in the model.

#include <QLineEdit>
#include <QPlainTextEdit>

#include "controls/TextBox.h"
#include "qt/binders/ControlBinder.h"

namespace hc11::qt {

class TextBoxBinder : public ControlBinder {
public:
    TextBoxBinder(TextBox& model, QLineEdit& edit);
    TextBoxBinder(TextBox& model, QPlainTextEdit& edit);
    ~TextBoxBinder() override;

    // Makes the widget the model asks for (by multiLine) under `parent` and binds it.
    static QWidget* create(TextBox& model, QWidget* parent);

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
    Signal<>::Connection textConnection_;
    bool showing_ = false;    // putting the model's text on the widget
    bool replaying_ = false;  // typing a hook's replacement character
};

}  // namespace hc11::qt
