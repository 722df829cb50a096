#pragma once
// The questions of an entry as a file replay answers them: from the presets while the
// loading flag is set, cancelled otherwise. A stand-in for the window's own questions where
// a test or benchmark replays files; the window's questions are used when it has them.

#include <cstdint>

#include "entry/EntryQuestions.h"
#include "ui/CPU_6811/frmCPU_68HC11.h"

namespace hc11::test {

class PresetQuestions : public EntryQuestions {
public:
    explicit PresetQuestions(frmCPU_68HC11& form) : form_(form) {}

    OperandAnswer obtainOperand(int mode, int width) override;
    std::int32_t confirmOrigin(std::int32_t value) override { return value; }
    void enterPseudoInstruction(int mnemonicCode) override;

private:
    void enterLabel();
    void enterEquate();

    frmCPU_68HC11& form_;
};

// The questions a replay in `form` asks: the window's own, or else `standIn`, installed.
EntryQuestions& ReplayQuestions(frmCPU_68HC11& form, PresetQuestions& standIn);

}  // namespace hc11::test
