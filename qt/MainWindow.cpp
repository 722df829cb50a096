// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/MainWindow.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QUrl>

#include "qt/Text.h"
#include "qt/Zoom.h"
#include "qt/binders/MenuItemBinder.h"

namespace hc11::qt {

// Shows a Form model as a top-level window whose caption follows the model through a connection
// the destructor cuts, so the form must outlive the window. Construction sets up only the empty
// surface; bindControls then adds the menus and the control widgets. Zoom changes resize the
// window, local files dropped on it go to onFilesDropped from a queued call, and a close has to
// pass mayClose first.
MainWindow::MainWindow(Form& form, QWidget* parent)
    : QMainWindow(parent), form_(form), surface_(new FormView(form, this)) {
    setCentralWidget(surface_);
    setWindowTitle(toQString(form_.title()));
    connection_ = form_.changed.connect([this](Property property) {
        if (property == Property::Caption) setWindowTitle(toQString(form_.title()));
    });
    // followZoom reads the new zoom from Zoom itself, so shownAt carries the percentage the
    // present size belongs to from one change to the next.
    connect(&Zoom::instance(), &Zoom::changed, this, [this, shownAt = Zoom::instance().percent()]() mutable {
        followZoom(shownAt);
        shownAt = Zoom::instance().percent();
    });
    setAcceptDrops(true);
}

MainWindow::~MainWindow() { form_.changed.disconnect(connection_); }

void MainWindow::bindControls(const std::vector<MenuItem*>& menuBar) {
    for (MenuItem* item : menuBar) MenuItemBinder::addTo(*this->menuBar(), *item);
    surface_->createWidgets();
}

void MainWindow::followZoom(int previousPercent) {
    const Zoom& zoom = Zoom::instance();
    // 900 pixels shown at 150 percent are 600 design units; the division drops fractions.
    const auto designUnits = [previousPercent](int pixels) { return pixels * 100 / previousPercent; };
    resize(zoom.pixels(designUnits(width())), zoom.pixels(designUnits(height())));
}

namespace {

QStringList localFilesOf(const QMimeData* data) {
    QStringList paths;
    if (data == nullptr || !data->hasUrls()) return paths;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) paths << url.toLocalFile();
    }
    return paths;
}

}  // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (onFilesDropped && !localFilesOf(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    // The paths are copied into the queued call, as the event is gone when it runs.
    const QStringList paths = localFilesOf(event->mimeData());
    if (!onFilesDropped || paths.isEmpty()) return;
    event->acceptProposedAction();
    // After the drop has ended: reading a file lets events run, and the program the files
    // came from would wait for it.
    QMetaObject::invokeMethod(
        this, [this, paths] { onFilesDropped(paths); }, Qt::QueuedConnection);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // An unset mayClose counts as consent; a refusal returns before onClose runs.
    if (mayClose && !mayClose()) {
        event->ignore();
        return;
    }
    if (onClose) onClose();
    QMainWindow::closeEvent(event);
}

}  // namespace hc11::qt
