/*
 * Turns environment variables into optional strings or numbers, so that an unset or unreadable one
 * comes back empty and the caller's `value_or` supplies the default.
 */
#include "matchnet/room/server_defines.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/core/world.h"
#include "platform/text.h"

namespace Aerovant::Networking {
namespace {

template <class Number>
std::optional<Number> Parse(const std::optional<std::string>& variable) {
    if (!variable) return std::nullopt;
    const std::string_view text = Platform::Text::Trim(*variable);
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole trimmed text has to be the number: "6" gives 6, while "6 players", an empty text
    // and, for an int, "6.5" give nothing. `from_chars` also reads "inf" and "nan" as floats,
    // which the last test turns away.
    if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

ServerDefines& ServerDefines::Get() {
    return Engine::WorldState<ServerDefines>();
}

std::optional<std::string> ServerDefines::GetString(const char* key) {
    const char* const value = std::getenv(key);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

std::optional<float> ServerDefines::GetFloat(const char* key) {
    return Parse<float>(GetString(key));
}

std::optional<int32_t> ServerDefines::GetInt(const char* key) {
    return Parse<int32_t>(GetString(key));
}

}  // namespace Aerovant::Networking
