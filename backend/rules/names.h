#pragma once

#include <string_view>

namespace Backend {

/// What the game's name popup lets through: 3 to 12 UTF-16 units of letters, digits, marks, white space and "_#.-".
bool IsValidName(std::string_view name);
/// An ISO code such as "FR", or "default".
bool IsValidCountryCode(std::string_view code);

}  // namespace Backend
