#pragma once

namespace Aerovant::Utils::Quality {

constexpr int LevelFor(int sdkLevel) {
    return sdkLevel >= 26 ? 5 : sdkLevel >= 24 ? 4 : 3;
}

/// Asks for 60 frames a second, and the quality level that suits the device.
void Setup();

}  // namespace Aerovant::Utils::Quality
