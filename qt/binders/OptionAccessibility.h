#pragma once
// What assistive technology hears of an option button. Qt calls a radio button without its
// own exclusivity a check box, and the option buttons have none (their model keeps one
// mark per group), so a screen reader would offer them as boxes to tick. This interface
// says what they are: a radio button, checkable, marked or not, that is pressed to choose.

#include <QAccessibleWidget>
#include <QRadioButton>

namespace hc11::qt {

class OptionAccessibility : public QAccessibleWidget {
public:
    explicit OptionAccessibility(QRadioButton& button);

    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

    // Makes option buttons use this interface; once is enough, further calls do nothing.
    static void install();

private:
    QRadioButton& button() const;
};

}  // namespace hc11::qt
