#pragma once

#include "app/data/definitions/rank_data.h"
#include "engine/ui/ui.h"

namespace Aerovant::Views::inline Ranks {

/// A major rank in the list: wide with its reward while it is still to come, and narrow once reached.
class RankCard : public Ui::Widget {
public:
    static constexpr float ShortSize = 288;
    static constexpr float ExpandedSize = 580;

    /// `nextRank` is the next major one, or null at the top.
    void Setup(const Metagame::Rank& rank, const Metagame::Rank* nextRank, bool locked, bool current,
               int64_t playerXp) const;

    Ref<Ui::Group> canvasGroup;
    Ref<Object> lockIcon;
    Ref<Ui::Image> bgImage;
    Ref<Object> border;
    Ref<Object> glow;
    Ref<Ui::Image> rankIcon;
    Ref<Ui::Text> rankName;
    Ref<Object> rewardsArea;
    Ref<Ui::Text> hardReward;
    Ref<Object> completed;
    Ref<Object> progressArea;
    Ref<Ui::Text> currentXp;
    Ref<Ui::Text> nextXp;
    Ref<Ui::Rectangle> progressBar;  ///< its right anchor is the fill
    Ui::Sprite idleBg;
    Ui::Sprite activeBg;

private:
    void ShowProgress(const Metagame::Rank& rank, const Metagame::Rank* nextRank, int64_t playerXp) const;
};

/// A major rank's badge in the row above the list.
class RankItem : public Component {
public:
    void Setup(const Metagame::Rank& rank, bool locked, bool current) const;

    Ref<Ui::Image> icon;
    Ref<Object> glow;
};

}  // namespace Aerovant::Views::inline Ranks
