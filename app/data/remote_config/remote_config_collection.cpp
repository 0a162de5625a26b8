/*
 * Gathers the filled slots of the collection into one list of interface pointers, built at the
 * first call and reused afterwards.
 */
#include "app/data/remote_config/remote_config_collection.h"

namespace Aerovant::Metagame::inline MetagameRemoteConfig {

std::span<IRemoteConfigurable* const> RemoteConfigCollection::RemoteConfigurables() {
    if (!_remoteConfigurables) {
        // Configurable() gives the same pointer type for every slot, which lets the vector deduce
        // its element type from assets of different classes.
        const auto list = [](const auto&... slots) { return std::vector{slots.Configurable()...}; };
        _remoteConfigurables =
            list(basicControlsData, advancedControlsData, gyroData, playerMovementData, playerCameraData,
                 playerHealthData, playerMissileData, playerWeaponData, playerFlareData, botBehaviourData,
                 botHealthData, botMissileData, botWeaponData, convoyData, convoyHealthData, networkingData,
                 jetNetworkingData, missileNetworkingData, radarData, deathLogData, explosionEffectData, constantsData,
                 aircraftData, rankData, scoreData, purchasableData, ratingData, energyData, skipDeliveryCostsData);
        // An unfilled slot contributes a null, removed here so that callers can dereference each
        // entry unchecked.
        std::erase(*_remoteConfigurables, nullptr);
    }
    return *_remoteConfigurables;
}

}  // namespace Aerovant::Metagame::inline MetagameRemoteConfig
