/*
 * Checks the core that the modules share: how managers are created and replaced, how their
 * settings are found, and what they remember between runs. It also covers the monitor, the consent
 * module and a start of all modules together. Most tests put resources or plug-ins in place, then
 * use a module through its static methods. A restart keeps the data folder but needs its text
 * resources registered again.
 */
#include "services/analytics/analytics.h"
#include "services/analytics/analytics_data.h"
#include "services/clock/app_date_time.h"
#include "services/consent/gdpr_helper.h"
#include "services/core/build_info.h"
#include "services/core/player_profile.h"
#include "services/core/region.h"
#include "services/iap/iap.h"
#include "services/load_time_hooks.h"
#include "services/monitoring/monitor.h"
#include "services/remote_config/remote_config.h"
#include "tests/services/modules_test.h"

namespace Testing {

// This stands outside the unnamed namespace because its qualified name, "Testing.Loaded", is the
// path that its template is loaded from.
struct Loaded : Orlo::AutoLoadManager<Loaded> {};

namespace {

using namespace Orlo;
using namespace Orlo::Modules;
using Platform::PluginClass;
using Platform::Plugins;
using testing::ElementsAre;
using ModuleCoreTest = ModulesTest;

// Replaces the current scene with an empty one, which ends the objects that belong to the old
// scene.
void LoadEmptyScene() {
    Scenes::Get().Register("Empty", [](Scene&) {});
    Application::Get().Boot("Empty");
}

TEST_F(ModuleCoreTest, ManagersOutliveScenesAndRefuseASecond) {
    const Ref clock = AppDateTime::Instance();
    const Ref region = Region::Instance();
    EXPECT_EQ(clock->Owner().Name(), "Orlo.AppDateTime");

    LoadEmptyScene();
    // The region manager goes with its scene and is made anew on demand. The clock's object is
    // carried over, so `clock` still refers to the living instance below.
    EXPECT_FALSE(region);
    EXPECT_NE(Region::Instance(), nullptr);

    // The newcomer is reported and the first clock stays in charge.
    Scenes::Get().Active().AddObject("Second").Add<AppDateTime>();
    EXPECT_EQ(log.TakeErrors("Duplicated manager"), 1u);
    EXPECT_EQ(clock, AppDateTime::Instance());

    AppDateTime::Reset();
    Application::Get().NotifyQuit();
    // After the application has quit, asking for a manager no longer creates one.
    EXPECT_EQ(BuildInfo::Instance(), nullptr);
}

TEST_F(ModuleCoreTest, AutoLoadingBuildsTheStoredTemplate) {
    // Without a template there is nothing to build, so the instance is null and not an empty
    // object.
    EXPECT_EQ(Loaded::Instance(), nullptr);
    Resources::Get().Register("Testing.Loaded", [] { return Template([](Object& root) { root.Add<Loaded>(); }); });
    EXPECT_EQ(Loaded::Instance()->Owner().Name(), "Testing.Loaded");

    Loaded::Reset();
    Loaded::CreateAsync().Start(this);
    // `IsValid` merely looks and doesn't load, unlike `Instance`. The asynchronous creation needs
    // at least one step to finish.
    EXPECT_FALSE(Loaded::IsValid());
    EXPECT_TRUE(StepUntil(Loaded::IsValid));
}

TEST_F(ModuleCoreTest, ThePlatformsOwnAssetComesFirst) {
    using AnalyticsModule::AnalyticsData;
    // The order matters: the general asset is found while it is alone, then the Android one wins
    // although the general one is still registered.
    for (const std::string path : {"AnalyticsData", "AnalyticsData_Android"}) {
        Resources::Get().Register(path, [] { return AnalyticsData(); });
        EXPECT_EQ(ModuleData::Load<AnalyticsData>(), Resources::Get().Load<AnalyticsData>(path));
    }
}

TEST_F(ModuleCoreTest, BuildInfoRemembersTheLastRun) {
    // The three runs have the builds 7, 7 and 8. Each sees the number of the run before it, so the
    // build counts as changed in the first and the third.
    for (const auto& [number, last] : {std::pair<std::string, std::string>("7", ""), {"7", "7"}, {"8", "7"}}) {
        Restart();
        // The text tries the parser: mixed line ends, an empty line, spaces around a value, and a
        // colon inside one, which stays because the split is at the first colon. The later
        // "BuildNumber :77" doesn't replace the first number.
        RegisterText("BuildInfo", "[BuildInfo]\r\nAppVersion: 1.2:0 \r\n\nBuildNumber:" + number + "\nBuildNumber :77");
        EXPECT_EQ(BuildInfo::AppVersion(), "1.2:0");
        EXPECT_EQ(BuildInfo::BuildNumber(), number);
        EXPECT_EQ(BuildInfo::LastRunBuildNumber(), last);
        EXPECT_EQ(BuildInfo::HasBuildNumberChanged(), number != last);
    }
    EXPECT_THAT(BuildInfoData::Parse("[BuildInfo]\nIsRetail: tRUE").ToString(),
                testing::HasSubstr("\nIsRetail: True\n"));
    EXPECT_THROW(BuildInfoData::Parse("[BuildInfo]\nIsRetail: yes"), std::invalid_argument);
    EXPECT_THROW(BuildInfoData::Parse("AppVersion: 1"), std::invalid_argument);
}

TEST_F(ModuleCoreTest, ThePlayerIdChangesOnlyToANewText) {
    int changes = 0;
    PlayerProfile::PlayerIdChanged().Add(this, [&] { ++changes; });
    // Setting the same id again or an empty one changes nothing, so one event is raised and "p1"
    // is what gets stored.
    for (const char* id : {"p1", "p1", ""}) PlayerProfile::SetPlayerId(id);
    EXPECT_EQ(changes, 1);
    Restart();
    EXPECT_EQ(PlayerProfile::PlayerId(), "p1");
}

TEST_F(ModuleCoreTest, AMonitorMergesItsDefaultsAndStartsThePluginOnce) {
    const Lines& sent = Record(PluginClass::Monitoring);
    const Monitor monitor("m", {{"a", "1"}, {"b", "2"}});
    // The event's own fields win over the defaults, so b is 3. An empty key or value is dropped.
    // The second event shows that the defaults themselves are unchanged.
    monitor.LogEvent("x", {{"c", "4"}, {"b", "3"}, {"d", ""}, {"", "5"}});
    monitor.LogEvent("y");
    EXPECT_THAT(sent, ElementsAre("Init(activity)", "send(m.x, {a=1 b=3 c=4})", "send(m.y, {a=1 b=2})"));
}

TEST_F(ModuleCoreTest, ConsentIsForwardedOnceEvenAfterAFailedStart) {
    using enum GDPRHelper::GDPRConsentStatus;
    Plugins::Find(PluginClass::DeviceInfo)->Define("getRegionCode", [] { return std::string("FR"); });
    // The first start fails inside the plug-in and the exception reaches the caller. It must not
    // leave the module marked as started, or the second call would do nothing.
    Plugins::Find(PluginClass::Consent)->Define("Init", [](Platform::Activity) { throw std::runtime_error("down"); });
    EXPECT_THROW(GDPRHelper::Initialize(), std::runtime_error);
    Plugins::Get().Install(PluginClass::Consent, Platform::StandIns::NewConsent());
    GDPRHelper::Initialize();

    std::vector<GDPRHelper::GDPRConsentStatus> resolved;
    std::vector<bool> asks;
    GDPRHelper::OnConsentResolvedAction().Add(this, [&](auto status) { resolved.push_back(status); });
    // This subscriber comes after the start and still hears that consent should be asked for, then
    // that it no longer should.
    GDPRHelper::OnShouldAskForConsentUpdatedAction().Add(this, [&](bool ask) { asks.push_back(ask); });
    EXPECT_TRUE(GDPRHelper::ShouldAskForConsent());
    GDPRHelper::GrantConsent();
    // "yes" is not a known answer, so it is logged and adds nothing to `resolved`.
    Plugins::SendMessage("AndroidGDPRHelperBinding", "OnConsentResolved", "yes");
    Step();

    EXPECT_THAT(resolved, ElementsAre(ConsentGranted));
    EXPECT_THAT(asks, ElementsAre(true, false));
    EXPECT_EQ(log.TakeErrors("malformed"), 1u);
}

TEST_F(ModuleCoreTest, EveryModuleStartsWithoutSettingsAndWithoutPlugins) {
    for (const bool hasPlugins : {true, false}) {
        Restart();
        if (!hasPlugins) Plugins::Get() = {};
        int failures = 0;
        RemoteConfig::DownloadFailed().Add(this, [&] { ++failures; });
        InstallLoadTimeHooks();
        LoadEmptyScene();
        Step();
        Application::Get().NotifyPause(true);
        Application::Get().NotifyPause(false);

        // Without settings the remote configuration can't be downloaded. That is reported once,
        // and the pause and return don't add a second report.
        EXPECT_EQ(failures, 1);
        EXPECT_TRUE(Analytics::Initialized() && GDPRHelper::Initialized());
        // The id and the locale come from plug-ins, so without them both stay empty and the
        // modules start all the same.
        EXPECT_EQ(Analytics::FirstInstallId().empty(), !hasPlugins);
        EXPECT_EQ(Region::Locale().empty(), !hasPlugins);
    }
}

}  // namespace
}  // namespace Testing
