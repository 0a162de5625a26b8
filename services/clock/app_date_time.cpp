/*
 * Keeps a clock from the device's time plus an offset learned from a server. Start asks the NTP
 * and HTTP clocks together, Update takes the first answer, and TakeServerTime stores the offset
 * with the boot instant it belongs to. On the next launch Created reuses that offset if the boot
 * instant still matches, so no network is needed. When validation is lost, the time falls back to
 * the last saved instant.
 */
#include "services/clock/app_date_time.h"

#include "platform/client_settings.h"
#include "platform/preferences.h"
#include "services/clock/date_time_extensions.h"

namespace Orlo {
namespace {

using namespace DateTimeExtensions;
using Engine::DateTime;
using Engine::Time::DeviceUtcNow;
using Platform::ClientSettings;
using Platform::Preferences;

constexpr const char* ServerOffsetKey = "AppDateTimeServerOffset";
constexpr const char* LatestValidTimeKey = "AppDateTime_LatestValidTime";
// Bounds how often Update writes the time, and so about how far the saved instant can lag behind
// while validated.
constexpr auto SaveInterval = std::chrono::minutes(10);

}  // namespace

AppDateTime::AppDateTime()
    : _ntpClock(ClientSettings::Current().time.ntpServers), _httpClock(ClientSettings::Current().time.url) {}

DateTime AppDateTime::UtcNow() {
    AppDateTime* const clock = Instance();
    return clock ? clock->GetUtcNow() : DeviceUtcNow();
}

bool AppDateTime::Validated() {
    const AppDateTime* const clock = Instance();
    return clock && clock->_validatedCache;
}

Engine::Event<bool>& AppDateTime::OnValidationChanged() {
    // A type of its own keeps this event apart from other Event<bool> objects in the world state.
    struct State : Engine::Event<bool> {};
    return Engine::WorldState<State>();
}

DateTime AppDateTime::GetUtcNow() {
    return _validatedCache ? DeviceUtcNow() + _serverOffset : LastValidTime();
}

DateTime AppDateTime::LastValidTime() {
    if (!_latestValidTimeCache) {
        // With nothing readable stored, the device's time is taken once and cached, so the
        // unvalidated clock still stands still.
        _latestValidTimeCache = ParseDateTime(Preferences().GetString(LatestValidTimeKey)).value_or(DeviceUtcNow());
    }
    return *_latestValidTimeCache;
}

void AppDateTime::SetLastValidTime(DateTime time) {
    Preferences().SetString(LatestValidTimeKey, ToRoundTripText(time));
    _latestValidTimeCache = time;
}

void AppDateTime::SaveLastValidTime() {
    // An unvalidated clock has no new instant to save.
    if (_validatedCache) SetLastValidTime(GetUtcNow());
}

void AppDateTime::CheckTime() {
    if (_validatedCache && !_dateChangedDetector.IsDateSameSinceLastValidation()) SetValidated(false);
}

void AppDateTime::SyncClock() {
    _waitingClock = true;
    _ntpClock.Sync();
    StartRoutine(_httpClock.Sync());
}

void AppDateTime::Created() {
    Managed::Created();
    // The stored offset is relative to the device's clock, so it holds only while that clock has
    // not been moved.
    if (!_dateChangedDetector.IsDateSameSinceLastValidation()) return;
    if (const auto offset = ParseTimeSpan(Preferences().GetString(ServerOffsetKey))) {
        _serverOffset = *offset;
        SetValidated(true);
        SaveLastValidTime();
    }
}

void AppDateTime::Start() {
    CheckTime();
    SyncClock();
}

void AppDateTime::Update() {
    // NTP wins if both are ready in the same frame. TakeServerTime ends the waiting, so the later
    // answer is ignored.
    if (_waitingClock && _ntpClock.Ready()) {
        TakeServerTime(_ntpClock.ServerTime());
    } else if (_waitingClock && _httpClock.Ready()) {
        TakeServerTime(_httpClock.ServerTime());
    }
    if (_validatedCache && GetUtcNow() > LastValidTime() + SaveInterval) SaveLastValidTime();
}

void AppDateTime::OnApplicationPause(bool paused) {
    if (!paused) {
        if (!_validatedCache) SyncClock();
        CheckTime();
    }
    SaveLastValidTime();
}

void AppDateTime::SetValidated(bool validated) {
    if (validated == _validatedCache) return;
    // Listeners that call Validated here still get the old value and must use the argument.
    OnValidationChanged()(validated);
    _validatedCache = validated;
}

void AppDateTime::TakeServerTime(DateTime serverTime) {
    // With the server at 12:00 and the device at 11:58, the offset is plus two minutes.
    _serverOffset = serverTime - DeviceUtcNow();
    _waitingClock = false;
    SetValidated(true);
    _dateChangedDetector.ValidateDate();
    Preferences().SetString(ServerOffsetKey, ToConstantText(_serverOffset));
    Preferences().Save();
    // Must follow SetValidated and the new offset, because saving does nothing without validation
    // and uses that offset.
    SaveLastValidTime();
}

}  // namespace Orlo
