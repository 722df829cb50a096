// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/ImportTranslator.h"

#include "import/ImportAnalysis.h"
#include "import/ImportEmitter.h"

namespace hc11 {

// Builds the analysis from the source, then has the emitter make the result from it.
ImportResult TranslateOrdinarySource(std::string_view source) {
    ImportAnalysis analysis(source);
    return EmitImport(analysis);
}

}  // namespace hc11
