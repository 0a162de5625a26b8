#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Standard Base64 with padding.
namespace Platform::Base64 {

std::string Encode(std::string_view bytes);
/// Nothing when the text is not Base64.
std::optional<std::string> Decode(std::string_view text);

}  // namespace Platform::Base64
