// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The trace window as a model: the last lines a run processed while it was open, one row
// each with the registers and flags after the line, newest at the bottom; the number of
// lines kept, set in the window; "Save as JSON Lines...", which writes the lines held as
// `hc11run --trace` writes them. A double click on a row, or Enter, asks for its line,
// followed through the program's changes since it ran.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "controls/Buttons.h"
#include "controls/Form.h"
#include "controls/Grid.h"
#include "controls/ListBox.h"
#include "controls/TextBox.h"
#include "platform/Platform.h"
#include "run/TraceRing.h"
#include "textio/FileError.h"
#include "ui/TRACE/TraceRows.h"

namespace hc11 {

inline constexpr std::size_t kDefaultTraceLines = 10000;
// As many as Step Back keeps.
inline constexpr std::size_t kMostTraceLines = 100000;

class frmTRACE : public Form {
public:
    // `program`: the instruction list whose lines it traces.
    frmTRACE(Platform& platform, ListBox& program);

    // --- controls ---
    CaptionedControl Label1{"Label1"};   // the heading
    CaptionedControl Label2{"Label2"};   // "Lines kept:"
    TextBox Text1{"Text1"};              // the number of lines kept
    CommandButton Command1{"Command1"};  // Keep
    Grid Grid1{"Grid1"};                 // the rows
    CommandButton Command2{"Command2"};  // Save as JSON Lines...
    CommandButton Command3{"Command3"};  // Close

    // The lines, which the run appends to while the window is open.
    TraceRing ring;
    const TraceRows& rows() const { return rows_; }

    // The number typed into the box becomes the number of lines kept; a number outside
    // 1 to 100000 is refused with a box saying so, and the box shows the number kept again.
    bool keepLines(std::string_view typed);
    // Writes the lines held to `path`, one JSON object a line, through a safe save.
    std::optional<FileError> saveJsonLines(const std::string& path) const;

    // --- handlers ---
    void Text1_KeyPress(int& keyAscii);
    void Command1_Click() { keepLines(Text1.text()); }
    void Command2_Click();
    void Command3_Click() { setVisible(false); }
    void Grid1_DblClick(int row);
    void Grid1_KeyPress(int& keyAscii);
    void Form_Resize(int clientWidth, int clientHeight);

    // A row was chosen: the line it traced.
    std::function<void(int line)> onLineChosen;

private:
    void createControls();
    void showKept();

    Platform& platform_;
    TraceRows rows_;
};

}  // namespace hc11
