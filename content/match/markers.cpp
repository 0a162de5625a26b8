/*
 * Gives ships, ship parts and jets what the HUD follows: a target and a radar pin.
 */
#include "content/match/markers.h"

#include "combat/hud/radar/radar_entity.h"
#include "engine/graphics/graphics.h"

namespace Aerovant::Content {
namespace {

Object& AddDebugSphere(Object& entity) {
    // Built on the first call and shared by all the spheres.
    static const SharedMesh ball = MeshBuilder().Paint(Color::Hex(0xFF5977, 0.2f)).Ellipsoid({}, Vec3(0.5f)).Build();
    Object& sphere = entity.AddChild("DebugTargetSphere");
    sphere.Add<MeshRenderer>(ball, NewMaterial("unlit", Blend::Alpha)).castsShadow = false;
    sphere.SetActive(false);
    return sphere;
}

}  // namespace

Gameplay::TargeteableComponent& AddTarget(Object& entity) {
    auto& target = entity.Add<Gameplay::TargeteableComponent>();
    // A default that the caller may replace, as the jets do with their hull.
    target.TargetTransform = entity;
    target.DebugTargetSphere = AddDebugSphere(entity);
    target.ShowInfoIndicator = true;
    return target;
}

Object& AddRadarMarker(Object& entity, const std::string& kind) {
    Object& marker = entity.AddChild("RadarMarker");
    auto& pin = marker.Add<Gameplay::RadarEntity>();
    // Linked, not read, so the team may still be chosen after this call, but the component must
    // already be there.
    pin.teamComponent = entity.Require<Gameplay::TeamComponent>();
    pin.allySprite = Ui::Sprite("hud/pin-" + kind + "-ally");
    pin.enemySprite = Ui::Sprite("hud/pin-" + kind + "-enemy");
    pin.directional = true;
    marker.SetActive(false);
    return marker;
}

}  // namespace Aerovant::Content
