// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reader's side of the load report: the findings for each line read, the instruction
// line each line produced (followed through later inserts and deletions), and after the
// purges the names those lines give that no table row holds. Only the lines with a
// finding, or with a name to check, are kept, so a file of any size costs little.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "import/ImportTranslator.h"
#include "asmfile/LoadReport.h"
#include "asmfile/SourceLineNotes.h"
#include "controls/ListBox.h"
#include "program/SymbolTables.h"

namespace hc11 {

class LoadReporter {
public:
    // `program`: the instruction list's box, which the reading writes to.
    explicit LoadReporter(ListBox& program);
    ~LoadReporter();
    LoadReporter(const LoadReporter&) = delete;
    LoadReporter& operator=(const LoadReporter&) = delete;

    // The reading will take about `lines` lines: room for what the reporter keeps of each,
    // made once, without the spare a doubling array leaves.
    void expectLines(int lines);
    // The reader takes the next line; the instruction lines written until lineDone() are its.
    void lineRead(std::string_view line);
    void lineDone() { reading_ = false; }
    // The line being read, `line`, found a table full (the address labels' or the
    // equates'), and the reading ends with it.
    void readingStopped(std::string_view line, bool addressLabels);
    // After both purges.
    void checkAfterPurges(const SymbolTables& tables);

    int linesRead() const { return linesRead_; }
    // The instruction line that line `number` (1-based) produced last, -1 for none.
    int producedBy(int number) const;

    // The entries, in line order.
    LoadReport report() const;
    // The same, taking the findings' texts out of the reporter, which keeps none after it:
    // a long file's report then stands once, not twice.
    LoadReport takeReport();
    // An import's: the translation's entries, taken out of it, and the reader's own on its
    // translated lines, each at the source line it comes from; `source`: the source as the
    // import read and translated it, each line ended by a line feed, which the report keeps.
    LoadReport report(ImportResult&& translation, std::shared_ptr<const std::string> source) const;

private:
    void follow(const ListChange& change);
    void keep(int number, std::string_view line);
    void quoteKeptLines(LoadReport& report) const;

    struct Note {
        int line;
        std::string what;
    };
    ListBox& program_;
    Signal<const ListChange&>::Connection connection_;
    SourceLineNotes notes_;
    int linesRead_ = 0;
    bool reading_ = false;
    bool keepText_ = false;  // the line being read has a finding or a name to check
    std::vector<Note> found_;
    // The kept lines' texts, one after the other, and where each stands in it, by line
    // number, ascending: a report's entries view them.
    struct KeptLine {
        int number;
        std::size_t start;
        std::size_t size;
    };
    std::string keptText_;
    std::vector<KeptLine> kept_;
    std::vector<int> producers_;  // lines that produced an instruction line, ascending
    std::vector<int> produced_;   // the instruction line each of them produced last
};

}  // namespace hc11
