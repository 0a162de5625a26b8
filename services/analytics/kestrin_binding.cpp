/*
 * Carries analytics calls to one of two ends. The Android binding turns each into a plug-in call
 * by method name, while the console binding raises events kept in the world state and invents a
 * first-install id that it stores in the preferences. Neither checks that Initialize came first;
 * that is left to the caller.
 */
#include "services/analytics/kestrin_binding.h"

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "platform/plugins/plugin.h"
#include "platform/preferences.h"

namespace Orlo::Modules::AnalyticsModule {
namespace {

using Platform::PluginClass;
using Platform::Plugins;

constexpr const char* DebugFiuKey = "Orlo.Analytics.DebugFIU";

// Result must be given wherever an answer is wanted, since it defaults to void. The method name is
// plain text, so the compiler cannot check it or the arguments against the plug-in.
template <class Result = void>
Result Call(const char* method, const auto&... args) {
    return Plugins::Call<Result>(PluginClass::Analytics, method, args...);
}

// Grouped in one struct so that CleanupEvents can replace them all in a single assignment.
struct ConsoleEvents {
    Engine::Event<> initialized;
    Engine::Event<const std::string&, const TextMap&, bool> received;
    Engine::Event<const std::string&, const std::string&> headerModified;
};

}  // namespace

void KestrinAndroidLogger::Initialize(const std::string& apiKey, bool isDebugBuild) {
    Call("Init", Platform::Activity(), apiKey, isDebugBuild);
}

void KestrinAndroidLogger::LogEvent(const std::string& eventId, const TextMap& parameters, bool oneTime) {
    // The plug-in takes the parameters as a Java map, so they are converted first.
    Call("LogEvent", eventId, AndroidUtils::HashMapFromDictionary(parameters), oneTime);
}

void KestrinAndroidLogger::SetHeaderModifier(const std::string& key, const std::string& value) {
    Call("AddHeaderModifier", key, value);
}

std::string KestrinAndroidLogger::AdId() const {
    // Asks a different plug-in class from the other methods, and so bypasses the Call helper.
    return Plugins::Call<std::string>(PluginClass::InfoRetriever, "getAdvertisingId", Platform::Activity());
}

bool KestrinAndroidLogger::IsFirstSession() const {
    return Call<bool>("IsFirstRun");
}

std::string KestrinAndroidLogger::ActivationDate() const {
    return Call<std::string>("GetActivationDate");
}

bool KestrinAndroidLogger::IsReinstall() const {
    return Call<bool>("IsReinstall");
}

int KestrinAndroidLogger::SessionCount() const {
    return Call<int>("GetSessionCount");
}

std::string KestrinAndroidLogger::FirstInstallId() const {
    return Call<std::string>("GetFirstInstallId");
}

std::string KestrinAndroidLogger::FirstInstallAppVersion() const {
    // The plug-in gives the version as a number. Looking for the plug-in first lets its absence
    // yield an empty text, not a number turned into text.
    return Plugins::Find(PluginClass::Analytics) ? std::to_string(Call<int>("GetFirstInstallAppVersion")) : "";
}

Engine::Event<>& KestrinConsoleLogger::InitializedEvent() {
    return Engine::WorldState<ConsoleEvents>().initialized;
}

Engine::Event<const std::string&, const TextMap&, bool>& KestrinConsoleLogger::ReceivedEvent() {
    return Engine::WorldState<ConsoleEvents>().received;
}

Engine::Event<const std::string&, const std::string&>& KestrinConsoleLogger::HeaderModifiedEvent() {
    return Engine::WorldState<ConsoleEvents>().headerModified;
}

void KestrinConsoleLogger::CleanupEvents() {
    // Drops the subscribers along with the events, so a listener that is still wanted must
    // subscribe again.
    Engine::WorldState<ConsoleEvents>() = {};
}

void KestrinConsoleLogger::ClearFiu() {
    Platform::Preferences().DeleteKey(DebugFiuKey);
}

void KestrinConsoleLogger::LogEvent(const std::string& eventId, const TextMap& parameters, bool oneTime) {
    ReceivedEvent()(eventId, parameters, oneTime);
}

void KestrinConsoleLogger::SetHeaderModifier(const std::string& key, const std::string& value) {
    HeaderModifiedEvent()(key, value);
}

std::string KestrinConsoleLogger::FirstInstallId() const {
    Platform::KeyValueStore& preferences = Platform::Preferences();
    // The id is made on the first request and then stays the same until ClearFiu deletes the key;
    // the next request after that makes a new one.
    if (!preferences.HasKey(DebugFiuKey)) preferences.SetString(DebugFiuKey, Engine::Random::Guid());
    return preferences.GetString(DebugFiuKey);
}

}  // namespace Orlo::Modules::AnalyticsModule
