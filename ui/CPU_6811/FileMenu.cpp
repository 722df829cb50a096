// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CPU_6811/FileMenu.h"

namespace hc11 {

FileMenu::FileMenu(const SourceReplay& replay, ProgramLines& lines, WindowState& state, const MenuTree& menus,
                   TextBox& status)
    : reader(replay, lines, state, status),
      importer(replay, lines, state),
      writer(replay.window, lines, replay.symbols, state, replay.platform),
      exit(lines, writer, state, replay.platform),
      lines_(lines),
      maintenance_(replay.maintenance),
      state_(state),
      presets_(replay.presets),
      writeSwitch_(menus.item("mnuInstrnListWrite")) {
    menus.item("mnuFileNew").onClick = [this] { mnuFileNew_Click(); };
    menus.item("mnuFileOpenNew").onClick = [this] { mnuFileOpenNew_Click(); };
    menus.item("mnuFileOpenPass").onClick = [this] { mnuFileOpenPass_Click(); };
    menus.item("mnuFileOpenAppend").onClick = [this] { mnuFileOpenAppend_Click(); };
    menus.item("mnuFileImport").onClick = [this] { mnuFileImport_Click(); };
    menus.item("mnuFileSave").onClick = [this] { mnuFileSave_Click(); };
    menus.item("mnuFileSaveAs").onClick = [this] { mnuFileSaveAs_Click(); };
    menus.item("mnuFilePrint").onClick = [this] { mnuFilePrint_Click(); };
    menus.item("mnuFileExit").onClick = [this] { mnuFileExit_Click(); };
}

void FileMenu::mnuFileNew_Click() {
    presets_.loading = false;
    // The lines go first, so that the tables are worked out again from an empty program.
    lines_.removeAllLines();
    maintenance_.RecalcTables(true, true);
    state_.currentFileName.clear();
    lines_.setEditMode(EditMode::Append);
    lines_.setWriteSwitch(true);
}

// The file is chosen before New, so that a cancelled dialog does not cost the program. A file
// being replayed lets menu clicks run between its lines; it is not joined by another.
void FileMenu::mnuFileOpenNew_Click() {
    if (presets_.loading) return;
    if (const std::optional<std::string> path = reader.askPath()) openAsNew(*path);
}

void FileMenu::reportReading(const std::string& path, LoadReport report) {
    lastReport_ = std::move(report);
    readingReported.notify(path, lastReport_);
}

bool FileMenu::readReported(TextLineReader& in, ReadingKind kind, bool recalculate) {
    bool whole = false;
    LoadReport report;
    {
        // The reporter goes before the report is shown.
        LoadReporter reporter(lines_.box());
        whole = reader.read(in, kind, &reporter);
        if (recalculate) maintenance_.RecalcTables(true, false);
        report = reporter.takeReport();
    }
    reportReading(in.path(), std::move(report));
    return whole;
}

// The file is opened before New, so that a file that cannot be opened does not cost the program.
bool FileMenu::openAsNew(const std::string& path) {
    std::optional<TextLineReader> in = reader.open(path);
    if (!in) return false;
    mnuFileNew_Click();
    const bool whole = readReported(*in, ReadingKind::Recorded, false);
    if (whole && state_.currentFileName == path) state_.programFileUsed.notify(path);
    return whole;
}

void FileMenu::openWithWriteSwitch(bool on) {
    if (presets_.loading) return;
    const std::optional<std::string> path = reader.askPath();
    if (!path) return;
    std::optional<TextLineReader> in = reader.open(*path);
    if (!in) return;
    const std::string caption = writeSwitch_.caption();
    lines_.setWriteSwitch(on);
    readReported(*in, on ? ReadingKind::Recorded : ReadingKind::PassOnly, true);
    writeSwitch_.setCaption(caption);
}

void FileMenu::mnuFileImport_Click() {
    if (presets_.loading) return;
    if (const std::optional<std::string> path = importer.askPath()) importSource(*path);
}

// The file is read before New, so that a file that cannot be read does not cost the program.
bool FileMenu::importSource(const std::string& path) {
    if (presets_.loading) return false;
    std::optional<std::string> source = importer.readSource(path);
    if (!source) {
        reportReading(path, LoadReport{});
        return false;
    }
    mnuFileNew_Click();
    ImportOutcome outcome = importer.replay(path, std::make_shared<const std::string>(std::move(*source)));
    reportReading(path, std::move(outcome.report));
    if (!state_.closing) importer.sayCounts(outcome, lastReport_);
    return outcome.finished;
}

}  // namespace hc11
