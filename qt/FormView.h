// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The view of any window model: a surface holding one widget per control of the form,
// each made and bound by the binder table, at the control's geometry.
//
// The surface follows the form's font (its controls inherit it), back colour (the window's
// background, under the controls without a colour of their own) and mouse pointer, and
// reports mouse moves over bare background (not over a control) to the form. Made without
// a parent, or as a Qt::Window, it is the form's own window and also follows the form's
// caption, position, size and visibility; closing it hides it and tells the form. The
// main window uses it as its central widget and adds the menus and the close event.
// Either way the form can bring its window to the front and move the focus to a control,
// and the surface reports its new size to the form's Resize event.

#include <unordered_map>

#include <QPointer>
#include <QWidget>

#include "controls/Form.h"

namespace hc11::qt {

class FormView : public QWidget {
public:
    explicit FormView(Form& form, QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~FormView() override;
    FormView(const FormView&) = delete;
    FormView& operator=(const FormView&) = delete;

    Form& form() const { return form_; }

    // Makes the widget of every control of the form that has a view; only the first call
    // makes them. Frames and the tab strip stack under the rules, which stack under the
    // rest; a label's access letter moves the focus to the control that follows it.
    void createWidgets();
    // The widget showing `control`; nullptr for a control without a view or not the form's.
    QWidget* widgetFor(const Control& control) const;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    // The form's Resize event, with the surface's size in window units.
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void apply(Property property);
    void stackByLayer();
    void giveLabelsTheirBuddies();

    Form& form_;
    QFont baseFont_;
    QPalette basePalette_;
    std::unordered_map<const Control*, QPointer<QWidget>> widgets_;
    bool created_ = false;
    Signal<Property>::Connection connection_;
    Signal<>::Connection frontConnection_;
    Signal<Control&>::Connection focusConnection_;
};

}  // namespace hc11::qt
