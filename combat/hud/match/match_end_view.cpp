/*
 * Fills in the result screen and animates the experience bar. Within one rank the bar runs
 * straight to its new level; after a promotion it first fills up, raises OnRankUp, and then starts
 * again from empty in the new rank.
 */
#include "combat/hud/match/match_end_view.h"

#include "app/data/utils/format_utils.h"

namespace Aerovant::Gameplay::inline Hud {
namespace {

using Metagame::Rank;

constexpr float FillSeconds = 2;

std::string Gain(int64_t amount) {
    return "+" + Utils::FormatUtils::FormatInteger(amount);
}

void ShowRank(const Rank& rank, Ui::Text& text, Ui::Image& icon) {
    text.SetValue(rank.AbbreviationDisplay());
    icon.sprite = rank.Sprite();
}

/// How far `xp` is on the way from `rank` to the next. At the top rank there is no way left.
std::optional<float> Progress(const RankData& rankData, const Rank& rank, int64_t xp) {
    const Rank* const next = rankData.GetNext(&rank);
    if (!next) return std::nullopt;
    // With ranks at 1000 and 3000 XP, 1500 XP give 500 / 2000 = 0.25. The cast prevents an integer
    // division, which would give 0.
    return static_cast<float>(xp - rank.XpNeeded) / (next->XpNeeded - rank.XpNeeded);
}

}  // namespace

void MatchEndView::Enabled() {
    continueButton->OnClick.Add(WhileEnabled(), [this] { OnContinueClick(); });
}

void MatchEndView::Setup(bool won, int64_t oldXp, int64_t newXp, int hard, int soft, const RankData& rankData) {
    victoryHeader->SetActive(won);
    defeatHeader->SetActive(!won);
    hardRewardText->SetValue(Gain(hard));
    softRewardText->SetValue(Gain(soft));
    xpRewardText->SetValue(Gain(newXp - oldXp));

    const Rank* const oldRank = rankData.GetByXp(oldXp);
    const Rank* const newRank = rankData.GetByXp(newXp);
    // The rewards are already shown by now; without a rank for either total, only the rank and the
    // bar are left alone.
    if (!oldRank || !newRank) return;
    ShowRank(*oldRank, *rankText, *rankIcon);
    xpProgressBar->fillAmount = Progress(rankData, *oldRank, oldXp).value_or(1);

    const std::optional<float> progress = Progress(rankData, *newRank, newXp);
    // Comparing addresses works because both ranks come from the same `rankData`.
    if (newRank == oldRank) {
        FillTo(progress.value_or(1));
        return;
    }

    ShowRank(*oldRank, *animOldRankText, *animOldRankIcon);
    ShowRank(*newRank, *animNewRankText, *animNewRankIcon);
    // A gain of several ranks also fills the bar just once and goes straight to the newest rank.
    FillTo(1).OnComplete([this, rank = *newRank, progress] {  // a copy: a reconnect replaces the list of ranks
        OnRankUp();
        ShowRank(rank, *rankText, *rankIcon);
        // At the top rank the bar stays full.
        if (!progress) return;
        xpProgressBar->fillAmount = 0;
        FillTo(*progress);
    });
}

// Starts from the current fill and takes the same time for any distance.
Tween MatchEndView::FillTo(float fraction) {
    return Tween::To(
        this, [this] { return xpProgressBar->fillAmount; }, [this](float value) { xpProgressBar->fillAmount = value; },
        fraction, FillSeconds);
}

}  // namespace Aerovant::Gameplay::inline Hud
