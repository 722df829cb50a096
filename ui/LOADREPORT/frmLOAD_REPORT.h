// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The load report as a window model: one row per finding of the last reading ("line
// number, source text, what happened") under a heading naming the file, and a Close
// button. A double click on a row, or Enter, asks for the instruction line the row's
// source line produced; the rows keep pointing at their lines as the program changes.

#include <functional>
#include <string>
#include <vector>

#include "asmfile/LoadReport.h"
#include "controls/Buttons.h"
#include "controls/Form.h"
#include "controls/ListBox.h"

namespace hc11 {

class frmLOAD_REPORT : public Form {
public:
    frmLOAD_REPORT();

    // --- controls ---
    CaptionedControl Label1{"Label1"};  // the heading
    ListBox List1{"List1"};             // the rows
    CommandButton Command1{"Command1"}; // Close

    // Fills the rows from the report of reading `path` and shows the window in front.
    void showReport(const std::string& path, const LoadReport& report);
    // Empties the rows and hides the window.
    void clearReport();

    // The instruction line row `row` points at; -1 for none.
    int instructionLineOf(int row) const;
    // The program changed: the rows follow their lines. `countAfter`: the program's lines now.
    void followProgram(const ListChange& change, int countAfter) { FollowItems(lines_, change, countAfter); }

    // --- handlers ---
    void List1_DblClick(int row);
    void List1_KeyPress(int& keyAscii);
    void Command1_Click() { setVisible(false); }
    void Form_Resize(int clientWidth, int clientHeight);

    // A row was chosen that points at an instruction line.
    std::function<void(int instructionLine)> onLineChosen;

private:
    void createControls();

    std::vector<int> lines_;  // the instruction line of each row
};

// A row as the list shows it: the number right-aligned in 5 places, two blanks, the source
// text (tabs laid out, control characters as blanks, at most 100 characters and "...") in 32
// places or more, two blanks, and what happened.
std::string LoadReportRow(const LoadReportEntry& entry);

}  // namespace hc11
