// SPDX-License-Identifier: GPL-3.0-or-later
#include "asmfile/MnemonicLookup.h"

#include <string>
#include <unordered_map>

#include "asmfile/AsciiCase.h"
#include "machine/Codes.h"
#include "machine/InstructionSet.h"

namespace hc11 {

namespace {

// Registers by the letter that ends a mnemonic, in the order of their option buttons.
struct RegisterSuffix {
    char letter;
    Register reg;
};
constexpr RegisterSuffix kRegisterSuffixes[] = {
    {'A', kRegA}, {'B', kRegB}, {'D', kRegD}, {'X', kRegX}, {'Y', kRegY}, {'S', kRegSP},
};

Register registerOfLetter(char letter) {
    for (const RegisterSuffix& suffix : kRegisterSuffixes) {
        if (suffix.letter == letter) return suffix.reg;
    }
    return kRegNone;
}

bool isName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name) {
        if (c < 'A' || c > 'Z') return false;
    }
    return true;
}

// The first code whose name is the word. PSHA, PULA and OUTA also go by their line stems
// PSH, PUL and OUT. The nameless rows, the label and the comment never match. Made once: a
// replay looks up every line's word, millions of them for a large source.
MnemonicCode lookUp(std::string_view word) {
    static const std::unordered_map<std::string_view, MnemonicCode> codes = [] {
        std::unordered_map<std::string_view, MnemonicCode> byWord;
        for (const MnemonicCode code : kAllMnemonicCodes) {
            const Instruction& row = InstructionFor(code);
            if (!isName(row.name)) continue;
            byWord.emplace(row.name, code);  // the first code keeps a word
            byWord.emplace(row.lineStem, code);
        }
        return byWord;
    }();
    const auto found = codes.find(word);
    return found == codes.end() ? kNotAMnemonic : found->second;
}

bool isStackStem(std::string_view stem) {
    for (const MnemonicCode code : kAllMnemonicCodes) {
        const Instruction& row = InstructionFor(code);
        if (row.family == Family::Stack && row.lineStem == stem) return true;
    }
    return false;
}

// The register a word's last letter names, when its shape lets it name one.
Register registerSuffixOf(std::string_view word) {
    const char last = word.empty() ? '\0' : word.back();
    if (word.size() == 4) {
        if (last == 'A' || last == 'B') return registerOfLetter(last);
        // The line writer records PSHX, PSHY, PULX and PULY; they read back the same way.
        if ((last == 'X' || last == 'Y') && isStackStem(word.substr(0, 3))) return registerOfLetter(last);
        return kRegNone;
    }
    if (word.size() == 3 && word.front() != 'B' &&
        (last == 'D' || last == 'X' || last == 'Y' || last == 'S')) {
        return registerOfLetter(last);
    }
    return kRegNone;
}

}  // namespace

MnemonicMatch MnemonicToCode(std::string_view word) {
    const std::string upper = AsciiUpper(word);
    if (const Register reg = registerSuffixOf(upper); reg != kRegNone) {
        const MnemonicCode code = lookUp(std::string_view(upper).substr(0, upper.size() - 1));
        if (code != kNotAMnemonic) return {code, reg};
    }
    return {lookUp(upper), kRegNone};
}

}  // namespace hc11
