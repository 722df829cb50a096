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
    int code;
    std::string label;
    std::string operand;
    int mode = kModeNone;
    int reg = kRegNone;
};

struct Program {
    const char* name;
    std::vector<Entry> entries;
};

constexpr int A = kRegA, B = kRegB, D = kRegD, X = kRegX, Y = kRegY, S = kRegSP, N = kRegNone;
constexpr int IMM = kModeImmediate, DIR = kModeDirect, EXT = kModeExtended, IDX = kModeIndexedX,
              IDY = kModeIndexedY, TGT = kModeTarget, NONE = kModeNone;

Entry op(int code, std::string operand, int mode, int reg) { return {code, "", std::move(operand), mode, reg}; }
Entry bare(int code, int reg = N) { return {code, "", "", NONE, reg}; }
Entry label(std::string name) { return {code::LABEL, std::move(name), "", NONE, N}; }
Entry equ(std::string name, std::string value) { return {code::EQU, std::move(name), std::move(value), NONE, N}; }
Entry text(int code, std::string line) { return {code, std::move(line), "", NONE, N}; }

const std::vector<Program> kPrograms = {
    {"count_down",
     {op(code::LDA, "$05", IMM, A), label("LOOP"), op(code::DEC, "", IMM, A), op(code::BNE, "LOOP", TGT, N),
      bare(code::NOP)}},
    {"subroutine",
     {op(code::LD, "$01f0", IMM, S), op(code::JSR, "SUB", TGT, N), text(code::STOP, std::string(kStopLine)),
      label("SUB"), op(code::LDA, "$01", IMM, B), op(code::ADD, "$02", IMM, B), bare(code::RTS)}},
    {"stack",
     {op(code::LD, "$01ff", IMM, S), op(code::LDA, "$12", IMM, A), bare(code::PSHA, A), op(code::LDA, "$34", IMM, B),
      bare(code::PSHA, B), bare(code::PULA, A), bare(code::PULA, B), op(code::LD, "$0102", IMM, X), bare(code::PSHA, X),
      bare(code::PULA, Y), bare(code::TSX), bare(code::TXS), bare(code::TSY), bare(code::TYS), bare(code::XGDX),
      bare(code::XGDY)}},
    {"memory",
     {op(code::ORG, "$0100", IMM, N), op(code::FCB, "$41", IMM, N), op(code::FCB, "$42", IMM, N),
      op(code::LDA, "$0100", EXT, A), op(code::STA, "$10", DIR, A), op(code::LD, "$0100", IMM, X),
      op(code::LDA, "$01", IDX, B), op(code::LD, "$0110", IMM, Y), op(code::STA, "$02", IDY, B),
      op(code::INC, "$10", DIR, N), op(code::ASL, "$10", DIR, N), op(code::ROL, "$0101", EXT, N),
      op(code::NEG, "$00", IDX, N), op(code::COM, "$10", DIR, N), op(code::CLR, "$01fe", EXT, N),
      op(code::TST, "$10", DIR, N), op(code::ST, "$01fe", EXT, D), op(code::LD, "$01fe", EXT, D),
      op(code::ST, "$00", IDX, Y)}},
    {"arithmetic",
     {op(code::LDA, "$99", IMM, A), op(code::ADD, "$01", IMM, A), bare(code::DAA), bare(code::SEC),
      op(code::ADC, "$7f", IMM, A), op(code::SUB, "$80", IMM, A), op(code::SBC, "$01", IMM, A),
      op(code::CMP, "$10", IMM, A), op(code::BIT, "$0f", IMM, A), op(code::AND, "$f0", IMM, A),
      op(code::ORA, "$0f", IMM, A), op(code::EOR, "$ff", IMM, A), op(code::LDA, "$0c", IMM, B), bare(code::MUL),
      op(code::LD, "$0007", IMM, X), bare(code::IDIV), bare(code::FDIV), op(code::NEG, "", IMM, A),
      op(code::COM, "", IMM, B), op(code::TST, "", IMM, A), bare(code::CLC), bare(code::SEV), bare(code::CLV),
      bare(code::TAP), bare(code::TPA), bare(code::ABA), bare(code::SBA), bare(code::CBA), bare(code::TAB),
      bare(code::TBA), op(code::LSL, "", IMM, A), op(code::ROL, "", IMM, B), op(code::IN, "", IMM, X),
      op(code::DE, "", IMM, Y), op(code::IN, "", IMM, S), op(code::CP, "$0100", IMM, D), op(code::CP, "$10", DIR, X)}},
    {"equates",
     {equ("COUNT", "$20"), equ("BIG", "300"), equ("NEG", "-5"), op(code::LDA, "COUNT", IMM, A),
      op(code::LD, "BIG", IMM, X), op(code::STA, "COUNT", DIR, A), op(code::ADD, "COUNT", IDX, A),
      op(code::LDA, "NEG", IMM, B)}},
    {"branches",
     {op(code::LDA, "$80", IMM, A), op(code::CMP, "$7f", IMM, A), op(code::BGT, "$01", TGT, N), bare(code::NOP),
      op(code::BLT, "$01", TGT, N), op(code::BGE, "$01", TGT, N), op(code::BLE, "$01", TGT, N),
      op(code::BHI, "$01", TGT, N), op(code::BLS, "$01", TGT, N), op(code::BHS, "$01", TGT, N),
      op(code::BLO, "$01", TGT, N), op(code::BMI, "$01", TGT, N), op(code::BPL, "$01", TGT, N),
      op(code::BCS, "$01", TGT, N), op(code::BCC, "$01", TGT, N), op(code::BVS, "$01", TGT, N),
      op(code::BVC, "$01", TGT, N), op(code::BEQ, "END", TGT, N), op(code::BRA, "$fe", TGT, N), label("END"),
      op(code::BSR, "$00", TGT, N), op(code::JMP, "$0000", TGT, N)}},
    {"start_stop",
     {text(code::COMMENT, "*a program between its marks"), bare(code::NOP), text(code::START, std::string(kStartLine)),
      op(code::LDA, "$48", IMM, A), bare(code::OUTA, A), op(code::LDA, "$69", IMM, B), bare(code::OUTA, B),
      text(code::STOP, std::string(kStopLine)), bare(code::NOP)}},
    {"ports",
     {op(code::LDA, "$0f", IMM, A), op(code::STA, "$01f0", EXT, A), op(code::STA, "$01f4", EXT, A),
      op(code::LDA, "$01f1", EXT, B), op(code::LD, "$01f0", IMM, X), op(code::STA, "$07", IDX, B),
      op(code::LDA, "$02", IDX, A)}},
};

int rowOf(const std::map<std::string, int>& rows, const std::string& name) {
    const auto it = rows.find(name);
    return it == rows.end() ? -1 : it->second;
}

void writeProgram(const Program& program, const std::string& programFolder, const std::string& sourceFolder) {
    test::WindowRig rig;
    frmCPU_68HC11& form = rig.form;
    std::map<std::string, int> labelRows, equateRows;
    int index = 0;
    for (const Entry& e : program.entries) {
        if (e.code == code::LABEL) {
            labelRows[e.label] = *form.symbols.addAddressLabel(e.label);
            form.symbols.setLabelLine(labelRows[e.label], index);
        } else if (e.code == code::EQU) {
            const std::int32_t value = NumberFormValue(e.operand).value_or(0);
            const int row = *form.symbols.addEquate(SymbolTables::EquateRowText(e.label, value));
            form.symbols.setEquateValue(row, value);
            equateRows[e.label] = row;
        }
        ++index;
    }
    for (const Entry& e : program.entries) {
        int symbol = -1;
        if (e.code == code::LABEL) symbol = rowOf(labelRows, e.label);
        else if (e.code == code::EQU) symbol = rowOf(equateRows, e.label);
        else if (!e.operand.empty() && e.operand[0] != '$') symbol = rowOf(TakesTargetLine(e.code) ? labelRows : equateRows, e.operand);
        rig.addLine(e.code, e.operand, e.mode, e.reg, symbol, e.label);
    }
    std::ofstream out(programFolder + "/" + program.name + ".a11", std::ios::binary);
    EmitProgramFile(form.lines, form.symbols, [&](std::string_view line) { out << line << "\r\n"; });

    std::string source;
    EmitAssemblySource(form.lines, [&](std::string_view line) {
        source += line;
        source += "\r\n";
    });
    if (source.size() % 2 == 1) source += "\n";
    std::ofstream(sourceFolder + "/" + program.name + ".asm", std::ios::binary) << source;
}

}  // namespace
}  // namespace hc11

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PROGRAM_FILE_FOLDER SOURCE_FOLDER\n", argv[0]);
        return 2;
    }
    for (const hc11::Program& program : hc11::kPrograms) hc11::writeProgram(program, argv[1], argv[2]);
    return 0;
}
