// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TRACE/frmTRACE.h"

#include <algorithm>
#include <charconv>

#include "numtext/NumberText.h"
#include "run/TraceJsonLine.h"
#include "textio/SafeFileWriter.h"
#include "ui/TRACE/TraceLayout.h"

namespace hc11 {

namespace {

// Ties the trace window's controls to the ring of traced lines. Enter in the box and the Keep
// button both end in keepLines(), which checks the number, changes the ring's capacity and writes
// the capacity back to the box. Saving walks the ring from index 0 up and hands each line to a
// file writer. A double click or Enter on a grid row is turned into a current program line by
// rows_ and passed to onLineChosen. ring and Grid1 are declared before rows_, which keeps
// references to both, so they are built first and destroyed last.
constexpr int kEnter = 13;
constexpr std::string_view kMessageTitle = "Trace";

// A whole number in decimal digits, blanks around it allowed; nothing else.
std::optional<std::size_t> wholeNumber(std::string_view typed) {
    const std::string trimmed = TrimBlanks(typed);
    std::size_t value = 0;
    const char* end = trimmed.data() + trimmed.size();
    // An unsigned target takes no minus sign, and from_chars takes no plus sign either. " 007 "
    // gives 7; "12a" stops before the end and is refused; a number too large for size_t sets
    // error.
    const auto [stop, error] = std::from_chars(trimmed.data(), end, value);
    if (trimmed.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::string refusal(std::string_view typed) {
    return "The trace keeps from 1 to " + std::to_string(kMostTraceLines) + " lines: \"" + std::string(typed) +
           "\" is not a whole number in that range.";
}

}  // namespace

// createControls() runs before the handlers are set, so filling in the captions, sizes and the box
// cannot call back into this form.
frmTRACE::frmTRACE(Platform& platform, ListBox& program)
    : Form("frmTRACE"), ring(program, kDefaultTraceLines), platform_(platform), rows_(Grid1, ring) {
    createControls();
    Text1.onKeyPress = [this](int& keyAscii) { Text1_KeyPress(keyAscii); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Grid1.onDblClick = [this](int row) { Grid1_DblClick(row); };
    Grid1.onKeyPress = [this](int& keyAscii) { Grid1_KeyPress(keyAscii); };
    onResize = [this](int width, int height) { Form_Resize(width, height); };
}

void frmTRACE::createControls() {
    using namespace trace_view;
    setCaption(std::string(kCaption));
    setGeometry(GeometryFromTwips(kWindow));
    setVisible(false);  // shown by the Run menu

    Label1.setCaption(std::string(kHeadingText));
    Label1.setGeometry(GeometryFromTwips(kHeading));
    registerControl(Label1);
    Label2.setCaption(std::string(kKeepLabelCaption));
    Label2.setGeometry(GeometryFromTwips(kKeepLabel));
    registerControl(Label2);
    Text1.setGeometry(GeometryFromTwips(kKeepBox));
    Text1.setAccessibleLabel("Lines kept");
    registerControl(Text1);
    // Reads the ring's capacity, so the box starts from the number really in force, not from a
    // second copy of the default.
    showKept();
    Command1.setCaption(std::string(kKeepCaption));
    Command1.setGeometry(GeometryFromTwips(kKeepButton));
    registerControl(Command1);
    Grid1.setGeometry(GeometryFromTwips(kRows));
    Grid1.setFontName(std::string(kRowsFontName));
    Grid1.setFontSize(kRowsFontSize);
    Grid1.setAccessibleLabel("Traced lines");
    registerControl(Grid1);
    Command2.setCaption(std::string(kSaveCaption));
    Command2.setGeometry(GeometryFromTwips(kSave));
    registerControl(Command2);
    Command3.setCaption(std::string(kCloseCaption));
    Command3.setGeometry(GeometryFromTwips(kClose));
    registerControl(Command3);
}

void frmTRACE::showKept() { Text1.setText(std::to_string(ring.capacity())); }

bool frmTRACE::keepLines(std::string_view typed) {
    const std::optional<std::size_t> lines = wholeNumber(typed);
    // The test for a value comes first, since *lines may be read only when there is one. 0 parses
    // as a number but fails here, and so does 100001.
    const bool fits = lines && *lines >= 1 && *lines <= kMostTraceLines;
    if (!fits) {
        platform_.showMessage(
            messageBox(refusal(typed), MsgButtons::OK, MsgIcon::Exclamation, std::string(kMessageTitle)));
    } else if (*lines != ring.capacity()) {
        // Reached only when the number differs, so pressing Keep on an unchanged number leaves the
        // ring alone.
        ring.setCapacity(*lines);
    }
    // Runs on both paths: a refused text gives way to the old capacity, and an accepted one is
    // rewritten in plain digits, "007" as "7". typed is not read after this, as it may view the
    // box's own text.
    showKept();
    return fits;
}

std::optional<FileError> frmTRACE::saveJsonLines(const std::string& path) const {
    SafeFileWriter out(path);
    std::string text;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        // One string serves all the lines; without the clear each write would repeat the lines
        // before it.
        text.clear();
        AppendTraceJsonLine(text, ring.at(i));
        out.write(text);
    }
    // An empty ring still reaches commit(), whose result is the one the caller gets.
    return out.commit();
}

void frmTRACE::Text1_KeyPress(int& keyAscii) {
    if (keyAscii != kEnter) return;
    // keyAscii is a reference, so the caller sees the key as used up. It is cleared before
    // keepLines(), which may put up a message box.
    keyAscii = 0;
    keepLines(Text1.text());
}

void frmTRACE::Command2_Click() {
    const std::optional<std::string> path =
        platform_.askSavePath(FileDialogRequest{std::string(trace_view::kJsonLinesFilter), ""});
    // No path means the dialog was cancelled: nothing is written and no message is shown.
    if (!path) return;
    if (const std::optional<FileError> error = saveJsonLines(*path)) platform_.showMessage(FileErrorBox(*error));
}

void frmTRACE::Grid1_DblClick(int row) {
    if (const int line = rows_.programLineOfRow(row); line >= 0 && onLineChosen) onLineChosen(line);
}

void frmTRACE::Grid1_KeyPress(int& keyAscii) {
    if (keyAscii != kEnter) return;
    keyAscii = 0;
    Grid1_DblClick(Grid1.row());
}

void frmTRACE::Form_Resize(int clientWidth, int clientHeight) {
    using namespace trace_view;
    const Geometry margin = GeometryFromTwips(kMarginTwips, kMarginTwips, kMarginTwips, kMarginTwips);
    const Geometry rows = GeometryFromTwips(kRows);
    const Geometry save = GeometryFromTwips(kSave);
    const Geometry close = GeometryFromTwips(kClose);
    // The width never falls below both buttons with one margin between them. With a margin of 8
    // and buttons 100 and 60 wide the least is 168: Close then starts at 8 + 168 - 60 = 116 and
    // Save at 116 - 8 - 100 = 8, the left margin.
    const int width = std::max(clientWidth - 2 * margin.left, save.width + close.width + margin.left);
    // In a low window the buttons stop one margin below the top of the grid, whose height is then
    // 0, instead of moving up over the controls above it.
    const int buttonTop = std::max(clientHeight - margin.top - close.height, rows.top + margin.top);
    Label1.setWidth(width);
    Grid1.setGeometry(Geometry{margin.left, rows.top, width, std::max(buttonTop - margin.top - rows.top, 0)});
    const int closeLeft = margin.left + width - close.width;
    Command3.setGeometry(Geometry{closeLeft, buttonTop, close.width, close.height});
    Command2.setGeometry(Geometry{closeLeft - margin.left - save.width, buttonTop, save.width, save.height});
}

}  // namespace hc11
