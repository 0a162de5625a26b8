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
    /// Shows the list, or closes when there is none. A list or a failure that comes after the popup has closed is
    /// dropped.
    void Show(const std::optional<std::vector<Metagame::Member>>& members);
    void HandleCloseView();
};

}  // namespace Aerovant::Views::inline Ranking
