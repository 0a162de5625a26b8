/*
 * Updates a reticle's lives, flag and size, rewriting the lives text just when the number changes.
 */
#include "combat/hud/targeting/aim_follow_ui.h"

namespace Aerovant::Gameplay::inline Hud {

void AimFollowUI::SetLives(int lives) {
    if (std::exchange(_playerLives, lives) != lives) LivesLabel->SetValue(fmt::format("<size=30>x</size>{}", lives));
}

void AimFollowUI::SetFlag(Ui::Sprite flag) {
    Flag->sprite = flag;
    Flag->Owner().SetActive(static_cast<bool>(flag));
}

void AimFollowUI::SetSize(float size) {
    constexpr float nominalSize = 80;

    GetRectangle().SetSize(Vec2(size));
    // The upper limit is on the vector's length, so an axis stops near 1.73: size 160 gives 2, cut
    // to 1.73, and size 8 gives 0.2.
    const Vec3 scale = ClampLength(Vec3(std::max(size / nominalSize, 0.2f)), 3);
    EnemyInfoContainer->Owner().SetLocalScale(scale);
}

}  // namespace Aerovant::Gameplay::inline Hud
