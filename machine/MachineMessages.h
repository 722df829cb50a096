// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Messages the machine shows in more than one place.

#include <string>
#include <string_view>

#include "machine/Codes.h"
#include "numtext/NumberText.h"
#include "platform/Platform.h"

namespace hc11::msg {

inline constexpr std::string_view kExtendedAddress = "Extended address > $1ff";
inline constexpr std::string_view kExtendedAddressTitle = "Error with extended addressing!";
inline constexpr std::string_view kNotImplemented = "This command is not yet implemented";

// An access that would leave the RAM.
[[gnu::noinline]] void ShowExtendedAddressError(Platform& platform);

// A mode GetOPerand2 does not take (or a data operand in the target mode).
[[gnu::noinline]] void ShowIllegalModeError(Platform& platform, AddressingMode mode);

}  // namespace hc11::msg
