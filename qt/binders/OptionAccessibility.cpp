// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/binders/OptionAccessibility.h"

namespace hc11::qt {

namespace {

// Asked for each class of the object from its own up; Qt's widget factory answers for
// QRadioButton, so the answer must come at the subclass.
QAccessibleInterface* optionInterface(const QString& className, QObject* object) {
    if (className != QLatin1String(OptionRadioButton::staticMetaObject.className())) return nullptr;
    auto* button = qobject_cast<OptionRadioButton*>(object);
    return button == nullptr ? nullptr : new OptionAccessibility(*button);
}

}  // namespace

OptionAccessibility::OptionAccessibility(OptionRadioButton& button) : QAccessibleWidget(&button, QAccessible::RadioButton) {}

// The cast holds because the constructor takes nothing but an OptionRadioButton.
OptionRadioButton& OptionAccessibility::button() const { return *static_cast<OptionRadioButton*>(widget()); }

QAccessible::State OptionAccessibility::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = button().isChecked();
    return state;
}

QString OptionAccessibility::text(QAccessible::Text kind) const {
    QString text = QAccessibleWidget::text(kind);
    // A name found by the base class wins. Otherwise the caption serves without its mnemonic
    // marks: "&Step" is read as "Step".
    if (kind == QAccessible::Name && text.isEmpty()) text = button().text().remove(QLatin1Char('&'));
    return text;
}

QStringList OptionAccessibility::actionNames() const {
    QStringList names;
    // Pressing is offered ahead of the base class's actions, and only while the button is enabled;
    // doAction makes the same check.
    if (widget()->isEnabled()) names << pressAction();
    return names + QAccessibleWidget::actionNames();
}

void OptionAccessibility::doAction(const QString& action) {
    if (action == pressAction() && widget()->isEnabled()) {
        // click() emits clicked, which OptionButtonBinder answers by running the model's click;
        // setChecked would move the mark without telling the model.
        button().click();
        return;
    }
    QAccessibleWidget::doAction(action);
}

void OptionAccessibility::install() {
    // A function-local static is initialised once, so the factory is registered a single time
    // however many option buttons are created.
    static const bool installed = [] {
        QAccessible::installFactory(optionInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace hc11::qt
