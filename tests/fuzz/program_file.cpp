// SPDX-License-Identifier: GPL-3.0-or-later
// Program files (.a11) as a student or teacher might pass them around, damaged or edited
// by hand: read, saved and read back; opened through one of the File menu's three open
// items; then run within a budget with every box answered with its first button.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "asmfile/ProgramFile.h"
#include "textio/TextLineReader.h"
#include "tests/fuzz/support/FuzzCheck.h"
#include "tests/fuzz/support/OpenItems.h"
#include "tests/fuzz/support/ScratchFile.h"
#include "tests/fuzz/support/WindowChecks.h"
#include "tests/rig/WindowRig.h"

namespace hc11::fuzz {
namespace {

// Enough for every loop of a small program to go round many times.
constexpr long long kLineBudget = 1000;

std::vector<std::string> readLines(TextLineReader in) {
    std::vector<std::string> lines;
    std::string line;
    while (in.next(line)) lines.push_back(line);
    HC11_FUZZ_REQUIRE(!in.error(), in.error()->message());
    return lines;
}

// However the bytes arrive, they make the same lines.
void checkChunking(const std::string& bytes) {
    const std::vector<std::string> whole = readLines(TextLineReader::fromText(bytes, "fuzz.a11"));
    const std::size_t chunk = 1 + bytes.size() % 7;
    HC11_FUZZ_REQUIRE(readLines(TextLineReader::fromText(bytes, "fuzz.a11", chunk)) == whole,
                      "chunks of " + std::to_string(chunk));
}

// The three lists of a program and what the tables keep beside their rows.
struct Lists {
    std::vector<std::string> labels, equates, lines;
    std::vector<int> labelLines;
    std::vector<std::int32_t> equateValues;
    std::vector<bool> equateHex;
    bool operator==(const Lists&) const = default;
};

Lists listsOf(const ProgramLines& lines, SymbolTables& symbols) {
    Lists l;
    l.labels = symbols.box(kAddressLabels).items();
    l.equates = symbols.box(kEquates).items();
    l.lines = lines.box().items();
    for (int row = 0; row < symbols.rows(kAddressLabels); ++row) l.labelLines.push_back(symbols.labelLine(row));
    for (int row = 0; row < symbols.rows(kEquates); ++row) {
        l.equateValues.push_back(symbols.equateValue(row));
        l.equateHex.push_back(symbols.equateHex(row));
    }
    return l;
}

// A program's lists on their own, without a window.
struct Program {
    test::ScriptedPlatform platform;
    ListBox list{"InstructionList"}, labels{"Labels(0)"}, equates{"Labels(1)"};
    MenuItem writeSwitch{"mnuInstrnListWrite", ""};
    ProgramLines lines{list, writeSwitch};
    SymbolTables symbols{labels, equates, platform};

    std::optional<FileError> read(std::string bytes) {
        TextLineReader in = TextLineReader::fromText(std::move(bytes), "fuzz.a11");
        return ReadProgramFile(in, lines, symbols);
    }
    Lists lists() { return listsOf(lines, symbols); }
};

// A file read whole, saved and read into an empty program gives the same lists. No value
// when the file could not be read whole.
std::optional<Lists> checkSaveRoundTrip(const std::string& bytes) {
    Program program;
    if (program.read(bytes)) return std::nullopt;
    std::string saved;
    EmitProgramFile(program.lines, program.symbols, [&](std::string_view line) {
        saved += line;
        saved += "\r\n";
    });
    Program again;
    const auto problem = again.read(saved);
    HC11_FUZZ_REQUIRE(!problem, problem->message());
    HC11_FUZZ_REQUIRE(again.lists() == program.lists(), "the saved file reads back differently:\n" + saved);
    return program.lists();
}

}  // namespace
}  // namespace hc11::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hc11;
    using namespace hc11::fuzz;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    checkChunking(bytes);
    const std::optional<Lists> whole = checkSaveRoundTrip(bytes);

    test::WindowRig rig;
    frmCPU_68HC11& form = rig.form;
    MainWindowParts& parts = rig.parts;
    WatchMemoryHooks(parts.machine);
    WindowWatch watch(rig);
    const std::string path = WriteScratchFile("fuzz.a11", bytes);
    const OpenItem item = OpenItemFor(size);
    OpenThroughMenu(rig, item, path);
    CheckWindow(form, false);
    // The file names the program only when it was read whole and recorded; a damaged file
    // or a pass leaves the program unnamed, so a save cannot overwrite it.
    const bool named = whole && item != OpenItem::PassOnly;
    HC11_FUZZ_REQUIRE(parts.state.currentFileName == (named ? path : ""), parts.state.currentFileName);
    // Opened as new, the window holds what the file holds.
    if (item == OpenItem::AsNew && whole) {
        HC11_FUZZ_REQUIRE(listsOf(parts.lines, parts.symbols) == *whole, "opened differently");
    }

    watch.runWithinBudget(kLineBudget);
    return 0;
}
