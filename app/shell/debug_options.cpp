/*
 * Fills the debug console with switches for cheats and controls, and reloads the remote
 * configuration by a round trip through another scene. The switches write straight into the shared
 * CheatData and Settings objects.
 */
#include "app/shell/debug_options.h"

#include "app/data/preferences/settings.h"
#include "app/shell/app_delegate.h"
#include "combat/debug/cheat_data.h"
#include "engine/core/debug_console.h"
#include "engine/core/scenes.h"

namespace Aerovant {

using Core::Settings;
using Gameplay::CheatData;

void DebugOptions::Register() {
    // One function serves as both the action and the state, because it returns a reference to the
    // flag. If the flag is false, choosing the option writes true through that reference, and the
    // console then reads true from the same place.
    const auto onOff = [](const char* category, const char* name, bool& (*value)()) {
        return DebugConsole::Option{category, name, [value] { value() = !value(); }, value};
    };
    // The assignment replaces the whole list, so registering twice does not double the entries.
    DebugConsole::Get().options = {
        {"Debug", "Reload Remote Configs", DebugReloadRemoteConfigs},
        onOff("Debug", "Toggle Terrain", ToggleTerrain),
        onOff("Debug", "Toggle Jet Debug Text", ToggleJetDebugText),
        {"Debug", "Toggle Target Sphere", ToggleTargetSphere},
        onOff("Controls", "Invert Vertical Axis", InvertYAxis),
        onOff("Controls", "Spring Lever", SpringLever),
        onOff("Controls", "Auto accelerometer calibration", AutoAccelerometerCalibration),
    };
}

void DebugOptions::DebugReloadRemoteConfigs() {
    Scenes::Get().LoadAsync(ReloadSceneName);
}
bool& DebugOptions::ToggleTerrain() {
    return CheatData::Instance().LoadTerrain;
}
bool& DebugOptions::ToggleJetDebugText() {
    return CheatData::Instance().ShowJetDebugText;
}
void DebugOptions::ToggleTargetSphere() {
    CheatData::Instance().ShowTargetSphere ^= true;
}
bool& DebugOptions::InvertYAxis() {
    return Settings::Get().InvertYAxis;
}
bool& DebugOptions::SpringLever() {
    return Settings::Get().SpringThrustLever;
}
bool& DebugOptions::AutoAccelerometerCalibration() {
    return Settings::Get().AutoCalibrateGyro;
}

void RemoteConfigReloader::Start() {
    // The delegate keeps its owner across scene loads, so the pointer is still good in the
    // callback, when this component's own scene has been replaced.
    Core::AppDelegate* const app = Scenes::Get().FindComponent<Core::AppDelegate>();
    Scenes::Get().LoadAsync(Core::MetagameSceneName)->Completed.Add(app, [app](AsyncOperation&) {
        // This has to precede RestartGame, after which Session() gives the new session instead of
        // the one whose navigator is told here.
        app->Session()->Wireframe().SetActiveScene(Core::MetagameSceneName);
        app->RestartGame();
    });
}

}  // namespace Aerovant
