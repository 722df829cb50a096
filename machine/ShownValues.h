// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the register panel shows, as values: each register as it was last shown, the
// characters of A and B, and the carry character and condition marks of the last flag
// refresh. The panel's boxes render their texts from these when read; each value's
// revision advances when it changes, so a box knows when to render again.

#include <array>
#include <cstdint>

#include "machine/Codes.h"
#include "machine/Conditions.h"

namespace hc11 {

struct ShownValue {
    std::int32_t value = 0;
    std::uint64_t revision = 0;
    void show(std::int32_t v) {
        if (value == v) return;
        value = v;
        ++revision;
    }
};

struct ShownValues {
    std::array<ShownValue, kRegisterCount> registers{};  // the hexadecimal and binary boxes
    std::array<ShownValue, 2> characters{};              // A and B
    ShownValue carry{};                                   // the character code, 0 for none
    ShownValue conditions{};                              // the six marks, packed
    // The CCR value the last refresh read its flags from while nothing was typed into the
    // CCR's boxes; -1 after a refresh that read typed text.
    std::int32_t flagsReadFrom = -1;

    // A register's boxes, and for A and B the character box.
    void showRegister(Register code, std::int32_t value) {
        registers[IndexOf(code)].show(value);
        if (code == kRegA || code == kRegB) characters[IndexOf(code)].show(value & 0xFF);
    }
    // The carry boxes and the condition box for the CCR bits a refresh read.
    void showFlags(std::uint8_t ccrBits) {
        carry.show((ccrBits & 1) ? '1' : '0');
        conditions.show(kMarksByNzvc[ccrBits & 0x0F]);
    }
    // D's boxes show A's and B's joined.
    void joinIntoD() {
        registers[IndexOf(kRegD)].show((registers[IndexOf(kRegA)].value & 0xFF) * 256 + (registers[IndexOf(kRegB)].value & 0xFF));
    }
    // A's and B's boxes show D's split; the character boxes follow the accumulators' values.
    void splitD(std::int32_t a, std::int32_t b) {
        characters[IndexOf(kRegA)].show(a & 0xFF);
        characters[IndexOf(kRegB)].show(b & 0xFF);
        const std::int32_t d = registers[IndexOf(kRegD)].value & 0xFFFF;
        registers[IndexOf(kRegA)].show(d / 256);
        registers[IndexOf(kRegB)].show(d % 256);
    }
};

}  // namespace hc11
