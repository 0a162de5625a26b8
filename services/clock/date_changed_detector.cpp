/*
 * Compares the boot instant that was trusted at the last validation with the present one, and
 * keeps the trusted one in the preferences so that the check also works after a relaunch.
 */
#include "services/clock/date_changed_detector.h"

#include "platform/plugins/plugin.h"
#include "platform/preferences.h"
#include "services/clock/date_time_extensions.h"

namespace Orlo {
namespace {

constexpr const char* BootKey = "AppDateTimeBoot";
// The boot instant is derived from the clock, so small clock corrections shift it slightly and
// must not count as a change.
constexpr auto Threshold = std::chrono::seconds(10);

}  // namespace

Engine::DateTime BootTimePlugin::GetUtcBootTime() {
    Platform::Plugin* const plugin = Platform::Plugins::Find(Platform::PluginClass::DeviceInfo);
    return Epoch + std::chrono::milliseconds(plugin ? plugin->Call<int64_t>("getSystemBootTime") : 0);
}

DateChangedDetector::DateChangedDetector()
    : _lastTrustableBootTime(DateTimeExtensions::ParseDateTime(Platform::Preferences().GetString(BootKey))) {}

void DateChangedDetector::ValidateDate() {
    _lastTrustableBootTime = GetUtcBootTime();
    Platform::Preferences().SetString(BootKey, DateTimeExtensions::ToRoundTripText(*_lastTrustableBootTime));
}

bool DateChangedDetector::IsDateSameSinceLastValidation() const {
    const Engine::DateTime bootTime = GetUtcBootTime();
    // An empty optional orders below every value, so without a stored instant the first comparison
    // fails and the answer is false. Against a trusted 08:00:00, a boot instant of 08:00:09 is the
    // same and 08:00:10 is not.
    return _lastTrustableBootTime > bootTime - Threshold && _lastTrustableBootTime < bootTime + Threshold;
}

}  // namespace Orlo
