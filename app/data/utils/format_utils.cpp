#include "app/data/utils/format_utils.h"

#include <fmt/format.h>
#include <utf8proc.h>

namespace Aerovant::Utils::FormatUtils {

std::string FormatInteger(int64_t value) {
    std::string text = std::to_string(value);
    for (auto at = std::ssize(text) - 3; at > (value < 0); at -= 3) text.insert(at, 1, ',');
    return text;
}

std::string GetIapPrice(int64_t priceInUsd) {
    return priceInUsd > 0 ? "$" + FormatInteger(priceInUsd - 1) + ".99" : "-$" + FormatInteger(-priceInUsd) + ".01";
}

std::string TimeSpanShort(Engine::TimeSpan timeSpan) {
    const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(timeSpan).count();
    std::string text;
    if (const int64_t days = seconds / 86400; days > 0) text += fmt::format("{0}d", days);
    if (const int64_t hours = seconds / 3600 % 24; hours > 0) text += fmt::format("{0}h", hours);
    if (const int64_t minutes = seconds / 60 % 60; minutes > 0) text += fmt::format("{0}m", minutes);
    return text + fmt::format("{0}s", seconds % 60);
}

std::string FirstCharToUpper(std::string_view input) {
    utf8proc_int32_t first = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const uint8_t*>(input.data()), std::ssize(input), &first);
    if (length <= 0) return std::string(input);
    uint8_t upper[4];
    return std::string(upper, upper + utf8proc_encode_char(utf8proc_toupper(first), upper))
        .append(input.substr(length));
}

}  // namespace Aerovant::Utils::FormatUtils
