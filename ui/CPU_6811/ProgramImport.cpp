// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CPU_6811/ProgramImport.h"

#include "asmfile/FileNames.h"
#include "import/ImportTranslator.h"
#include "asmfile/LoadReporter.h"
#include "textio/TextLineReader.h"

namespace hc11 {

namespace {

// Turns a foreign source into program lines in separate steps: a path is asked for, the file is
// read into one string, and that string is translated and replayed. The replay returns an outcome
// with the counts and the report, from which the closing message is made. It also leaves behind
// the map from translated lines to source lines that sourceLineOf reads.
constexpr std::string_view kImportTitle = "Import";

std::string lines(int count) { return std::to_string(count) + (count == 1 ? " line" : " lines"); }

std::string countsText(const ImportOutcome& outcome, const LoadReport& report) {
    std::string text = lines(outcome.translatedLines) + " translated, " + std::to_string(outcome.untranslatedLines) +
                       " could not be translated.";
    if (outcome.untranslatedLines > 0) text += "\nThose stay in the program as comments starting \"*!\".";
    if (!report.empty()) text += "\nThe load report shows every change, line by line.";
    return text;
}

}  // namespace

ProgramImport::ProgramImport(SourceReplay replay, ProgramLines& lines, WindowState& state)
    : replay_(replay), lines_(lines), state_(state) {}

std::optional<std::string> ProgramImport::askPath() {
    return replay_.platform.askOpenPath(FileDialogRequest{std::string(kImportFileFilter), ""});
}

// The loop ends both at the end of the file and on a failure, so the error is checked once
// afterwards and a partly read text is dropped. A last line without a line end gets one.
std::optional<std::string> ProgramImport::readSource(const std::string& path) {
    TextLineReader in(path);
    std::string source;
    std::string line;
    while (in.next(line)) (source += line) += '\n';
    if (in.error()) {
        replay_.platform.showMessage(FileErrorBox(*in.error()));
        return std::nullopt;
    }
    return source;
}

ImportOutcome ProgramImport::replay(const std::string& path, std::shared_ptr<const std::string> source) {
    ImportResult translation = TranslateOrdinarySource(*source);
    // Stored before the replay starts, so that sourceLineOf can already answer while lines are
    // being replayed.
    sourceLineOfOutput_ = translation.sourceLineOfOutput;

    state_.currentFileName.clear();
    replay_.window.setCaption(path);
    LoadReporter reporter(lines_.box());
    reporter.expectLines(static_cast<int>(translation.sourceLineOfOutput.size()));
    // The reporter lives only for this call, so its address goes into a copy and never into the
    // member.
    SourceReplay replay = replay_;
    replay.reporter = &reporter;
    const ReplayEnd end = ReplayAssemblyText(translation.text, replay);
    // A program nobody has saved yet.
    lines_.setModified(lines_.count() > 0);
    // The counts are read out before the translation is moved into the report.
    const int translated = translation.translatedLines;
    const int untranslated = translation.untranslatedLines;
    // Swapping with an empty temporary releases the text's memory, which clear() need not do.
    std::string().swap(translation.text);  // replayed
    return ImportOutcome{end == ReplayEnd::Finished, reporter.report(std::move(translation), source),
                         translated, untranslated};
}

int ProgramImport::sourceLineOf(int line) const {
    const std::size_t at = static_cast<std::size_t>(line - 1);
    return line >= 1 && at < sourceLineOfOutput_.size() ? sourceLineOfOutput_[at] : 0;
}

void ProgramImport::sayCounts(const ImportOutcome& outcome, const LoadReport& report) {
    replay_.platform.showMessage(
        messageBox(countsText(outcome, report), MsgButtons::OK, MsgIcon::Information, std::string(kImportTitle)));
}

}  // namespace hc11
