#pragma once
// The main window: a FormView of its Form model as the central surface, the menu bar
// built from the model's menu tree, the caption, and the close event.

#include <QMainWindow>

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

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Form& form_;
    FormView* surface_;
    Signal<Property>::Connection connection_;
};

}  // namespace hc11::qt
