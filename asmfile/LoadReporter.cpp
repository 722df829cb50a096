// SPDX-License-Identifier: GPL-3.0-or-later
#include "asmfile/LoadReporter.h"

#include <algorithm>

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
    if (keepText_) texts_.emplace_back(number, std::string(line));
    for (std::string& what : notes.found) found_.push_back(Note{number, std::move(what)});
    reading_ = true;
}

void LoadReporter::readingStopped(std::string_view line, bool addressLabels) {
    if (!keepText_) texts_.emplace_back(linesRead_, std::string(line));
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
    for (const auto& [number, text] : texts_) {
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

const std::string& LoadReporter::textOf(int number) const {
    static const std::string kNone;
    const auto at = std::lower_bound(texts_.begin(), texts_.end(), number,
                                     [](const auto& kept, int n) { return kept.first < n; });
    return at != texts_.end() && at->first == number ? at->second : kNone;
}

LoadReport LoadReporter::report() const {
    LoadReport report;
    report.reserve(found_.size());
    for (const Note& note : found_) {
        report.push_back(LoadReportEntry{note.line, textOf(note.line), note.what, producedBy(note.line)});
    }
    sortByLine(report);
    return report;
}

LoadReport LoadReporter::takeReport() {
    // The kept line texts go to the entries: moved to the last entry of their line, copied
    // to the others.
    std::vector<std::size_t> lastNoteOf(texts_.size(), found_.size());
    std::vector<std::size_t> textOfNote(found_.size(), texts_.size());
    for (std::size_t n = 0; n < found_.size(); ++n) {
        const auto at = std::lower_bound(texts_.begin(), texts_.end(), found_[n].line,
                                         [](const auto& kept, int line) { return kept.first < line; });
        if (at == texts_.end() || at->first != found_[n].line) continue;
        textOfNote[n] = static_cast<std::size_t>(at - texts_.begin());
        lastNoteOf[textOfNote[n]] = n;
    }
    LoadReport report;
    report.reserve(found_.size());
    for (std::size_t n = 0; n < found_.size(); ++n) {
        Note& note = found_[n];
        const std::size_t text = textOfNote[n];
        std::string line;
        if (text < texts_.size()) line = lastNoteOf[text] == n ? std::move(texts_[text].second) : texts_[text].second;
        report.push_back(LoadReportEntry{note.line, std::move(line), std::move(note.what), producedBy(note.line)});
    }
    std::vector<Note>().swap(found_);
    std::vector<std::pair<int, std::string>>().swap(texts_);
    sortByLine(report);
    return report;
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
        return valid(source) ? std::string(sourceLines[static_cast<std::size_t>(source - 1)]) : std::string{};
    };

    LoadReport report;
    // The rows' wordings quote the source.
    report.quoted = std::move(source);
    report.reserve(translation.report.size() + found_.size());
    // Row by row, so that the translation's rows are gone as the report's grow.
    while (!translation.report.empty()) {
        ImportReportEntry& entry = translation.report.front();
        report.push_back(LoadReportEntry{entry.sourceLine, std::string(entry.sourceText), std::move(entry.what),
                                         producedFor(entry.sourceLine)});
        translation.report.pop_front();
    }
    for (const Note& note : found_) {
        const int source = sourceOf(note.line);
        report.push_back(LoadReportEntry{source, textFor(source), note.what, producedFor(source)});
    }
    sortByLine(report);
    return report;
}

}  // namespace hc11
