/*
 * Drives one matchmaking screen from the first search to a match, a cancel or a return home. A
 * search hangs its success, failure and cancel handlers on _attempt, and each of them ends
 * _attempt first, so one search has one outcome. A match leads on to the match scene, an error
 * waits on the error panel for another try, and a cancel fades the screen out and dismisses it.
 */
#include "combat/screens/matchmaking_view_controller.h"

#include "services/game_analytics/analytics.h"

namespace Aerovant::Views::Matchmaking {

using DataRetrieval::Analytics;

MatchmakingViewController::MatchmakingViewController(const Template& viewTemplate,
                                                     Framework::ISceneWireframe& wireframe,
                                                     Core::IViewControllerFactory& factory,
                                                     Metagame::MetagameCacheCollection& caches,
                                                     Metagame::MetagameRequestorCollection& requestors,
                                                     Metagame::MatchData& matchData)
    : ViewControllerImplementation(viewTemplate),
      _wireframe(wireframe),
      _viewControllerFactory(factory),
      _cacheCollection(caches),
      _requestorCollection(requestors),
      _matchData(matchData) {
    view->Show();
    // The search starts during construction, before Present connects the buttons.
    Search();
}

void MatchmakingViewController::Present() {
    Listen(view->OnCancel, &MatchmakingViewController::Cancel);
    Listen(view->OnHome, &MatchmakingViewController::Close);
    Listen(view->OnTryAgain, &MatchmakingViewController::Search);
}

void MatchmakingViewController::Search() {
    view->ResetTimer();
    view->SetWaiting();

    auto& matchmaking = _requestorCollection->Matchmaking();
    // One handler serves both the failure event and the request's own callback; whichever comes
    // first ends the attempt, so an error is reported once.
    const auto onError = [this](const std::string& code, const auto&) { HandleError(code); };
    matchmaking.OnMatchFindSuccess.Add(_attempt, [this](const auto& response) { HandleMatchFound(response); });
    matchmaking.OnMatchFindFail.Add(_attempt, onError);
    OnCanceled.Add(_attempt, [this] { HandleCanceled(); });
    // Sent last, so that an early answer finds its handlers in place.
    matchmaking.FindMatch({}, Bind(_attempt, onError));
}

void MatchmakingViewController::HandleMatchFound(const Metagame::MatchFoundResponse& response) {
    _attempt.End();
    // The id is made once per controller, so retries report under the same one.
    Analytics::Instance().MatchFound(_analyticsInteractionId, response);
    _cacheCollection->Energy().ConsumePvPEnergy();
    // Filled in before EnterMatch, which loads the match described here.
    _matchData = {.host = response.Host,
                  .port = response.Port,
                  .teamSize = MatchTeamSize,
                  .playerIndex = response.PlayerIndex,
                  .players = response.Players,
                  .online = true,
                  .isAttackMode = false};
    EnterMatch(*_wireframe, _viewControllerFactory);
}

void MatchmakingViewController::HandleError(const std::string& code) {
    _attempt.End();
    Analytics::Instance().MatchmakingError(_analyticsInteractionId, code);
    view->SetError();
}

void MatchmakingViewController::HandleCanceled() {
    _attempt.End();
    Analytics::Instance().MatchmakingCancelled(_analyticsInteractionId);
}

void MatchmakingViewController::Cancel() {
    _requestorCollection->Matchmaking().CancelMatch();
    // After an error the attempt has already ended, so this logs no cancel on top of the error.
    OnCanceled();
    Close();
}

void MatchmakingViewController::Close() {
    view->Hide(Bind(this, &MatchmakingViewController::SelfDismiss));
}

}  // namespace Aerovant::Views::Matchmaking
