// SPDX-License-Identifier: GPL-3.0-or-later
// A traced line's JSON line, written by the core for hc11run and the trace window alike,
// is exactly what the JSON library dumps for the same object: every byte a line's text
// can hold, and the registers' edges.

#include <gtest/gtest.h>

#include <string>

#include "batch/StateJson.h"
#include "machine/RegisterNames.h"
#include "run/TraceJsonLine.h"

namespace hc11::batch {
namespace {

std::string dumped(const TracedLine& line) {
    Json step = Json::object();
    step["index"] = line.index;
    step["text"] = TextOf(line.text);
    Json registers = Json::object();
    for (const RegisterName& r : kRegisterNames)
        registers[std::string(r.name)] = line.registers[static_cast<std::size_t>(r.reg)];
    registers["PC"] = line.nextLine;
    step["registers"] = registers;
    step["flags"] = FlagsStringOf(line.flags);
    return step.dump() + "\n";
}

std::string written(const TracedLine& line) {
    std::string out;
    AppendTraceJsonLine(out, line);
    return out;
}

TEST(TraceJsonLine, EveryByteOfALineTextAsTheJsonLibraryWritesIt) {
    TracedLine line;
    line.index = 3;
    line.nextLine = 4;
    for (int byte = 0; byte < 256; ++byte) {
        line.text = std::string("x") + static_cast<char>(byte) + "y";
        EXPECT_EQ(written(line), dumped(line)) << "byte " << byte;
    }
    line.text.clear();
    for (int byte = 255; byte >= 0; --byte) line.text += static_cast<char>(byte);
    EXPECT_EQ(written(line), dumped(line)) << "all bytes at once";
}

TEST(TraceJsonLine, RegistersFlagsAndLinesAtTheirEdges) {
    struct Case {
        std::int32_t value;
        int index;
        int nextLine;
        int flagsSet;  // the first n flag positions set
    };
    const Case cases[] = {
        {0, 0, -1, 0}, {255, 1, 0, 9}, {0xFFFF, 32767, 32768, 4}, {-1, 99999, 100000, 1},
        {-2147483647 - 1, 2147483647, -1, 8}, {2147483647, 5, 6, 2},
    };
    for (const Case& c : cases) {
        TracedLine line;
        line.index = c.index;
        line.nextLine = c.nextLine;
        line.text = "       LDAA    #$ff          0   0    0   -1 ";
        line.registers.fill(c.value);
        for (int position = 1; position <= c.flagsSet; ++position) line.flags[static_cast<std::size_t>(position)] = 1;
        EXPECT_EQ(written(line), dumped(line)) << c.value << " at line " << c.index;
    }
}

}  // namespace
}  // namespace hc11::batch
