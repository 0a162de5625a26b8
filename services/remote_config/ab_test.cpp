#include "services/remote_config/ab_test.h"

#include <fmt/format.h>

#include "platform/base64.h"
#include "platform/preferences.h"
#include "services/analytics/analytics.h"
#include "services/remote_config/remote_config.h"

namespace Orlo::Modules {
namespace {

using Platform::Preferences;
using Test = ABTest::Test;

constexpr const char* RemoteConfigRoot = "OrloABTests";
constexpr const char* DisableForUserKey = "Orlo.ABTests.DisableTestsForUser";
constexpr const char* KnownTestsKey = "ABTest.KnowTests";
constexpr const char* LastSavedHashKey = "Orlo.ABTests.DefaultSerializer.LastSavedHash";

struct ModuleState {
    bool updateAllowed = true;
    std::shared_ptr<ABTest::IConfig> config = std::make_shared<ABTest::DefaultConfig>();
    std::shared_ptr<ABTest::ITestSerializer> localTestSerializer = std::make_shared<ABTest::DefaultSerializer>();
    std::shared_ptr<ABTest::ITestSerializer> remoteTestSerializer;
    std::shared_ptr<ABTest::IAnalyticsLogger> logger = std::make_shared<ABTest::DefaultLogger>();
    Engine::Scope listening;
};

ModuleState& State() {
    return Engine::WorldState<ModuleState>();
}

void UpdateRemoteConfig(const std::vector<Test>& tests, bool forceUpdate) {
    const auto parameters = std::make_shared<NameValueCollection>();
    for (const Test& test : tests) {
        if (!test.IsFinished()) parameters->Add(fmt::format("abt[{}]", test.name), std::to_string(test.version));
    }
    State().config->AddCustomParameters(parameters, forceUpdate);
}

void UpdateAnalytics(const std::vector<Test>& tests) {
    for (const Test& test : tests) {
        if (!test.IsTrackable()) continue;
        State().logger->LogEvent("ABTestAttribution",
                                 {{"name", test.name}, {"version", test.version}, {"group", test.FormatedGroup()}});
    }
}

void ConfigUpdated() {
    const std::vector<Test> remoteTests = ABTest::GetTests();
    if (remoteTests.empty()) return;

    std::vector<Test> tests = State().localTestSerializer->Load();
    bool forceUpdate = false;
    for (const Test& remote : remoteTests) {
        if (const auto known = std::ranges::find(tests, remote.name, &Test::name); known != tests.end()) {
            *known = remote;
            continue;
        }
        tests.push_back(remote);
        if (!State().updateAllowed) {
            tests.back().Burn();
            forceUpdate = true;
        }
    }
    State().localTestSerializer->Save(tests);
    UpdateAnalytics(tests);
    UpdateRemoteConfig(tests, forceUpdate);
}

}  // namespace

std::string Test::ToString() const {
    return fmt::format("{}:{}={}", name, version, FormatedGroup());
}

void ABTest::Initialize(std::shared_ptr<IConfig> configCustom, std::shared_ptr<ITestSerializer> testSerializerCustom,
                        std::shared_ptr<IAnalyticsLogger> loggerCustom) {
    ModuleState& state = State();
    state.config = configCustom ? configCustom : std::make_shared<DefaultConfig>();
    state.localTestSerializer = testSerializerCustom ? testSerializerCustom : std::make_shared<DefaultSerializer>();
    state.logger = loggerCustom ? loggerCustom : std::make_shared<DefaultLogger>();
    state.updateAllowed = !Preferences().HasKey(DisableForUserKey);
    state.listening.End();
    state.config->Update().Add(state.listening, ConfigUpdated);
    UpdateRemoteConfig(state.localTestSerializer->Load(), false);
}

std::vector<Test> ABTest::GetTests() {
    return State().config->Get().tests;
}

void ABTest::DisableNewTests() {
    Preferences().SetInt(DisableForUserKey, 1);
    State().updateAllowed = false;
}

void ABTest::ResetDisableNewTests() {
    Preferences().DeleteKey(DisableForUserKey);
    State().updateAllowed = true;
}

void ABTest::DisableSpecificTest(const std::string& testName) {
    std::vector<Test> tests = State().localTestSerializer->Load();
    auto test = std::ranges::find(tests, testName, &Test::name);
    if (test == tests.end()) test = tests.insert(test, {.name = testName, .version = 1});
    test->Burn();
    State().localTestSerializer->Save(tests);
}

void ABTest::RegisterTestSaver(std::shared_ptr<ITestSerializer> serializer) {
    State().remoteTestSerializer = serializer;
    const std::vector<Test> tests = serializer->Load();
    if (DefaultSerializer::LastSavedHash() != DefaultSerializer::CalculateHash(tests)) UpdateRemoteConfig(tests, true);
}

ABTest::Config ABTest::DefaultConfig::Get() {
    return *RemoteConfig::Get<Config>(RemoteConfigRoot);
}

Engine::Event<>& ABTest::DefaultConfig::Update() {
    return RemoteConfig::Changed();
}

void ABTest::DefaultConfig::AddCustomParameters(std::shared_ptr<const NameValueCollection> customParameters,
                                                bool update) {
    RemoteConfig::AddCustomParameters(std::move(customParameters));
    if (update) RemoteConfig::ForceUpdate();
}

int ABTest::DefaultSerializer::LastSavedHash() {
    return Preferences().GetInt(LastSavedHashKey);
}

int ABTest::DefaultSerializer::CalculateHash(std::vector<Test> tests) {
    std::ranges::stable_sort(tests, {}, &Test::name);
    uint32_t hash = 2166136261;  // FNV-1a
    for (const Test& test : tests) {
        for (const unsigned char byte : test.ToString()) hash = (hash ^ byte) * 16777619;
    }
    return static_cast<int>(hash);
}

void ABTest::DefaultSerializer::Save(const std::vector<Test>& tests) {
    Preferences().SetString(KnownTestsKey, Platform::Base64::Encode(Engine::Json::ToText(tests)));
    if (State().remoteTestSerializer) State().remoteTestSerializer->Save(tests);
    Preferences().SetInt(LastSavedHashKey, CalculateHash(tests));
    Preferences().Save();
}

std::vector<Test> ABTest::DefaultSerializer::Load() {
    const std::string stored = Preferences().GetString(KnownTestsKey);
    if (stored.empty()) return {};
    try {
        return Engine::Json::Parse<std::vector<Test>>(Platform::Base64::Decode(stored).value_or(""));
    } catch (const Engine::Json::Error&) {
        Clear();
        return {};
    }
}

void ABTest::DefaultSerializer::Clear() {
    Preferences().DeleteKey(KnownTestsKey);
    if (State().remoteTestSerializer) State().remoteTestSerializer->Clear();
}

void ABTest::DefaultLogger::LogEvent(const std::string& eventId, const ObjectMap& parameters) {
    std::string key = "ABTestLogEvent" + eventId;
    for (const auto& [name, value] : parameters) key += ToText(value);
    if (Preferences().HasKey(key)) return;
    Preferences().SetInt(key, 1);
    Analytics::LogEvent(eventId, parameters, false);
}

}  // namespace Orlo::Modules
