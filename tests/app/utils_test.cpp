/*
 * Checks the small helpers for text, numbers, validation hooks and delays. Formatting is tried
 * first with the game's own style and then with cultures built by hand, so the results do not
 * depend on the locales a machine has. The delay tests step a world's clock by hand, while the
 * others need no world at all.
 */
#include "app/data/utils/asset_wrapper.h"
#include "app/data/utils/async_utils.h"
#include "app/data/utils/format_utils.h"
#include "app/data/utils/game_utils.h"
#include "tests/support/world_test.h"

namespace Testing {
namespace {

using namespace Aerovant::Utils;
using namespace std::chrono_literals;

TEST(FormatUtils, WritesNumbersDurationsAndNames) {
    using namespace FormatUtils;
    // A price of 5 is shown one cent lower. In durations, units that are zero are left out except
    // the seconds, so 24h + 5min + 3s has no hours and 2h ends in "0s". "été" begins with a letter
    // of two bytes in UTF-8, which must be raised as a whole.
    const std::pair<std::string, const char*> cases[] = {
        {FormatInteger(999), "999"}, {FormatInteger(-123456), "-123,456"},       {FormatInteger(1234567), "1,234,567"},
        {GetIapPrice(5), "$4.99"},   {TimeSpanShort(24h + 5min + 3s), "1d5m3s"}, {TimeSpanShort(2h), "2h0s"},
        {TimeSpanShort(0s), "0s"},   {FirstCharToUpper("wings"), "Wings"},       {FirstCharToUpper("été"), "Été"},
        {FirstCharToUpper(""), ""}};
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

/// A culture as the locale database would describe it, for any machine: most have only "C" installed.
std::locale Culture(wchar_t separator, wchar_t point, std::wstring symbol, std::money_base::pattern format,
                    int fracDigits) {
    struct Numbers : std::numpunct<wchar_t> {
        Numbers(wchar_t separator, wchar_t point) : separator(separator), point(point) {}
        wchar_t do_thousands_sep() const override { return separator; }
        wchar_t do_decimal_point() const override { return point; }
        // The string holds one byte of value 3, not the digit: groups of three, repeated to the
        // left.
        std::string do_grouping() const override { return "\3"; }
        wchar_t separator, point;
    };
    struct Money : std::moneypunct<wchar_t> {
        wchar_t do_decimal_point() const override { return point; }
        wchar_t do_thousands_sep() const override { return separator; }
        std::string do_grouping() const override { return "\3"; }
        string_type do_curr_symbol() const override { return symbol; }
        string_type do_negative_sign() const override { return L"-"; }
        int do_frac_digits() const override { return fracDigits; }
        pattern do_pos_format() const override { return format; }
        // Puts the sign in front and takes over the first three parts of the positive format. The
        // fourth is dropped, so a format passed in here must end in none.
        pattern do_neg_format() const override { return {sign, format.field[0], format.field[1], format.field[2]}; }
        wchar_t separator{}, point{};
        std::wstring symbol;
        pattern format{};
        int fracDigits = 0;
    };
    auto* const money = new Money;
    money->separator = separator;
    money->point = point;
    money->symbol = std::move(symbol);
    money->format = format;
    money->fracDigits = fracDigits;
    // Both facets are made with the default reference count, so the locale owns and deletes them.
    // Everything except numbers and money stays as in the classic locale.
    return {std::locale(std::locale::classic(), new Numbers(separator, point)), money};
}

TEST(FormatUtils, WritesNumbersAndPricesAsTheCultureDoes) {
    using namespace FormatUtils;
    using Part = std::money_base::part;
    const std::locale german = Culture(L'.', L',', L"€", {Part::value, Part::space, Part::symbol, Part::none}, 2);
    // The French separator is U+202F, which takes three bytes in UTF-8. A char facet could not
    // hold it, which is why the facets are wide.
    const std::locale french = Culture(L'\u202F', L',', L"€", {Part::value, Part::space, Part::symbol, Part::none}, 2);
    const std::locale japanese = Culture(L',', L'.', L"￥", {Part::symbol, Part::value, Part::none, Part::none}, 0);
    const std::locale english = Culture(L',', L'.', L"$", {Part::symbol, Part::value, Part::none, Part::none}, 2);
    // A price of 0 becomes -0.01 and so runs through the negative format. The yen culture asks for
    // no decimals, yet 5 still gives 4.99. FormatUpToTwoDecimals uses the culture's decimal point
    // but does not group thousands, and it drops zeros at the end, so 3.001 becomes "3".
    const std::pair<std::string, const char*> cases[] = {{FormatInteger(1234567, german), "1.234.567"},
                                                         {FormatInteger(-1234, german), "-1.234"},
                                                         {FormatInteger(999, german), "999"},
                                                         {GetIapPrice(5, german), "4,99 €"},
                                                         {GetIapPrice(1000, german), "999,99 €"},
                                                         {GetIapPrice(0, german), "-0,01 €"},
                                                         {FormatInteger(1234567, french), "1\u202F234\u202F567"},
                                                         {GetIapPrice(2000, french), "1\u202F999,99 €"},
                                                         {GetIapPrice(1, german), "0,99 €"},
                                                         {GetIapPrice(5, japanese), "￥4.99"},
                                                         {FormatUpToTwoDecimals(1.15f, german), "1,15"},
                                                         {FormatUpToTwoDecimals(0.02f, german), "0,02"},
                                                         {FormatUpToTwoDecimals(1234.5f, german), "1234,5"},
                                                         {FormatUpToTwoDecimals(3.001f, german), "3"},
                                                         {FormatUpToTwoDecimals(1.15f, english), "1.15"},
                                                         {FormatUpToTwoDecimals(1234.5f, english), "1234.5"}};
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);

    // Where the locale tells nothing, or cannot be had, the game's own texts stay.
    for (const char* unusable : {"", "C", "POSIX", "C.UTF-8", "xx_YY.UTF-8", "../../etc"}) {
        // std::locale throws for a name it does not know, so CultureNamed has to absorb that and
        // return something the formatters can work with.
        const std::locale culture = CultureNamed(unusable);
        EXPECT_EQ(FormatInteger(-1234567, culture), "-1,234,567") << unusable;
        EXPECT_EQ(GetIapPrice(5, culture), "$4.99") << unusable;
        EXPECT_EQ(FormatUpToTwoDecimals(1.15f, culture), "1.15") << unusable;
    }
}

TEST(GameUtils, TheNicknamesAndConstantsAreAsTuned) {
    const auto& names = GameUtils::RandomNames();
    EXPECT_EQ(names.size(), 2229);
    EXPECT_THAT(names, testing::Each(testing::MatchesRegex("[A-Za-z0-9.]{2,19}")));
    EXPECT_FLOAT_EQ(GameUtils::MaxVelocityToJetThrustClamp(100), 0.6536843f);
    // 1e-50 is too small for a float to hold, while 1.401298e-45f is the smallest positive float
    // there is. The border of zero lies between the two.
    EXPECT_TRUE(MathUtils::IsZero(1e-50));
    EXPECT_FALSE(MathUtils::IsZero(1.401298e-45f));
}

struct Validated : AssetWrapper<int> {
    // This member is the opt-in: the hook is called only for a type that carries it.
    static constexpr std::string_view Conditional = ValidationUtils::Condition;
    void OnValidate() { SetData(1); }
};

TEST(ValidationUtils, CallsOnlyHooksThatOptedIn) {
    struct Unmarked : AssetWrapper<int> {
        void OnValidate() { SetData(1); }
    } unmarked;
    Validated marked;
    ValidationUtils::InvokeOnValidate(unmarked);
    ValidationUtils::InvokeOnValidate(marked);
    // The hook sets 1 and the unmarked wrapper stays at 0. Had both hooks run, the difference
    // would be 0.
    EXPECT_EQ(marked - unmarked, 1);
}

using Delays = WorldTest;

TEST_F(Delays, RunWhileTheGameStandsStillAndKeepTheirErrors) {
    // Game time stands still from here on, so the delays must run on a clock that ignores the
    // scale.
    Time::SetScale(0);
    // A delay of less than a millisecond is finished when the call returns, and so is a wait whose
    // condition already holds.
    EXPECT_TRUE(AsyncUtils::Delay(0.0005f).IsDone());
    EXPECT_TRUE(AsyncUtils::WaitUntil([] { return true; }, 100).IsDone());

    const Task<> failing = AsyncUtils::DelayAction([] { throw std::range_error("boom"); }, 1);
    // Looks every 300 milliseconds, at 0.3, 0.6, 0.9 and 1.2 seconds. The action fails at 1.0, so
    // at 1.1 the poll has not noticed yet; at 1.25 it has.
    const Task<> polling = AsyncUtils::WaitUntil([&] { return failing.IsDone(); }, 300);
    StepFor(1.1);
    // The error stays in the task and comes out only when the result is asked for; it does not
    // break the stepping above.
    EXPECT_THROW(failing.Result(), std::range_error);
    EXPECT_FALSE(polling.IsDone());
    StepFor(0.15);
    EXPECT_TRUE(polling.IsDone());
}

}  // namespace
}  // namespace Testing
