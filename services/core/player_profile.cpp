/*
 * Keeps one text in memory and in the preferences, read on first use and saved at once when it
 * changes.
 */
#include "services/core/player_profile.h"

#include "engine/core/world.h"
#include "platform/preferences.h"

namespace Orlo {

const std::string& PlayerProfile::PlayerInfo::Info() {
    // Empty stands for not yet read, so the preferences are asked again on each call until they
    // hold a value.
    if (_currentInfo.empty()) _currentInfo = Platform::Preferences().GetString(_key);
    return _currentInfo;
}

void PlayerProfile::PlayerInfo::SetInfo(const std::string& value) {
    if (value.empty() || value == _currentInfo) return;
    _currentInfo = value;
    Platform::Preferences().SetString(_key, value);
    Platform::Preferences().Save();
    // Raised last, so a handler that asks for the id gets the new one.
    Changed();
}

PlayerProfile::PlayerInfo& PlayerProfile::StoredId() {
    struct State {
        PlayerInfo playerId{"Orlo.Core.PlayerProfile.PlayerId"};
    };
    return Engine::WorldState<State>().playerId;
}

}  // namespace Orlo
