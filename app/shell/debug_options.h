#pragma once

#include "engine/core/core.h"

namespace Aerovant {

/// The game's page of the debug console. The control options change nothing that is saved.
namespace DebugOptions {

inline constexpr const char* ReloadSceneName = "RemoteConfigLoader";

void Register();

void DebugReloadRemoteConfigs();
bool& ToggleTerrain();
bool& ToggleJetDebugText();
void ToggleTargetSphere();
bool& InvertYAxis();
bool& SpringLever();
bool& AutoAccelerometerCalibration();

}  // namespace DebugOptions

/// All that the reload scene holds: it goes back to the hangar's scene with a new session, whose login downloads the
/// configuration and applies it.
struct RemoteConfigReloader : Component {
    void Start() override;
};

}  // namespace Aerovant
