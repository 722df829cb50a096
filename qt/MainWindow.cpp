#include "qt/MainWindow.h"

#include <QCloseEvent>
#include <QEvent>
#include <QMenuBar>

#include "controls/Buttons.h"
#include "controls/ListBox.h"
#include "controls/TextBox.h"
#include "qt/Text.h"
#include "qt/binders/CommandButtonBinder.h"
#include "qt/binders/ListBoxBinder.h"
#include "qt/binders/MenuItemBinder.h"
#include "qt/binders/TextBoxBinder.h"

namespace hc11::qt {

namespace {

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

MainWindow::MainWindow(Form& form, QWidget* parent) : QMainWindow(parent), form_(form), surface_(new QWidget(this)) {
    setCentralWidget(surface_);
    surface_->setMouseTracking(true);
    surface_->installEventFilter(this);
    apply(Property::Caption);
    apply(Property::Value);
    connection_ = form_.changed.connect([this](Property property) { apply(property); });
}

MainWindow::~MainWindow() { form_.changed.disconnect(connection_); }

void MainWindow::apply(Property property) {
    switch (property) {
        case Property::Caption:
            setWindowTitle(toQString(form_.caption()));
            break;
        case Property::Value:  // the mouse pointer
            if (form_.mousePointer() == MousePointer::Default) {
                surface_->unsetCursor();
            } else {
                surface_->setCursor(cursorFor(form_.mousePointer()));
            }
            break;
        default:
            break;
    }
}

void MainWindow::bindControls(const std::vector<MenuItem*>& menuBar) {
    for (MenuItem* item : menuBar) MenuItemBinder::addTo(*this->menuBar(), *item);
    for (Control* control : form_.controls()) {
        if (auto* box = dynamic_cast<TextBox*>(control)) TextBoxBinder::create(*box, surface_);
        else if (auto* list = dynamic_cast<ListBox*>(control)) ListBoxBinder::create(*list, surface_);
        else if (auto* button = dynamic_cast<CommandButton*>(control)) CommandButtonBinder::create(*button, surface_);
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (mayClose && !mayClose()) {
        event->ignore();
        return;
    }
    if (onClose) onClose();
    QMainWindow::closeEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == surface_ && event->type() == QEvent::MouseMove && form_.onMouseMove) form_.onMouseMove();
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace hc11::qt
