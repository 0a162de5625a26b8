#pragma once

#include "platform/preferences.h"
#include "services/clock/date_changed_detector.h"

namespace Testing {

/// Makes `AppDateTime` follow the world's device clock, as after a synchronisation. Call it before the first reading.
inline void TrustDeviceClock() {
    Orlo::DateChangedDetector().ValidateDate();
    Platform::Preferences().SetString("AppDateTimeServerOffset", "00:00:00");
}

}  // namespace Testing
