/*
 * Translates ordinary assembler source in two steps: analysis first, then output from its result.
 */
#include "asmfile/ImportTranslator.h"

#include "asmfile/ImportAnalysis.h"
#include "asmfile/ImportEmitter.h"

namespace hc11 {

ImportResult TranslateOrdinarySource(std::string_view source) { return EmitImport(ImportAnalysis(source)); }

}  // namespace hc11
