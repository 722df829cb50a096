// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The part every binder shares: puts a Control model's visibility, enabled state,
// geometry, font and colours on a widget and keeps them there as the model changes.
// It also names the widget: the object name and the accessible description are the
// control's name ("Text1(3)"), the accessible name is what a person calls it (see
// accessibleNameOf).
//
// A binder is a child of its widget and lives exactly as long as the widget; the model
// must outlive both. Any control kind without a binder of its own can use this one.

#include <cstdint>

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPalette>
#include <QWidget>

#include "controls/Control.h"

namespace hc11::qt {

class ViewRefresh;

// A model colour (0x00BBGGRR, or a system colour with the top bit set) as the colour to
// paint; an invalid colour means "the toolkit's own".
QColor toQColor(std::int64_t colour, const QPalette& system);
// The model's font and colours over what the widget had before the model had a say; the
// font's `base` is at its design size, and the font comes back at the zoom's.
QFont fontFor(const Control& model, const QFont& base);
QPalette paletteFor(const Control& model, const QPalette& base);
// The control's explicit accessible label, else its caption without the access marks,
// else what such a control is called followed by its name ("grid Grid1").
QString accessibleNameOf(const Control& model);

// Binds `model` to `widget` with a `Binder`, which then lives as long as the widget.
template <typename Binder, typename Model, typename Widget>
Widget* bindNew(Model& model, Widget* widget) {
    new Binder(model, *widget);
    return widget;
}

class ControlBinder : public QObject {
public:
    ControlBinder(Control& model, QWidget& widget);
    ~ControlBinder() override;
    ControlBinder(const ControlBinder&) = delete;
    ControlBinder& operator=(const ControlBinder&) = delete;

    Control& control() const { return model_; }
    QWidget& widget() const { return widget_; }

protected:
    // A property other than the common ones changed; kinds with more properties follow it here.
    virtual void propertyChanged(Property) {}
    // The zoom changed; the rectangle and the font are the model's again already. Kinds
    // that draw sizes of their own lay them out again here.
    virtual void zoomChanged() {}

private:
    void apply(Property property);

    Control& model_;
    QWidget& widget_;
    // What the widget looked like before the model had a say, for "default" values (its
    // font at the design size).
    QFont baseFont_;
    QPalette basePalette_;
    bool baseAutoFill_;
    Signal<Property>::Connection connection_;
    // Colour changes: a few show at once, the rest of a burst at the refresh tick.
    ViewRefresh* colourRefresh_ = nullptr;
    unsigned long long colourChanges_ = 0;
};

}  // namespace hc11::qt
