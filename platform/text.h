#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Reading and writing the plain texts that files, servers and plug-ins exchange.
namespace Platform::Text {

std::string_view Trim(std::string_view text);
/// Keeps empty parts, so there is always one more part than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
/// For ASCII letters.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// Decimal, with an optional sign and white space around it.
std::optional<int64_t> ParseInteger(std::string_view text);
/// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);
/// "True" or "False".
std::string FromBool(bool value);

}  // namespace Platform::Text
