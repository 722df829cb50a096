// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/CpuFlagsSetting.h"

#include <string>

#include "machine/FlagRules.h"
#include "qt/Preferences.h"
#include "ui/CPU_6811/CpuFlagsMenu.h"

namespace hc11::qt {

// Carries the flag rules from the preferences into the menu once, then writes each later change
// back by name.
void rememberCpuFlags(CpuFlagsMenu& menu, Preferences& preferences) {
    const std::string stored = preferences.cpuFlags().toStdString();
    menu.choose(FlagRulesNamed(stored).value_or(FlagRules::Taught));
    if (menu.rules() == FlagRules::Real) menu.showInStatusBox();
    // Connected only after the stored choice is applied, so that applying it does not write it
    // again.
    menu.changed.connect([&preferences](FlagRules rules) {
        const std::string_view name = FlagRulesName(rules);
        preferences.setCpuFlags(QString::fromLatin1(name.data(), static_cast<int>(name.size())));
        preferences.sync();
    });
}

}  // namespace hc11::qt
