// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Binds a MenuItem model to a QAction: caption (a caption of "-" is a separator), shortcut,
// visibility, enabled state and a setting's check mark. A leaf item's Click runs when its action is triggered; an
// item with children becomes a sub-menu whose Click runs just before it opens, so the
// window can enable or disable the children first.

#include <QAction>
#include <QMenu>

#include "controls/MenuItem.h"

namespace hc11::qt {

class MenuItemBinder : public QObject {
public:
    MenuItemBinder(MenuItem& model, QAction& action);
    ~MenuItemBinder() override;

    // Adds `item` (with all its children) to a menu bar or a menu and returns its action.
    static QAction* addTo(QWidget& menuOrBar, MenuItem& item);

private:
    void apply(Property property);

    MenuItem& model_;
    QAction& action_;
    Signal<Property>::Connection connection_;
};

}  // namespace hc11::qt
