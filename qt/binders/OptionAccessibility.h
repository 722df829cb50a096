// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What assistive technology hears of an option button. Qt calls a radio button without its
// own exclusivity a check box, and the option buttons have none (their model keeps one
// mark per group), so a screen reader would offer them as boxes to tick. Option buttons
// are OptionRadioButtons, and their interface says what they are: a radio button,
// checkable, marked or not, that is pressed to choose.

#include <QAccessibleWidget>
#include <QRadioButton>

namespace hc11::qt {

// A radio button whose group's model keeps the one mark; its own class, so that its
// accessible interface is this file's and not Qt's.
class OptionRadioButton : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;
};

class OptionAccessibility : public QAccessibleWidget {
public:
    explicit OptionAccessibility(OptionRadioButton& button);

    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

    // Makes OptionRadioButtons use this interface; once is enough, further calls do nothing.
    static void install();

private:
    OptionRadioButton& button() const;
};

}  // namespace hc11::qt
