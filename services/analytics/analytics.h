#pragma once

#include "services/core/parameters.h"
#include "services/core/singleton.h"

namespace google::protobuf {
class Message;
}

namespace Orlo::Modules {

namespace AnalyticsModule {
class AnalyticsInternal;
class IAnalyticsLogger;
}  // namespace AnalyticsModule

/// Sends named events to the analytics SDK and to any further loggers. Until `Initialize` every call is skipped, and
/// the getters answer empty, false or 0.
class Analytics : public AutoCreateManager<Analytics> {
public:
    static constexpr bool IsEnabled = true;

    Analytics();
    ~Analytics() override;

    /// The load-time hook, which the modules that need analytics call as well. The first call does the work.
    static void Initialize();
    static bool Initialized() { return Internal() != nullptr; }

    static void SendEvent(const std::string& eventId, const TextMap& parameters = {}, bool oneTime = false);
    /// The event is named after the message, and its parameters are the message's fields.
    static void SendEvent(const google::protobuf::Message* message, bool oneTime = false);
    static void LogEvent(const std::string& eventId, const ObjectMap& parameters, bool oneTime = false);
    /// Tags every later event of the SDK.
    static void SetHeaderModifier(const std::string& key, const AnyValue& value);

    /// A second logger of one class is refused.
    static void AddLogger(std::shared_ptr<AnalyticsModule::IAnalyticsLogger> logger);
    static void RemoveLogger(const AnalyticsModule::IAnalyticsLogger& logger);

    static std::string AdId();
    static std::string ActivationDate();
    static std::string FirstInstallId();
    static std::string FirstInstallAppVersion();
    static bool IsFirstSession();
    static bool IsReinstall();
    static int SessionCount();

    /// When the application was last paused; the present if it never was.
    static Engine::DateTime LastSession();
    static void SetLastSession(Engine::DateTime time);

    const std::string& ApiKey() const;

    void Start() override;

private:
    /// Null until initialised.
    static AnalyticsModule::AnalyticsInternal* Internal();
    void OnApplicationPause(bool paused) override;
    void UpdatePlayerId();

    std::unique_ptr<AnalyticsModule::AnalyticsInternal> _analyticsInternal;
};

}  // namespace Orlo::Modules
