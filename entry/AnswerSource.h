// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the answer to a question comes from: the person, through an input box, or while a
// file is replayed the answer preset for it, without a box. Once the application is
// closing, nobody is left to answer.

#include <string>

#include "entry/EntryPresets.h"
#include "platform/Platform.h"

namespace hc11 {

class AnswerSource {
public:
    AnswerSource(Platform& platform, const EntryPresets& presets, const bool& closing)
        : platform_(platform), presets_(presets), closing_(closing) {}

    bool closing() const { return closing_; }
    bool loading() const { return presets_.loading; }
    // The preset operand text (operands, the EQU value) or the label text (names, the
    // comment) while loading; otherwise the box.
    std::string operand(const InputBoxRequest& box) { return loading() ? presets_.operandText : typed(box); }
    std::string label(const InputBoxRequest& box) { return loading() ? presets_.labelText : typed(box); }
    const std::string& presetOperand() const { return presets_.operandText; }
    const std::string& presetLabel() const { return presets_.labelText; }
    // Always the box; "" on Cancel.
    std::string typed(const InputBoxRequest& box) { return platform_.askInput(box); }

    Platform& platform() { return platform_; }

private:
    Platform& platform_;
    const EntryPresets& presets_;
    const bool& closing_;
};

}  // namespace hc11
