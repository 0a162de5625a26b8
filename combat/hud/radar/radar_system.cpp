/*
 * Keeps a pin for each radar entity on a display that is shifted against the viewer's position
 * inside a pivot turned by the viewer's heading. Entities enter through the creation event and
 * leave through their own remove event; hiding just switches the node off. LateUpdate places
 * display, pivot and pins first and zooms last, so one frame uses one scale throughout and a new
 * scale shows in the next.
 */
#include "combat/hud/radar/radar_system.h"

namespace Aerovant::Gameplay::inline Hud {
namespace {

Vec2 OnMap(Vec3 point) {
    return {point.x, point.z};
}

float HeadingOf(const Transform& pose) {
    return ToEuler(pose.rotation).y;
}

}  // namespace

void RadarSystem::Setup(TeamComponent& teamComponent, Camera& mainCamera) {
    _follow = mainCamera;
    _teamComponent = teamComponent;
    _scale = data->Scale().Max;
    // Subscribed last, because the handler places its pin at once and needs the team and the scale
    // set above.
    RadarEntity::OnCreate().Add(this, &RadarSystem::HandleCreateEntity);
}

void RadarSystem::LateUpdate() {
    if (!_follow) return;
    const Transform viewer = _follow->Owner().DrawnTransform();
    // At scale 0.5 a viewer at x 200 moves the display to -100, where a pin at x 200 sits at +100,
    // so the two cancel out in the middle.
    display->position = -OnMap(viewer.position) * _scale;
    pivot->SetAngle(HeadingOf(viewer));
    for (const Pin& pin : _entities) UpdatePin(pin);
    UpdateZoom(viewer.position);
    UpdateViewWedge();
}

void RadarSystem::HandleCreateEntity(RadarEntity& entity) {
    Object& node = Ui::AddNode(display->Owner(), entity.Owner().Name(), Ui::Place());
    node.SetLocalScale({entity.scale, entity.scale, 0});
    node.SetActive(entity.IsLive());
    const Ref<Ui::Image> image = node.Add<Ui::Image>();
    UpdatePin(_entities.emplace_back(Pin{image, entity}));

    // The handlers hold the image and not the Pin, whose address changes when the vector grows.
    entity.OnShow.Add(this, [image] { HandleShowEntity(image); });
    entity.OnHide.Add(this, [image] { HandleHideEntity(image); });
    entity.OnRemove.Add(this, [this, image] { HandleRemoveEntity(image); });
}

void RadarSystem::HandleShowEntity(const Ref<Ui::Image>& pin) {
    pin->Owner().SetActive(true);
}

void RadarSystem::HandleHideEntity(const Ref<Ui::Image>& pin) {
    if (pin) pin->Owner().SetActive(false);
}

void RadarSystem::HandleRemoveEntity(const Ref<Ui::Image>& pin) {
    // The entry goes before its node is destroyed, so UpdatePin cannot meet a dead image.
    std::erase_if(_entities, [&](const Pin& entry) { return entry.image == pin; });
    if (pin) pin->Owner().Destroy();
}

void RadarSystem::UpdatePin(const Pin& pin) const {
    const Transform pose = pin.entity->Owner().DrawnTransform();
    pin.image->sprite = pin.entity->GetSprite(_teamComponent->TeamType);

    Ui::Rectangle& rectangle = pin.image->GetRectangle();
    rectangle.position = OnMap(pose.position) * _scale;
    rectangle.sizeDelta = pin.image->sprite.Size();
    if (pin.entity->directional) {
        // The pivot adds the viewer's heading, so an entity that flies the same way ends upright:
        // 30 - 30 = 0.
        rectangle.SetAngle(-HeadingOf(pose));
    } else {
        rectangle.Owner().SetRotation({});
    }
}

void RadarSystem::UpdateZoom(Vec3 viewer) {
    const float gridScale = Lerp(gridScaleMin, gridScaleMax, FloatRange::InverseLerp(data->Scale(), _scale));
    grid->Owner().SetLocalScale({gridScale, gridScale, 1});

    _distances.clear();
    for (const Pin& pin : _entities) _distances.push_back(Distance(viewer, pin.entity->Owner().Position()));
    std::ranges::sort(_distances);
    const size_t last = std::max(data->PinsDesired(), 1) - 1;
    // With a nominal distance of 100 and three pins wanted, a third nearest entity at 2000 gives
    // 0.05. Too few pins give 0, which the clamp below raises to the smallest scale.
    const float wanted = last < _distances.size() ? nominalDistance / _distances[last] : 0;
    // The share of the remaining gap closed in this frame: 0.02 s with a delay of 0.5 closes 4%,
    // and no delay jumps straight there.
    const float step = data->Delay() > 0 ? Time::Delta() / data->Delay() : 1;
    _scale = Lerp(_scale, FloatRange::Clamp(wanted, data->Scale()), step);
}

// The wedge reaches the vertical field of view to either side, which is about what a wide screen shows.
void RadarSystem::UpdateViewWedge() const {
    const float halfAngle = _follow->fieldOfView;
    // The wedge is twice the half angle out of 360 degrees: 60 fills a third, or 120 degrees.
    viewBackground->fillAmount = halfAngle / 180;
    viewBackground->GetRectangle().SetAngle(halfAngle);
    viewBoundRight->SetAngle(halfAngle);
    viewBoundLeft->SetAngle(-halfAngle);
}

}  // namespace Aerovant::Gameplay::inline Hud
