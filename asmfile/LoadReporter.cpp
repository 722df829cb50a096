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

// The lines of a source whose lines end in a line feed, the last perhaps in none: how many
// there are, and the texts of the few a report quotes, found in one walk rather than a view
// kept of every line.
class SourceLines {
public:
    SourceLines(std::string_view source, std::vector<int> wanted) {
        std::sort(wanted.begin(), wanted.end());
        wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
        auto next = wanted.begin();
        for (std::size_t at = 0; at < source.size();) {
            const std::size_t end = std::min(source.find('\n', at), source.size());
            ++count_;
            while (next != wanted.end() && *next < count_) ++next;
            if (next != wanted.end() && *next == count_) texts_.emplace_back(count_, source.substr(at, end - at));
            at = end + 1;
        }
    }
    int count() const { return count_; }
    // Line `number`'s text (1-based), or empty for a line not asked for.
    std::string_view text(int number) const {
        const auto at = std::lower_bound(texts_.begin(), texts_.end(), number,
                                         [](const auto& kept, int n) { return kept.first < n; });
        return at != texts_.end() && at->first == number ? at->second : std::string_view();
    }

private:
    int count_ = 0;
    std::vector<std::pair<int, std::string_view>> texts_;  // by line number, ascending
};

}  // namespace

LoadReporter::LoadReporter(ListBox& program) : program_(program) {
    connection_ = program_.itemsChanged.connect([this](const ListChange& change) { follow(change); });
}

LoadReporter::~LoadReporter() { program_.itemsChanged.disconnect(connection_); }

void LoadReporter::expectLines(int lines) {
    const auto count = static_cast<std::size_t>(std::max(lines, 0));
    producers_.reserve(count);
    produced_.reserve(count);
}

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

LoadReport LoadReporter::report(ImportResult&& translation, std::shared_ptr<const std::string> source) const {
    const std::vector<int>& origin = translation.sourceLineOfOutput;
    const auto sourceOf = [&](int number) {
        const std::size_t at = static_cast<std::size_t>(number - 1);
        return at < origin.size() ? origin[at] : 0;
    };
    std::vector<int> quotedLines;
    for (const Note& note : found_) quotedLines.push_back(sourceOf(note.line));
    const SourceLines sourceLines(source ? std::string_view(*source) : std::string_view(), std::move(quotedLines));
    const auto lineCount = static_cast<std::size_t>(sourceLines.count());
    // A source line points at the first instruction line produced by the last run of
    // translated lines it gave: its instruction, not the equate or data moved to the top.
    const auto valid = [&](int source) { return source > 0 && source <= sourceLines.count(); };
    std::vector<int> produced(lineCount + 1, -1);
    bool producedInRun = false;  // the run of translated lines from one source line produced a line
    std::size_t next = 0;
    for (int number = 1; number <= linesRead_; ++number) {
        const int source = sourceOf(number);
        const int line = next < producers_.size() && producers_[next] == number ? produced_[next++] : -1;
        if (!valid(source)) continue;
        if (number == 1 || sourceOf(number - 1) != source) producedInRun = false;
        if (line >= 0 && !producedInRun) {
            produced[static_cast<std::size_t>(source)] = line;
            producedInRun = true;
        }
    }
    const auto producedFor = [&](int source) {
        return source > 0 && source < static_cast<int>(produced.size()) ? produced[static_cast<std::size_t>(source)] : -1;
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
        report.push_back(LoadReportEntry{source, producedFor(source), sourceLines.text(source), note.what});
    }
    sortByLine(report);
    return report;
}

}  // namespace hc11
