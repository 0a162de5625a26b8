/*
 * Works out the player's place among the major ranks, then feeds the badges, the bar above the
 * list and the recycled cards from it. `_playerRankIndex` ties them together: ranks after it are
 * locked, and it is the current one.
 */
#include "menus/ranks/ranks_view.h"

namespace Aerovant::Views::inline Ranks {

using Metagame::Rank;

void RanksView::Setup(const Metagame::RankData& rankData, int64_t playerXp) {
    scroller->SetDataSource(this);
    _playerXp = playerXp;
    std::ranges::copy_if(rankData.Ranks(), std::back_inserter(_ranks), &Rank::Major);
    // Needs the ranks in ascending order of XP. With thresholds 0, 100 and 300 and 150 XP, the
    // first locked rank is at 2, so the player's is at 1.
    const auto firstLocked = std::ranges::upper_bound(_ranks, playerXp, {}, &Rank::XpNeeded);
    _playerRankIndex = static_cast<int>(firstLocked - _ranks.begin()) - 1;

    for (int i = 0; i < std::ssize(_ranks); ++i) {
        ranksList->Instantiate(rankItemPrefab).Require<RankItem>().Setup(_ranks[i], IsLocked(i), i == _playerRankIndex);
    }

    progressBar->anchorMax = {0, 1};
    if (_playerRankIndex < 0) return;
    // The half ends the bar in the middle of the player's badge: index 1 of 3 gives 0.5.
    progressBar->anchorMax.x = (static_cast<float>(_playerRankIndex) + 0.5f) / static_cast<float>(_ranks.size());
    StartRoutine(ScrollToPlayerRank());
}

// Must agree with the width that `RankCard::Setup` gives the card, so both go by `IsLocked`.
float RanksView::GetCellViewSize(Ui::RecyclingList&, int dataIndex) {
    return IsLocked(dataIndex) ? RankCard::ExpandedSize : RankCard::ShortSize;
}

Object& RanksView::GetCellView(Ui::RecyclingList& list, int dataIndex, int) {
    const Rank* const next = dataIndex + 1 < std::ssize(_ranks) ? &_ranks[dataIndex + 1] : nullptr;
    Object& card = list.TakeCell(rankCardPrefab);
    card.SetName(_ranks[dataIndex].Id);
    card.Require<RankCard>().Setup(_ranks[dataIndex], next, IsLocked(dataIndex), dataIndex == _playerRankIndex,
                                   _playerXp);
    return card;
}

Routine RanksView::ScrollToPlayerRank() {
    co_await NextFrame();  // by then the list has measured its cards
    scroller->SetScrollPosition(scroller->ScrollPositionOf(_playerRankIndex) - scroller->padding.left);
}

}  // namespace Aerovant::Views::inline Ranks
