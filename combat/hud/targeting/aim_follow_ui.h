#pragma once

#include "engine/ui/ui.h"

namespace Aerovant::Gameplay::inline Hud {

/// The reticle over one target, with its name, flag, health and lives.
class AimFollowUI : public Ui::Widget {
public:
    void SetInfoVisibility(float alpha) { EnemyInfoContainer->alpha = alpha; }
    void SetHpFillColor(bool isEnemy) { HpBarFillImage->color = isEnemy ? enemyBarColor : friendBarColor; }
    void SetHpFill(float fraction) { HpBarFillImage->fillAmount = Clamp01(fraction); }
    void SetLives(int lives);
    /// An empty sprite hides the flag.
    void SetFlag(Ui::Sprite flag);
    /// The name and the lives grow with the reticle, within limits.
    void SetSize(float size);

    Ref<Ui::Group> EnemyInfoContainer;
    Ref<Object> NamePlate;  ///< the flag, name and lives
    Ref<Ui::Image> ReticleImage;
    Ref<Ui::Image> HpBarFillImage;
    Ref<Ui::Text> EnemyLabel;
    Ref<Ui::Image> Flag;
    Ref<Ui::Text> LivesLabel;
    Color enemyBarColor;
    Color friendBarColor;

private:
    std::optional<int> _playerLives;
};

}  // namespace Aerovant::Gameplay::inline Hud
