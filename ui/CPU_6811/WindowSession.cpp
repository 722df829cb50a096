// SPDX-License-Identifier: GPL-3.0-or-later
// The main window model as a Session: each operation is the room that does it.

#include "ui/CPU_6811/Session.h"
#include "ui/CPU_6811/frmCPU_68HC11.h"

namespace hc11 {

namespace {

class WindowSession final : public Session {
public:
    // A front end without the windows reads the load report through loadReport(); no
    // window shows its rows.
    WindowSession(Platform& platform, bool showsWindows) : form_(platform) {
        form_.loadReports.showsWindow = showsWindows;
        // A front end without the windows has no trace window to show: its item goes.
        if (!showsWindows) form_.menu("mnuRunTrace").setVisible(false);
    }

    void startUp() override { form_.startUp(); }
    void setLineBudget(long long lines) override { form_.runner.settings.lineBudget = lines; }
    void chooseFlagRules(FlagRules rules) override { form_.cpuFlagsMenu.choose(rules); }
    void keepStepBackHistory(bool on) override { form_.stepBackMenu.history.setEnabled(on); }
    void commitRegisterHex(Register reg, std::string_view digits) override { form_.registerEditing.commitHex(reg, digits); }
    void writeRamByte(int address, std::uint8_t byte) override {
        form_.machine.writeRam(address, byte);
        form_.machine.MemoryWritten(address);
    }
    bool openAsNew(const std::string& path) override { return form_.fileMenu.openAsNew(path); }
    bool importSource(const std::string& path) override { return form_.fileMenu.importSource(path); }
    void run(RunEntry from) override {
        switch (from) {
            case RunEntry::FirstLine: form_.runner.runFromFirst(); break;
            case RunEntry::CurrentLine: form_.runner.runFromCurrent(); break;
            case RunEntry::StartLine: form_.runner.runFromStart(); break;
        }
    }

    const Machine& machine() const override { return form_.machine; }
    int selectedLine() const override { return form_.lines.selected(); }
    const std::vector<std::string>& programLines() const override { return form_.InstructionList.items(); }
    const std::string& programLine(int line) const override { return form_.lines.line(line); }
    const std::vector<std::string>& addressLabels() const override { return form_.Labels[IndexOf(kAddressLabels)].items(); }
    const std::vector<std::string>& equates() const override { return form_.Labels[IndexOf(kEquates)].items(); }
    const SymbolTables& symbols() const override { return form_.symbols; }
    const std::string& statusText() const override { return form_.Text5.text(); }
    const PortMap& boards() const override { return form_.ports; }
    const LoadReport& loadReport() const override { return form_.loadReports.last(); }
    long long linesProcessed() const override { return form_.runner.linesProcessed(); }
    RunEnd lastRunEnd() const override { return form_.runner.lastEnd(); }
    int importedSourceLine(int line) const override { return form_.fileMenu.importer.sourceLineOf(line); }

    ProgramOutput& output() override { return form_.output; }
    ReadingProgress& reading() override { return form_.reading; }
    void onLineProcessed(std::function<void(int line)> follow) override { form_.runner.onLineProcessed = std::move(follow); }

    Form& window() override { return form_; }
    const std::vector<MenuItem*>& menuBar() const override { return form_.menus.bar; }
    Signal<frmKPAD_7SEGS&>& keypadCreated() override { return form_.ports.keypadCreated; }
    Signal<frmEIGHT_LEDS&>& ledsCreated() override { return form_.ports.ledsCreated; }
    Signal<frmLOAD_REPORT&>& reportWindowCreated() override { return form_.loadReports.windowCreated; }
    Signal<frmTRACE&>& traceWindowCreated() override { return form_.traceMenu.windowCreated; }
    Signal<>& ended() override { return form_.state.ended; }
    bool programModified() const override { return form_.lines.modified(); }

private:
    frmCPU_68HC11 form_;
};

}  // namespace

std::unique_ptr<Session> OpenWindowSession(Platform& platform) { return std::make_unique<WindowSession>(platform, false); }

std::unique_ptr<Session> OpenShownWindowSession(Platform& platform) {
    return std::make_unique<WindowSession>(platform, true);
}

}  // namespace hc11
