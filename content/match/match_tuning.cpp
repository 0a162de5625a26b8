/*
 * Authors the tuning assets by name and adds the curves and templates that go with them.
 * AuthorMatchTuning fills the collection it is given, while FixedMatchTuning keeps a few assets of
 * its own outside it. The templates are just stored here and run later, so they can look up tuning
 * that is not filled in yet.
 */
#include "content/match/match_tuning.h"

#include "app/data/tuning/enemy_behaviour_data.h"
#include "app/data/tuning/flight_data.h"
#include "app/data/tuning/gyro_data.h"
#include "app/data/tuning/jet_camera_data.h"
#include "app/data/tuning/jet_health_data.h"
#include "app/data/tuning/jet_weapon_data.h"
#include "app/data/tuning/ship_data.h"
#include "app/data/tuning/sync_data.h"
#include "content/match/explosions.h"
#include "content/match/projectiles.h"

namespace Aerovant::Content {
namespace {

/// Full lift reaches below the speed at which a jet respawns, so that level flight needs no input.
Curve LiftBySpeed() {
    // Rises smoothly from no lift at 0.05 to full lift at 0.38.
    return Curve::EaseInOut({0.05f, 0}, {0.38f, 1});
}

/// Some is left at the ceiling, to turn back down with.
Curve LiftByHeight() {
    return Curve::EaseInOut({0.7f, 1}, {1, 0.2f});
}

// Fits any flight data with these two curve fields, and returns it so that more can be set in the
// same statement.
template <class Data>
Data& WithLift(Data& flight) {
    flight.airSupportVelocityCurve = LiftBySpeed();
    flight.airSupportHeightCurve = LiftByHeight();
    return flight;
}

void Arm(JetWeaponData& weapons) {
    weapons.missilePrefab = BuildMissile;
    weapons.bulletPrefab = BuildBullet;
    weapons.remoteBulletPrefab = BuildRemoteBullet;
}

void SetExplosions(ExplosionEffectData& data, WreckSize wreck) {
    data.explosionPrefabs = ExplosionTemplates();
    // Captures the size by value, because the template outlives this call.
    data.jetExplosionPrefab = [wreck](Object& root) { BuildWreck(root, wreck); };
}

}  // namespace

void AuthorMatchTuning(RemoteConfigCollection& assets) {
    WithLift(assets.basicControlsData.Author("basic_controls")).freedomCurve = Curve::EaseInOut();
    WithLift(assets.advancedControlsData.Author("advanced_controls"));
    JetMovementData& movement = assets.playerMovementData.Author("player_movement");
    // The same curves as in WithLift, set by hand because the fields have other names here.
    movement.airSupportOverVelocityCurve = LiftBySpeed();
    movement.airSupportOverHeightCurve = LiftByHeight();
    assets.gyroData.Author("gyro");

    assets.playerCameraData.Author("player_camera");
    assets.playerHealthData.Author("player_health");
    assets.playerMissileData.Author("player_missile");
    assets.playerFlareData.Author("player_flare");
    Arm(assets.playerWeaponData.Author("player_weapons"));

    assets.botBehaviourData.Author("bot_behaviour");
    assets.botHealthData.Author("bot_health");
    assets.botMissileData.Author("bot_missile");
    Arm(assets.botWeaponData.Author("bot_weapons"));

    assets.convoyData.Author("convoy");
    assets.convoyHealthData.Author("convoy_health");
    assets.jetNetworkingData.Author("jet_networking");
    assets.missileNetworkingData.Author("missile_networking");
    SetExplosions(assets.explosionEffectData.Author("explosion"), WreckSize::Large);
}

// The explosion is authored under the same name as the collection's but is a separate object, so
// that ships can have the Small wreck and jets the Large one. The address of heavyMissile matters
// too: MissileLook recognises a heavy missile by it.
FixedMatchTuning::FixedMatchTuning() {
    bullet.Author("bullet");
    heavyMissile.Author("player_heavy_missile");
    shipExplosion.Author("explosion");
    SetExplosions(shipExplosion, WreckSize::Small);
}

}  // namespace Aerovant::Content
