#include "qt/binders/ControlBinder.h"

#include "qt/Text.h"

namespace hc11::qt {

namespace {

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

QColor toQColor(std::int64_t colour, const QPalette& system) {
    if (colour < 0) return {};
    if (colour & kSystemColourFlag) return systemColour(static_cast<int>(colour & 0xFF), system);
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

ControlBinder::ControlBinder(Control& model, QWidget& widget)
    : QObject(&widget), model_(model), widget_(widget), baseFont_(widget.font()), basePalette_(widget.palette()),
      baseAutoFill_(widget.autoFillBackground()) {
    connection_ = model_.changed.connect([this](Property property) {
        apply(property);
        propertyChanged(property);
    });
    for (Property property : {Property::Geometry, Property::Font, Property::Colour, Property::Enabled, Property::Visible}) {
        apply(property);
    }
}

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
            if (!widget_.isWindow()) {
                const Geometry& g = model_.geometry();
                widget_.setGeometry(g.left, g.top, g.width, g.height);
            }
            break;
        case Property::Font: {
            QFont font = baseFont_;
            if (!model_.fontName().empty()) font.setFamily(toQString(model_.fontName()));
            if (model_.fontSize() > 0) font.setPointSizeF(model_.fontSize());
            font.setBold(model_.fontBold());
            widget_.setFont(font);
            break;
        }
        case Property::Colour: {
            QPalette palette = basePalette_;
            const QColor fore = toQColor(model_.foreColour(), basePalette_);
            const QColor back = toQColor(model_.backColour(), basePalette_);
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
                    palette.setColor(role, back);
                }
            }
            widget_.setAutoFillBackground(back.isValid() || baseAutoFill_);
            widget_.setPalette(palette);
            break;
        }
        default:
            break;
    }
}

}  // namespace hc11::qt
