#include "menus/ranking/ranking_view_controller.h"

namespace Aerovant::Views::inline Ranking {
namespace {

using Members = std::vector<Metagame::Member>;

/// Gives `show` the list, or nothing when it cannot be had. It belongs to the world, not to the controller, so that it
/// sees how the request ends even when the popup has gone first: a failure that nobody sees is logged as an error.
Task<> RequestRanking(std::function<void(std::optional<Members>)> show) {
    std::optional<Members> members;
    try {
        const Task<Members> top = Metagame::RankingClient::GetTop();
        members = co_await top;
    } catch (const std::exception& error) {
        Log::Warning("The leaderboard could not be shown: {}", error.what());
    }
    show(std::move(members));
}

}  // namespace

void RankingViewController::Present() {
    Listen(view->OnClose, &RankingViewController::HandleCloseView);
    view->Show();
    RequestRanking(Bind(WhilePresented(), std::bind_front(&RankingViewController::Show, this)));
}

void RankingViewController::Show(const std::optional<Members>& members) {
    if (!view) return;  // it may have gone with its scene
    if (members) {
        view->SetMembers(*members);
    } else {
        HandleCloseView();
    }
}

void RankingViewController::HandleCloseView() {
    view->Hide(Bind(this, &RankingViewController::SelfDismiss));
}

}  // namespace Aerovant::Views::inline Ranking
