#pragma once

#include "app/data/definitions/rank_data.h"
#include "engine/ui/ui.h"

namespace Aerovant::Gameplay::inline Hud {

/// The result: victory or defeat, the rewards, and the experience bar filling towards the next rank.
class MatchEndView : public Component {
public:
    void Enabled() override;
    void Setup(bool won, int64_t oldXp, int64_t newXp, int hard, int soft, const RankData& rankData);

    Event<> OnContinueClick;
    /// Raised when the bar has filled.
    Event<> OnRankUp;

    Ref<Object> victoryHeader;
    Ref<Object> defeatHeader;
    Ref<Ui::Text> hardRewardText;
    Ref<Ui::Text> softRewardText;
    Ref<Ui::Text> xpRewardText;
    Ref<Ui::Image> xpProgressBar;
    Ref<Ui::Text> rankText;
    Ref<Ui::Image> rankIcon;
    Ref<Ui::Button> continueButton;
    Ref<Ui::Text> animOldRankText;
    Ref<Ui::Image> animOldRankIcon;
    Ref<Ui::Text> animNewRankText;
    Ref<Ui::Image> animNewRankIcon;

private:
    Tween FillTo(float fraction);
};

}  // namespace Aerovant::Gameplay::inline Hud
