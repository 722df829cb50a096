// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The narrow face a front end other than the window drives the program through (hc11run,
// a browser): load, import, set registers, run, and read back the state, the output and
// the load report. The main window model implements it by calling its rooms, so such a
// front end reaches no control and no room of the window.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "asmfile/LoadReport.h"
#include "controls/Signal.h"
#include "asmfile/ReadingProgress.h"
#include "boards/PortMap.h"
#include "machine/FlagRules.h"
#include "machine/Machine.h"
#include "machine/ProgramOutput.h"
#include "program/SymbolTables.h"
#include "run/RunController.h"
#include "ui/CPU_6811/WindowSideKey.h"

namespace hc11 {

class Form;
class MenuItem;
class Platform;
class frmEIGHT_LEDS;
class frmKPAD_7SEGS;
class frmLOAD_REPORT;
class frmTRACE;
struct MainWindowParts;

enum class RunEntry { FirstLine, CurrentLine, StartLine };

class Session {
public:
    virtual ~Session() = default;

    // --- driving ---
    // The window's start-up: notices, random register values, an empty program.
    virtual void startUp() = 0;
    // A run ends after this many lines.
    virtual void setLineBudget(long long lines) = 0;
    // The rules the flags follow from the next instruction on, as Notes "&Real CPU flags"
    // chooses them.
    virtual void chooseFlagRules(FlagRules rules) = 0;
    // Off, runs keep no line history for Step Back: a front end that offers no Step Back
    // spares every run the recording and the history's memory.
    virtual void keepStepBackHistory(bool on) = 0;
    // Sets a register as committing its hexadecimal box with `digits` does.
    virtual void commitRegisterHex(Register reg, std::string_view digits) = 0;
    // Stores a RAM byte and shows it, as an edit of the RAM grid would.
    virtual void writeRamByte(int address, std::uint8_t byte) = 0;
    // "&Open as New" and "&Import Assembly Source..." of a file already chosen; false when
    // it could not be read (a box said why).
    virtual bool openAsNew(const std::string& path) = 0;
    virtual bool importSource(const std::string& path) = 0;
    virtual void run(RunEntry from) = 0;

    // --- reading back ---
    virtual const Machine& machine() const = 0;
    virtual int selectedLine() const = 0;  // -1 for none
    virtual const std::vector<std::string>& programLines() const = 0;
    // One line of the program; empty for an index it does not have.
    virtual const std::string& programLine(int line) const = 0;
    virtual const std::vector<std::string>& addressLabels() const = 0;
    virtual const std::vector<std::string>& equates() const = 0;
    // The tables behind them: names, label lines, equate values.
    virtual const SymbolTables& symbols() const = 0;
    virtual const std::string& statusText() const = 0;
    // A run is in progress (a box it shows, or a wait, included).
    virtual bool running() const = 0;
    virtual const PortMap& boards() const = 0;
    // The report of the last reading of assembly source.
    virtual const LoadReport& loadReport() const = 0;
    virtual long long linesProcessed() const = 0;
    virtual RunEnd lastRunEnd() const = 0;
    // The line of the imported source that translated line `line` (1-based) comes from; 0
    // for none.
    virtual int importedSourceLine(int line) const = 0;

    // --- events ---
    virtual ProgramOutput& output() = 0;
    virtual ReadingProgress& reading() = 0;
    // The status box's text changed.
    virtual Signal<>& statusChanged() = 0;
    // Called with each line a run has processed; an empty function for none.
    virtual void onLineProcessed(std::function<void(int line)> follow) = 0;

    // --- for a front end that shows the windows (the browser page) ---
    // The main window, whose controls a view binds by their kinds, and its menu bar.
    virtual Form& window() = 0;
    virtual const std::vector<MenuItem*>& menuBar() const = 0;
    // The board windows and the load report's, each made on first use.
    virtual Signal<frmKPAD_7SEGS&>& keypadCreated() = 0;
    virtual Signal<frmEIGHT_LEDS&>& ledsCreated() = 0;
    virtual Signal<frmLOAD_REPORT&>& reportWindowCreated() = 0;
    // The trace window, made on first use of Run "&Trace..."; only a session that shows the
    // windows has the item.
    virtual Signal<frmTRACE&>& traceWindowCreated() = 0;
    // E&xit decided to end the application.
    virtual Signal<>& ended() = 0;
    // The program has changes that were not saved.
    virtual bool programModified() const = 0;

    // --- for the window side only (a bench helper checking the window it ran) ---
    virtual MainWindowParts& windowParts(const WindowSideKey& key) = 0;
};

// A session on a fresh main window model, over `platform`; no window shows the load
// report's rows.
std::unique_ptr<Session> OpenWindowSession(Platform& platform);
// The same for a front end that shows the windows: the load report has its window.
std::unique_ptr<Session> OpenShownWindowSession(Platform& platform);

}  // namespace hc11
