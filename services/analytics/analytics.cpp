/*
 * Forwards static calls to one AnalyticsInternal that the manager instance owns; while there is
 * none, events and headers are dropped. Initialize creates it, so it must run before anything is
 * to be recorded. Start tags events with the player's id, follows its changes and reports a
 * changed build. The last build number and the time of the last pause are kept in the preferences.
 */
#include "services/analytics/analytics.h"

#include "platform/preferences.h"
#include "services/analytics/analytics_internal.h"
#include "services/clock/app_date_time.h"
#include "services/clock/date_time_extensions.h"
#include "services/consent/gdpr_helper.h"
#include "services/core/build_info.h"
#include "services/core/player_profile.h"

namespace Orlo::Modules {
namespace {

using namespace AnalyticsModule;
using Platform::Preferences;

constexpr const char* LastSessionTimeKey = "analytics-lastsessiontime";
constexpr const char* InstallVersionKey = "AnalyticsInstallVersion";
constexpr const char* PlayerIdHeader = "OrloPlayerId";

}  // namespace

Analytics::Analytics() = default;
Analytics::~Analytics() = default;

void Analytics::Initialize() {
    if (Initialized()) return;
    GDPRHelper::Initialize();
    Analytics* const analytics = Instance();
    if (!analytics) return;
    auto internal = std::make_unique<AnalyticsInternal>(AnalyticsData::Data().AvailableAnalyticsLoggers);
    internal->Initialize(analytics->ApiKey());
    // Stored only after its own Initialize has returned, because a non-null pointer is what
    // Initialized tests: if that throws, a later call tries again.
    analytics->_analyticsInternal = std::move(internal);
}

void Analytics::SendEvent(const std::string& eventId, const TextMap& parameters, bool oneTime) {
    if (Initialized()) Internal()->LogEvent(eventId, parameters, oneTime);
}

void Analytics::SendEvent(const google::protobuf::Message* message, bool oneTime) {
    if (Initialized()) Internal()->LogEvent(message, oneTime);
}

void Analytics::LogEvent(const std::string& eventId, const ObjectMap& parameters, bool oneTime) {
    SendEvent(eventId, ToTextMap(parameters), oneTime);
}

void Analytics::SetHeaderModifier(const std::string& key, const AnyValue& value) {
    if (Initialized()) Internal()->Kestrin().SetHeaderModifier(key, ToText(value));
}

void Analytics::AddLogger(std::shared_ptr<IAnalyticsLogger> logger) {
    if (Initialized()) Internal()->AddLogger(std::move(logger));
}

void Analytics::RemoveLogger(const IAnalyticsLogger& logger) {
    if (Initialized()) Internal()->RemoveLogger(logger);
}

std::string Analytics::AdId() {
    return Initialized() ? Internal()->Kestrin().AdId() : "";
}

std::string Analytics::ActivationDate() {
    return Initialized() ? Internal()->Kestrin().ActivationDate() : "";
}

std::string Analytics::FirstInstallId() {
    return Initialized() ? Internal()->Kestrin().FirstInstallId() : "";
}

std::string Analytics::FirstInstallAppVersion() {
    return Initialized() ? Internal()->Kestrin().FirstInstallAppVersion() : "";
}

bool Analytics::IsFirstSession() {
    return Initialized() && Internal()->Kestrin().IsFirstSession();
}

bool Analytics::IsReinstall() {
    return Initialized() && Internal()->Kestrin().IsReinstall();
}

int Analytics::SessionCount() {
    return Initialized() ? Internal()->Kestrin().NumSessions() : 0;
}

Engine::DateTime Analytics::LastSession() {
    // Text that cannot be parsed also gives the present, so the time since the last session comes
    // out near zero.
    return DateTimeExtensions::ParseDateTime(Preferences().GetString(LastSessionTimeKey))
        .value_or(AppDateTime::UtcNow());
}

void Analytics::SetLastSession(Engine::DateTime time) {
    Preferences().SetString(LastSessionTimeKey, DateTimeExtensions::ToRoundTripText(time));
}

const std::string& Analytics::ApiKey() const {
    return AnalyticsData::Data().Key();
}

void Analytics::Start() {
    UpdatePlayerId();
    // The call above covers an id that is known already, this one the ids that come later.
    PlayerProfile::PlayerIdChanged().Add(this, &Analytics::UpdatePlayerId);

    const std::string oldVersion = Preferences().GetString(InstallVersionKey);
    // Any difference counts, so going back to an older build is reported too. The stored number is
    // compared here before the new one overwrites it.
    if (oldVersion != BuildInfo::BuildNumber()) SendEvent("AppUpdate", {{"OldVersion", oldVersion}});
    Preferences().SetString(InstallVersionKey, BuildInfo::BuildNumber());
    Preferences().Save();
}

AnalyticsInternal* Analytics::Internal() {
    // Null without a valid manager as well as before Initialize, so Initialized covers both.
    return IsValid() ? Stored()->_analyticsInternal.get() : nullptr;
}

void Analytics::OnApplicationPause(bool paused) {
    // Only pausing moves the time, so after a resume LastSession still tells when the application
    // was left.
    if (paused) SetLastSession(AppDateTime::UtcNow());
    Preferences().Save();
}

void Analytics::UpdatePlayerId() {
    // An empty id is skipped, so the header keeps the last known player.
    if (const std::string id = PlayerProfile::PlayerId(); !id.empty()) SetHeaderModifier(PlayerIdHeader, id);
}

}  // namespace Orlo::Modules
