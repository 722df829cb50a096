// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/binders/TextBoxBinder.h"

#include <QCoreApplication>
#include <QTextCursor>
#include <QTextDocument>

#include "qt/Text.h"
#include "qt/binders/KeyEvents.h"

namespace hc11::qt {

namespace {

// A single-line text box holds as much as the model can give it.
constexpr int kLineMaxLength = 65535;

// The multi-line widget breaks lines with "\n"; the model with "\r\n".
std::string modelTextOf(const QString& plain) {
    QString text = plain;
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return toCoreString(text);
}

}  // namespace

TextBoxBinder::TextBoxBinder(TextBox& model, QLineEdit& edit) : TextBoxBinder(model, edit, &edit, nullptr) {}

TextBoxBinder::TextBoxBinder(TextBox& model, QPlainTextEdit& edit) : TextBoxBinder(model, edit, nullptr, &edit) {}

TextBoxBinder::TextBoxBinder(TextBox& model, QWidget& widget, QLineEdit* line, QPlainTextEdit* plain)
    : ControlBinder(model, widget), model_(model), line_(line), plain_(plain),
      refresh_(new ViewRefresh(*this, [this] { return model_.revision(); }, [this] { showModelText(); })) {
    widget.installEventFilter(this);
    widget.setMouseTracking(true);
    if (line_ != nullptr) {
        line_->setMaxLength(kLineMaxLength);
        // textEdited, unlike textChanged, comes from the user only.
        connect(line_, &QLineEdit::textEdited, this, [this] { takeWidgetText(); });
        connect(line_, &QLineEdit::cursorPositionChanged, this, [this] { takeCursor(); });
    } else {
        // The text area is the viewport; the mouse moves there.
        plain_->viewport()->installEventFilter(this);
        plain_->viewport()->setMouseTracking(true);
        connect(plain_, &QPlainTextEdit::textChanged, this, [this] { takeWidgetText(); });
        connect(plain_, &QPlainTextEdit::cursorPositionChanged, this, [this] { takeCursor(); });
    }
    showModelText();
    refresh_->markShown();
    textConnection_ = model_.textChanged.connect([this] { refresh_->modelChanged(); });
}

TextBoxBinder::~TextBoxBinder() { model_.textChanged.disconnect(textConnection_); }

QWidget* TextBoxBinder::create(TextBox& model, QWidget* parent) {
    if (model.multiLine()) {
        // A box of the design's size shows its lines without scroll bars, as a plain
        // multi-line box does.
        auto* edit = new QPlainTextEdit(parent);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->document()->setDocumentMargin(1);
        return bindNew<TextBoxBinder>(model, edit);
    }
    auto* edit = new QLineEdit(parent);
    // Opaque, so a register box changing at every refresh of a run repaints alone, not the
    // frame and window under it.
    edit->setAutoFillBackground(true);
    return bindNew<TextBoxBinder>(model, edit);
}

QString TextBoxBinder::widgetText() const { return line_ != nullptr ? line_->text() : plain_->toPlainText(); }

void TextBoxBinder::showModelText() {
    const QString wanted = line_ != nullptr ? toQString(model_.text()) : normaliseLineBreaks(model_.text());
    const QString shown = widgetText();
    if (shown == wanted) return;  // the model took the user's own edit
    showing_ = true;
    if (line_ != nullptr) {
        line_->setText(wanted);
    } else if (!shown.isEmpty() && wanted.startsWith(shown)) {
        // Boxes that grow by appending (logs, traces) must not re-lay out everything.
        QTextCursor cursor(plain_->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(wanted.mid(shown.size()));
        plain_->moveCursor(QTextCursor::End);
    } else {
        plain_->setPlainText(wanted);
        plain_->moveCursor(QTextCursor::End);
    }
    showing_ = false;
}

void TextBoxBinder::takeWidgetText() {
    if (showing_) return;
    if (line_ != nullptr) {
        model_.userEdited(toCoreString(line_->text()));
    } else {
        model_.userEdited(modelTextOf(plain_->toPlainText()));
    }
    takeCursor();
}

void TextBoxBinder::takeCursor() {
    if (showing_) return;
    if (line_ != nullptr) {
        model_.setCaret(static_cast<std::size_t>(line_->cursorPosition()));
        return;
    }
    // Every break before the cursor is two characters in the model.
    const int position = plain_->textCursor().position();
    const QString before = plain_->toPlainText().left(position);
    model_.setCaret(static_cast<std::size_t>(position + before.count(QLatin1Char('\n'))));
}

bool TextBoxBinder::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::ContextMenu:
        case QEvent::Drop:
        case QEvent::FocusIn:
            refresh_->catchUp();
            break;
        default:
            break;
    }
    switch (event->type()) {
        case QEvent::KeyPress:
            if (watched == &widget()) return keyPressed(*static_cast<QKeyEvent*>(event));
            break;
        case QEvent::MouseMove:
            // Only where the text is, so a move is never reported twice.
            if (watched == (plain_ != nullptr ? static_cast<QObject*>(plain_->viewport()) : line_) && model_.onMouseMove) {
                model_.onMouseMove();
            }
            break;
        case QEvent::FocusIn:
            if (watched == &widget() && model_.onGotFocus) model_.onGotFocus();
            break;
        case QEvent::FocusOut:
            if (watched == &widget() && model_.onLostFocus) model_.onLostFocus();
            break;
        default:
            break;
    }
    return false;
}

bool TextBoxBinder::keyPressed(QKeyEvent& event) {
    if (replaying_ || !model_.onKeyPress) return false;
    const int typed = keyAsciiOf(event);
    if (typed == 0) return false;
    int key = typed;
    model_.onKeyPress(key);
    if (key == typed) return false;  // the widget types it as usual
    if (key != 0) {
        QKeyEvent replacement = typedKeyEvent(key);
        replaying_ = true;
        QCoreApplication::sendEvent(&widget(), &replacement);
        replaying_ = false;
    }
    return true;
}

}  // namespace hc11::qt
