#pragma once

#include "app/data/tuning/radar_data.h"
#include "combat/hud/radar/radar_entity.h"
#include "engine/graphics/camera.h"
#include "engine/ui/ui.h"

namespace Aerovant::Gameplay::inline Hud {

/// The minimap. It turns with the camera, and zooms by itself so that the nearest few objects stay on it.
class RadarSystem : public Component {
public:
    /// Only entities that are created from now on get a pin.
    void Setup(TeamComponent& teamComponent, Camera& mainCamera);
    void LateUpdate() override;

    /// Display units per world unit.
    float Scale() const { return _scale; }

    const RadarData* data = nullptr;
    float gridScaleMin = 1;
    float gridScaleMax = 1;
    float nominalDistance = 100;  ///< how far from the middle the zoom keeps the last desired pin
    Ref<Ui::Rectangle> pivot;
    Ref<Ui::Rectangle> display;  ///< holds the pins, and slides inside the turning pivot
    Ref<Ui::Rectangle> grid;
    Ref<Ui::Rectangle> viewBoundLeft;
    Ref<Ui::Rectangle> viewBoundRight;
    Ref<Ui::Image> viewBackground;

private:
    struct Pin {
        Ref<Ui::Image> image;
        Ref<RadarEntity> entity;
    };

    void HandleCreateEntity(RadarEntity& entity);
    static void HandleShowEntity(const Ref<Ui::Image>& pin);
    static void HandleHideEntity(const Ref<Ui::Image>& pin);
    void HandleRemoveEntity(const Ref<Ui::Image>& pin);
    void UpdatePin(const Pin& pin) const;
    void UpdateZoom(Vec3 viewer);
    void UpdateViewWedge() const;

    Ref<Camera> _follow;
    Ref<TeamComponent> _teamComponent;
    std::vector<Pin> _entities;
    std::vector<float> _distances;  // kept to spare an allocation per frame
    float _scale = 1;
};

}  // namespace Aerovant::Gameplay::inline Hud
