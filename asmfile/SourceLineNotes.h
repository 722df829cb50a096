// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What reading one assembly source line does that its author may not expect: a word the
// reader skips, the text lost at column 30, a name cut to 6 characters (and an earlier,
// different name it now equals), a lower-case index suffix, an ORG outside the RAM's data
// cells and an address beyond the RAM. Only the line is looked at, and the names of the
// lines before it; what the tables make of the names is checked after the purges.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "asmfile/SourceLine.h"

namespace hc11 {

struct LineNotes {
    std::vector<std::string> found;  // in the order the reader meets them
    bool namesSymbol = false;        // the operand is a name the tables are to give
};

class SourceLineNotes {
public:
    // The findings for line `number` (1-based) of the file.
    LineNotes note(int number, std::string_view line);

private:
    void noteCut(std::string_view line, const SourceFields& fields, std::vector<std::string>& notes) const;
    void noteName(int number, const std::string& name, std::vector<std::string>& notes);

    struct FirstWritten {
        std::string name;
        int line;
    };
    std::unordered_map<std::string, FirstWritten> byCut_;  // a name's first 6 characters
};

}  // namespace hc11
