#pragma once

#include <span>

#include "menus/popups/fading_popup_view.h"
#include "metagame/ranking/ranking_client.h"

namespace Aerovant::Views::inline Ranking {

/// Today's best pilots, one row each, in the leaderboard's order.
class RankingView : public FadingPopupView {
public:
    void Enabled() override;

    void SetMembers(std::span<const Metagame::Member> members);
    void OnCloseButtonClick() { OnClose(); }

    Event<> OnClose;

    Ref<Ui::Button> closeButton;
    Ref<Object> layout;  ///< holds the rows
    Template rankingMemberPrefab;
    Ref<Ui::Button> backdrop;
};

}  // namespace Aerovant::Views::inline Ranking
