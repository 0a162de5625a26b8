/*
 * Converts instants and spans to text and back, for storage and for reading times from elsewhere.
 * The parsers share Reader, which moves through the text and notes errors without stopping, so
 * each parser reads straight through and checks once at the end. ParseDateTime reads what
 * ToRoundTripText writes, and ParseTimeSpan does the same for ToConstantText.
 */
#include "services/clock/date_time_extensions.h"

#include <ctime>
#include <utility>

#include <fmt/format.h>

namespace Orlo::DateTimeExtensions {
namespace {

namespace chrono = std::chrono;
using Engine::DateTime;
using Engine::TimeSpan;
using Ticks = chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

// The years 1900 and 2240. The span from the present to either still fits a `TimeSpan`.
constexpr int64_t MinSeconds = -2'208'988'800;
constexpr int64_t MaxSeconds = 8'520'000'000;

/// Takes a text apart from the front, and remembers whether everything was as expected.
class Reader {
public:
    explicit Reader(std::string_view text) : _rest(text) {}

    // For optional symbols: a missing one leaves the text as it is and is no error.
    bool Skip(char symbol) {
        if (!_rest.starts_with(symbol)) return false;
        _rest.remove_prefix(1);
        return true;
    }

    void Expect(char symbol) { _isSound &= Skip(symbol); }

    // Stops as soon as the value exceeds max, so long digit runs cannot overflow. With a max of
    // 59, the text 605 stops at 60 and marks the reader unsound. The result can then exceed max,
    // so it counts only once IsWhollyRead has agreed. Leading zeros are optional.
    int Number(int max) {
        int64_t value = 0;
        _isSound &= IsAtDigit();
        while (IsAtDigit() && value <= max) value = value * 10 + TakeDigit();
        _isSound &= value <= max;
        return static_cast<int>(value);
    }

    chrono::minutes HoursAndMinutes() {
        const chrono::hours hours(Number(23));
        Expect(':');
        return hours + chrono::minutes(Number(59));
    }

    TimeSpan TimeOfDay() {
        TimeSpan time = HoursAndMinutes();
        Expect(':');
        time += chrono::seconds(Number(59));
        if (Skip('.')) {
            // Each digit is worth a tenth of the one before: .25 adds 200 and then 50
            // milliseconds. Digits finer than a TimeSpan can hold are read but add nothing.
            for (TimeSpan unit = chrono::milliseconds(100); IsAtDigit(); unit /= 10) time += unit * TakeDigit();
        }
        return time;
    }

    bool IsWhollyRead() const { return _isSound && _rest.empty(); }

private:
    bool IsAtDigit() const { return !_rest.empty() && _rest[0] >= '0' && _rest[0] <= '9'; }
    // Needs IsAtDigit to hold, since the text must not be empty here. The exchange returns the old
    // text, whose first character is the digit.
    int TakeDigit() { return std::exchange(_rest, _rest.substr(1))[0] - '0'; }

    std::string_view _rest;
    bool _isSound = true;
};

// Expects a span from zero to under a day, so callers take whole days off first. The fraction has
// seven digits, and anything finer is cut off. One and a half seconds give 00:00:01.5000000; a
// zero fraction is written only on request.
std::string TimeOfDayText(TimeSpan span, bool keepsZeroFraction) {
    const chrono::hh_mm_ss time(chrono::floor<Ticks>(span));
    const int64_t fraction = time.subseconds().count();
    return fmt::format("{:02}:{:02}:{:02}{}", time.hours().count(), time.minutes().count(), time.seconds().count(),
                       fraction != 0 || keepsZeroFraction ? fmt::format(".{:07}", fraction) : "");
}

}  // namespace

std::optional<DateTime> TryFromEpoch(int64_t seconds) {
    if (seconds < MinSeconds || seconds > MaxSeconds) return std::nullopt;
    return DateTime(chrono::seconds(seconds));
}

// For callers that treat a value out of range as an error; TryFromEpoch reports it as an empty
// result.
DateTime FromEpoch(int64_t seconds) {
    if (const auto instant = TryFromEpoch(seconds)) return *instant;
    throw std::out_of_range(fmt::format("{} seconds is not a date", seconds));
}

std::string ToRoundTripText(DateTime instant) {
    // Rounds down even before 1970, so the time of day left over is never negative.
    const chrono::sys_days day = chrono::floor<chrono::days>(instant);
    const chrono::year_month_day date(day);
    return fmt::format("{:04}-{:02}-{:02}T{}Z", int(date.year()), unsigned(date.month()), unsigned(date.day()),
                       TimeOfDayText(instant - day, true));
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    Reader reader(text);
    const chrono::year year(reader.Number(9999));
    reader.Expect('-');
    const chrono::month month(reader.Number(12));
    reader.Expect('-');
    const chrono::year_month_day date(year, month, chrono::day(reader.Number(31)));
    reader.Expect('T');
    TimeSpan time = reader.TimeOfDay();
    if (reader.Skip('+')) {
        // A zone ahead of UTC is subtracted: 12:00+02:00 is 10:00 UTC. A text with no zone at all
        // is read as UTC.
        time -= reader.HoursAndMinutes();
    } else if (reader.Skip('-')) {
        time += reader.HoursAndMinutes();
    } else {
        reader.Skip('Z');
    }
    // The single check for all the reading above. The date needs its own test, because 30 February
    // passes the separate limits for month and day.
    if (!reader.IsWhollyRead() || !date.ok()) return std::nullopt;
    // The range is tested in whole seconds, before the conversion to the finer DateTime could
    // overflow.
    const auto midnight = TryFromEpoch(chrono::sys_seconds(chrono::sys_days(date)).time_since_epoch().count());
    return midnight ? std::optional(*midnight + time) : std::nullopt;
}

std::string ToConstantText(TimeSpan span) {
    // Working on the absolute value keeps the sign in one place: minus 26 hours becomes
    // -1.02:00:00, and 90 seconds become 00:01:30.
    const TimeSpan length = chrono::abs(span);
    const auto days = chrono::floor<chrono::days>(length);
    return fmt::format("{}{}{}", span < TimeSpan() ? "-" : "",
                       days.count() != 0 ? fmt::format("{}.", days.count()) : "", TimeOfDayText(length - days, false));
}

std::optional<TimeSpan> ParseTimeSpan(std::string_view text) {
    constexpr int MaxDays = 80'000;  // so that adding the span to the present cannot overflow
    Reader reader(text);
    const int sign = reader.Skip('-') ? -1 : 1;
    chrono::days days{};
    // A dot before the first colon ends a day count, while one after it starts a fraction. In a
    // text without a dot, find returns its largest value, so no days are read.
    if (text.find('.') < text.find(':')) {
        days = chrono::days(reader.Number(MaxDays));
        reader.Expect('.');
    }
    const TimeSpan time = reader.TimeOfDay();
    // The sign covers days and time together, so -1.02:00:00 is minus 26 hours.
    return reader.IsWhollyRead() ? std::optional(sign * (days + time)) : std::nullopt;
}

}  // namespace Orlo::DateTimeExtensions
