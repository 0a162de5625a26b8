#include "menus/ranking/ranking_view_controller.h"

namespace Aerovant::Views::inline Ranking {

void RankingViewController::Present() {
    Listen(view->OnClose, &RankingViewController::HandleCloseView);
    view->Show();
    RequestRanking();
}

Task<> RankingViewController::RequestRanking() {
    const Lifetime shown = WhilePresented();
    const auto isShown = [&] { return shown.IsAlive() && view; };  // the view may have gone with its scene
    bool failed = false;
    try {
        const Task<std::vector<Metagame::Member>> top = Metagame::RankingClient::GetTop();
        const std::vector<Metagame::Member> members = co_await top;
        if (isShown()) view->SetMembers(members);
    } catch (const std::exception& error) {
        Log::Warning("The leaderboard could not be shown: {}", error.what());
        failed = true;
    }
    if (failed && isShown()) HandleCloseView();
}

void RankingViewController::HandleCloseView() {
    view->Hide(Bind(this, &RankingViewController::SelfDismiss));
}

}  // namespace Aerovant::Views::inline Ranking
