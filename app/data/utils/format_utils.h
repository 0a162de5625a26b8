#pragma once

#include <locale>
#include <string>

#include "engine/core/time.h"

/// Numbers and durations as the game's texts write them.
namespace Aerovant::Utils::FormatUtils {

/// What numbers and prices are written in: the user's locale, as the device reports it. The classic locale, which
/// stands for the game's own English texts, when that is "C" or POSIX, or cannot be loaded here.
const std::locale& CurrentCulture();
/// The named locale, with the same fall-back.
std::locale CultureNamed(const std::string& name);

/// With the culture's group separators: 1,234,567 in English.
std::string FormatInteger(int64_t value);
std::string FormatInteger(int64_t value, const std::locale& culture);
/// At most two decimals, without the zeros at the end, and with the culture's decimal point: 1.15 is 1,15 in German.
std::string FormatUpToTwoDecimals(float value);
std::string FormatUpToTwoDecimals(float value, const std::locale& culture);
/// One cent less, as currency with two decimals and the culture's currency sign: 5 is $4.99 in English.
std::string GetIapPrice(int64_t priceInUsd);
std::string GetIapPrice(int64_t priceInUsd, const std::locale& culture);
/// 1d5m3s: the units that are not zero, and always the seconds.
std::string TimeSpanShort(Engine::TimeSpan timeSpan);
std::string FirstCharToUpper(std::string_view input);

}  // namespace Aerovant::Utils::FormatUtils
