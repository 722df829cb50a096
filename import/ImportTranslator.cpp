#include "import/ImportTranslator.h"

#include "import/ImportAnalysis.h"
#include "import/ImportEmitter.h"

namespace hc11 {

ImportResult TranslateOrdinarySource(std::string_view source) { return EmitImport(ImportAnalysis(source)); }

}  // namespace hc11
