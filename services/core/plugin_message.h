#pragma once

#include <stdexcept>

#include "platform/text.h"

/// Reads the texts that plug-ins send back. Each function throws `std::invalid_argument` for a malformed one.
namespace Orlo::PluginMessage {

inline std::vector<std::string> Fields(std::string_view text, size_t leastCount) {
    std::vector<std::string> fields = Platform::Text::Split(text, ';');
    if (fields.size() < leastCount) throw std::invalid_argument("too few fields");
    return fields;
}

inline bool Flag(std::string_view text) {
    if (const std::optional<bool> flag = Platform::Text::ParseBool(text)) return *flag;
    throw std::invalid_argument("neither true nor false");
}

}  // namespace Orlo::PluginMessage
