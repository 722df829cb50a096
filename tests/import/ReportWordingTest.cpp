// SPDX-License-Identifier: GPL-3.0-or-later
// A row's wording reads as the message it stands for, whichever form holds it: its own text,
// or the names it quotes, at the edges of what the compact form keeps and past them, and
// through copies and moves.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "import/ImportMessages.h"
#include "import/ReportWording.h"

namespace hc11 {
namespace {

namespace msg = import_message;

std::string RenamedText(std::string_view written, std::string_view name, std::string_view cutTakenBy) {
    return msg::Renamed(written, name, ReadableName(written).substr(0, kImportNameLength), cutTakenBy);
}

TEST(ReportWording, ReadsAsItsMessageInEveryForm) {
    // One source the names view, as the import's rows view theirs.
    const std::string source = "COUNTER1 COUNTE " + std::string(70000, 'L') + " " + std::string(65535, 'C') + " " +
                               std::string(65536, 'D');
    const std::string_view view(source);
    const std::string_view counter1 = view.substr(0, 8), counte = view.substr(9, 6);
    const std::string_view longWritten = view.substr(16, 70000);
    const std::string_view widestCut = view.substr(70017, 65535), tooWideCut = view.substr(135553, 65536);
    const std::string elsewhere = "ELSEWHERE";  // not in the source: as far from it as the heap puts it
    const struct {
        ReportWording wording;
        std::string text;
    } cases[] = {
        {ReportWording(""), ""},
        {ReportWording("a row's own text"), "a row's own text"},
        {ReportWording(std::string(100000, 'T')), std::string(100000, 'T')},
        {ReportWording(std::string("NUL\0IN", 6)), std::string("NUL\0IN", 6)},
        {ReportWording::renamed(counter1, "COUNT1", counte), RenamedText(counter1, "COUNT1", counte)},
        {ReportWording::renamed(counter1, "COUNT1", {}), RenamedText(counter1, "COUNT1", {})},
        {ReportWording::renamed(counte, "COUNT1", counter1), RenamedText(counte, "COUNT1", counter1)},
        {ReportWording::renamed(longWritten, "LLLLLL", widestCut), RenamedText(longWritten, "LLLLLL", widestCut)},
        {ReportWording::renamed(longWritten, "LLLLL1", tooWideCut), RenamedText(longWritten, "LLLLL1", tooWideCut)},
        {ReportWording::renamed(counter1, "COUNT2", elsewhere), RenamedText(counter1, "COUNT2", elsewhere)},
        {ReportWording::renamed(counter1, "TOOLONG", counte), RenamedText(counter1, "TOOLONG", counte)},
        {ReportWording::equatesFull("A", false), msg::EquatesFull("A", false)},
        {ReportWording::equatesFull("ABCDEF", true), msg::EquatesFull("ABCDEF", true)},
        {ReportWording::labelsFull("LOOP", true), msg::LabelsFull("LOOP", true)},
        {ReportWording::labelsFull("LOOP", false), msg::LabelsFull("LOOP", false)},
        {ReportWording::labelsFull("\"A+1\" too long", false), msg::LabelsFull("\"A+1\" too long", false)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 80));
        EXPECT_EQ(c.wording.text(), c.text);
        ReportWording copy(c.wording);
        EXPECT_EQ(copy.text(), c.text);
        ReportWording assigned("before");
        assigned = copy;
        EXPECT_EQ(assigned.text(), c.text);
        ReportWording moved(std::move(copy));
        EXPECT_EQ(moved.text(), c.text);
        EXPECT_EQ(copy.text(), "") << "a wording moved from reads empty";  // NOLINT(bugprone-use-after-move)
        assigned = std::move(moved);
        EXPECT_EQ(assigned.text(), c.text);
    }
}

}  // namespace
}  // namespace hc11
