// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/binders/ControlBinder.h"

#include "qt/binders/ViewRefresh.h"

#include "controls/Buttons.h"
#include "qt/Text.h"
#include "qt/Zoom.h"
#include "qt/binders/BinderTable.h"

namespace hc11::qt {

namespace {

// The constant is 64 bits wide, so bit 31 is an ordinary bit here and does not make the value
// negative.
constexpr std::int64_t kSystemColourFlag = 0x80000000LL;

// System colour indices the front end can honour from the palette.
QColor systemColour(int index, const QPalette& system) {
    switch (index) {
        case 0x01: return system.color(QPalette::Window);           // desktop
        case 0x04: return system.color(QPalette::Window);           // menu
        case 0x05: return system.color(QPalette::Base);             // window background
        case 0x06: return system.color(QPalette::Shadow);           // window frame
        case 0x07: return system.color(QPalette::WindowText);       // menu text
        case 0x08: return system.color(QPalette::Text);             // window text
        case 0x0C: return system.color(QPalette::Window);           // application workspace
        case 0x0D: return system.color(QPalette::Highlight);
        case 0x0E: return system.color(QPalette::HighlightedText);
        case 0x0F: return system.color(QPalette::Button);           // button face
        case 0x10: return system.color(QPalette::Dark);             // button shadow
        case 0x11: return system.color(QPalette::Disabled, QPalette::Text);  // grey text
        case 0x12: return system.color(QPalette::ButtonText);
        case 0x14: return system.color(QPalette::Light);            // 3-D highlight
        case 0x17: return system.color(QPalette::ToolTipText);
        case 0x18: return system.color(QPalette::ToolTipBase);
        default: return {};
    }
}

}  // namespace

// An invalid QColor means "no colour of its own"; a negative value or an unmapped system index
// gives one. Otherwise red is in the lowest byte: 0x0000FF is red and 0xFF0000 is blue. 0x8000000F
// carries the flag, so its low byte 0x0F picks the palette's Button colour.
QColor toQColor(std::int64_t colour, const QPalette& system) {
    if (colour < 0) return {};
    if (colour & kSystemColourFlag) return systemColour(static_cast<int>(colour & 0xFF), system);
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

QFont fontFor(const Control& model, const QFont& base) {
    QFont font = base;
    if (!model.fontName().empty()) font.setFamily(toQString(model.fontName()));
    if (model.fontSize() > 0) font.setPointSizeF(model.fontSize());
    font.setBold(model.fontBold());
    return Zoom::instance().zoomed(font);
}

QPalette paletteFor(const Control& model, const QPalette& base) {
    QPalette palette = base;
    const QColor fore = toQColor(model.foreColour(), base);
    const QColor back = toQColor(model.backColour(), base);
    if (fore.isValid()) {
        // Disabled text keeps the toolkit's grey, so a disabled control still looks it.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
                palette.setColor(group, role, fore);
            }
        }
    }
    if (back.isValid()) {
        for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button}) {
            // Without a group argument setColor covers all groups, so the background holds for a
            // disabled control too.
            palette.setColor(role, back);
        }
    }
    return palette;
}

// Tries the explicit label, then the caption, then noun and name: a button with caption "&Run"
// reads "Run", and one named cmdRun with a blank caption reads "button cmdRun".
QString accessibleNameOf(const Control& model) {
    if (!model.accessibleLabel().empty()) return toQString(model.accessibleLabel());
    if (const auto* captioned = dynamic_cast<const CaptionedControl*>(&model)) {
        QString caption = withoutAccessMarks(captioned->caption()).trimmed();
        if (!caption.isEmpty()) return caption;
    }
    return QString::fromLatin1(binderRow(model.kind()).noun) + QLatin1Char(' ') + toQString(model.name());
}

ControlBinder::ControlBinder(Control& model, QWidget& widget)
    : QObject(&widget), model_(model), widget_(widget), baseFont_(Zoom::instance().designOf(widget.font())), basePalette_(widget.palette()),
      baseAutoFill_(widget.autoFillBackground()) {
    widget_.setObjectName(toQString(model_.name()));
    widget_.setAccessibleDescription(toQString(model_.name()));
    // A board's lamps change colour at every port write of a run, and a palette costs far
    // more than the write: colour changes are paced like other bursts.
    colourRefresh_ = new ViewRefresh(*this, [this] { return colourChanges_; }, [this] { apply(Property::Colour); });
    connection_ = model_.changed.connect([this](Property property) {
        if (property == Property::Colour) {
            ++colourChanges_;
            colourRefresh_->modelChanged();
        } else {
            apply(property);
        }
        propertyChanged(property);
    });
    for (Property property : {Property::Geometry, Property::Font, Property::Colour, Property::Enabled, Property::Visible,
                              Property::Caption}) {
        apply(property);
    }
    colourRefresh_->markShown();
    connect(&Zoom::instance(), &Zoom::changed, this, [this] {
        apply(Property::Geometry);
        apply(Property::Font);
        zoomChanged();
    });
    // A change its owner left pending shows at the next refresh tick: settling applies it,
    // and the changes it signals reach the widgets as any other.
    if (Settling* owner = model_.settling()) {
        new ViewRefresh(*this, [owner] { return owner->pendingRevision(); }, [owner] { owner->settle(); });
    }
}

// A model that outlives its widget would otherwise call into a deleted binder at its next change.
ControlBinder::~ControlBinder() { model_.changed.disconnect(connection_); }

void ControlBinder::apply(Property property) {
    switch (property) {
        case Property::Visible:
            // A window is shown by whoever owns it; only child controls follow the model.
            if (!widget_.isWindow()) widget_.setVisible(model_.visible());
            break;
        case Property::Enabled:
            widget_.setEnabled(model_.enabled());
            break;
        case Property::Geometry:
            if (!widget_.isWindow()) widget_.setGeometry(Zoom::instance().pixels(model_.geometry()));
            break;
        case Property::Font:
            widget_.setFont(fontFor(model_, baseFont_));
            break;
        case Property::Colour:
            widget_.setAutoFillBackground(toQColor(model_.backColour(), basePalette_).isValid() || baseAutoFill_);
            widget_.setPalette(paletteFor(model_, basePalette_));
            break;
        case Property::Caption:
            widget_.setAccessibleName(accessibleNameOf(model_));
            break;
        default:
            break;
    }
}

}  // namespace hc11::qt
