/*
 * Owns the tuning assets and offers each in two ways: by its own type to the game, and as an
 * IRemoteConfigurable to the code that replaces records. Start-up code has to fill the slots
 * through Author first, since the typed accessors dereference them and the interface list is fixed
 * at its first request. The asset classes are only declared here, so including this header does
 * not pull in their definitions.
 */
#pragma once

#include <optional>
#include <span>

#include "app/data/remote_config/remote_configurable_data.h"

namespace Aerovant::Metagame::inline Data {
class AircraftData;
class ConstantsData;
class EnergyData;
class PurchasableData;
class RankData;
class RatingData;
class ScoreData;
class SkipDeliveryCostData;
}  // namespace Aerovant::Metagame::inline Data

namespace Aerovant::Metagame::inline MetagameRemoteConfig {

// A declaration is enough to hold a slot and return a reference. Code that calls Author or reads a
// value from an asset must include that asset's own header.
class AdvancedMoveData;
class BasicMoveData;
class DeathLogData;
class EnemyBehaviourData;
class ExplosionEffectData;
class FlareData;
class GyroData;
class JetCameraData;
class JetHealthData;
class JetMovementData;
class JetSyncData;
class JetWeaponData;
class MissileData;
class MissileSyncData;
class NetworkingData;
class RadarData;
class ShipData;

/// Holds a tuning asset, or none, without needing its header.
template <class Asset>
class AssetSlot {
public:
    /// Fills the slot with an asset that has its authored record, and returns it for its other fields to be set.
    Asset& Author(const std::string& key) {
        // Being a template member, this body is compiled only where it is called, so the full
        // asset type is needed there and nowhere else.
        const auto asset = std::make_shared<Asset>();
        // Loading comes before either member is assigned: if the record cannot be read and this
        // throws, the slot keeps what it held.
        asset->Author(key);
        // Converting to the interface pointer needs the complete class, which is why it happens
        // here and not in Configurable().
        _configurable = asset;
        return *(_asset = asset.get());
    }

    // A const slot still hands out a mutable asset; it is the collection's accessors that add the
    // const.
    Asset* Get() const { return _asset; }
    Asset* operator->() const { return _asset; }
    Asset& operator*() const { return *_asset; }
    IRemoteConfigurable* Configurable() const { return _configurable.get(); }

private:
    // Owns the asset. The shared pointer remembers how to destroy the concrete type from its
    // creation, so the slot can be destroyed where that type is only declared.
    std::shared_ptr<IRemoteConfigurable> _configurable;
    // Points to the same object as `_configurable`, kept with its own type because the interface
    // pointer cannot be cast back while the class is incomplete. It owns nothing.
    Asset* _asset = nullptr;
};

class IRemoteConfigCollection {
public:
    virtual std::span<IRemoteConfigurable* const> RemoteConfigurables() = 0;

protected:
    // Protected and not virtual: nobody can delete a collection through this interface, so holding
    // it never means owning it.
    ~IRemoteConfigCollection() = default;
};

/// Every tuning asset that the server's configuration can replace. It outlives all scenes.
class RemoteConfigCollection final : public IRemoteConfigCollection {
public:
    /// The assets that are set, in the order of the fields, as they were at the first call.
    std::span<IRemoteConfigurable* const> RemoteConfigurables() override;

    // This accessor and those below need a filled slot, as they dereference it without a check.
    // The asset stays at the same address when a new configuration is loaded; only the record
    // inside it is replaced.
    const BasicMoveData& BasicControls() const { return *basicControlsData; }
    const AdvancedMoveData& AdvancedControls() const { return *advancedControlsData; }
    const GyroData& Gyro() const { return *gyroData; }
    const JetMovementData& PlayerMovementData() const { return *playerMovementData; }
    const JetCameraData& PlayerCamera() const { return *playerCameraData; }
    const JetHealthData& PlayerHealth() const { return *playerHealthData; }
    const MissileData& PlayerMissile() const { return *playerMissileData; }
    const JetWeaponData& PlayerWeapons() const { return *playerWeaponData; }
    const FlareData& PlayerFlare() const { return *playerFlareData; }
    const EnemyBehaviourData& BotBehaviour() const { return *botBehaviourData; }
    const JetHealthData& BotHealth() const { return *botHealthData; }
    const MissileData& BotMissile() const { return *botMissileData; }
    const JetWeaponData& BotWeapons() const { return *botWeaponData; }
    const ShipData& Convoys() const { return *convoyData; }
    const JetHealthData& ConvoyHealth() const { return *convoyHealthData; }
    const NetworkingData& Networking() const { return *networkingData; }
    const JetSyncData& JetNetworking() const { return *jetNetworkingData; }
    const MissileSyncData& MissileNetworking() const { return *missileNetworkingData; }
    const RadarData& Radar() const { return *radarData; }
    const DeathLogData& DeathLog() const { return *deathLogData; }
    const ExplosionEffectData& Explosion() const { return *explosionEffectData; }
    const ConstantsData& Constants() const { return *constantsData; }
    const AircraftData& Aircrafts() const { return *aircraftData; }
    const RankData& Ranks() const { return *rankData; }
    const ScoreData& Scores() const { return *scoreData; }
    const PurchasableData& Purchasables() const { return *purchasableData; }
    const RatingData& Rating() const { return *ratingData; }
    const EnergyData& Energy() const { return *energyData; }
    const SkipDeliveryCostData& SkipDeliveryCosts() const { return *skipDeliveryCostsData; }

    // A new slot must also be added to the list in RemoteConfigurables(), or the loader will never
    // see its asset. Types may repeat, as with the player's, the bots' and the convoys' health,
    // because each slot holds a separate asset with its own key.
    AssetSlot<BasicMoveData> basicControlsData;
    AssetSlot<AdvancedMoveData> advancedControlsData;
    AssetSlot<GyroData> gyroData;
    AssetSlot<JetMovementData> playerMovementData;
    AssetSlot<JetCameraData> playerCameraData;
    AssetSlot<JetHealthData> playerHealthData;
    AssetSlot<MissileData> playerMissileData;
    AssetSlot<JetWeaponData> playerWeaponData;
    AssetSlot<FlareData> playerFlareData;
    AssetSlot<EnemyBehaviourData> botBehaviourData;
    AssetSlot<JetHealthData> botHealthData;
    AssetSlot<MissileData> botMissileData;
    AssetSlot<JetWeaponData> botWeaponData;
    AssetSlot<ShipData> convoyData;
    AssetSlot<JetHealthData> convoyHealthData;
    AssetSlot<NetworkingData> networkingData;
    AssetSlot<JetSyncData> jetNetworkingData;
    AssetSlot<MissileSyncData> missileNetworkingData;
    AssetSlot<RadarData> radarData;
    AssetSlot<DeathLogData> deathLogData;
    AssetSlot<ExplosionEffectData> explosionEffectData;
    AssetSlot<ConstantsData> constantsData;
    AssetSlot<AircraftData> aircraftData;
    AssetSlot<RankData> rankData;
    AssetSlot<ScoreData> scoreData;
    AssetSlot<PurchasableData> purchasableData;
    AssetSlot<RatingData> ratingData;
    AssetSlot<EnergyData> energyData;
    AssetSlot<SkipDeliveryCostData> skipDeliveryCostsData;

private:
    // Empty until the first request, which is distinct from a list that was built and has no
    // entries. The pointers are borrowed from the slots.
    std::optional<std::vector<IRemoteConfigurable*>> _remoteConfigurables;
};

}  // namespace Aerovant::Metagame::inline MetagameRemoteConfig
