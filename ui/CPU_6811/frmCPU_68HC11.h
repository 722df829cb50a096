#pragma once
// The main window as a model: every control under its name, the window-level state, the
// subsystems that work on them, and the event handlers. A view binds the controls; tests
// drive the handlers directly.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "controls/Buttons.h"
#include "controls/Form.h"
#include "controls/Grid.h"
#include "controls/ListBox.h"
#include "controls/MenuItem.h"
#include "controls/TextBox.h"
#include "controls/Timer.h"
#include "machine/ExecutionHost.h"
#include "machine/InstructionExecutor.h"
#include "machine/Machine.h"
#include "machine/OperandAddressing.h"
#include "program/InstructionList.h"
#include "program/SymbolMaintenance.h"
#include "program/SymbolTables.h"
#include "run/CountdownTimer.h"
#include "run/RunController.h"
#include "ui/CPU_6811/MainMenus.h"

namespace hc11 {

class Platform;

class frmCPU_68HC11 : public Form, private ExecutionHost {
public:
    explicit frmCPU_68HC11(Platform& platform);
    ~frmCPU_68HC11() override;

    // --- controls ---
    CaptionedControl Frame1{"Frame1"}, Frame2{"Frame2"}, Frame3{"Frame3"}, Frame4{"Frame4"};
    OptionGroup Option1{"Option1", {"A", "B", "D", "X", "Y", "SP"}};
    OptionGroup Option2{"Option2", {"IMM", "DIR", "EXT", "IX", "IY"}};
    OptionGroup Option3{"Option3", {"<-", "->"}};
    OptionGroup Option4{"Option4", {"Yes", "No"}};
    std::array<CaptionedControl, kRegisterCount> Label1;
    CaptionedControl Label2{"Label2"}, Label3{"Label3"};
    std::array<CaptionedControl, 2> Label4;
    std::array<TextBox, kRegisterCount> Text1;  // binary register boxes
    std::array<TextBox, kRegisterCount> Text2;  // hexadecimal register boxes
    std::array<TextBox, 2> Text3;               // character boxes of A and B
    std::array<TextBox, 2> Text4;               // carry boxes of A and B
    TextBox Text5{"Text5"};                     // status box
    TextBox Text6{"Text6"};                     // condition box
    std::array<ListBox, 2> Labels;              // address labels, equates
    Grid Grid1{"Grid1"};
    ListBox InstructionList{"InstructionList"};
    std::array<CommandButton, kInstructionCount> Command2;
    CommandButton Command1{"Command1"};
    CaptionedControl Tabbed1{"Tabbed1"};
    Timer Timer1{"Timer1"};

    // Menus: the bar's menus and every item, by name.
    MenuTree menus;
    MenuItem& menu(std::string_view name) const;
    MenuItem& mnuInstrnListWrite;
    MenuItem& mnuInstrnListShow;
    MenuItem& mnuRunHideButt;
    MenuItem& mnuRunShowButt;

    // --- window-level state ---
    std::string currentFileName;
    bool loading = false;
    int currentRegister() const { return currentRegister_; }
    int currentMode() const { return currentMode_; }
    char shiftDirection() const { return shiftDirection_; }
    bool useLabels() const { return Option4.selected() == 0; }

    // --- subsystems ---
    Machine machine;
    hc11::InstructionList lines;
    SymbolTables symbols;
    SymbolMaintenance maintenance;
    OperandAddressing addressing;
    InstructionExecutor executor;
    CountdownTimer countdown;
    RunController runner;

    // --- handlers ---
    void Form_Load();
    // The application is closing: a run or wait in progress ends without doing more.
    void Form_Unload() { closing_ = true; }
    bool closing() const { return closing_; }

    void Command2_Click(int index);
    void Option1_Click(int index);
    void Option2_Click(int index);
    void Option3_Click(int index);
    void InstructionList_KeyPress(int& keyAscii);
    void InstructionList_MouseDown();
    void InstructionList_MouseMove();

    void mnuFileNew_Click();
    void mnuInstrnListShow_Click();
    void mnuInstrnListWrite_Click() { lines.toggleWriteSwitch(); }
    void mnuInstrnPurgSym_Click() { maintenance.PurgeTable(kEquates); }
    void mnuInstrnPurgAddr_Click() { maintenance.PurgeTable(kAddressLabels); }
    void mnuRunFrmStrt_Click() { runner.runFromFirst(); }
    void mnuRunFrmCrnt_Click() { runner.RunLoop(); }
    void mnuRunFrmStart_Click() { runner.runFromStart(); }
    void mnuRunFreeRun_Click() { runner.settings.stepSize = kFreeRunStepSize; }
    void mnuRunSingleStep_Click() { runner.settings.stepSize = 1; }
    void mnuRunStepSize_Click();
    void mnuRunAnimation_Click();
    void mnuRunNoAnimation_Click() { runner.settings.animationDelay = 0; }
    void mnuRunHideButt_Click();
    void mnuRunShowButt_Click();
    void mnuRunAbort_Click() { runner.settings.abortRequested = true; }

private:
    void createControls();
    void createMenus();
    void wireHandlers();

    // ExecutionHost
    int editMode() const override { return static_cast<int>(lines.editMode()); }
    bool shiftRight() const override { return shiftDirection_ == 'r'; }
    void mirrorPalette(int mode, int reg) override;
    void makeCurrentRegister(int reg) override;
    void recordLine(int mnemonicCode, std::string_view label, std::string_view operandText, int mode, int reg,
                    int symbolIndex) override;

    Platform& platform_;
    int currentRegister_ = kRegA;
    int currentMode_ = kModeImmediate;
    char shiftDirection_ = 'l';
    bool closing_ = false;
};

}  // namespace hc11
