// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LOADREPORT/frmLOAD_REPORT.h"

#include <algorithm>
#include <string_view>

#include "ui/LOADREPORT/LoadReportLayout.h"

namespace hc11 {

namespace {

// Shows the findings of a file reading as rows in a window and turns a chosen row into an
// instruction line. showReport fills the list and lines_ side by side, so a row's index finds its
// line. A double click or Enter looks the line up through instructionLineOf and passes it to
// onLineChosen. The free functions above the class code format the rows and the heading.
constexpr int kEnter = 13;

// Tabs laid out to their stops and control characters as blanks, so the row's columns hold;
// a very long line is shown in part.
std::string shownText(std::string_view text) {
    std::string shown;
    for (const char c : text) {
        // Tested before each character, so 100 plain characters pass whole and a 101st brings the
        // cut and the dots. The resize also trims blanks that a tab added past the limit.
        if (shown.size() >= load_report::kShownTextLimit) {
            shown.resize(load_report::kShownTextLimit);
            shown += "...";
            return shown;
        }
        if (c == '\t') {
            // Fills up to the next multiple of 8: after 3 characters a tab adds 5 blanks, and
            // after 8 it adds a full 8.
            shown.append(load_report::kTabStop - shown.size() % load_report::kTabStop, ' ');
        } else {
            // The cast matters where char is signed: bytes from 0x80 up would be negative there
            // and would turn into blanks.
            shown.push_back(static_cast<unsigned char>(c) < 0x20 ? ' ' : c);
        }
    }
    return shown;
}

// Accepts both kinds of slash, so a path written on either system is cut after its last one. A
// path without a slash is returned whole.
std::string fileName(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A heading is a caption: "&" would mark an access letter.
std::string literalCaption(const std::string& text) {
    std::string caption;
    for (const char c : text) {
        // Doubling makes the caption show one plain "&": "A&B.asm" becomes "A&&B.asm".
        if (c == '&') caption.push_back('&');
        caption.push_back(c);
    }
    return caption;
}

std::string heading(const std::string& path, std::size_t findings) {
    return literalCaption(fileName(path)) + ": " + std::to_string(findings) +
           (findings == 1 ? " thing" : " things") +
           " the reading did that the author may not expect. Double-click a row to select the instruction line it "
           "produced.";
}

}  // namespace

std::string LoadReportRow(const LoadReportEntry& entry) {
    using namespace load_report;
    std::string row = std::to_string(entry.sourceLine);
    // 42 gets three blanks in front. A number of more than five digits stays whole and pushes the
    // row to the right; without the test the unsigned subtraction would wrap to a huge count.
    if (row.size() < kNumberWidth) row.insert(0, kNumberWidth - row.size(), ' ');
    row += "  ";
    const std::string text = shownText(entry.sourceText);
    row += text;
    // Pads short text to 32 places so the last column lines up; longer text moves that column
    // instead of being cut.
    if (text.size() < kTextWidth) row.append(kTextWidth - text.size(), ' ');
    row += "  ";
    row += entry.what.text();
    return row;
}

frmLOAD_REPORT::frmLOAD_REPORT() : Form("frmLOAD_REPORT") {
    createControls();
    List1.onDblClick = [this](int row) { List1_DblClick(row); };
    List1.onKeyPress = [this](int& keyAscii) { List1_KeyPress(keyAscii); };
    Command1.onClick = [this] { Command1_Click(); };
    onResize = [this](int width, int height) { Form_Resize(width, height); };
}

void frmLOAD_REPORT::createControls() {
    using namespace load_report;
    setCaption(std::string(kCaption));
    setGeometry(GeometryFromTwips(kWindow));
    // Hidden from the start, so building the window does not bring it up.
    setVisible(false);  // shown by the first report

    Label1.setGeometry(GeometryFromTwips(kHeading));
    registerControl(Label1);
    List1.setGeometry(GeometryFromTwips(kList));
    List1.setFontName(std::string(kListFontName));
    List1.setFontSize(kListFontSize);
    List1.setAccessibleLabel("Load report rows");
    registerControl(List1);
    Command1.setCaption(std::string(kCloseCaption));
    Command1.setGeometry(GeometryFromTwips(kClose));
    registerControl(Command1);
}

void frmLOAD_REPORT::showReport(const std::string& path, const LoadReport& report) {
    List1.clear();
    // Cleared together with the list and filled in the same loop, because row n of List1 must
    // match element n of lines_.
    lines_.clear();
    for (const LoadReportEntry& entry : report) {
        List1.addItem(LoadReportRow(entry));
        lines_.push_back(entry.instructionLine);
    }
    Label1.setCaption(heading(path, report.size()));
    show();
}

void frmLOAD_REPORT::clearReport() {
    List1.clear();
    lines_.clear();
    Label1.setCaption("");
    setVisible(false);
}

int frmLOAD_REPORT::instructionLineOf(int row) const {
    // Handles an empty report and an index of -1 alike. The size is cast to int so that a negative
    // row is not compared as a large unsigned number.
    if (row < 0 || row >= static_cast<int>(lines_.size())) return -1;
    return lines_[static_cast<std::size_t>(row)];
}

void frmLOAD_REPORT::List1_DblClick(int row) {
    const int line = instructionLineOf(row);
    // A row whose line is negative points at no instruction, so choosing it does nothing.
    if (line >= 0 && onLineChosen) onLineChosen(line);
}

void frmLOAD_REPORT::List1_KeyPress(int& keyAscii) {
    if (keyAscii != kEnter) return;
    // Zeroed through the reference, so the key counts as used up and is not handled further.
    keyAscii = 0;
    List1_DblClick(List1.listIndex());
}

void frmLOAD_REPORT::Form_Resize(int clientWidth, int clientHeight) {
    using namespace load_report;
    const Geometry margin = GeometryFromTwips(kMarginTwips, kMarginTwips, kMarginTwips, kMarginTwips);
    const Geometry list = GeometryFromTwips(kList);
    const Geometry close = GeometryFromTwips(kClose);
    // Never narrower than the button: with a margin of 8 and a button 88 wide, a client width of
    // 600 gives 584, while 90 gives 88 instead of 74.
    const int width = std::max(clientWidth - 2 * margin.left, close.width);
    // Keeps the button at least one margin below the top of the list. In a very low window the
    // button then runs past the bottom edge and the list shrinks to height 0.
    const int buttonTop = std::max(clientHeight - margin.top - close.height, list.top + margin.top);
    Label1.setWidth(width);
    List1.setGeometry(Geometry{margin.left, list.top, width, std::max(buttonTop - margin.top - list.top, 0)});
    // Lines the button's right edge up with the right edge of the list.
    Command1.setGeometry(Geometry{margin.left + width - close.width, buttonTop, close.width, close.height});
}

}  // namespace hc11
