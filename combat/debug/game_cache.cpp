/*
 * Keeps a cache's serialized text in the preferences under a prefix plus its name, so two caches
 * with one name share an entry.
 */
#include "combat/debug/game_cache.h"

#include "platform/preferences.h"

namespace Aerovant::Gameplay {
namespace {

constexpr const char* KeyPrefix = "GameCache.";

}  // namespace

void IGameCache::SaveToPlayerPrefs() const {
    Platform::Preferences().SetString(KeyPrefix + _name, Serialize());
}

void IGameCache::LoadFromPlayerPrefs() {
    Deserialize(Platform::Preferences().GetString(KeyPrefix + _name));
}

}  // namespace Aerovant::Gameplay
