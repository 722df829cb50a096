// Program files (.a11) as a student or teacher might pass them around, damaged or edited
// by hand: read as the file menu reads them, saved and read back, their labels
// recalculated, then run within a budget with every box answered with its first button.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "asmfile/ProgramFile.h"
#include "asmfile/TextLineReader.h"
#include "tests/fuzz/support/FuzzCheck.h"
#include "tests/fuzz/support/WindowChecks.h"
#include "tests/rig/WindowRig.h"

namespace hc11::fuzz {
namespace {

// Enough for every loop of a small program to go round many times.
constexpr long long kYieldBudget = 1000;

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

Lists listsOf(const hc11::InstructionList& lines, SymbolTables& symbols) {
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

// A file read whole, saved and read into an empty program gives the same lists.
void checkSaveRoundTrip(frmCPU_68HC11& form, test::ScriptedPlatform& platform) {
    std::string saved;
    EmitProgramFile(form.lines, form.symbols, [&](std::string_view line) {
        saved += line;
        saved += "\r\n";
    });
    ListBox list("InstructionList"), labels("Labels(0)"), equates("Labels(1)");
    MenuItem writeSwitch("mnuInstrnListWrite", "");
    hc11::InstructionList lines(list, writeSwitch);
    SymbolTables symbols(labels, equates, platform);
    TextLineReader in = TextLineReader::fromText(saved, "saved.a11");
    const auto problem = ReadProgramFile(in, lines, symbols);
    HC11_FUZZ_REQUIRE(!problem, problem->message());
    HC11_FUZZ_REQUIRE(listsOf(lines, symbols) == listsOf(form.lines, form.symbols),
                      "the saved file reads back differently:\n" + saved);
}

}  // namespace
}  // namespace hc11::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hc11;
    using namespace hc11::fuzz;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    checkChunking(bytes);

    test::WindowRig rig;
    frmCPU_68HC11& form = rig.form;
    WatchMemoryHooks(form.machine);
    form.fileMenu.mnuFileNew_Click();
    TextLineReader in = TextLineReader::fromText(bytes, "fuzz.a11");
    const auto problem = ReadProgramFile(in, form.lines, form.symbols);
    CheckWindow(form, false);
    if (!problem) checkSaveRoundTrip(form, rig.platform);

    form.maintenance.RecalcAddressLabels();
    CheckWindow(form, false);
    RunWithinBudget(rig, kYieldBudget);
    return 0;
}
