/*
 * Turns loosely typed parameters into texts, and then into the form that plug-ins take. Missing
 * values go in ToTextMap and empty texts only in HashMapFromDictionary: from a missing, b "" and c
 * 5, the first leaves b and c, the second just c as "5".
 */
#include "services/core/parameters.h"

#include <fmt/format.h>

#include "platform/text.h"

namespace Orlo {

std::string ToText(const AnyValue& value) {
    return std::visit(
        []<class T>(const T& held) -> std::string {
            if constexpr (std::is_same_v<T, std::monostate>) {
                return "";
            } else if constexpr (std::is_same_v<T, bool>) {
                // Flags need their own branch, since fmt would write them in lower case.
                return Platform::Text::FromBool(held);
            } else {
                return fmt::to_string(held);
            }
        },
        value);
}

TextMap ToTextMap(const ObjectMap& parameters) {
    TextMap texts;
    for (const auto& [key, value] : parameters) {
        if (!std::holds_alternative<std::monostate>(value)) texts[key] = ToText(value);
    }
    return texts;
}

TextMap AndroidUtils::HashMapFromDictionary(const TextMap& parameters) {
    TextMap map;
    for (const auto& [key, value] : parameters) {
        if (!key.empty() && !value.empty()) map[key] = value;
    }
    return map;
}

}  // namespace Orlo
