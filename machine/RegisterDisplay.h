#pragma once
// What the machine's flag operations need of the register panel: the CCR's flags are read
// back from its binary text, which may hold more than the value (typing not yet
// committed). The register panel implements it; a machine without one works on values.

#include <cstdint>
#include <string>

namespace hc11 {

class RegisterDisplay {
public:
    virtual ~RegisterDisplay() = default;
    virtual void ShowRegister(int code) = 0;
    virtual void RefreshFlags(int code) = 0;
    // The CCR value its binary text gives with the character at `position` replaced by
    // `digit`: blanks removed, the right-most eight digits, "1" counting as a set bit.
    virtual std::int32_t ccrValueWith(int position, char digit) const = 0;
    // A register's hexadecimal box as it reads.
    virtual std::string hexText(int code) const = 0;
};

}  // namespace hc11
