/*
 * Turns numbers, prices, durations and words into display text. The number and price functions
 * come in pairs: the short form passes the culture found once for the process, the long form takes
 * one from the caller. The classic locale takes a branch of its own, with English separators
 * written by hand, because its facets have neither grouping nor a currency sign. Other locales go
 * through wide streams or facets, and the result is converted to UTF-8 at the end.
 */
#include "app/data/utils/format_utils.h"

#include <iomanip>
#include <sstream>

#include <fmt/format.h>
#include <utf8proc.h>

#include "engine/core/core.h"
#include "platform/user_locale.h"

namespace Aerovant::Utils::FormatUtils {
namespace {

/// A culture's money, but always with cents: prices come in dollars and cents whatever its own currency.
class Cents final : public std::moneypunct<wchar_t> {
public:
    explicit Cents(std::locale culture) : _culture(std::move(culture)) {}

private:
    // The reference stays valid because `_culture` holds the locale that owns the facet.
    const std::moneypunct<wchar_t>& Money() const { return std::use_facet<std::moneypunct<wchar_t>>(_culture); }

    wchar_t do_decimal_point() const override { return Money().decimal_point(); }
    wchar_t do_thousands_sep() const override { return Money().thousands_sep(); }
    std::string do_grouping() const override { return Money().grouping(); }
    string_type do_curr_symbol() const override { return Money().curr_symbol(); }
    string_type do_positive_sign() const override { return Money().positive_sign(); }
    string_type do_negative_sign() const override { return Money().negative_sign(); }
    // With the culture's own count, a currency without decimals would show 499 cents as 499 whole
    // units.
    int do_frac_digits() const override { return 2; }
    pattern do_pos_format() const override { return Money().pos_format(); }
    pattern do_neg_format() const override { return Money().neg_format(); }

    std::locale _culture;
};

bool IsPlainC(const std::string& name) {
    return name.empty() || name == "C" || name == "POSIX" || name.starts_with("C.");
}

bool IsClassic(const std::locale& culture) {
    return culture == std::locale::classic();
}

/// Wide, since a separator can be more than one byte of UTF-8.
std::string ToUtf8(const std::wstring& text) {
    std::string utf8;
    for (const wchar_t character : text) {
        uint8_t bytes[4];
        utf8.append(bytes, bytes + utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes));
    }
    return utf8;
}

std::string EnglishInteger(int64_t value) {
    std::string text = std::to_string(value);
    // Goes from the right in signed arithmetic, so short texts end the loop at once. 1234567 gets
    // commas at 4 and 1; -123456 gets one at 4 and stops at 1, which keeps a comma from following
    // the minus sign.
    for (auto at = std::ssize(text) - 3; at > (value < 0); at -= 3) text.insert(at, 1, ',');
    return text;
}

}  // namespace

const std::locale& CurrentCulture() {
    // Runs on the first call only, so a later change of the device's locale has no effect while
    // the process lives, and the warning appears at most once.
    static const std::locale culture = [] {
        const std::string name = Platform::UserLocaleName();
        std::locale named = CultureNamed(name);
        // A classic result for a name that did not ask for it means that loading failed.
        if (IsClassic(named) && !IsPlainC(name)) {
            Log::Warning("The locale {} is not installed: numbers are written as in English", name);
        }
        return named;
    }();
    return culture;
}

std::locale CultureNamed(const std::string& name) {
    // Caught before the constructor, since `std::locale` takes an empty name as the environment's
    // locale.
    if (IsPlainC(name)) return std::locale::classic();
    try {
        return std::locale(name);
    } catch (const std::runtime_error&) {
        return std::locale::classic();
    }
}

std::string FormatInteger(int64_t value) {
    return FormatInteger(value, CurrentCulture());
}

std::string FormatInteger(int64_t value, const std::locale& culture) {
    if (IsClassic(culture)) return EnglishInteger(value);
    std::wostringstream text;
    text.imbue(culture);
    text << value;
    return ToUtf8(text.str());
}

std::string FormatUpToTwoDecimals(float value) {
    return FormatUpToTwoDecimals(value, CurrentCulture());
}

std::string FormatUpToTwoDecimals(float value, const std::locale& culture) {
    std::string text = fmt::format("{:.2f}", value);
    // The point stops the erasing, so zeros before it survive: 100.00 becomes "100." and then
    // "100", and 1.50 becomes "1.5".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    const size_t point = text.find('.');
    if (IsClassic(culture) || point == text.npos) return text;
    return text.replace(point, 1, ToUtf8({std::use_facet<std::numpunct<wchar_t>>(culture).decimal_point()}));
}

std::string GetIapPrice(int64_t priceInUsd) {
    return GetIapPrice(priceInUsd, CurrentCulture());
}

std::string GetIapPrice(int64_t priceInUsd, const std::locale& culture) {
    if (IsClassic(culture)) {
        // 5 gives $4.99. Zero and below need the other form, as a cent less moves away from zero:
        // 0 gives -$0.01 and -3 gives -$3.01.
        return priceInUsd > 0 ? "$" + EnglishInteger(priceInUsd - 1) + ".99"
                              : "-$" + EnglishInteger(-priceInUsd) + ".01";
    }
    // In cents, exact, and with the whole dollars always written: a cent less than a whole number of dollars.
    const std::string cents = priceInUsd > 0 ? std::to_string(priceInUsd - 1) + "99"
                                             : "-" + std::to_string(0 - static_cast<uint64_t>(priceInUsd)) + "01";
    std::wostringstream text;
    // `Cents` declares no id of its own, so it takes the place of the culture's
    // `moneypunct<wchar_t>`, which `put_money` looks up.
    text.imbue(std::locale(culture, new Cents(culture)));  // the locale owns the facet
    // The digits count cents, so "499" is written as 4.99; without `showbase` the currency sign
    // would be missing.
    text << std::showbase << std::put_money(std::wstring(cents.begin(), cents.end()));
    return ToUtf8(text.str());
}

std::string TimeSpanShort(Engine::TimeSpan timeSpan) {
    const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(timeSpan).count();
    std::string text;
    if (const int64_t days = seconds / 86400; days > 0) text += fmt::format("{0}d", days);
    // The remainder leaves out what the days already cover: 86703 seconds are 24 whole hours,
    // which gives 0 here and the text 1d5m3s.
    if (const int64_t hours = seconds / 3600 % 24; hours > 0) text += fmt::format("{0}h", hours);
    if (const int64_t minutes = seconds / 60 % 60; minutes > 0) text += fmt::format("{0}m", minutes);
    return text + fmt::format("{0}s", seconds % 60);
}

std::string FirstCharToUpper(std::string_view input) {
    utf8proc_int32_t first = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const uint8_t*>(input.data()), std::ssize(input), &first);
    // Empty text gives 0 and invalid UTF-8 a negative length; both come back unchanged.
    if (length <= 0) return std::string(input);
    uint8_t upper[4];
    return std::string(upper, upper + utf8proc_encode_char(utf8proc_toupper(first), upper))
        .append(input.substr(length));
}

}  // namespace Aerovant::Utils::FormatUtils
