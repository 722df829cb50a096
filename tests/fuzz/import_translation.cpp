// SPDX-License-Identifier: GPL-3.0-or-later
// The import of ordinary Motorola-syntax sources: whatever the text, the translation is laid
// out for the assembly file reader (lines of at most 30 characters ending in CR LF), names
// the source lines it comes from, reads alike whatever the line ends, and gives lines the
// reader knows, names of at most six characters and no more names than a table holds.

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "import/ImportLayout.h"
#include "import/ImportTranslator.h"
#include "asmfile/MnemonicLookup.h"
#include "asmfile/ReplayPlan.h"
#include "asmfile/SourceLine.h"
#include "textio/TextLineReader.h"
#include "machine/InstructionSet.h"
#include "program/SymbolTables.h"
#include "tests/fuzz/support/FuzzCheck.h"

namespace hc11::fuzz {
namespace {

// The limit applies to labels and equate names alike, as both stand in the label field that
// checkVocabulary reads.
constexpr std::size_t kNameLength = 6;

// The source's lines as the translation counts them: CR LF, CR or LF end a line.
std::vector<std::string> sourceLines(const std::string& source) {
    // The project's own line reader does the splitting, so the numbers compared in
    // checkSourceReferences rest on its rule for line ends and not on a second one written here.
    TextLineReader in = TextLineReader::fromText(source, "import.asm");
    std::vector<std::string> lines;
    std::string line;
    while (in.next(line)) lines.push_back(line);
    return lines;
}

std::vector<std::string> outputLines(const ImportResult& result) {
    // The loop below relies on this ending. Without a final CR LF, find would return npos, and
    // npos + 2 wraps to 1, so the loop would start over and never finish.
    HC11_FUZZ_REQUIRE(result.text.empty() || result.text.ends_with("\r\n"), Quoted(result.text));
    std::vector<std::string> lines;
    // Blank lines are kept as empty strings, so the count matches the references: "A\r\n\r\n"
    // gives "A", then moves to 3, finds the next pair there and gives an empty line.
    for (std::size_t at = 0; at < result.text.size();) {
        const std::size_t stop = result.text.find("\r\n", at);
        lines.push_back(result.text.substr(at, stop - at));
        at = stop + 2;
    }
    return lines;
}

void checkLayout(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        // outputLines splits only at the pair, so a lone CR or LF would still be inside a line and
        // is caught here.
        HC11_FUZZ_REQUIRE(line.find_first_of("\r\n") == std::string::npos, Quoted(line));
        HC11_FUZZ_REQUIRE(line.size() <= kReaderColumns, Quoted(line));
        // No line may end in a blank. The empty test must come first, as back() needs a character.
        HC11_FUZZ_REQUIRE(line.empty() || line.back() != ' ', Quoted(line));
    }
}

void checkSourceReferences(const ImportResult& result, const std::vector<std::string>& source,
                           std::size_t outputCount) {
    const int count = static_cast<int>(source.size());
    HC11_FUZZ_REQUIRE(
        result.sourceLineOfOutput.size() == outputCount,
        std::to_string(result.sourceLineOfOutput.size()) + " references for " + std::to_string(outputCount) + " lines");
    // References count from 1. An empty source has a count of 0, so no reference could pass and
    // the translation must then give no lines at all.
    for (int line : result.sourceLineOfOutput) HC11_FUZZ_REQUIRE(line >= 1 && line <= count, std::to_string(line));
    int previous = 0;
    for (const ImportReportEntry& e : result.report) {
        HC11_FUZZ_REQUIRE(e.sourceLine >= previous && e.sourceLine >= 1 && e.sourceLine <= count,
                          std::to_string(e.sourceLine));
        HC11_FUZZ_REQUIRE(e.sourceText == source[static_cast<std::size_t>(e.sourceLine) - 1],
                          std::to_string(e.sourceLine) + ": " + Quoted(e.sourceText));
        previous = e.sourceLine;
    }
    // Lines of only spaces and tabs are left out. The two totals may add up to less than this
    // count, but not to more, so no line is counted as both translated and untranslated beyond it.
    int nonBlank = 0;
    for (const std::string& line : source) nonBlank += line.find_first_not_of(" \t") != std::string::npos;
    HC11_FUZZ_REQUIRE(result.translatedLines >= 0 && result.untranslatedLines >= 0 &&
                          result.translatedLines + result.untranslatedLines <= nonBlank,
                      std::to_string(result.translatedLines) + " + " + std::to_string(result.untranslatedLines) +
                          " > " + std::to_string(nonBlank));
}

// Every line is a comment, a label alone or an instruction the simulator carries out, and
// the names fit the tables.
void checkVocabulary(const std::vector<std::string>& lines) {
    // Sets count a repeated name once, as the limit at the end is on distinct names.
    std::set<std::string> labels, equates;
    for (const std::string& line : lines) {
        (void)PlanSourceLine(line);
        const SourceFields fields = SplitSourceLine(line);
        if (fields.comment) continue;
        HC11_FUZZ_REQUIRE(fields.label.size() <= kNameLength, Quoted(line));
        // A label standing alone counts against the label table; a line with neither field adds
        // nothing.
        if (fields.mnemonic.empty()) {
            if (!fields.label.empty()) labels.insert(fields.label);
            continue;
        }
        const MnemonicMatch match = MnemonicToCode(fields.mnemonic);
        // It is not enough that the mnemonic is known: a code whose family is marked as not
        // implemented fails too.
        HC11_FUZZ_REQUIRE(match.code != kNotAMnemonic && InstructionFor(match.code).family != Family::NotImplemented,
                          Quoted(line));
        if (fields.label.empty()) continue;
        (match.code == code::EQU ? equates : labels).insert(fields.label);
    }
    HC11_FUZZ_REQUIRE(labels.size() <= kSymbolTableRows && equates.size() <= kSymbolTableRows,
                      std::to_string(labels.size()) + " labels, " + std::to_string(equates.size()) + " equates");
}

// The source must hold no CR. An existing CR LF would become CR CR LF, which reads as one more
// line; the caller tests for this first.
std::string withCrLf(std::string_view source) {
    std::string out;
    for (char c : source) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// The part of a report entry that must not depend on the line ends. Equality is defaulted, so a
// member added here joins the comparison at once.
struct Said {
    int line;
    std::string what;
    bool translated;
    bool operator==(const Said&) const = default;
};

std::vector<Said> said(const ImportResult& result) {
    std::vector<Said> out;
    for (const ImportReportEntry& e : result.report) out.push_back({e.sourceLine, e.what, e.translated});
    return out;
}

}  // namespace
}  // namespace hc11::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hc11;
    using namespace hc11::fuzz;
    const std::string source(reinterpret_cast<const char*>(data), size);
    const ImportResult result = TranslateOrdinarySource(source);
    const std::vector<std::string> lines = outputLines(result);
    checkLayout(lines);
    checkSourceReferences(result, sourceLines(source), lines.size());
    checkVocabulary(lines);
    // Only a source free of CR can be rewritten without changing its lines. Both the text and the
    // report, in order, must then come out the same.
    if (source.find('\r') == std::string::npos) {
        const std::string withCrLfs = withCrLf(source);
        const ImportResult again = TranslateOrdinarySource(withCrLfs);
        HC11_FUZZ_REQUIRE(again.text == result.text && said(again) == said(result), "CR LF reads differently");
    }
    return 0;
}
