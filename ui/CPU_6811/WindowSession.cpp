// SPDX-License-Identifier: GPL-3.0-or-later
// The main window model as a Session: each operation is the room that does it.

#include "ui/CPU_6811/Session.h"
#include "ui/CPU_6811/frmCPU_68HC11.h"

namespace hc11 {

// Named, so that WindowSideKey can let it in.
class WindowSession final : public Session {
public:
    // A front end without the windows reads the load report through loadReport(); no
    // window shows its rows.
    WindowSession(Platform& platform, bool showsWindows) : form_(platform), parts_(form_.parts(WindowSideKey{})) {
        // Set in the constructor, so the choice is in place before startUp or any file operation
        // can be called on the session.
        parts_.loadReports.showsWindow = showsWindows;
        // A front end without the windows has no trace window to show: its item goes.
        if (!showsWindows) parts_.menu("mnuRunTrace").setVisible(false);
    }

    void startUp() override { form_.startUp(); }
    // Stored in the runner's settings, where it stays for later runs until it is set again.
    void setLineBudget(long long lines) override { parts_.runner.settings.lineBudget = lines; }
    void chooseFlagRules(FlagRules rules) override { parts_.cpuFlagsMenu.choose(rules); }
    // Overrides the enabled state that StepBackMenu's constructor switched on.
    void keepStepBackHistory(bool on) override { parts_.stepBackMenu.history.setEnabled(on); }
    void commitRegisterHex(Register reg, std::string_view digits) override { parts_.registerEditing.commitHex(reg, digits); }
    void writeRamByte(int address, std::uint8_t byte) override {
        // Two steps: the byte is stored first and the machine is then told which address was
        // written, so whatever answers the notice finds the new value already there.
        parts_.machine.writeRam(address, byte);
        parts_.machine.MemoryWritten(address);
    }
    bool openAsNew(const std::string& path) override { return parts_.fileMenu.openAsNew(path); }
    bool importSource(const std::string& path) override { return parts_.fileMenu.importSource(path); }
    void run(RunEntry from) override {
        // Each case calls a different entry of the same runner. There is no default, so a new
        // RunEntry value needs its own case here or run does nothing for it.
        switch (from) {
            case RunEntry::FirstLine: parts_.runner.runFromFirst(); break;
            case RunEntry::CurrentLine: parts_.runner.runFromCurrent(); break;
            case RunEntry::StartLine: parts_.runner.runFromStart(); break;
        }
    }

    // From here on the queries mostly return references to the window's own live objects, not
    // copies. What a caller holds changes as the program is edited or run, and it ends with the
    // session.
    const Machine& machine() const override { return parts_.machine; }
    int selectedLine() const override { return parts_.lines.selected(); }
    const std::vector<std::string>& programLines() const override { return parts_.InstructionList.items(); }
    const std::string& programLine(int line) const override { return parts_.lines.line(line); }
    // One Labels array holds both symbol lists; IndexOf turns the list's constant into the array
    // position, here and in equates.
    const std::vector<std::string>& addressLabels() const override { return parts_.Labels[IndexOf(kAddressLabels)].items(); }
    const std::vector<std::string>& equates() const override { return parts_.Labels[IndexOf(kEquates)].items(); }
    const SymbolTables& symbols() const override { return parts_.symbols; }
    // The status text is the content of Text5, the box that program output is also appended to, so
    // both show up here and in statusChanged.
    const std::string& statusText() const override { return parts_.Text5.text(); }
    bool running() const override { return parts_.runner.running(); }
    const PortMap& boards() const override { return parts_.ports; }
    const LoadReport& loadReport() const override { return parts_.loadReports.last(); }
    long long linesProcessed() const override { return parts_.runner.linesProcessed(); }
    RunEnd lastRunEnd() const override { return parts_.runner.lastEnd(); }
    int importedSourceLine(int line) const override { return parts_.fileMenu.importer.sourceLineOf(line); }

    ProgramOutput& output() override { return parts_.output; }
    ReadingProgress& reading() override { return parts_.reading; }
    Signal<>& statusChanged() override { return parts_.Text5.textChanged; }
    // The runner has one callback, so this replaces the one before it. A callback set before the
    // trace window opens still gets its lines, because TraceMenu wraps it and gives it back on
    // closing.
    void onLineProcessed(std::function<void(int line)> follow) override { parts_.runner.onLineProcessed = std::move(follow); }

    Form& window() override { return form_; }
    const std::vector<MenuItem*>& menuBar() const override { return form_.menuBar(); }
    // The creation signals are passed on from the parts that make the windows. A front end has to
    // connect before the first use of a window to hear of it, since each is announced as it is
    // made.
    Signal<frmKPAD_7SEGS&>& keypadCreated() override { return parts_.ports.keypadCreated; }
    Signal<frmEIGHT_LEDS&>& ledsCreated() override { return parts_.ports.ledsCreated; }
    Signal<frmLOAD_REPORT&>& reportWindowCreated() override { return parts_.loadReports.windowCreated; }
    Signal<frmTRACE&>& traceWindowCreated() override { return parts_.traceMenu.windowCreated; }
    Signal<>& ended() override { return parts_.state.ended; }
    bool programModified() const override { return parts_.lines.modified(); }

    // The key is passed along by reference because it cannot be copied, and only its friends can
    // make one, so a caller must already hold a key to get through.
    MainWindowParts& windowParts(const WindowSideKey& key) override { return form_.parts(key); }

private:
    // Must stay declared before parts_: members are built in declaration order, and parts_ is a
    // reference obtained from the finished form.
    frmCPU_68HC11 form_;
    MainWindowParts& parts_;
};

// Passes false: the load report is then only read through loadReport() and the trace item is
// hidden.
std::unique_ptr<Session> OpenWindowSession(Platform& platform) { return std::make_unique<WindowSession>(platform, false); }

// Passes true, for a front end that shows the report and trace windows.
std::unique_ptr<Session> OpenShownWindowSession(Platform& platform) {
    return std::make_unique<WindowSession>(platform, true);
}

}  // namespace hc11
