// Assembly sources opened through the File menu: the simulator's own source replayed
// through the palette, or (inputs of odd length) an ordinary Motorola-syntax source
// translated by the import first and its translation replayed; then a run within a budget.
// Every box is answered with its first button, every input box cancelled, and a question
// that waits for a line to be picked gets one.

#include <cstdint>
#include <string>

#include "asmfile/ImportTranslator.h"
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
    std::string source(reinterpret_cast<const char*>(data), size);
    if (size % 2 == 1) source = TranslateOrdinarySource(source).text;

    test::WindowRig rig;
    frmCPU_68HC11& form = rig.form;
    WatchMemoryHooks(form.machine);
    WindowWatch watch(rig);
    const std::string path = WriteScratchFile("fuzz.asm", source);
    const OpenItem item = OpenItemFor(size / 2);
    OpenThroughMenu(rig, item, path);

    HC11_FUZZ_REQUIRE(!form.presets.loading, "the loading flag outlived the replay");
    CheckWindow(form, false);
    // A pass carries the file out and records nothing; the recalculation after it leaves no
    // address label that no line defines.
    if (item == OpenItem::PassOnly) {
        HC11_FUZZ_REQUIRE(form.lines.count() == 0 && form.symbols.rows(kAddressLabels) == 0,
                          std::to_string(form.lines.count()) + " lines, " +
                              std::to_string(form.symbols.rows(kAddressLabels)) + " labels after a pass");
    }
    watch.runWithinBudget(kLineBudget);
    return 0;
}
