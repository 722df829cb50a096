// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sources under tests/data/report: one per rule of the load report and of the import,
// and a whole program; and what the window holds after reading one.

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "asmfile/LoadReport.h"
#include "tests/files/FilesRig.h"
#include "tests/support/TestsDir.h"

namespace hc11::test {

inline std::string ReportFixture(const std::string& name) {
    return (TestsDir() / "data" / "report" / name).string();
}

inline std::vector<std::string> FixtureLines(const std::string& name) {
    std::ifstream in(ReportFixture(name), std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Source line, what happened, instruction line.
using Finding = std::tuple<int, std::string, int>;

inline std::vector<Finding> Findings(const LoadReport& report) {
    std::vector<Finding> findings;
    for (const LoadReportEntry& e : report) findings.emplace_back(e.sourceLine, e.what, e.instructionLine);
    return findings;
}

// Every entry quotes its source line as the file holds it.
inline void ExpectQuotedLines(const LoadReport& report, const std::vector<std::string>& source) {
    for (const LoadReportEntry& e : report) {
        ASSERT_GE(e.sourceLine, 1);
        ASSERT_LE(e.sourceLine, static_cast<int>(source.size()));
        EXPECT_EQ(e.sourceText, source[static_cast<std::size_t>(e.sourceLine - 1)]) << e.what;
    }
}

// The RAM at the address of the equate of that name; fails when there is no such equate.
inline std::vector<int> RamAtEquate(FilesRig& rig, const std::string& name, std::size_t bytes) {
    const SymbolTables& symbols = rig.parts.symbols;
    for (int row = 0; row < symbols.rows(kEquates); ++row) {
        if (symbols.rowName(kEquates, row) != name) continue;
        std::vector<int> ram;
        for (std::size_t i = 0; i < bytes; ++i) ram.push_back(rig.machine().ram(symbols.equateValue(row) + static_cast<int>(i)));
        return ram;
    }
    ADD_FAILURE() << "no equate " << name;
    return {};
}

}  // namespace hc11::test
