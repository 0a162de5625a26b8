#pragma once

#include "engine/ui/ui.h"

namespace Aerovant::Gameplay::inline Hud {

enum class OuterFollowColorType { Ally, Enemy };

/// The arrow that points to a target outside the player's sights.
class AimOuterFollow : public Ui::Widget {
public:
    void SetColor(OuterFollowColorType type);
    /// Of the arrow's filling: a far target leaves just the outline.
    void SetAlpha(float alpha) { innerImage->color.a = alpha; }
    void SetShipOuterFollow(bool isShip);
    /// The ship icon stays upright.
    void PointAlong(Vec2 direction);

    Color allyColor;
    Color enemyColor;
    Ref<Ui::Image> innerImage;
    Ref<Ui::Image> outlineImage;
    Ref<Object> shipOuterFollow;
    Ref<Ui::Image> shipInternal;
};

}  // namespace Aerovant::Gameplay::inline Hud
