// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Run menu: the three ways to start a run, the step size and animation settings, the
// hide-buttons option and the abort request.

#include "controls/MenuItem.h"
#include "run/RunController.h"
#include "ui/CPU_6811/MainMenus.h"

namespace hc11 {

class Platform;

class RunMenu {
public:
    RunMenu(RunController& runner, Platform& platform, const MenuTree& menus);

    void mnuRunFrmStrt_Click() { runner_.runFromFirst(); }
    void mnuRunFrmCrnt_Click() { runner_.runFromCurrent(); }
    void mnuRunFrmStart_Click() { runner_.runFromStart(); }
    void mnuRunFreeRun_Click() { runner_.settings.stepSize = kFreeRunStepSize; }
    void mnuRunSingleStep_Click() { runner_.settings.stepSize = 1; }
    void mnuRunStepSize_Click();
    void mnuRunAnimation_Click();
    void mnuRunNoAnimation_Click() { runner_.settings.animationDelay = 0; }
    void mnuRunHideButt_Click();
    void mnuRunShowButt_Click();
    void mnuRunAbort_Click() { runner_.settings.abortRequested = true; }

private:
    RunController& runner_;
    Platform& platform_;
    MenuItem& hideButt_;
    MenuItem& showButt_;
};

}  // namespace hc11
