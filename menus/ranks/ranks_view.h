#pragma once

#include "app/top_bar/top_bar.h"
#include "engine/ui/recycling_list.h"
#include "menus/ranks/rank_card.h"

namespace Aerovant::Views::inline Ranks {

/// Where the player stands among the major ranks: a row of badges, and a list of cards.
class RanksView : public TopBarView, public Ui::IListDataSource {
public:
    void Setup(const Metagame::RankData& rankData, int64_t playerXp);

    int GetNumberOfCells(Ui::RecyclingList&) override { return static_cast<int>(_ranks.size()); }
    float GetCellViewSize(Ui::RecyclingList&, int dataIndex) override;
    Object& GetCellView(Ui::RecyclingList& list, int dataIndex, int) override;

    Ref<Ui::RecyclingList> scroller;
    Template rankCardPrefab;
    Ref<Object> ranksList;
    Template rankItemPrefab;
    Ref<Ui::Rectangle> progressBar;  ///< its right anchor is the fill

private:
    Routine ScrollToPlayerRank();
    bool IsLocked(int index) const { return index > _playerRankIndex; }

    std::vector<Metagame::Rank> _ranks;  // copies, since a login replaces the definitions
    int64_t _playerXp = 0;
    int _playerRankIndex = -1;  // below the first major rank, all are locked
};

}  // namespace Aerovant::Views::inline Ranks
