/*
 * Draws a major rank as a card or as a badge. The caller decides whether the rank is locked or
 * current, and a card that is neither shows as completed. Only the current card shows progress
 * towards the next rank.
 */
#include "menus/ranks/rank_card.h"

#include "app/data/utils/format_utils.h"

namespace Aerovant::Views::inline Ranks {
namespace {

using Metagame::Rank;
using Utils::FormatUtils::FormatInteger;

constexpr float LockedAlpha = 0.2f;

}  // namespace

// Cards are taken from a recycling list, so each flag is set both ways here; one set only when
// true could linger from the rank shown before.
void RankCard::Setup(const Rank& rank, const Rank* nextRank, bool locked, bool current, int64_t playerXp) const {
    GetRectangle().sizeDelta.x = locked ? ExpandedSize : ShortSize;
    canvasGroup->alpha = locked ? LockedAlpha : 1;
    lockIcon->SetActive(locked);
    rewardsArea->SetActive(locked);

    bgImage->sprite = current ? activeBg : idleBg;
    border->SetActive(!current);
    glow->SetActive(current);
    completed->SetActive(!current && !locked);
    progressArea->SetActive(current);
    if (current) ShowProgress(rank, nextRank, playerXp);

    rankIcon->sprite = rank.Sprite();
    rankName->SetPlainValue(rank.Name);
    hardReward->SetValue(fmt::format("{0} Diamonds", rank.HardCurrencyReward));
}

// Progress counts from this rank's threshold, not from zero. With thresholds of 100 and 300 and
// 150 XP, it shows 50 of 200 and fills a quarter of the bar. Without a next rank the bar stays
// full.
void RankCard::ShowProgress(const Rank& rank, const Rank* nextRank, int64_t playerXp) const {
    const int64_t gained = playerXp - rank.XpNeeded;
    currentXp->SetValue(FormatInteger(gained));
    nextXp->Owner().SetActive(nextRank != nullptr);
    progressBar->anchorMax = {1, 1};
    if (!nextRank) return;

    const int64_t needed = nextRank->XpNeeded - rank.XpNeeded;
    nextXp->SetValue(FormatInteger(needed));
    progressBar->anchorMax.x = static_cast<float>(gained) / static_cast<float>(needed);
}

void RankItem::Setup(const Rank& rank, bool locked, bool current) const {
    icon->sprite = rank.Sprite();
    if (locked) icon->color = Color().WithAlpha(LockedAlpha);
    glow->SetActive(current);
}

}  // namespace Aerovant::Views::inline Ranks
