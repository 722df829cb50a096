#include "ui/CPU_6811/frmCPU_68HC11.h"

#include <algorithm>
#include <cstdlib>

#include "numtext/NumberText.h"
#include "platform/Platform.h"

namespace hc11 {

namespace {

Geometry fromTwips(int left, int top, int width, int height) {
    return Geometry{left / kTwipsPerUnit, top / kTwipsPerUnit, width / kTwipsPerUnit, height / kTwipsPerUnit};
}

constexpr double kDisplayFontSize = 12;
constexpr std::string_view kListHint = "Click line.Press:[D]elete it,[C]lear all lines,[R]un from it";

// Register panel rectangles in twips: binary box, hexadecimal box.
struct PanelRow {
    Geometry binary;
    Geometry hex;
};
const PanelRow kPanel[kRegisterCount] = {
    {{2640, 240, 1695, 375}, {4320, 240, 495, 375}},   {{2640, 720, 1695, 375}, {4320, 720, 495, 375}},
    {{1320, 1200, 3015, 375}, {4320, 1200, 855, 375}}, {{2760, 1800, 1575, 405}, {4320, 1800, 495, 405}},
    {{1320, 2280, 3015, 375}, {4320, 2280, 855, 375}}, {{1320, 2640, 3015, 375}, {4320, 2640, 855, 375}},
    {{1320, 3000, 3015, 375}, {4320, 3000, 855, 375}}, {{1320, 3360, 3015, 375}, {4320, 3360, 855, 375}},
};

Geometry scaled(const Geometry& twips) { return fromTwips(twips.left, twips.top, twips.width, twips.height); }

// A typed answer that names a count: an optional sign, then decimal digits or "$"/"&h"
// hexadecimal. No value for anything else.
std::optional<long long> countAnswer(std::string text) {
    if (!IsSignedNumStr(text)) return std::nullopt;
    auto value = ConvertNumberText(ApplyHexPrefix(text));
    if (!value) return std::nullopt;
    return *value;
}

}  // namespace

frmCPU_68HC11::frmCPU_68HC11(Platform& platform)
    : Form("frmCPU_68HC11"),
      menus(BuildMainMenus()),
      mnuInstrnListWrite(menu("mnuInstrnListWrite")),
      mnuInstrnListShow(menu("mnuInstrnListShow")),
      mnuRunHideButt(menu("mnuRunHideButt")),
      mnuRunShowButt(menu("mnuRunShowButt")),
      machine(RegisterPanel{{&Text1[0], &Text1[1], &Text1[2], &Text1[3], &Text1[4], &Text1[5], &Text1[6], &Text1[7]},
                            {&Text2[0], &Text2[1], &Text2[2], &Text2[3], &Text2[4], &Text2[5], &Text2[6], &Text2[7]},
                            {&Text3[0], &Text3[1]},
                            {&Text4[0], &Text4[1]},
                            &Text6},
              InstructionList),
      lines(InstructionList, mnuInstrnListWrite),
      symbols(Labels[0], Labels[1], platform),
      maintenance(lines, symbols, platform),
      addressing(machine, symbols, platform),
      executor(machine, addressing, InstructionList, Text5, *this, platform),
      countdown(Timer1, platform),
      runner(lines, machine, executor, countdown, platform,
             RunDisplayControls{Text5, InstructionList, Labels[0], std::span<CommandButton>(Command2)}),
      platform_(platform) {
    createControls();
    wireHandlers();
    countdown.abandoned = [this] { return closing_; };
    runner.closing = [this] { return closing_; };
    platform_.attachTimer(Timer1);
}

frmCPU_68HC11::~frmCPU_68HC11() { platform_.detachTimer(Timer1); }

MenuItem& frmCPU_68HC11::menu(std::string_view name) const {
    MenuItem* item = menus.find(name);
    if (!item) std::abort();  // a name missing from the menu table is a programming error
    return *item;
}

void frmCPU_68HC11::createControls() {
    setCaption("68HC11 CPU");
    setGeometry(fromTwips(90, 660, 9660, 6450));
    setBackColour(0x0080FFFF);
    setFontName("Courier New");
    setFontSize(8.25);
    setFontBold(true);

    const std::pair<CaptionedControl*, const char*> frames[] = {
        {&Frame1, "Register"}, {&Frame2, "Addr Md"}, {&Frame3, "Rot"}, {&Frame4, "Use Labels?"}};
    for (auto [frame, caption] : frames) {
        frame->setCaption(caption);
        frame->setBackColour(0x0000C0C0);
        registerControl(*frame);
    }
    Frame1.setGeometry(fromTwips(120, 0, 1215, 1455));
    Frame2.setGeometry(fromTwips(0, 1560, 855, 1455));
    Frame3.setGeometry(fromTwips(5520, 2880, 495, 975));
    Frame4.setGeometry(fromTwips(0, 3120, 1095, 735));
    for (OptionGroup* group : {&Option1, &Option2, &Option3, &Option4}) {
        for (int i = 0; i < group->count(); ++i) registerControl((*group)[i]).setBackColour(0x0000C0C0);
    }

    for (int r = 0; r < kRegisterCount; ++r) {
        const auto i = static_cast<std::size_t>(r);
        const bool wide = kRegisters[i].width == 16;
        Label1[i].setName("Label1(" + std::to_string(r) + ")");
        Label1[i].setCaption(std::string(kRegisters[i].caption));
        Label1[i].setFontName("MS Serif");
        Text1[i].setName("Text1(" + std::to_string(r) + ")");
        Text1[i].setText(wide ? "0000 0000 0000 0000" : "0000 0000");
        Text1[i].setGeometry(scaled(kPanel[r].binary));
        Text2[i].setName("Text2(" + std::to_string(r) + ")");
        Text2[i].setText(wide ? "ffff" : "ff");
        Text2[i].setGeometry(scaled(kPanel[r].hex));
        for (TextBox* box : {&Text1[i], &Text2[i]}) box->setFontName("Courier New");
        registerControl(Label1[i]);
        registerControl(Text1[i]);
        registerControl(Text2[i]);
    }
    Label2.setCaption("SXHI NZVC");
    Label2.setGeometry(fromTwips(2760, 1560, 1575, 255));
    Label3.setCaption("Accumulators");
    Label3.setGeometry(fromTwips(2040, 0, 2415, 495));
    registerControl(Label2);
    registerControl(Label3);
    for (int r = 0; r < 2; ++r) {
        const auto i = static_cast<std::size_t>(r);
        const int top = r == 0 ? 240 : 720;
        Label4[i].setName("Label4(" + std::to_string(r) + ")");
        Label4[i].setCaption("C");
        Label4[i].setGeometry(fromTwips(1680, top, 360, 375));
        Text3[i].setName("Text3(" + std::to_string(r) + ")");
        Text3[i].setGeometry(fromTwips(4800, top, 375, 375));
        Text4[i].setName("Text4(" + std::to_string(r) + ")");
        Text4[i].setGeometry(fromTwips(2040, top, 495, 375));
        for (TextBox* box : {&Text3[i], &Text4[i]}) box->setFontName("Courier New");
        registerControl(Label4[i]);
        registerControl(Text3[i]);
        registerControl(Text4[i]);
    }

    Text5.setText("This is it");
    Text5.setGeometry(fromTwips(0, 6240, 5895, 345));
    Text5.setBackColour(0x00C0C0C0);
    Text5.setForeColour(0x000000FF);
    Text6.setMultiLine(true);
    Text6.setGeometry(fromTwips(1320, 1630, 1095, 615));
    Text6.setForeColour(0x00800080);
    registerControl(Text5);
    registerControl(Text6);

    Labels[0].setName("Labels(0)");
    Labels[0].setGeometry(fromTwips(0, 3840, 1455, 2340));
    Labels[1].setName("Labels(1)");
    Labels[1].setGeometry(fromTwips(1560, 3840, 2175, 2340));
    registerControl(Labels[0]);
    registerControl(Labels[1]);

    Grid1.setGeometry(fromTwips(3840, 3840, 2055, 2295));
    registerControl(Grid1);

    InstructionList.setGeometry(fromTwips(6000, 3000, 3855, 3630));
    InstructionList.setFontName("Courier New");
    registerControl(InstructionList);

    for (int i = 0; i < kInstructionCount; ++i) {
        Command2[static_cast<std::size_t>(i)].setName("Command2(" + std::to_string(i) + ")");
        registerControl(Command2[static_cast<std::size_t>(i)]);
    }
    Command1.setCaption("Command1");
    Command1.setVisible(false);
    Command1.setGeometry(fromTwips(1440, 0, 615, 615));
    registerControl(Command1);
    Tabbed1.setGeometry(fromTwips(5400, 0, 4215, 2895));
    registerControl(Tabbed1);
    registerControl(Timer1);
}

void frmCPU_68HC11::wireHandlers() {
    for (int i = 0; i < kInstructionCount; ++i) Command2[static_cast<std::size_t>(i)].onClick = [this, i] { Command2_Click(i); };
    Option1.onClick = [this](int i) { Option1_Click(i); };
    Option2.onClick = [this](int i) { Option2_Click(i); };
    Option3.onClick = [this](int i) { Option3_Click(i); };
    InstructionList.onKeyPress = [this](int& key) { InstructionList_KeyPress(key); };
    InstructionList.onMouseDown = [this] { InstructionList_MouseDown(); };
    InstructionList.onMouseMove = [this] { InstructionList_MouseMove(); };
    Text6.onKeyPress = [](int& key) { key = 0; };  // the condition box only shows

    const std::pair<const char*, void (frmCPU_68HC11::*)()> handlers[] = {
        {"mnuFileNew", &frmCPU_68HC11::mnuFileNew_Click},
        {"mnuInstrnListShow", &frmCPU_68HC11::mnuInstrnListShow_Click},
        {"mnuInstrnListWrite", &frmCPU_68HC11::mnuInstrnListWrite_Click},
        {"mnuInstrnPurgSym", &frmCPU_68HC11::mnuInstrnPurgSym_Click},
        {"mnuInstrnPurgAddr", &frmCPU_68HC11::mnuInstrnPurgAddr_Click},
        {"mnuRunFrmStrt", &frmCPU_68HC11::mnuRunFrmStrt_Click},
        {"mnuRunFrmCrnt", &frmCPU_68HC11::mnuRunFrmCrnt_Click},
        {"mnuRunFrmStart", &frmCPU_68HC11::mnuRunFrmStart_Click},
        {"mnuRunFreeRun", &frmCPU_68HC11::mnuRunFreeRun_Click},
        {"mnuRunSingleStep", &frmCPU_68HC11::mnuRunSingleStep_Click},
        {"mnuRunStepSize", &frmCPU_68HC11::mnuRunStepSize_Click},
        {"mnuRunAnimation", &frmCPU_68HC11::mnuRunAnimation_Click},
        {"mnuRunNoAnimation", &frmCPU_68HC11::mnuRunNoAnimation_Click},
        {"mnuRunHideButt", &frmCPU_68HC11::mnuRunHideButt_Click},
        {"mnuRunShowButt", &frmCPU_68HC11::mnuRunShowButt_Click},
        {"mnuRunAbort", &frmCPU_68HC11::mnuRunAbort_Click},
    };
    for (auto [name, handler] : handlers) menu(name).onClick = [this, handler] { (this->*handler)(); };
    menu("mnuInstrnListAppend").onClick = [this] { lines.setEditMode(EditMode::Append); };
    menu("mnuInstrnListInsert").onClick = [this] { lines.setEditMode(EditMode::Insert); };
    menu("mnuInstrnListOverwrite").onClick = [this] { lines.setEditMode(EditMode::Overwrite); };

    machine.onGridWritten = [this](int address) {
        // The written byte becomes the current cell and scrolls to the top as far as it can.
        const int row = address + 1;
        Grid1.setCurrentCell(row, 1);
        for (int top = row; top >= Grid1.fixedRows() && !Grid1.setTopRow(top); --top) {
        }
        Grid1.setText(row, 1, Num2HexStr(machine.ram(address), 8));
    };
}

void frmCPU_68HC11::Form_Load() {
    lines.setWriteSwitch(true);
    currentFileName.clear();
    lines.setModified(false);
    Command1.click();
    runner.settings = RunSettings{};
    runner.rememberListTop();
    lines.setEditMode(EditMode::Append);
    loading = false;
    InstructionList.setVisible(false);
    countdown.clearSlots();

    for (int r = 0; r < kRegisterCount; ++r) {
        const auto i = static_cast<std::size_t>(r);
        for (Control* c : std::initializer_list<Control*>{&Text1[i], &Text2[i], &Label1[i]}) c->setFontSize(kDisplayFontSize);
    }
    for (int r = 0; r < 2; ++r) {
        const auto i = static_cast<std::size_t>(r);
        for (Control* c : std::initializer_list<Control*>{&Text3[i], &Text4[i], &Label4[i]}) c->setFontSize(kDisplayFontSize);
    }
    for (Control* c : std::initializer_list<Control*>{&Label2, &Label3, &Labels[0], &Labels[1]}) c->setFontSize(kDisplayFontSize);

    platform_.showMessage(messageBox(
        " This next bit may take a while.\r\rNOTE:\rLoad and saves of ordinary .asms added.\rCan directly fill RAM "
        "grid.\rCan delete Lables and Equates.\rRead the Notes menus for details.",
        MsgButtons::OK, MsgIcon::Information, "Tabrin Version 2.5b"));

    for (CommandButton& button : Command2) button.setFontSize(kDisplayFontSize);
    Text5.setFontSize(kDisplayFontSize);
    Text6.setFontSize(kDisplayFontSize);
    Text6.setFontName(Text5.fontName());
    InstructionList.setFontSize(kDisplayFontSize);

    Option2.click(kModeImmediate);

    Grid1.setSize(kRamSize + 1, 2, 1, 1);
    Grid1.setFontSize(kDisplayFontSize - 2);
    Grid1.setText(0, 0, "ADDR");
    Grid1.setText(0, 1, "DATA");
    for (int row = 1; row <= kRamSize; ++row) {
        Grid1.setText(row, 0, Num2HexStr(row - 1, 16));
        Grid1.setText(row, 1, "$00");
        Grid1.setRowHeight(row, 225);
    }

    machine.startUp(platform_);
    Option1.click(0);
    Option3.click(0);
    Option4.click(1);
}

void frmCPU_68HC11::Command2_Click(int index) {
    std::int32_t operand = kNoOperand;
    std::string operandText;
    executor.PerformInstruction(index, currentRegister_, operand, currentMode_, operandText, -1);
    machine.ShowPC();
}

void frmCPU_68HC11::Option1_Click(int index) {
    currentRegister_ = index < 3 ? index : index + 1;
}

void frmCPU_68HC11::Option2_Click(int index) { currentMode_ = index; }

void frmCPU_68HC11::Option3_Click(int index) { shiftDirection_ = index == 0 ? 'l' : 'r'; }

void frmCPU_68HC11::mirrorPalette(int mode, int reg) {
    if (mode >= kModeImmediate && mode <= kModeIndexedY) Option2.select(mode);
    if (reg == kRegA || reg == kRegB || reg == kRegD) Option1.select(reg);
}

void frmCPU_68HC11::makeCurrentRegister(int reg) {
    if (reg == kRegA || reg == kRegB) Option1.select(reg);
}

void frmCPU_68HC11::recordLine(int mnemonicCode, std::string_view label, std::string_view operandText, int mode,
                               int reg, int symbolIndex) {
    lines.WriteInstructionLine(mnemonicCode, label, operandText, mode, reg, symbolIndex);
}

void frmCPU_68HC11::InstructionList_KeyPress(int& keyAscii) {
    const int key = keyAscii;
    keyAscii = 0;  // the list takes no typing of its own
    switch (key) {
        case 'D':
        case 'd': {
            const std::optional<int> removed = lines.deleteSelectedLine();
            if (removed == code::LABEL) maintenance.PurgeTable(kAddressLabels);
            else if (removed == code::EQU) maintenance.PurgeTable(kEquates);
            break;
        }
        case 'C':
        case 'c': mnuFileNew_Click(); break;
        case 'R':
        case 'r':
            if (runner.running()) break;
            platform_.showMessage(messageBox("Running Code From Start", MsgButtons::OK, MsgIcon::None, ""));
            mnuRunFrmStrt_Click();
            break;
        default: break;
    }
}

void frmCPU_68HC11::InstructionList_MouseDown() { machine.ShowPC(); }

void frmCPU_68HC11::InstructionList_MouseMove() { Text5.setText(kListHint); }

void frmCPU_68HC11::mnuFileNew_Click() {
    loading = false;
    lines.removeAllLines();
    maintenance.RecalcTables(true, true);
    currentFileName.clear();
    lines.setEditMode(EditMode::Append);
    lines.setWriteSwitch(true);
}

void frmCPU_68HC11::mnuInstrnListShow_Click() {
    InstructionList.setVisible(!InstructionList.visible());
    mnuInstrnListShow.setCaption(InstructionList.visible() ? "&Hide" : "&Show");
}

void frmCPU_68HC11::mnuRunStepSize_Click() {
    const std::string answer = platform_.askInput(
        InputBoxRequest{"Enter Step Size", "StepSize", std::to_string(runner.settings.stepSize)});
    if (answer.find_first_not_of(' ') == std::string::npos) return;  // cancelled
    const std::optional<long long> size = countAnswer(answer);
    if (!size || *size == 0) {
        platform_.showMessage(messageBox("The step size must be a whole number other than 0. It stays " +
                                             std::to_string(runner.settings.stepSize) + ".",
                                         MsgButtons::OK, MsgIcon::Exclamation, "StepSize"));
        return;
    }
    runner.settings.stepSize = std::llabs(*size);
}

void frmCPU_68HC11::mnuRunAnimation_Click() {
    const std::string answer =
        platform_.askInput(InputBoxRequest{"Enter delay at each instruction", "Animation in 1/10 Secs", " 0"});
    const std::optional<long long> delay = countAnswer(answer);
    runner.settings.animationDelay = delay && *delay > 0 ? static_cast<int>(*delay) : 0;
}

void frmCPU_68HC11::mnuRunHideButt_Click() {
    runner.settings.hideButtons = true;
    mnuRunHideButt.setVisible(false);
    mnuRunShowButt.setVisible(true);
}

void frmCPU_68HC11::mnuRunShowButt_Click() {
    runner.settings.hideButtons = false;
    mnuRunShowButt.setVisible(false);
    mnuRunHideButt.setVisible(true);
}

}  // namespace hc11
