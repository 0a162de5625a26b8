#pragma once

#include <optional>

#include "engine/core/time.h"

namespace Orlo {

namespace BootTimePlugin {

inline constexpr Engine::DateTime Epoch{};

/// The device's clock minus its time since boot, so that setting the clock moves it. `Epoch` without the plug-in.
Engine::DateTime GetUtcBootTime();

}  // namespace BootTimePlugin

/// Notices a restart of the device or a change of its clock: either moves the instant at which it booted.
class DateChangedDetector {
public:
    DateChangedDetector();

    /// Trusts and stores the present boot instant.
    void ValidateDate();
    bool IsDateSameSinceLastValidation() const;
    static Engine::DateTime GetUtcBootTime() { return BootTimePlugin::GetUtcBootTime(); }

private:
    std::optional<Engine::DateTime> _lastTrustableBootTime;
};

}  // namespace Orlo
