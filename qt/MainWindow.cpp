#include "qt/MainWindow.h"

#include <QCloseEvent>
#include <QMenuBar>

#include "qt/Text.h"
#include "qt/binders/MenuItemBinder.h"

namespace hc11::qt {

MainWindow::MainWindow(Form& form, QWidget* parent)
    : QMainWindow(parent), form_(form), surface_(new FormView(form, this)) {
    setCentralWidget(surface_);
    setWindowTitle(toQString(form_.title()));
    connection_ = form_.changed.connect([this](Property property) {
        if (property == Property::Caption) setWindowTitle(toQString(form_.title()));
    });
}

MainWindow::~MainWindow() { form_.changed.disconnect(connection_); }

void MainWindow::bindControls(const std::vector<MenuItem*>& menuBar) {
    for (MenuItem* item : menuBar) MenuItemBinder::addTo(*this->menuBar(), *item);
    surface_->createWidgets();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (mayClose && !mayClose()) {
        event->ignore();
        return;
    }
    if (onClose) onClose();
    QMainWindow::closeEvent(event);
}

}  // namespace hc11::qt
