// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/FormView.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QResizeEvent>

#include "qt/Text.h"
#include "qt/Zoom.h"
#include "qt/binders/BinderTable.h"
#include "qt/binders/ControlBinder.h"

namespace hc11::qt {

namespace {

// Mirrors a form model in a Qt widget and reports the person's actions back to it. Changes in the
// model arrive as properties at apply, which sets the matching widget state; mouse moves, resizing
// and closing go the other way. The child widgets come later, from createWidgets, which also
// settles their stacking and the labels' buddies. Until then widgetFor finds nothing, so a focus
// request has no effect. Sizes pass through the zoom in both directions.
Qt::CursorShape cursorFor(MousePointer pointer) {
    switch (pointer) {
        case MousePointer::SizeNS: return Qt::SizeVerCursor;
        case MousePointer::SizeNESW: return Qt::SizeBDiagCursor;
        case MousePointer::SizeWE: return Qt::SizeHorCursor;
        case MousePointer::SizeNWSE: return Qt::SizeFDiagCursor;
        case MousePointer::Default: break;
    }
    return Qt::ArrowCursor;
}

}  // namespace

// The font and palette are saved before apply changes them, and every later change starts from
// these saved copies. The font is brought back to its design size, so that a zoom in force now is
// not applied twice.
FormView::FormView(Form& form, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), form_(form), baseFont_(Zoom::instance().designOf(font())), basePalette_(palette()) {
    setObjectName(toQString(form_.name()));
    setAccessibleDescription(toQString(form_.name()));
    // Without tracking, Qt reports mouse moves only while a button is held.
    setMouseTracking(true);
    // Brings the widget up to date with what the form already holds. Visible comes last, so a
    // window has its title, colours and size before it can appear.
    for (Property property : {Property::Caption, Property::Font, Property::Colour, Property::Value, Property::Geometry,
                              Property::Visible}) {
        apply(property);
    }
    connection_ = form_.changed.connect([this](Property property) { apply(property); });
    // Qt drops this connection when the view is destroyed; the form's own signals need the
    // destructor to disconnect them.
    connect(&Zoom::instance(), &Zoom::changed, this, [this] {
        apply(Property::Font);
        if (isWindow()) {
            const Geometry& g = form_.geometry();
            resize(Zoom::instance().pixels(g.width), Zoom::instance().pixels(g.height));
        }
    });
    frontConnection_ = form_.broughtToFront.connect([this] {
        // This is the main window when the surface is embedded in it, and the surface itself when
        // it is a window.
        QWidget* top = window();
        top->show();
        top->raise();
        top->activateWindow();
    });
    focusConnection_ = form_.focusRequested.connect([this](Control& control) {
        if (QWidget* widget = widgetFor(control)) widget->setFocus();
    });
}

FormView::~FormView() {
    form_.changed.disconnect(connection_);
    form_.broughtToFront.disconnect(frontConnection_);
    form_.focusRequested.disconnect(focusConnection_);
}

void FormView::apply(Property property) {
    switch (property) {
        case Property::Caption:
            if (isWindow()) setWindowTitle(toQString(form_.caption()));
            break;
        case Property::Font:
            setFont(fontFor(form_, baseFont_));
            break;
        case Property::Colour: {
            // Only the background: text boxes and lists keep their own paper, as they would
            // on any window.
            QPalette palette = basePalette_;
            const QColor back = toQColor(form_.backColour(), basePalette_);
            // An invalid colour leaves the saved palette as it was, which also undoes a colour set
            // earlier.
            if (back.isValid()) palette.setColor(QPalette::Window, back);
            setAutoFillBackground(back.isValid());
            setPalette(palette);
            break;
        }
        case Property::Value:  // the mouse pointer
            if (form_.mousePointer() == MousePointer::Default) {
                unsetCursor();
            } else {
                setCursor(cursorFor(form_.mousePointer()));
            }
            break;
        case Property::Geometry:
            // A window keeps its place on the screen at every zoom; its size grows.
            if (isWindow() && form_.width() > 0 && form_.height() > 0) {
                const Geometry& g = form_.geometry();
                move(g.left, g.top);
                resize(Zoom::instance().pixels(g.width), Zoom::instance().pixels(g.height));
            }
            break;
        case Property::Visible:
            if (isWindow()) setVisible(form_.visible());
            break;
        default:
            break;
    }
}

void FormView::createWidgets() {
    // A second call would otherwise make a second set of widgets over the first.
    if (created_) return;
    created_ = true;
    for (Control* control : form_.controls()) {
        // A control without a view gets no entry, so widgetFor returns null for it.
        if (QWidget* widget = createView(*control, this)) widgets_[control] = widget;
    }
    stackByLayer();
    giveLabelsTheirBuddies();
}

QWidget* FormView::widgetFor(const Control& control) const {
    const auto found = widgets_.find(&control);
    return found == widgets_.end() ? nullptr : found->second.data();
}

void FormView::stackByLayer() {
    // Lowering the upper layer first, each in reverse order, leaves backdrops at the
    // bottom and every layer in the form's order.
    for (Layer layer : {Layer::Rules, Layer::Backdrop}) {
        const std::vector<Control*>& controls = form_.controls();
        for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
            QWidget* widget = widgetFor(**it);
            if (widget != nullptr && binderRow((*it)->kind()).layer == layer) widget->lower();
        }
    }
}

// Each label waits for the next widget that can take the focus. When two labels come in a row, the
// second replaces the first, which gets no buddy.
void FormView::giveLabelsTheirBuddies() {
    QLabel* waiting = nullptr;
    for (Control* control : form_.controls()) {
        QWidget* widget = widgetFor(*control);
        if (widget == nullptr) continue;
        // Tested before the current control can become the waiting label, so a label is never its
        // own buddy.
        if (waiting != nullptr && widget->focusPolicy() != Qt::NoFocus) {
            waiting->setBuddy(widget);
            waiting = nullptr;
        }
        // The cast relies on the binder making a QLabel for every control of this kind.
        if (control->kind() == ControlKind::Label) waiting = static_cast<QLabel*>(widget);
    }
}

void FormView::mouseMoveEvent(QMouseEvent* event) {
    // Moves a control ignores come here too; only bare background is the form's.
    if (form_.onMouseMove && childAt(event->position().toPoint()) == nullptr) form_.onMouseMove();
    QWidget::mouseMoveEvent(event);
}

void FormView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The pixels are turned back into window units, so the form's layout code does not depend on
    // the zoom.
    if (form_.onResize) form_.onResize(Zoom::instance().units(width()), Zoom::instance().units(height()));
}

void FormView::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // The form is shown again by its model; it must know it is hidden now.
    if (isWindow() && event->isAccepted()) form_.setVisible(false);
}

}  // namespace hc11::qt
