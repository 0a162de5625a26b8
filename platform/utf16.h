#pragma once

#include <string_view>

/// Measures UTF-8 text in UTF-16 units, which is how the limits on names and previews are counted.
namespace Platform::Utf16 {

size_t Length(std::string_view utf8);
/// The most whole characters from the start that fit into `units`.
std::string_view Prefix(std::string_view utf8, size_t units);

}  // namespace Platform::Utf16
