/*
 * Follows events from Analytics and its neighbours to the plugins, the loggers and the journals.
 * Record gives a reference to a list that grows as a plugin is called, one line of text per call,
 * so the tests compare whole calls with their arguments. Whether Record comes before or after
 * Initialize decides if the Init call is among the lines. Values kept between runs are tested by
 * restarting within one test.
 */
#include "services/analytics/analytics.h"

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/text_format.h>
#include <google/protobuf/timestamp.pb.h>

#include "services/analytics/analytics_internal.h"
#include "services/analytics/game_quality_analytics.h"
#include "services/attribution/attribution.h"
#include "services/core/player_profile.h"
#include "tests/services/modules_test.h"

namespace Testing {
namespace {

using namespace Orlo::Modules;
using namespace Orlo::Modules::AnalyticsModule;
using Platform::PluginClass;
using testing::ElementsAre;
using testing::HasSubstr;
using AnalyticsTest = ModulesTest;

struct CountingLogger : IAnalyticsLogger {
    explicit CountingLogger(int& count) : count(count) {}
    void LogEvent(const std::string&, const Orlo::TextMap&, bool) override { ++count; }

    // A reference, so the test's own counter adds up the events of all instances that share it.
    int& count;
};

TEST_F(AnalyticsTest, SendsNothingBeforeItsStartAndStartsOnce) {
    const Lines& sent = Record(PluginClass::Analytics);
    Analytics::SendEvent("Early");
    EXPECT_EQ(Analytics::FirstInstallId(), "");
    Analytics::Initialize();
    Analytics::Initialize();
    // The missing value and the empty text are both left out of the call. The list also shows that
    // "Early" was dropped and not kept for later, and that the second Initialize did nothing.
    Analytics::LogEvent("Late", {{"missing", {}}, {"empty", ""}, {"flag", true}, {"count", 3}}, true);
    EXPECT_THAT(sent, ElementsAre(HasSubstr("Init(activity"), "LogEvent(Late, {flag=True count=3}, true)"));
}

TEST_F(AnalyticsTest, KnowsTheInstallationAndItsUpdatesFromRunToRun) {
    std::set<std::string> installIds;
    // The first run reports an update without an old version, the same build again reports
    // nothing, and build 8 names the 7 it replaces.
    const std::pair<std::string, Lines> runs[]{
        {"7", {"LogEvent(AppUpdate, {}, false)"}}, {"7", {}}, {"8", {"LogEvent(AppUpdate, {OldVersion=7}, false)"}}};
    for (int session = 1; const auto& [build, expected] : runs) {
        Restart();
        RegisterText("BuildInfo", "[BuildInfo]\nBuildNumber: " + build);
        Analytics::Initialize();
        installIds.insert(Analytics::FirstInstallId());
        EXPECT_EQ(Analytics::IsFirstSession(), session == 1);
        EXPECT_EQ(Analytics::SessionCount(), session++);
        const Lines& sent = Record(PluginClass::Analytics);
        Step();
        EXPECT_EQ(sent, expected);
    }
    // The set gathers the ids of all three runs, so a single element means that the id never
    // changed. 36 characters is the length of a UUID written with its hyphens.
    EXPECT_THAT(installIds, ElementsAre(testing::SizeIs(36)));
}

TEST_F(AnalyticsTest, EventsCarryThePlayerIdAndOneTimeEventsGoOnce) {
    Attribution::Initialize();
    Step();
    Orlo::PlayerProfile::SetPlayerId("p1");
    // The last argument makes the event a one-time one. The second "a" is dropped but "b" still
    // goes out, so an event counts as repeated only when its fields match too, not just its name.
    // That leaves two lines in the journal.
    for (const char* step : {"a", "a", "b"}) Analytics::SendEvent("Step", {{"name", step}}, true);
    Attribution::LogEvent("abc123");

    const std::string journal = JournalText("analytics");
    EXPECT_EQ(std::ranges::count(journal, '\n'), 2);
    EXPECT_THAT(journal, HasSubstr(R"("event":"Step","fields":{"name":"b","OrloPlayerId":"p1"})"));
    EXPECT_THAT(JournalText("attribution"), HasSubstr(R"({"token":"abc123","fiu":")" + Analytics::FirstInstallId()));
}

TEST_F(AnalyticsTest, RegistersOneLoggerOfEachNamedClass) {
    int count = 0;
    auto& factories = LoggerClasses::Get().factories;
    factories["Counting"] = [&] { return std::make_shared<CountingLogger>(count); };
    factories["Broken"] =
        factories["Off"] = []() -> std::shared_ptr<IAnalyticsLogger> { throw std::runtime_error(""); };
    // Only the enabled "Broken" is reported. "Off" has the same throwing factory, so a report for
    // it would show that a disabled logger was created. "Unknown" has no factory and is passed
    // over in silence, and the second "Counting" adds no second logger.
    AnalyticsData::Data().AvailableAnalyticsLoggers = {
        {"Broken", true}, {"Off", false}, {"Unknown", true}, {"Counting", true}, {"Counting", true}};
    const Lines& monitored = Record(PluginClass::Monitoring);

    Analytics::Initialize();
    Analytics::SendEvent("One");
    EXPECT_EQ(count, 1);
    EXPECT_THAT(monitored, ElementsAre("Init(activity)", "send(Analytics.faildToInstantiate, {logger=Broken})"));

    // This is another object of the same class, and the registered logger stays. AddLogger then
    // accepts a second one of that class, so "Two" is counted twice: 1 + 2 = 3.
    Analytics::RemoveLogger(CountingLogger(count));
    Analytics::AddLogger(std::make_shared<CountingLogger>(count));
    Analytics::SendEvent("Two");
    EXPECT_EQ(count, 3);
}

TEST_F(AnalyticsTest, QualityTimersKeepTheirFirstStart) {
    GameQualityAnalytics& timers = *GameQualityAnalytics::getInstance();
    const Lines& sent = Record(PluginClass::Analytics);
    // Ends a timer that was never started, which must send nothing. The same call at the end,
    // after the cancel, must be silent too.
    timers.EndMatchmaking();
    timers.StartMatchmaking();
    world->Step(2);
    // The second start must not reset the first: 2 s + 0.5 s gives 2500, where a reset would give
    // 500.
    timers.StartMatchmaking();
    world->Step(0.5);
    timers.CancelMatchmaking();
    timers.EndMatchmaking();
    EXPECT_THAT(sent, ElementsAre("LogEvent(OrloMonitor_MatchmakeCancel, {elapsedTime=2500}, false)"));
}

TEST_F(AnalyticsTest, FlattensAProtobufMessage) {
    namespace pb = google::protobuf;
    // Using the type makes sure that its file is linked in and registered, since sample.proto
    // depends on it.
    pb::Timestamp::descriptor();
    pb::FileDescriptorProto file;
    // Describes the message type as text and builds it at run time, so no generated class is
    // needed. The field "name" is declared before "high_score" but has the higher number, which
    // tells the two orders apart.
    ASSERT_TRUE(pb::TextFormat::ParseFromString(R"(
        name: "sample.proto" package: "protos" syntax: "proto3" dependency: "google/protobuf/timestamp.proto"
        enum_type { name: "Team" value { name: "ATTACKER" number: 0 } value { name: "DEFENDER" number: 1 } }
        message_type { name: "Sample"
            field { name: "name" number: 2 type: TYPE_STRING }
            field { name: "high_score" number: 1 type: TYPE_INT64 }
            field { name: "ids" number: 3 type: TYPE_INT32 label: LABEL_REPEATED }
            field { name: "counts" number: 4 type_name: "CountsEntry" label: LABEL_REPEATED }
            field { name: "inner" number: 5 type_name: "Sample" }
            field { name: "won" number: 6 type: TYPE_BOOL }
            field { name: "team" number: 7 type_name: "Team" }
            field { name: "ratio" number: 8 type: TYPE_FLOAT }
            field { name: "blob" number: 9 type: TYPE_BYTES }
            field { name: "at" number: 10 type_name: ".google.protobuf.Timestamp" }
            nested_type { name: "CountsEntry" options { map_entry: true }
                field { name: "key" number: 1 type: TYPE_INT32 } field { name: "value" number: 2 type_name: "Team" } }
        })",
                                                &file));
    // Files not found in this pool are looked up in the generated one, which supplies
    // timestamp.proto. The pool and the factory have to outlive the message, hence the order of
    // declaration.
    pb::DescriptorPool pool(pb::DescriptorPool::generated_pool());
    pb::DynamicMessageFactory factory;
    const std::unique_ptr<pb::Message> sample(factory.GetPrototype(pool.BuildFile(file)->message_type(0))->New());
    ASSERT_TRUE(pb::TextFormat::ParseFromString(R"(high_score: 12 name: "Ann" ids: [0, 2] counts { key: 5 } won: false
        inner { high_score: 0 name: "b" inner {} won: true } team: DEFENDER ratio: 0.1 blob: "hi" at { seconds: 60 })",
                                                sample.get()));

    Analytics::Initialize();
    const Lines& sent = Record(PluginClass::Analytics);
    Analytics::SendEvent(sample.get());
    // Fields come in the order of their numbers. Those at their proto3 default, such as "won:
    // false" and the inner score of 0, are left out, but an empty inner message that was set stays
    // as {}. The map entry without a value shows the enum's zero name, "ATTACKER". Nested values
    // become JSON, the bytes "hi" become Base64, and 60 seconds become one minute past the epoch.
    EXPECT_THAT(sent,
                ElementsAre(R"(LogEvent(protos.Sample, {high_score=12 name=Ann ids=[0,2] counts={"5":"ATTACKER"} )"
                            R"(inner={"name":"b","inner":{},"won":true} team=DEFENDER ratio=0.1 blob=aGk= )"
                            R"(at=1970-01-01T00:01:00Z}, false))"));
}

}  // namespace
}  // namespace Testing
