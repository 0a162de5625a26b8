#pragma once

#include "app/framework/view_controller.h"
#include "menus/ranking/ranking_view.h"

namespace Aerovant::Views::inline Ranking {

/// Asks for today's leaderboard each time it opens, and closes without a word when that fails.
class RankingViewController final : public Framework::ViewControllerImplementation<RankingView> {
public:
    explicit RankingViewController(const Template& viewTemplate) : ViewControllerImplementation(viewTemplate) {}

    void Present() override;

private:
    /// A list that comes after the popup has closed is dropped.
    Task<> RequestRanking();
    void HandleCloseView();
};

}  // namespace Aerovant::Views::inline Ranking
