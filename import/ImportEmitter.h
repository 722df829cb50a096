// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The second half of an import: every statement of the analysed source written as lines
// of the simulator's own assembly source (equates first, then the data, then the program
// lines), with a report of what the translation changed or could not do.

#include "import/ImportAnalysis.h"
#include "import/ImportTranslator.h"

namespace hc11 {

// Takes the analysis's name book.
ImportResult EmitImport(ImportAnalysis& analysis);

}  // namespace hc11
