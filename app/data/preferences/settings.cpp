/*
 * Keeps one working copy of the control options in the world state, filled from EnvPlayerPrefs
 * when that state is created. Load and Save copy the whole set between the two.
 */
#include "app/data/preferences/settings.h"

#include "app/data/preferences/env_player_prefs.h"
#include "engine/core/world.h"

namespace Aerovant::Core {
namespace {

Settings Saved() {
    // The values are matched to the fields of Settings by position, and three are neighbouring
    // bools, so a swapped pair would still compile.
    return {EnvPlayerPrefs::AutoCalibrateGyro(), EnvPlayerPrefs::InvertYAxis(), EnvPlayerPrefs::ThurstLevel(),
            EnvPlayerPrefs::ControlScheme()};
}

struct CurrentSettings {
    Settings values = Saved();
};

}  // namespace

Settings& Settings::Get() {
    return Engine::WorldState<CurrentSettings>().values;
}

void Settings::Load() {
    // Assigns in place, so references from Get() stay valid and show the reloaded values; unsaved
    // changes are lost.
    Get() = Saved();
}

void Settings::Save() {
    const Settings& settings = Get();
    EnvPlayerPrefs::SetAutoCalibrateGyro(settings.AutoCalibrateGyro);
    EnvPlayerPrefs::SetInvertYAxis(settings.InvertYAxis);
    EnvPlayerPrefs::SetThurstLevel(settings.SpringThrustLever);
    EnvPlayerPrefs::SetControlScheme(settings.DefaultControlScheme);
}

}  // namespace Aerovant::Core
