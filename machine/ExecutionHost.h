#pragma once
// What instruction execution needs from the window around it: the palette's option
// groups, the edit mode, and the line writer. The main window implements it.

#include <string_view>

namespace hc11 {

class ExecutionHost {
public:
    virtual ~ExecutionHost() = default;
    // The edit mode: 0 Append, 1 Insert, 2 Overwrite.
    virtual int editMode() const = 0;
    // True while the shift-direction option reads "->".
    virtual bool shiftRight() const = 0;
    // Makes the palette show a running line's mode (0-4) and register (A, B or D); other
    // values leave that group alone.
    virtual void mirrorPalette(int mode, int reg) = 0;
    // Makes the register the palette's current one (after ABA, TAB and the like).
    virtual void makeCurrentRegister(int reg) = 0;
    // Records an entered instruction as a line (where the edit mode says, if the write
    // switch is on).
    virtual void recordLine(int mnemonicCode, std::string_view label, std::string_view operandText, int mode,
                            int reg, int symbolIndex) = 0;
};

}  // namespace hc11
