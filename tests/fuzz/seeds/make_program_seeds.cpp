// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program seeds of the fuzz corpora: small programs of every instruction family
// as the line writer records them, with their label and equate tables, in the program file
// layout and as assembly source. The source replay target reads an input of odd length as
// an ordinary source to import, so a source seed is kept at an even length. Run by hand
// when the seeds should change:
//   build-fuzz/tests/fuzz/fuzz_make_program_seeds tests/fuzz/corpus/program_file \
//       tests/fuzz/corpus/source_replay

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "asmfile/AssemblySource.h"
#include "asmfile/ProgramFile.h"
#include "machine/Codes.h"
#include "machine/InstructionSet.h"
#include "numtext/NumberText.h"
#include "tests/rig/WindowRig.h"

namespace hc11 {
namespace {

// One line as it is entered: a name operand refers to a label (branches and jumps) or an
// equate (everything else); a LABEL or EQU line defines its name.
struct Entry {
    MnemonicCode code;
    // Holds the name for LABEL and EQU entries, but the whole line for entries made by text().
    std::string label;
    // A leading '$' makes it a literal; other text is looked up as a name, except on an EQU line,
    // where it is the value.
    std::string operand;
    AddressingMode mode = kModeNone;
    Register reg = kRegNone;
};

struct Program {
    // Becomes the file name of both seeds, so it must be unique in the table.
    const char* name;
    std::vector<Entry> entries;
};

// Short names keep the program table readable; N and NONE fill the places where a line has no
// register or no mode.
constexpr Register A = kRegA, B = kRegB, D = kRegD, X = kRegX, Y = kRegY, S = kRegSP, N = kRegNone;
constexpr AddressingMode IMM = kModeImmediate, DIR = kModeDirect, EXT = kModeExtended, IDX = kModeIndexedX,
              IDY = kModeIndexedY, TGT = kModeTarget, NONE = kModeNone;

// Takes the register before the mode, as the table reads, while Entry stores them the other way
// round.
Entry op(MnemonicCode code, Register reg, AddressingMode mode,
         std::string operand) { return {code, "", std::move(operand), mode, reg}; }
Entry bare(MnemonicCode code, Register reg = N) { return {code, "", "", NONE, reg}; }
Entry label(std::string name) { return {code::LABEL, std::move(name), "", NONE, N}; }
Entry equ(std::string name, std::string value) { return {code::EQU, std::move(name), std::move(value), NONE, N}; }
// The line travels in the label field, and the operand stays empty so that writeProgram looks up
// no symbol for it.
Entry text(MnemonicCode code, std::string line) { return {code, std::move(line), "", NONE, N}; }

// Entries stand in line order, and a name may be used before the entry that defines it, as SUB is
// in "subroutine". An instruction on a register alone, such as DEC on A, is written with IMM and
// an empty operand.
const std::vector<Program> kPrograms = {
    {"count_down",
     {op(code::LDA, A, IMM, "$05"), label("LOOP"), op(code::DEC, A, IMM, ""), op(code::BNE, N, TGT, "LOOP"),
      bare(code::NOP)}},
    {"subroutine",
     {op(code::LD, S, IMM, "$01f0"), op(code::JSR, N, TGT, "SUB"), text(code::STOP, std::string(kStopLine)),
      label("SUB"), op(code::LDA, B, IMM, "$01"), op(code::ADD, B, IMM, "$02"), bare(code::RTS)}},
    {"stack",
     {op(code::LD, S, IMM, "$01ff"), op(code::LDA, A, IMM, "$12"), bare(code::PSHA, A), op(code::LDA, B, IMM, "$34"),
      bare(code::PSHA, B), bare(code::PULA, A), bare(code::PULA, B), op(code::LD, X, IMM, "$0102"), bare(code::PSHA, X),
      bare(code::PULA, Y), bare(code::TSX), bare(code::TXS), bare(code::TSY), bare(code::TYS), bare(code::XGDX),
      bare(code::XGDY)}},
    {"memory",
     {op(code::ORG, N, IMM, "$0100"), op(code::FCB, N, IMM, "$41"), op(code::FCB, N, IMM, "$42"),
      op(code::LDA, A, EXT, "$0100"), op(code::STA, A, DIR, "$10"), op(code::LD, X, IMM, "$0100"),
      op(code::LDA, B, IDX, "$01"), op(code::LD, Y, IMM, "$0110"), op(code::STA, B, IDY, "$02"),
      op(code::INC, N, DIR, "$10"), op(code::ASL, N, DIR, "$10"), op(code::ROL, N, EXT, "$0101"),
      op(code::NEG, N, IDX, "$00"), op(code::COM, N, DIR, "$10"), op(code::CLR, N, EXT, "$01fe"),
      op(code::TST, N, DIR, "$10"), op(code::ST, D, EXT, "$01fe"), op(code::LD, D, EXT, "$01fe"),
      op(code::ST, Y, IDX, "$00")}},
    {"arithmetic",
     {op(code::LDA, A, IMM, "$99"), op(code::ADD, A, IMM, "$01"), bare(code::DAA), bare(code::SEC),
      op(code::ADC, A, IMM, "$7f"), op(code::SUB, A, IMM, "$80"), op(code::SBC, A, IMM, "$01"),
      op(code::CMP, A, IMM, "$10"), op(code::BIT, A, IMM, "$0f"), op(code::AND, A, IMM, "$f0"),
      op(code::ORA, A, IMM, "$0f"), op(code::EOR, A, IMM, "$ff"), op(code::LDA, B, IMM, "$0c"), bare(code::MUL),
      op(code::LD, X, IMM, "$0007"), bare(code::IDIV), bare(code::FDIV), op(code::NEG, A, IMM, ""),
      op(code::COM, B, IMM, ""), op(code::TST, A, IMM, ""), bare(code::CLC), bare(code::SEV), bare(code::CLV),
      bare(code::TAP), bare(code::TPA), bare(code::ABA), bare(code::SBA), bare(code::CBA), bare(code::TAB),
      bare(code::TBA), op(code::LSL, A, IMM, ""), op(code::ROL, B, IMM, ""), op(code::IN, X, IMM, ""),
      op(code::DE, Y, IMM, ""), op(code::IN, S, IMM, ""), op(code::CP, D, IMM, "$0100"), op(code::CP, X, DIR, "$10")}},
    {"equates",
     {equ("COUNT", "$20"), equ("BIG", "300"), equ("NEG", "-5"), op(code::LDA, A, IMM, "COUNT"),
      op(code::LD, X, IMM, "BIG"), op(code::STA, A, DIR, "COUNT"), op(code::ADD, A, IDX, "COUNT"),
      op(code::LDA, B, IMM, "NEG")}},
    {"branches",
     {op(code::LDA, A, IMM, "$80"), op(code::CMP, A, IMM, "$7f"), op(code::BGT, N, TGT, "$01"), bare(code::NOP),
      op(code::BLT, N, TGT, "$01"), op(code::BGE, N, TGT, "$01"), op(code::BLE, N, TGT, "$01"),
      op(code::BHI, N, TGT, "$01"), op(code::BLS, N, TGT, "$01"), op(code::BHS, N, TGT, "$01"),
      op(code::BLO, N, TGT, "$01"), op(code::BMI, N, TGT, "$01"), op(code::BPL, N, TGT, "$01"),
      op(code::BCS, N, TGT, "$01"), op(code::BCC, N, TGT, "$01"), op(code::BVS, N, TGT, "$01"),
      op(code::BVC, N, TGT, "$01"), op(code::BEQ, N, TGT, "END"), op(code::BRA, N, TGT, "$fe"), label("END"),
      op(code::BSR, N, TGT, "$00"), op(code::JMP, N, TGT, "$0000")}},
    {"start_stop",
     {text(code::COMMENT, "*a program between its marks"), bare(code::NOP), text(code::START, std::string(kStartLine)),
      op(code::LDA, A, IMM, "$48"), bare(code::OUTA, A), op(code::LDA, B, IMM, "$69"), bare(code::OUTA, B),
      text(code::STOP, std::string(kStopLine)), bare(code::NOP)}},
    {"ports",
     {op(code::LDA, A, IMM, "$0f"), op(code::STA, A, EXT, "$01f0"), op(code::STA, A, EXT, "$01f4"),
      op(code::LDA, B, EXT, "$01f1"), op(code::LD, X, IMM, "$01f0"), op(code::STA, B, IDX, "$07"),
      op(code::LDA, A, IDX, "$02")}},
};

// Uses find because operator[] would insert a missing name with row 0, which is a real row; -1
// says there is none.
int rowOf(const std::map<std::string, int>& rows, const std::string& name) {
    const auto it = rows.find(name);
    return it == rows.end() ? -1 : it->second;
}

// Goes over the entries twice: first to fill the label and equate tables, then to add the lines,
// which need the table rows. Both files are then written from the same recorded lines.
void writeProgram(const Program& program, const std::string& programFolder, const std::string& sourceFolder) {
    // A new rig for each program keeps lines and symbols of the one before out of its files.
    test::WindowRig rig;
    MainWindowParts& parts = rig.parts;
    std::map<std::string, int> labelRows, equateRows;
    // Counts every entry from 0, LABEL and EQU included, because the second loop adds one line for
    // each. The line stored with a label depends on the two staying in step.
    int index = 0;
    for (const Entry& e : program.entries) {
        if (e.code == code::LABEL) {
            labelRows[e.label] = *parts.symbols.addAddressLabel(e.label);
            parts.symbols.setLabelLine(labelRows[e.label], index);
        } else if (e.code == code::EQU) {
            // Accepts the forms the table uses: "$20" gives 32, "300" and "-5" are decimal. Text
            // that is no number would count as 0.
            const std::int32_t value = NumberFormValue(e.operand).value_or(0);
            const int row = *parts.symbols.addEquate(SymbolTables::EquateRowText(e.label, value));
            // The row text only shows the value; the number itself is stored beside the row and
            // has to be set separately.
            parts.symbols.setEquateValue(row, value);
            equateRows[e.label] = row;
        }
        ++index;
    }
    // This cannot be merged with the first loop: in "branches", BEQ names END before the label's
    // own entry, so its row must already be known.
    for (const Entry& e : program.entries) {
        // Stays -1 for lines without a symbol. Otherwise the instruction picks the table: LOOP
        // after BNE is looked up among the labels, COUNT after LDA among the equates.
        int symbol = -1;
        if (e.code == code::LABEL) symbol = rowOf(labelRows, e.label);
        else if (e.code == code::EQU) symbol = rowOf(equateRows, e.label);
        else if (!e.operand.empty() && e.operand[0] != '$') symbol = rowOf(TakesTargetLine(e.code) ? labelRows : equateRows, e.operand);
        rig.addLine(e.code, e.reg, e.mode, e.operand, symbol, e.label);
    }
    // Binary mode keeps the written "\r\n" as it is; text mode on Windows would turn it into
    // "\r\r\n".
    std::ofstream out(programFolder + "/" + program.name + ".a11", std::ios::binary);
    EmitProgramFile(parts.lines, parts.symbols, [&](std::string_view line) { out << line << "\r\n"; });

    // Collected in memory first, because the length decides whether a byte must be added before
    // writing.
    std::string source;
    EmitAssemblySource(parts.lines, [&](std::string_view line) {
        source += line;
        source += "\r\n";
    });
    // One extra line feed makes an odd length even, say 41 to 42, so the replay target opens the
    // seed as the simulator's own source.
    if (source.size() % 2 == 1) source += "\n";
    // The unnamed stream is flushed and closed at the end of this statement.
    std::ofstream(sourceFolder + "/" + program.name + ".asm", std::ios::binary) << source;
}

}  // namespace
}  // namespace hc11

int main(int argc, char** argv) {
    // Both folders must exist beforehand, since ofstream creates files but not folders. The
    // program file folder comes first.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PROGRAM_FILE_FOLDER SOURCE_FOLDER\n", argv[0]);
        return 2;
    }
    for (const hc11::Program& program : hc11::kPrograms) hc11::writeProgram(program, argv[1], argv[2]);
    return 0;
}
