#pragma once

#include <string>

#include "engine/core/time.h"

/// Numbers and durations as the game's English texts write them.
namespace Aerovant::Utils::FormatUtils {

/// 1,234,567
std::string FormatInteger(int64_t value);
/// One cent less: 5 is $4.99.
std::string GetIapPrice(int64_t priceInUsd);
/// 1d5m3s: the units that are not zero, and always the seconds.
std::string TimeSpanShort(Engine::TimeSpan timeSpan);
std::string FirstCharToUpper(std::string_view input);

}  // namespace Aerovant::Utils::FormatUtils
