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
    const std::pair<std::string, const char*> cases[] = {
        {FormatInteger(999), "999"}, {FormatInteger(-123456), "-123,456"},       {FormatInteger(1234567), "1,234,567"},
        {GetIapPrice(5), "$4.99"},   {TimeSpanShort(24h + 5min + 3s), "1d5m3s"}, {TimeSpanShort(2h), "2h0s"},
        {TimeSpanShort(0s), "0s"},   {FirstCharToUpper("wings"), "Wings"},       {FirstCharToUpper("été"), "Été"},
        {FirstCharToUpper(""), ""}};
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST(GameUtils, TheNicknamesAndConstantsAreAsTuned) {
    const auto& names = GameUtils::RandomNames();
    EXPECT_EQ(names.size(), 2229);
    EXPECT_THAT(names, testing::Each(testing::MatchesRegex("[A-Za-z0-9.]{2,19}")));
    EXPECT_FLOAT_EQ(GameUtils::MaxVelocityToJetThrustClamp(100), 0.6536843f);
    EXPECT_TRUE(MathUtils::IsZero(1e-50));
    EXPECT_FALSE(MathUtils::IsZero(1.401298e-45f));
}

struct Validated : AssetWrapper<int> {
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
    EXPECT_EQ(marked - unmarked, 1);
}

using Delays = WorldTest;

TEST_F(Delays, RunWhileTheGameStandsStillAndKeepTheirErrors) {
    Time::SetScale(0);
    EXPECT_TRUE(AsyncUtils::Delay(0.0005f).IsDone());
    EXPECT_TRUE(AsyncUtils::WaitUntil([] { return true; }, 100).IsDone());

    const Task<> failing = AsyncUtils::DelayAction([] { throw std::range_error("boom"); }, 1);
    const Task<> polling = AsyncUtils::WaitUntil([&] { return failing.IsDone(); }, 300);
    StepFor(1.1);
    EXPECT_THROW(failing.Result(), std::range_error);
    EXPECT_FALSE(polling.IsDone());
    StepFor(0.15);
    EXPECT_TRUE(polling.IsDone());
}

}  // namespace
}  // namespace Testing
