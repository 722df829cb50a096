// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: a FormView of its Form model as the central surface, the menu bar
// built from the model's menu tree, the caption, the close event, the size at each zoom,
// and files dropped on it.

#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <vector>

#include "controls/Form.h"
#include "controls/MenuItem.h"
#include "qt/FormView.h"

namespace hc11::qt {

class MainWindow : public QMainWindow {
public:
    explicit MainWindow(Form& form, QWidget* parent = nullptr);
    ~MainWindow() override;

    Form& form() const { return form_; }
    // The form's surface; positions on it are the models' left and top.
    FormView& surface() const { return *surface_; }
    // Creates a widget for every control of the form that has a view, and the menus.
    void bindControls(const std::vector<MenuItem*>& menuBar);

    // Asked when the window is about to close; false keeps it open.
    std::function<bool()> mayClose;
    // Runs when the window is being closed, before it goes.
    std::function<void()> onClose;
    // Local files dropped on the window, in the order given; while unset, nothing can be
    // dropped.
    std::function<void(const QStringList& paths)> onFilesDropped;

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The window grows and shrinks with the zoom around the same size in design units.
    void followZoom(int previousPercent);

    Form& form_;
    FormView* surface_;
    Signal<Property>::Connection connection_;
};

}  // namespace hc11::qt
