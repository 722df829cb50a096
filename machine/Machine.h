#pragma once
// The simulated machine: registers, flags, the condition summary and 512 bytes of RAM,
// with the operations through which everything else reads and changes them. The flags
// live in the CCR's binary text of the register panel and are read back from it.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "controls/ListBox.h"
#include "controls/TextBox.h"
#include "machine/Codes.h"

namespace hc11 {

class Platform;

// The register panel's boxes, indexed by register code.
struct RegisterPanel {
    std::array<TextBox*, kRegisterCount> binary;  // Text1
    std::array<TextBox*, kRegisterCount> hex;     // Text2
    std::array<TextBox*, 2> character;            // Text3, A and B
    std::array<TextBox*, 2> carry;                // Text4, A and B
    TextBox* conditions;                          // Text6
};

// Signed and unsigned comparisons derived from N, Z, V and C.
struct ConditionSummary {
    bool signedLess = false;
    bool signedLessOrEqual = false;
    bool signedGreaterOrEqual = false;
    bool signedGreater = false;
    bool unsignedLower = false;
    bool unsignedLowerOrSame = false;
    bool unsignedHigherOrSame = false;
    bool unsignedHigher = false;
};

class Machine {
public:
    Machine(const RegisterPanel& panel, const ListBox& instructionList);

    // --- registers ---
    std::int32_t reg(int code) const;
    // Stores a value; writing A or B recomputes D, writing D splits it into A and B.
    // The panel is not touched: ShowRegister and RefreshFlags do that.
    void setRegister(int code, std::int32_t value);

    // --- flags ---
    int flag(int position) const;  // 1 set, 0 clear
    bool isSet(int position) const { return flag(position) != 0; }
    const ConditionSummary& conditions() const { return conditions_; }
    void SetFlag(int position);
    void ClearFlag(int position);
    void setFlagTo(int position, bool on) { on ? SetFlag(position) : ClearFlag(position); }
    // Z from the register's value being 0, N from its bit 7.
    void SetNZ(int code);
    // S X H I N Z V C, upper case when set.
    std::string FlagsString() const;

    // --- display ---
    void ShowRegister(int code);
    void RefreshFlags(int code);
    // PC := the selected line of the instruction list, then shows it.
    void ShowPC();
    // A register's hexadecimal text as the panel shows it.
    const std::string& hexText(int code) const;

    // --- memory ---
    // One byte, or for width 16 the big-endian word at address and address + 1.
    // Addresses outside the RAM read as 0 and touch nothing.
    std::int32_t ReadMemory(int address, int width);
    std::uint8_t ram(int address) const;
    // Stores a byte (its low eight bits); callers follow it with MemoryWritten.
    void writeRam(int address, std::int32_t value);
    void MemoryWritten(int address);

    // Start-up: random A, B, PC, X, Y and SP, CCR 0, RAM 0; every register shown.
    void startUp(Platform& platform);

    // The RAM address set by ORG and advanced by FCB.
    std::int32_t dataPointer = 0;

    // Hooks the window wires up: a port reacting to a write, the RAM grid refreshing a
    // cell, a port answering a read.
    std::function<void(int address)> onPortWritten;
    std::function<void(int address)> onGridWritten;
    std::function<void(int address)> onPortRead;

private:
    void changeFlag(int position, char digit);

    RegisterPanel panel_;
    const ListBox& instructionList_;
    std::array<std::int32_t, kRegisterCount> registers_{};
    std::array<int, kFlagPositions + 1> flags_{};  // by position, 1-based
    ConditionSummary conditions_;
    std::array<std::uint8_t, kRamSize> ram_{};
    std::string scratch_;

    // What ShowRegister last rendered, so an unchanged register costs nothing.
    struct Rendered {
        std::int32_t value = 0;
        unsigned long long hexRevision = ~0ull;
        unsigned long long binaryRevision = ~0ull;
        unsigned long long characterRevision = ~0ull;
    };
    std::array<Rendered, kRegisterCount> rendered_{};
    bool stillRendered(int code) const;
    void remember(int code);

    // What RefreshFlags last derived, by the revisions of the texts it read and wrote:
    // when none has changed since, doing it again would change nothing.
    struct FlagsRendered {
        unsigned long long ccr = ~0ull, carryA = ~0ull, carryB = ~0ull, conditions = ~0ull;
    };
    FlagsRendered flagsRendered_;
    FlagsRendered flagsRevisions() const;
    // The panel texts of A, B and D when they were last brought in step.
    std::array<unsigned long long, 6> accumulatorsJoined_{};
    std::array<unsigned long long, 6> accumulatorRevisions() const;
    void refreshFlagTable();
    void joinAccumulators(int code);
};

}  // namespace hc11
