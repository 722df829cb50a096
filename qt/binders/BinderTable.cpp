// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/binders/BinderTable.h"

#include "controls/Buttons.h"
#include "controls/Decoration.h"
#include "controls/Frame.h"
#include "controls/Grid.h"
#include "controls/ListBox.h"
#include "controls/PictureBox.h"
#include "controls/TabStrip.h"
#include "controls/TextBox.h"
#include "qt/binders/CaptionBinder.h"
#include "qt/binders/CheckBoxBinder.h"
#include "qt/binders/CommandButtonBinder.h"
#include "qt/binders/ControlBinder.h"
#include "qt/binders/DecorationBinder.h"
#include "qt/binders/GridBinder.h"
#include "qt/binders/ListBoxBinder.h"
#include "qt/binders/OptionButtonBinder.h"
#include "qt/binders/PictureBoxBinder.h"
#include "qt/binders/TabStripBinder.h"
#include "qt/binders/TextBoxBinder.h"

namespace hc11::qt {

namespace {

// A binder's create for the control's own model type; the row's kind vouches for the cast.
template <typename Model, auto Create>
QWidget* bindAs(Control& control, QWidget* parent) {
    // Create is a template argument, so each pairing of Model and Create becomes a plain function
    // with the signature that BinderRow::create stores. The cast is unchecked: a row that pairs
    // its kind with another kind's model still compiles, and is undefined behaviour once such a
    // control is shown.
    return Create(static_cast<Model&>(control), parent);
}

QWidget* bindPlain(Control& control, QWidget* parent) {
    auto* widget = new QWidget(parent);
    // The binder makes itself a child of the widget, which deletes it, so the pointer need not be
    // kept.
    new ControlBinder(control, *widget);
    return widget;
}

using K = ControlKind;
// A row's position is its lookup key, so a new kind's row goes where the enum has it. A row left
// out at the end would be zero-filled, with kind 0 at a later index, which the check below
// rejects.
constexpr std::array<BinderRow, kControlKindCount> kBinders{{
    {K::Plain, "ControlBinder", "control", &bindPlain, Layer::Front},
    {K::Form, "no view: a window of its own (FormView)", "window", nullptr, Layer::Front},
    {K::TextBox, "TextBoxBinder", "text box", &bindAs<TextBox, &TextBoxBinder::create>, Layer::Front},
    {K::ListBox, "ListBoxBinder", "list", &bindAs<ListBox, &ListBoxBinder::create>, Layer::Front},
    {K::CommandButton, "CommandButtonBinder", "button", &bindAs<CommandButton, &CommandButtonBinder::create>,
     Layer::Front},
    {K::OptionButton, "OptionButtonBinder", "option", &bindAs<OptionButton, &OptionButtonBinder::create>,
     Layer::Front},
    {K::CheckBox, "CheckBoxBinder", "check box", &bindAs<CheckBox, &CheckBoxBinder::create>, Layer::Front},
    {K::Label, "CaptionBinder (label)", "label", &bindAs<CaptionedControl, &CaptionBinder::createLabel>,
     Layer::Front},
    {K::Frame, "CaptionBinder (frame)", "frame", &bindAs<Frame, &CaptionBinder::createFrame>, Layer::Backdrop},
    {K::TabStrip, "TabStripBinder", "tab strip", &bindAs<TabStrip, &TabStripBinder::create>, Layer::Backdrop},
    {K::MenuItem, "no widget: an action of the menu bar (MenuItemBinder)", "menu item", nullptr, Layer::Front},
    {K::Grid, "GridBinder", "grid", &bindAs<Grid, &GridBinder::create>, Layer::Front},
    {K::PictureBox, "PictureBoxBinder", "picture", &bindAs<PictureBox, &PictureBoxBinder::create>, Layer::Front},
    {K::Timer, "no view: the platform ticks it", "timer", nullptr, Layer::Front},
    {K::Decoration, "DecorationBinder", "decoration", &bindAs<Decoration, &DecorationBinder::create>, Layer::Rules},
}};

constexpr bool inKindOrder() {
    for (std::size_t i = 0; i < kBinders.size(); ++i) {
        // With the text box and list rows swapped, index 2 would hold ListBox, whose value is 3,
        // and the result would be false.
        if (static_cast<std::size_t>(kBinders[i].kind) != i) return false;
    }
    return true;
}
static_assert(inKindOrder(), "one binder row per control kind, in the order of ControlKind");

}  // namespace

const std::array<BinderRow, kControlKindCount>& binderTable() { return kBinders; }

// The kind is the index, with no range check, so it must be a real enumerator.
const BinderRow& binderRow(ControlKind kind) { return kBinders[static_cast<std::size_t>(kind)]; }

// The control's kind picks the row, and the row's function makes the widget and its binder. Form,
// MenuItem and Timer have no function, so callers must expect nullptr for them.
QWidget* createView(Control& control, QWidget* parent) {
    const BinderRow& row = binderRow(control.kind());
    return row.create != nullptr ? row.create(control, parent) : nullptr;
}

}  // namespace hc11::qt
