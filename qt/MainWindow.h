#pragma once
// The main window: follows its Form model's caption and mouse pointer, and offers a
// central surface on which the bound controls sit at their model geometry (pixels).

#include <QMainWindow>

#include "controls/Form.h"

namespace hc11::qt {

class MainWindow : public QMainWindow {
public:
    explicit MainWindow(Form& form, QWidget* parent = nullptr);
    ~MainWindow() override;

    Form& form() const { return form_; }
    // Parent for the controls' widgets; positions on it are the models' left and top.
    QWidget& surface() const { return *surface_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply(Property property);

    Form& form_;
    QWidget* surface_;
    Signal<Property>::Connection connection_;
};

}  // namespace hc11::qt
