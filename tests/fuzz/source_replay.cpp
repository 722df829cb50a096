// SPDX-License-Identifier: GPL-3.0-or-later
// Assembly sources through the File menu: the simulator's own source opened by one of the
// three open items and replayed through the palette, or (inputs of odd length) an ordinary
// Motorola-syntax source imported, translated and its translation replayed; then a run
// within a budget.
// Every box is answered with its first button, every input box cancelled, and a question
// that waits for a line to be picked gets one.

#include <cstdint>
#include <string>

#include "tests/fuzz/support/FuzzCheck.h"
#include "tests/fuzz/support/OpenItems.h"
#include "tests/fuzz/support/ScratchFile.h"
#include "tests/fuzz/support/WindowChecks.h"
#include "tests/rig/WindowRig.h"

namespace hc11::fuzz {
namespace {

constexpr long long kLineBudget = 1000;

}  // namespace
}  // namespace hc11::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hc11;
    using namespace hc11::fuzz;
    const std::string source(reinterpret_cast<const char*>(data), size);

    test::WindowRig rig;
    frmCPU_68HC11& form = rig.form;
    MainWindowParts& parts = rig.parts;
    WatchMemoryHooks(parts.machine);
    WindowWatch watch(rig);
    const std::string path = WriteScratchFile("fuzz.asm", source);
    const OpenItem item = size % 2 == 1 ? OpenItem::Import : OpenItemFor(size / 2);
    OpenThroughMenu(rig, item, path);

    HC11_FUZZ_REQUIRE(!parts.presets.loading, "the loading flag outlived the replay");
    // An imported file is never the current file, so a save cannot overwrite the original.
    // Nor is a passed one, nor one whose reading stopped early.
    if (item == OpenItem::Import || item == OpenItem::PassOnly) {
        HC11_FUZZ_REQUIRE(parts.state.currentFileName.empty(), parts.state.currentFileName);
    }
    HC11_FUZZ_REQUIRE(parts.state.currentFileName.empty() || parts.state.currentFileName == path,
                      parts.state.currentFileName);
    CheckWindow(form, false);
    // A pass carries the file out and records nothing; the recalculation after it leaves no
    // address label that no line defines.
    if (item == OpenItem::PassOnly) {
        HC11_FUZZ_REQUIRE(parts.lines.count() == 0 && parts.symbols.rows(kAddressLabels) == 0,
                          std::to_string(parts.lines.count()) + " lines, " +
                              std::to_string(parts.symbols.rows(kAddressLabels)) + " labels after a pass");
    }
    watch.runWithinBudget(kLineBudget);
    return 0;
}
