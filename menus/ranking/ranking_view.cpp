/*
 * Fills the leaderboard popup with one row for each member, and reports a click on the close
 * button or the backdrop through the same close event.
 */
#include "menus/ranking/ranking_view.h"

#include "metagame/ranking/ranking_member_view.h"

namespace Aerovant::Views::inline Ranking {

void RankingView::Enabled() {
    for (const Ref<Ui::Button>& button : {closeButton, backdrop}) {
        button->OnClick.Add(WhileEnabled(), [this] { OnCloseButtonClick(); });
    }
}

// The old rows go first, so a new list replaces the last one. Ranks come from the members, not
// from their place in the span.
void RankingView::SetMembers(std::span<const Metagame::Member> members) {
    for (Object* const row : layout->Children()) row->Destroy();
    for (const Metagame::Member& member : members) {
        auto& row = layout->Instantiate(rankingMemberPrefab).Require<Metagame::RankingMemberView>();
        row.SetPosition(member.Rank);
        row.SetName(member.Name);
        row.SetScore(member.Score);
    }
}

}  // namespace Aerovant::Views::inline Ranking
