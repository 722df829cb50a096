// SPDX-License-Identifier: GPL-3.0-or-later
#include "asmfile/LoadReporter.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "asmfile/LoadReportMessages.h"
#include "asmfile/ProducedLineNotes.h"

namespace hc11 {

namespace {

void sortByLine(LoadReport& report) {
    const auto byLine = [](const LoadReportEntry& a, const LoadReportEntry& b) { return a.sourceLine < b.sourceLine; };
    // Findings come in line order but for the few found after the purges; a sorted report
    // needs no sorting's room.
    if (std::is_sorted(report.begin(), report.end(), byLine)) return;
    std::stable_sort(report.begin(), report.end(), byLine);
}

}  // namespace

LoadReporter::LoadReporter(ListBox& program) : program_(program) {
    connection_ = program_.itemsChanged.connect([this](const ListChange& change) { follow(change); });
}

LoadReporter::~LoadReporter() { program_.itemsChanged.disconnect(connection_); }

void LoadReporter::lineRead(std::string_view line) {
    const int number = ++linesRead_;
    LineNotes notes = notes_.note(number, line);
    keepText_ = !notes.found.empty() || notes.namesSymbol;
    if (keepText_) keep(number, line);
    for (std::string& what : notes.found) found_.push_back(Note{number, std::move(what)});
    reading_ = true;
}

void LoadReporter::readingStopped(std::string_view line, bool addressLabels) {
    if (!keepText_) keep(linesRead_, line);
    keepText_ = true;
    found_.push_back(Note{linesRead_, load_message::StoppedAtFullTable(addressLabels)});
}

void LoadReporter::follow(const ListChange& change) {
    FollowItems(produced_, change, program_.listCount());
    if (!reading_) return;
    if (change.kind != ListChange::Kind::Inserted && change.kind != ListChange::Kind::Replaced) return;
    if (!producers_.empty() && producers_.back() == linesRead_) {
        produced_.back() = change.index;
    } else {
        producers_.push_back(linesRead_);
        produced_.push_back(change.index);
    }
}

void LoadReporter::checkAfterPurges(const SymbolTables& tables) {
    reading_ = false;
    for (const KeptLine& kept : kept_) {
        const int number = kept.number;
        const int line = producedBy(number);
        if (line < 0) continue;
        for (std::string& what : NoteNamesAfterPurges(program_.list(line), tables)) {
            found_.push_back(Note{number, std::move(what)});
        }
    }
}

int LoadReporter::producedBy(int number) const {
    const auto at = std::lower_bound(producers_.begin(), producers_.end(), number);
    if (at == producers_.end() || *at != number) return -1;
    return produced_[static_cast<std::size_t>(at - producers_.begin())];
}

void LoadReporter::keep(int number, std::string_view line) {
    kept_.push_back(KeptLine{number, keptText_.size(), line.size()});
    keptText_ += line;
}

LoadReport LoadReporter::report() const {
    LoadReport report;
    report.quoted = std::make_shared<const std::string>(keptText_);
    for (const Note& note : found_) report.push_back(LoadReportEntry{note.line, producedBy(note.line), {}, note.what});
    quoteKeptLines(report);
    return report;
}

LoadReport LoadReporter::takeReport() {
    LoadReport report;
    report.quoted = std::make_shared<const std::string>(std::move(keptText_));
    for (Note& note : found_)
        report.push_back(LoadReportEntry{note.line, producedBy(note.line), {}, std::move(note.what)});
    std::vector<Note>().swap(found_);
    quoteKeptLines(report);
    std::vector<KeptLine>().swap(kept_);
    keptText_ = std::string();
    return report;
}

// Points each entry at its line's text in the report's `quoted`, the kept lines' texts,
// then puts the entries in line order: a long file's report holds each line once, however
// many entries quote it.
void LoadReporter::quoteKeptLines(LoadReport& report) const {
    const std::string_view quoted = *report.quoted;
    for (LoadReportEntry& entry : report) {
        const auto at = std::lower_bound(kept_.begin(), kept_.end(), entry.sourceLine,
                                         [](const KeptLine& kept, int line) { return kept.number < line; });
        if (at != kept_.end() && at->number == entry.sourceLine) entry.sourceText = quoted.substr(at->start, at->size);
    }
    sortByLine(report);
}

LoadReport LoadReporter::report(ImportResult&& translation, std::shared_ptr<const std::string> source,
                                const std::vector<std::string_view>& sourceLines) const {
    const std::vector<int>& origin = translation.sourceLineOfOutput;
    const auto sourceOf = [&](int number) {
        const std::size_t at = static_cast<std::size_t>(number - 1);
        return at < origin.size() ? origin[at] : 0;
    };
    // A source line points at the first instruction line produced by the last run of
    // translated lines it gave: its instruction, not the equate or data moved to the top.
    const auto valid = [&](int source) { return source > 0 && source <= static_cast<int>(sourceLines.size()); };
    std::vector<int> produced(sourceLines.size() + 1, -1);
    std::vector<int> runStart(sourceLines.size() + 1, 0);   // the translated line the current run began at
    std::vector<int> chosenRun(sourceLines.size() + 1, 0);  // the run that gave `produced`
    std::size_t next = 0;
    for (int number = 1; number <= linesRead_; ++number) {
        const int source = sourceOf(number);
        const int line = next < producers_.size() && producers_[next] == number ? produced_[next++] : -1;
        if (!valid(source)) continue;
        const auto at = static_cast<std::size_t>(source);
        if (number == 1 || sourceOf(number - 1) != source) runStart[at] = number;
        if (line >= 0 && (produced[at] < 0 || chosenRun[at] != runStart[at])) {
            produced[at] = line;
            chosenRun[at] = runStart[at];
        }
    }
    const auto producedFor = [&](int source) {
        return source > 0 && source < static_cast<int>(produced.size()) ? produced[static_cast<std::size_t>(source)] : -1;
    };
    const auto textFor = [&](int source) {
        return valid(source) ? sourceLines[static_cast<std::size_t>(source - 1)] : std::string_view{};
    };

    LoadReport report;
    // The rows' wordings quote the source.
    report.quoted = std::move(source);
    // Row by row, so that the translation's rows are gone as the report's grow.
    while (!translation.report.empty()) {
        ImportReportEntry& entry = translation.report.front();
        report.push_back(LoadReportEntry{entry.sourceLine, producedFor(entry.sourceLine), entry.sourceText,
                                         std::move(entry.what)});
        translation.report.pop_front();
    }
    for (const Note& note : found_) {
        const int source = sourceOf(note.line);
        report.push_back(LoadReportEntry{source, producedFor(source), textFor(source), note.what});
    }
    sortByLine(report);
    return report;
}

}  // namespace hc11
