#pragma once
// The main window: follows its Form model's caption and mouse pointer, and offers a
// central surface on which the bound controls sit at their model geometry (pixels).

#include <QMainWindow>

#include <functional>

#include "controls/Form.h"
#include "controls/MenuItem.h"

namespace hc11::qt {

class MainWindow : public QMainWindow {
public:
    explicit MainWindow(Form& form, QWidget* parent = nullptr);
    ~MainWindow() override;

    Form& form() const { return form_; }
    // Parent for the controls' widgets; positions on it are the models' left and top.
    QWidget& surface() const { return *surface_; }
    // Creates a widget for every control of the form that has a binder, and the menus.
    void bindControls(const std::vector<MenuItem*>& menuBar);

    // Asked when the window is about to close; false keeps it open.
    std::function<bool()> mayClose;
    // Runs when the window is being closed, before it goes.
    std::function<void()> onClose;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void apply(Property property);

    Form& form_;
    QWidget* surface_;
    Signal<Property>::Connection connection_;
};

}  // namespace hc11::qt
