#pragma once
// Messages the machine shows in more than one place.

#include <string_view>

namespace hc11::msg {

inline constexpr std::string_view kExtendedAddress = "Extended address > $1ff";
inline constexpr std::string_view kExtendedAddressTitle = "Error with extended addressing!";
inline constexpr std::string_view kNotImplemented = "This command is not yet implemented";

}  // namespace hc11::msg
