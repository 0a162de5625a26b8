#pragma once

#include "services/clock/date_changed_detector.h"
#include "services/clock/http_clock.h"
#include "services/clock/ntp_clock.h"
#include "services/core/singleton.h"

namespace Orlo {

/// The clock that every game timer reads, and that setting the device's clock does not move.
///
/// While validated it is the device's time plus an offset learned from a time server. Otherwise it stands still at
/// the last validated instant.
class AppDateTime : public AutoCreateManager<AppDateTime> {
public:
    AppDateTime();

    /// The load-time hook.
    static void Initialize() { Create(); }

    /// The device's time once the application has quit and the clock is gone.
    static Engine::DateTime UtcNow();
    static bool Validated();
    static bool Invalid() { return !Validated(); }
    /// Raised with the new value just before it takes effect.
    static Engine::Event<bool>& OnValidationChanged();
    static Core::Ntp::NtpClock& NtpClock() { return Instance()->_ntpClock; }
    static Core::Ntp::HTTPClock& HttpClock() { return Instance()->_httpClock; }

    Engine::DateTime GetUtcNow();
    Engine::DateTime LastValidTime();
    void SetLastValidTime(Engine::DateTime time);
    void SaveLastValidTime();
    /// Withdraws the validation when the device has restarted or its clock was set.
    void CheckTime();
    void SyncClock();

    void Created() override;
    void Start() override;
    void Update() override;

private:
    void OnApplicationPause(bool paused) override;
    void SetValidated(bool validated);
    void TakeServerTime(Engine::DateTime serverTime);

    Core::Ntp::NtpClock _ntpClock;
    Core::Ntp::HTTPClock _httpClock;
    DateChangedDetector _dateChangedDetector;
    Engine::TimeSpan _serverOffset{};
    bool _waitingClock = false;
    bool _validatedCache = false;
    std::optional<Engine::DateTime> _latestValidTimeCache;
};

}  // namespace Orlo
