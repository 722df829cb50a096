// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/src/StateTable.h"

#include <algorithm>

#include "controls/Buttons.h"
#include "controls/Decoration.h"
#include "controls/Frame.h"
#include "controls/Grid.h"
#include "controls/ListBox.h"
#include "controls/MenuItem.h"
#include "controls/PictureBox.h"
#include "controls/TabStrip.h"
#include "controls/TextBox.h"
#include "controls/Timer.h"

namespace hc11::web {

namespace {

// Turns the state of a control into members of a JSON object the caller has already opened, with a
// writer function for each kind, found through kRows. ViewSync::collect calls the row's writer and
// then writeCommonState on the same record. A writer casts the entry's control to its concrete
// class unchecked, so a row must pair a kind with a writer for that class. The list and grid
// writers also change the ViewEntry, which holds what the page has been told, so calling them uses
// up the pending changes.
void writeNothing(ViewEntry&, const ViewSync&, JsonText&) {}

// Serves the button, label and frame rows directly and is the first step of the option, check box
// and tab writers, so those classes must all derive from CaptionedControl.
void writeCaption(ViewEntry& entry, const ViewSync&, JsonText& out) {
    out.member("caption", static_cast<const CaptionedControl&>(*entry.control).caption());
}

void writeOption(ViewEntry& entry, const ViewSync& sync, JsonText& out) {
    writeCaption(entry, sync, out);
    out.member("value", static_cast<const OptionButton&>(*entry.control).value());
}

void writeCheck(ViewEntry& entry, const ViewSync& sync, JsonText& out) {
    writeCaption(entry, sync, out);
    out.member("value", static_cast<const CheckBox&>(*entry.control).value());
}

void writeTabs(ViewEntry& entry, const ViewSync& sync, JsonText& out) {
    writeCaption(entry, sync, out);
    const auto& strip = static_cast<const TabStrip&>(*entry.control);
    out.key("tabs").beginArray();
    for (const std::string& tab : strip.tabs()) out.value(tab);
    out.endArray();
    out.member("selected", strip.selectedTab());
}

void writeText(ViewEntry& entry, const ViewSync&, JsonText& out) {
    const auto& box = static_cast<const TextBox&>(*entry.control);
    out.member("text", box.text());
    out.member("caret", static_cast<std::int64_t>(box.caret()));
    out.member("multiLine", box.multiLine());
}

void writeList(ViewEntry& entry, const ViewSync&, JsonText& out) {
    const auto& list = static_cast<const ListBox&>(*entry.control);
    // Worked out before the flags below are reset, because collect reads it after this writer has
    // returned.
    entry.carriesItems = entry.refillItems || !entry.heldItems.empty();
    if (entry.refillItems) {
        out.key("items").beginArray();
        for (const std::string& item : list.items()) out.value(item);
        out.endArray();
    } else if (!entry.heldItems.empty()) {
        // [kind, index, text]: 0 inserted, 1 removed, 2 replaced, 3 cleared.
        out.key("changes").beginArray();
        // The order matters: an index counts in the list as it stood at that change. Removing the
        // top row twice gives [1,0,""] two times over.
        for (const ViewEntry::HeldItem& held : entry.heldItems) {
            out.beginArray();
            out.value(static_cast<int>(held.change.kind)).value(held.change.index).value(held.text);
            out.endArray();
        }
        out.endArray();
    }
    entry.refillItems = false;
    entry.heldItems.clear();
    out.member("index", list.listIndex());
    // The gutter beside the rows (none at width 0) and the lines marked in it.
    out.member("gutter", list.gutterWidth()).member("markColour", list.markColour());
    out.key("marks").beginArray();
    for (int line : list.markedLines()) out.value(line);
    out.endArray();
}

void writeMenu(ViewEntry& entry, const ViewSync& sync, JsonText& out) {
    const auto& item = static_cast<const MenuItem&>(*entry.control);
    out.member("caption", item.caption());
    out.member("shortcut", item.shortcut());
    // A setting's item shows whether it is on; the others carry no mark.
    out.member("checkable", item.checkable()).member("checked", item.checked());
    out.key("children").beginArray();
    // An item goes out as its id, and one that is not bound would go out as 0; bindMenus binds the
    // children along with their parents.
    for (const MenuItem* child : item.children()) out.value(sync.idOf(*child));
    out.endArray();
}

// The rows of a grid the page keeps texts for, first to last (past the end).
struct RowWindow {
    int first, last;
};

// Heights of rows are in twips and the grid's height is in units, so each row is converted before
// it is counted. The heading rows lie outside the window, because writeGrid sends them separately.
RowWindow rowWindowOf(const Grid& grid) {
    const int rows = grid.rows(), fixed = grid.fixedRows(), top = std::max(grid.topRow(), fixed);
    int heading = 0;
    for (int r = 0; r < fixed && r < rows; ++r) heading += grid.rowHeight(r) / kTwipsPerUnit;
    const int inside = grid.height() - heading;
    // The rows a grid's height holds from the top, at least one.
    int inSight = 0;
    // The test comes before the row is added, so a row only partly in sight still counts: 100
    // units inside with rows of 30 gives 4 rows. The test on inSight lets the first visible row
    // count even when the heading leaves no room.
    for (int r = top, filled = 0; r < rows && (filled < inside || inSight == 0); ++r) {
        const int height = grid.rowHeight(r) / kTwipsPerUnit;
        // A hidden row fills nothing and is passed over.
        if (height <= 0) continue;
        filled += height;
        ++inSight;
    }
    // With fewer rows than fixed rows, end is raised to fixed, since std::clamp needs its lower
    // bound not to exceed the upper.
    const int reach = std::max(inSight, 1), end = std::max(rows, fixed);
    // With top 50 and 10 rows in sight, the window is 40 to 71 past the end: ten rows above, the
    // ten in sight and eleven below, cut to the rows that exist.
    return {std::clamp(top - reach, fixed, end), std::clamp(top + 2 * reach + 1, fixed, end)};
}

void writeGrid(ViewEntry& entry, const ViewSync&, JsonText& out) {
    const auto& grid = static_cast<const Grid&>(*entry.control);
    const int rows = grid.rows(), cols = grid.cols();
    // The entry starts at -1 by -1, so a grid's first record comes through here. The cells begin
    // again as blank and the window as empty, which makes the rows below count as new to the page.
    if (rows != entry.shownRows || cols != entry.shownCols) {
        entry.shownRows = rows;
        entry.shownCols = cols;
        entry.shownCells.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols), std::string());
        entry.shownFirst = entry.shownLast = 0;
        out.member("rows", rows).member("cols", cols);
        out.member("fixedRows", grid.fixedRows()).member("fixedCols", grid.fixedCols());
        out.member("resized", true);
    }
    // Sizes only when they changed: the grid's cells change far more often.
    std::vector<int> heights(static_cast<std::size_t>(rows)), widths(static_cast<std::size_t>(cols));
    for (int r = 0; r < rows; ++r) heights[static_cast<std::size_t>(r)] = grid.rowHeight(r);
    for (int c = 0; c < cols; ++c) widths[static_cast<std::size_t>(c)] = grid.colWidth(c);
    if (heights != entry.shownHeights || widths != entry.shownWidths) {
        out.key("rowHeights").beginArray();
        for (int h : heights) out.value(h);
        out.endArray();
        out.key("colWidths").beginArray();
        for (int w : widths) out.value(w);
        out.endArray();
        entry.shownHeights = std::move(heights);
        entry.shownWidths = std::move(widths);
    }
    // [row, col, text] for each cell whose text the page does not show yet: the heading rows
    // and the rows about the top, a grid's height of them either side, since a grid may hold
    // far more rows than are ever in sight (the trace keeps up to 100,000). A row that comes
    // into that window is sent whole; the page forgets the rows that leave it.
    const RowWindow window = rowWindowOf(grid);
    const bool resent = window.first != entry.shownFirst || window.last != entry.shownLast;
    out.key("cells").beginArray();
    // With whole set, a cell goes out even if it equals the remembered text, because the page
    // dropped that text when the row left its window.
    const auto writeRow = [&](int r, bool whole) {
        for (int c = 0; c < cols; ++c) {
            std::string& shown = entry.shownCells[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) +
                                                  static_cast<std::size_t>(c)];
            const std::string& text = grid.text(r, c);
            if (text == shown && !whole) continue;
            shown = text;
            out.beginArray().value(r).value(c).value(text).endArray();
        }
    };
    // The page keeps the heading rows wherever the window moves, so they need only their changed
    // cells.
    for (int r = 0; r < grid.fixedRows() && r < rows; ++r) writeRow(r, false);
    // When the window moves from 40..71 to 45..76, rows 71 to 75 are sent whole, and rows 45 to 70
    // only where a text differs.
    for (int r = window.first; r < window.last; ++r)
        writeRow(r, r < entry.shownFirst || r >= entry.shownLast);
    out.endArray();
    // The new bounds are stored only now, because the loop above tells the new rows from the old
    // by the previous bounds.
    if (resent) {
        out.key("window").beginArray().value(window.first).value(window.last).endArray();
        entry.shownFirst = window.first;
        entry.shownLast = window.last;
    }
    // [row, col] of each cell drawn apart, in the mark colour and bold.
    out.key("marks").beginArray();
    for (const GridCell& cell : grid.markedCells()) out.beginArray().value(cell.row).value(cell.col).endArray();
    out.endArray();
    out.member("markColour", grid.markColour());
    out.member("row", grid.row()).member("col", grid.col()).member("topRow", grid.topRow());
    out.member("selStart", grid.selectionStart()).member("selEnd", grid.selectionEnd());
}

// The lines go out in full each time; collect holds the record back when it reads the same as the
// last one sent.
void writePicture(ViewEntry& entry, const ViewSync&, JsonText& out) {
    out.key("lines").beginArray();
    for (const std::string& line : static_cast<const PictureBox&>(*entry.control).lines()) out.value(line);
    out.endArray();
}

void writeTimer(ViewEntry& entry, const ViewSync&, JsonText& out) {
    const auto& timer = static_cast<const Timer&>(*entry.control);
    out.member("interval", timer.interval()).member("ticking", timer.ticking());
}

void writeDecoration(ViewEntry& entry, const ViewSync&, JsonText& out) {
    const auto& shape = static_cast<const Decoration&>(*entry.control);
    out.member("line", shape.decorationKind() == DecorationKind::Line);
    out.key("points").beginArray().value(shape.x1()).value(shape.y1()).value(shape.x2()).value(shape.y2()).endArray();
}

void writeForm(ViewEntry& entry, const ViewSync&, JsonText& out) {
    const auto& form = static_cast<const Form&>(*entry.control);
    out.member("caption", form.caption());
    // The title bar adds the note a setting gives while it changes what the window shows.
    out.member("title", form.title());
    out.member("pointer", static_cast<int>(form.mousePointer()));
}

using K = ControlKind;
constexpr std::array<StateRow, kControlKindCount> kRows{{
    {K::Plain, "plain", &writeNothing},
    {K::Form, "form", &writeForm},
    {K::TextBox, "textbox", &writeText},
    {K::ListBox, "listbox", &writeList},
    {K::CommandButton, "button", &writeCaption},
    {K::OptionButton, "option", &writeOption},
    {K::CheckBox, "checkbox", &writeCheck},
    {K::Label, "label", &writeCaption},
    {K::Frame, "frame", &writeCaption},
    {K::TabStrip, "tabstrip", &writeTabs},
    {K::MenuItem, "menu", &writeMenu},
    {K::Grid, "grid", &writeGrid},
    {K::PictureBox, "picture", &writePicture},
    {K::Timer, "timer", &writeTimer},
    {K::Decoration, "decoration", &writeDecoration},
}};

// Also catches a row left out at the end: the array would fill that place with a zero kind, which
// does not equal its index.
constexpr bool inKindOrder() {
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        if (static_cast<std::size_t>(kRows[i].kind) != i) return false;
    }
    return true;
}
static_assert(inKindOrder(), "one state row per control kind, in the order of ControlKind");

}  // namespace

const std::array<StateRow, kControlKindCount>& stateTable() { return kRows; }

const StateRow& stateRow(ControlKind kind) { return kRows[static_cast<std::size_t>(kind)]; }

// Adds to the object the caller has open and leaves it open. The values are written in full even
// if one of them changed, since collect compares whole records.
void writeCommonState(const Control& control, JsonText& out) {
    out.member("visible", control.visible()).member("enabled", control.enabled());
    const Geometry& g = control.geometry();
    out.key("geometry").beginArray().value(g.left).value(g.top).value(g.width).value(g.height).endArray();
    out.key("font").beginObject();
    out.member("name", control.fontName()).member("size", control.fontSize()).member("bold", control.fontBold());
    out.endObject();
    out.member("fore", control.foreColour()).member("back", control.backColour());
    out.member("label", control.accessibleLabel());
}

}  // namespace hc11::web
