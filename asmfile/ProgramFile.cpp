// SPDX-License-Identifier: GPL-3.0-or-later
#include "asmfile/ProgramFile.h"

#include "machine/InstructionSet.h"
#include "numtext/NumberText.h"
#include "program/InstructionLine.h"

namespace hc11 {

namespace {

// Reads and writes a program as a sequence of text lines. ReadProgramFile fills the address labels
// and then the equates through readTable, appends what remains as instruction lines, and lets
// markHexEquates set the hexadecimal flags from the EQU lines among them. That last step needs
// both the new rows and the new lines, so it runs at the end, and a failure inside a table returns
// before it. EmitProgramFile walks the tables in the same order, so the two must change together.
const char* tableName(SymbolTable which) { return which == kAddressLabels ? "address label table" : "equates table"; }

FileError damaged(const TextLineReader& in, std::string what) {
    return FileError{FileAction::Read, in.path(), FileProblem::Damaged, std::move(what)};
}

// Any number text; what is not a number reads as 0.
std::int32_t numberLine(std::string_view text) { return ConvertNumberText(TrimBlanks(text)).value_or(0); }

// Why a table could not be read to its end: the read failure, or the file ended early.
FileError unfinished(const TextLineReader& in, SymbolTable which) {
    if (in.error()) return *in.error();
    return damaged(in, std::string("it ends inside the ") + tableName(which));
}

std::optional<FileError> readTable(TextLineReader& in, SymbolTables& symbols, SymbolTable which) {
    std::string name;
    std::string value;
    for (;;) {
        if (!in.next(name)) return unfinished(in, which);
        std::optional<int> row;
        // A blank name adds no row, but its value line is still read below, so names and values
        // stay paired.
        if (name != kSectionEndBlank) {
            // Tested before adding, so a table of exactly kSymbolTableRows rows is accepted. Its
            // end pair still passes, because the blank name skips this test.
            if (symbols.rows(which) >= kSymbolTableRows) {
                return damaged(in, std::string("the ") + tableName(which) + " would take more than " +
                                       std::to_string(kSymbolTableRows) + " rows");
            }
            row = which == kAddressLabels ? symbols.addAddressLabel(name) : symbols.addEquate(name);
        }
        if (!in.next(value)) return unfinished(in, which);
        // Only the exact mark leaves the row's value unset, while the test below ends the table at
        // any line that begins with the mark.
        if (row && value != kSectionEndMark) {
            if (which == kAddressLabels) symbols.setLabelLine(*row, numberLine(value));
            else symbols.setEquateValue(*row, numberLine(value));
        }
        if (value.starts_with(kSectionEndMark)) return std::nullopt;
    }
}

// An equate typed in hexadecimal shows "$" on its EQU line; the last EQU line of a name
// decides, as the purge lets the last line keep its row.
void markHexEquates(const ProgramLines& lines, int firstLine, SymbolTables& symbols, int firstRow) {
    for (int i = firstLine; i < lines.count(); ++i) {
        const std::string& line = lines.line(i);
        if (LineCode(line) != code::EQU) continue;
        const std::string name = LineLabelName(line);
        const bool hex = TrimBlanks(LineOperandText(line)).starts_with('$');
        // Starting at firstRow and firstLine leaves the rows that were there before this reading
        // untouched. Each EQU line overwrites the flag: 'N EQU $10' followed by 'N EQU 16' leaves
        // it false.
        for (int row = firstRow; row < symbols.rows(kEquates); ++row) {
            if (symbols.rowName(kEquates, row) == name) symbols.setEquateHex(row, hex);
        }
    }
}

}  // namespace

std::optional<FileError> ReadProgramFile(TextLineReader& in, ProgramLines& lines, SymbolTables& symbols) {
    if (in.error()) return in.error();
    const int firstRow = symbols.rows(kEquates);
    for (SymbolTable which : {kAddressLabels, kEquates}) {
        if (auto problem = readTable(in, symbols, which)) return problem;
    }
    // Taken before the loop appends anything, as firstRow is taken before the tables are read.
    const int firstLine = lines.count();
    ListBox& box = lines.box();
    std::string line;
    while (in.next(line)) {
        box.addItem(line);
        box.setListIndex(box.listCount() - 1);
    }
    markHexEquates(lines, firstLine, symbols, firstRow);
    // The loop above ends alike at the end of the file and at a read failure; this tells them
    // apart. The lines read before a failure stay and have had their flags set.
    return in.error();
}

// Only the trailing blank is added here; the leading blank of ' 12 ' comes from SignedDecimal.
std::string ProgramFileNumber(long long value) { return SignedDecimal(value) + " "; }

void EmitProgramFile(const ProgramLines& lines, SymbolTables& symbols, const LineSink& emit) {
    for (SymbolTable which : {kAddressLabels, kEquates}) {
        for (int row = 0; row < symbols.rows(which); ++row) {
            emit(symbols.box(which).list(row));
            emit(ProgramFileNumber(which == kAddressLabels ? symbols.labelLine(row) : symbols.equateValue(row)));
        }
        // Written after an empty table too, because readTable stops only at the mark.
        emit(kSectionEndBlank);
        emit(kSectionEndMark);
    }
    for (int i = 0; i < lines.count(); ++i) emit(lines.line(i));
}

}  // namespace hc11
