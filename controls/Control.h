// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Properties every control model shares: name, visibility, enabled state, geometry, font
// and colours. Geometry is in the owning window's internal unit.

#include <cstdint>
#include <string>

#include "controls/Signal.h"

namespace hc11 {

struct Geometry {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Geometry&) const = default;
};

// Window units are pixels at 96 dots per inch; window layouts are drawn up in twips.
inline constexpr int kTwipsPerUnit = 15;
constexpr Geometry GeometryFromTwips(int left, int top, int width, int height) {
    return Geometry{left / kTwipsPerUnit, top / kTwipsPerUnit, width / kTwipsPerUnit, height / kTwipsPerUnit};
}
constexpr Geometry GeometryFromTwips(const Geometry& twips) {
    return GeometryFromTwips(twips.left, twips.top, twips.width, twips.height);
}

// Colours as 0x00BBGGRR; kDefaultColour leaves the toolkit's own colour.
inline constexpr std::int64_t kDefaultColour = -1;

enum class Property { Text, Caption, Visible, Enabled, Geometry, Font, Colour, Value, Items, Selection, Cells, Marks };

// What a control is, so a view can pick its widget from one table without guessing by type.
enum class ControlKind {
    Plain, Form, TextBox, ListBox, CommandButton, OptionButton, CheckBox, Label, Frame, TabStrip,
    MenuItem, Grid, PictureBox, Timer, Decoration
};
inline constexpr int kControlKindCount = static_cast<int>(ControlKind::Decoration) + 1;

// An owner that applies its rules to many controls at once (the palette: captions and
// visibility follow the option groups) may leave a change pending. Reading a control it
// settles applies the pending change first, so every reader sees the settled state; views
// compare pendingRevision() at their own pace to know that a change waits.
class Settling {
public:
    virtual ~Settling() = default;
    virtual void settle() = 0;
    virtual unsigned long long pendingRevision() const = 0;
};

class Control {
public:
    explicit Control(std::string name = {}) : name_(std::move(name)) {}
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    virtual ControlKind kind() const { return ControlKind::Plain; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // What assistive technology calls the control when its caption says too little or it
    // has none ("Register A in hexadecimal"); empty: the caption, if any.
    const std::string& accessibleLabel() const { return accessibleLabel_; }
    void setAccessibleLabel(std::string label) {
        if (accessibleLabel_ != label) { accessibleLabel_ = std::move(label); changed.notify(Property::Caption); }
    }

    bool visible() const {
        settle();
        return visible_;
    }
    void setVisible(bool visible) { if (visible_ != visible) { visible_ = visible; changed.notify(Property::Visible); } }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { if (enabled_ != enabled) { enabled_ = enabled; changed.notify(Property::Enabled); } }

    const Geometry& geometry() const { return geometry_; }
    void setGeometry(const Geometry& g) { if (!(geometry_ == g)) { geometry_ = g; changed.notify(Property::Geometry); } }
    int left() const { return geometry_.left; }
    int top() const { return geometry_.top; }
    int width() const { return geometry_.width; }
    int height() const { return geometry_.height; }
    void setLeft(int v) { Geometry g = geometry_; g.left = v; setGeometry(g); }
    void setTop(int v) { Geometry g = geometry_; g.top = v; setGeometry(g); }
    void setWidth(int v) { Geometry g = geometry_; g.width = v; setGeometry(g); }
    void setHeight(int v) { Geometry g = geometry_; g.height = v; setGeometry(g); }

    const std::string& fontName() const { return fontName_; }
    void setFontName(std::string n) { if (fontName_ != n) { fontName_ = std::move(n); changed.notify(Property::Font); } }
    double fontSize() const { return fontSize_; }
    void setFontSize(double s) { if (fontSize_ != s) { fontSize_ = s; changed.notify(Property::Font); } }
    bool fontBold() const { return fontBold_; }
    void setFontBold(bool b) { if (fontBold_ != b) { fontBold_ = b; changed.notify(Property::Font); } }

    std::int64_t foreColour() const {
        settle();
        return foreColour_;
    }
    void setForeColour(std::int64_t c) { if (foreColour_ != c) { foreColour_ = c; changed.notify(Property::Colour); } }
    std::int64_t backColour() const { return backColour_; }
    void setBackColour(std::int64_t c) { if (backColour_ != c) { backColour_ = c; changed.notify(Property::Colour); } }

    // Any property changed; views re-read what the property names.
    Signal<Property> changed;

    void settleThrough(Settling* owner) { settling_ = owner; }
    Settling* settling() const { return settling_; }

protected:
    void settle() const {
        if (settling_) settling_->settle();
    }

private:
    Settling* settling_ = nullptr;
    std::string name_;
    std::string accessibleLabel_;
    bool visible_ = true;
    bool enabled_ = true;
    Geometry geometry_;
    std::string fontName_;
    double fontSize_ = 0;  // 0: the toolkit's default
    bool fontBold_ = false;
    std::int64_t foreColour_ = kDefaultColour;
    std::int64_t backColour_ = kDefaultColour;
};

}  // namespace hc11
