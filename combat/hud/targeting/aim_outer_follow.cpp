/*
 * Colours the arrow, swaps it for the ship marker and sets it on a circle, turned along the given
 * direction.
 */
#include "combat/hud/targeting/aim_outer_follow.h"

namespace Aerovant::Gameplay::inline Hud {

void AimOuterFollow::SetColor(OuterFollowColorType type) {
    const Color color = type == OuterFollowColorType::Enemy ? enemyColor : allyColor;
    // Keeps the alpha that SetAlpha has set, so the two calls can come in either order.
    innerImage->color = color.WithAlpha(innerImage->color.a);
    outlineImage->color = shipOuterFollow->Require<Ui::Rectangle>().tint = color;
}

void AimOuterFollow::SetShipOuterFollow(bool isShip) {
    shipOuterFollow->SetActive(isShip);
    innerImage->Owner().SetActive(!isShip);
    outlineImage->Owner().SetActive(!isShip);
}

void AimOuterFollow::PointAlong(Vec2 direction) {
    constexpr float radius = 500;

    // A direction of (3, 4) lands at (300, 400), turned by about 53 degrees.
    GetRectangle().position = Normalized(direction) * radius;
    GetRectangle().SetAngle(Degrees(std::atan2(direction.y, direction.x)));
    // Reset after the turn, which would otherwise tilt the icon.
    shipInternal->Owner().SetRotation({});
}

}  // namespace Aerovant::Gameplay::inline Hud
