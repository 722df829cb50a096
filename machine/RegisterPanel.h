// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The register panel's rendering: the binary, hexadecimal, character and carry boxes of
// the registers and the condition box. Each box renders its text from what was last shown
// (showing a register and refreshing the flags record the machine's values in ShownValues)
// when something reads it, so a free run formats nothing that nobody looks at, and every
// reader sees what showing the texts at once would have shown. Text typed into a box
// stands until the box is shown again; the flags are read back from the CCR's binary text,
// typing included.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "controls/TextBox.h"
#include "machine/Codes.h"
#include "machine/Machine.h"
#include "machine/RegisterDisplay.h"
#include "machine/ShownValues.h"

namespace hc11 {

// The panel's boxes, indexed by register code.
struct RegisterBoxes {
    std::array<TextBox*, kRegisterCount> binary{};  // Text1
    std::array<TextBox*, kRegisterCount> hex{};     // Text2
    std::array<TextBox*, 2> character{};            // Text3, A and B
    std::array<TextBox*, 2> carry{};                // Text4, A and B
    TextBox* conditions = nullptr;                  // Text6

    // The boxes from the arrays a window holds them in, each in its array's order.
    static RegisterBoxes Of(std::array<TextBox, kRegisterCount>& binaryBoxes,
                            std::array<TextBox, kRegisterCount>& hexBoxes, std::array<TextBox, 2>& characterBoxes,
                            std::array<TextBox, 2>& carryBoxes, TextBox& conditionBox) {
        return RegisterBoxes{pointers(binaryBoxes), pointers(hexBoxes), pointers(characterBoxes),
                             pointers(carryBoxes), &conditionBox};
    }

private:
    template <std::size_t N>
    static std::array<TextBox*, N> pointers(std::array<TextBox, N>& boxes) {
        std::array<TextBox*, N> out{};
        for (std::size_t i = 0; i < N; ++i) out[i] = &boxes[i];
        return out;
    }
};

class RegisterPanel final : public RegisterDisplay {
public:
    // Makes the boxes render from the panel and attaches the panel to the machine.
    RegisterPanel(Machine& machine, const RegisterBoxes& boxes);
    ~RegisterPanel() override;
    RegisterPanel(const RegisterPanel&) = delete;
    RegisterPanel& operator=(const RegisterPanel&) = delete;

    // Out of line: the performers that show registers call it only while something is typed.
    [[gnu::noinline]] void dropTyping(Register code) override;
    void refreshFlagsFromBoxes(MachineState& state, Register code) override;
    std::int32_t ccrValueWith(int position, char digit) const override;

    std::string hexText(Register code) const override;

    const RegisterBoxes& boxes() const { return boxes_; }

private:
    void install();
    void renderHex(Register code, std::string& out) const;
    void renderBinary(Register code, std::string& out) const;
    void clear(TextBox* box) {
        if (!box || !box->overridden()) return;
        box->clearOverride();
        plainKnown_ = false;
    }
    // Nothing typed into the boxes a refresh writes or reads, and the condition box keeps
    // the size a refresh gives it. Known until one of those boxes changes.
    bool flagBoxesPlain() const {
        if (!plainKnown_) recomputePlain();
        return flagBoxesPlain_;
    }
    // Nothing typed into any box of the panel, and flag boxes plain.
    bool noOverrides() const {
        if (!plainKnown_) recomputePlain();
        return noOverrides_;
    }
    void recomputePlain() const;
    void boxChanged(bool flagBox);
    bool overridden(const TextBox* box) const { return box && box->overridden(); }
    void joinAccumulators(Register code);
    // The five flags a refresh reads, as CCR bits, and the carry box's character, from the
    // CCR's binary text as it reads now.
    std::uint8_t rereadBits(char& carry) const;

    Machine& machine_;
    RegisterBoxes boxes_;
    std::vector<std::pair<TextBox*, Signal<Property>::Connection>> watched_;
    mutable bool plainKnown_ = false;
    mutable bool flagBoxesPlain_ = false;
    mutable bool noOverrides_ = false;
};

}  // namespace hc11
