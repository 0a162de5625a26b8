#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/time.h"

namespace Orlo::DateTimeExtensions {

/// Nothing for an instant that a `DateTime` cannot hold with room to spare, which is beyond 1900 to 2240.
std::optional<Engine::DateTime> TryFromEpoch(int64_t seconds);
/// Throws `std::out_of_range` for such an instant.
Engine::DateTime FromEpoch(int64_t seconds);

/// Such as "2024-01-01T00:00:00.5000000Z".
std::string ToRoundTripText(Engine::DateTime instant);
/// Takes ISO 8601, where a text without a zone counts as UTC.
std::optional<Engine::DateTime> ParseDateTime(std::string_view text);

/// Such as "-1.02:03:04.5000000", where the days and the fraction are left out when they are zero.
std::string ToConstantText(Engine::TimeSpan span);
std::optional<Engine::TimeSpan> ParseTimeSpan(std::string_view text);

}  // namespace Orlo::DateTimeExtensions
