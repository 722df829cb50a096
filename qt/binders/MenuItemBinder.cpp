// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/binders/MenuItemBinder.h"

#include <QKeySequence>

#include "qt/Text.h"

namespace hc11::qt {

// Keeps menu actions in step with their models. addTo walks an item tree depth first, makes a
// plain action for a leaf and a sub-menu for an item with children, and gives each action a
// binder. The binder copies the model's state onto the action once, then property by property
// through apply as the model signals changes. Clicks go the other way, from the action or the
// opening sub-menu to the model.
MenuItemBinder::MenuItemBinder(MenuItem& model, QAction& action) : QObject(&action), model_(model), action_(action) {
    action_.setShortcut(QKeySequence::fromString(toQString(model_.shortcut()), QKeySequence::PortableText));
    for (Property property : {Property::Caption, Property::Visible, Property::Enabled, Property::Value}) apply(property);
    connection_ = model_.changed.connect([this](Property property) { apply(property); });
    // A sub-menu's click comes from aboutToShow in addTo instead.
    if (action_.menu() == nullptr) {
        connect(&action_, &QAction::triggered, this, [this] {
            model_.click();
            // A setting's mark is the model's, whatever the action toggled to.
            if (model_.checkable()) action_.setChecked(model_.checked());
        });
    }
}

// The model's signal holds a lambda over this binder, so it is cut here; the model must still
// exist when the action deletes its child binder.
MenuItemBinder::~MenuItemBinder() { model_.changed.disconnect(connection_); }

void MenuItemBinder::apply(Property property) {
    switch (property) {
        case Property::Caption:
            action_.setSeparator(model_.caption() == "-");
            action_.setText(toQString(model_.caption()));
            break;
        case Property::Visible:
            action_.setVisible(model_.visible());
            break;
        case Property::Enabled:
            action_.setEnabled(model_.enabled());
            break;
        case Property::Value:
            // The model decides: a triggered action's own toggle is put back to the model's state.
            action_.setCheckable(model_.checkable());
            action_.setChecked(model_.checked());
            break;
        default:
            break;
    }
}

QAction* MenuItemBinder::addTo(QWidget& menuOrBar, MenuItem& item) {
    QAction* action = nullptr;
    if (item.children().empty()) {
        action = new QAction(&menuOrBar);
    } else {
        auto* menu = new QMenu(&menuOrBar);
        for (MenuItem* child : item.children()) addTo(*menu, *child);
        QObject::connect(menu, &QMenu::aboutToShow, menu, [&item] { item.click(); });
        action = menu->menuAction();
    }
    action->setObjectName(toQString(item.name()));
    if (QMenu* menu = action->menu()) menu->setObjectName(toQString(item.name()));
    menuOrBar.addAction(action);
    // Owned by the action, its parent. Any sub-menu must already be attached, because the
    // constructor looks for one to decide whether to connect triggered.
    new MenuItemBinder(item, *action);
    return action;
}

}  // namespace hc11::qt
