#include "qt/CpuFlagsSetting.h"

#include <QSettings>
#include <QString>

#include "machine/FlagRules.h"
#include "qt/QtPlatform.h"
#include "ui/CPU_6811/CpuFlagsMenu.h"

namespace hc11::qt {

namespace {

constexpr const char* kKey = "cpu/flags";

QSettings userSettings() { return QSettings(QStringLiteral("hc11sim"), QString::fromLatin1(kApplicationTitle)); }

}  // namespace

void rememberCpuFlags(CpuFlagsMenu& menu) {
    const QString stored = userSettings().value(QString::fromLatin1(kKey)).toString();
    const std::string name = stored.toStdString();
    menu.choose(FlagRulesNamed(name).value_or(FlagRules::Taught));
    if (menu.rules() == FlagRules::Real) menu.showInStatusBox();
    menu.changed.connect([](FlagRules rules) {
        QSettings settings = userSettings();
        settings.setValue(QString::fromLatin1(kKey), QString::fromLatin1(FlagRulesName(rules).data(),
                                                                          static_cast<int>(FlagRulesName(rules).size())));
    });
}

}  // namespace hc11::qt
