/*
 * Runs the visuals of the matchmaking screen: button clicks are passed on as events, the waiting
 * time ticks up, and the whole canvas fades in or out.
 */
#include "combat/screens/matchmaking_view.h"

namespace Aerovant::Views::Matchmaking {
namespace {

constexpr float FadeSeconds = 0.2f;

}  // namespace

void MatchmakingView::Enabled() {
    cancelButton->OnClick.Add(WhileEnabled(), [this] { OnCancel(); });
    homeButton->OnClick.Add(WhileEnabled(), [this] { OnHome(); });
    tryAgainButton->OnClick.Add(WhileEnabled(), [this] { OnTryAgain(); });
}

void MatchmakingView::Update() {
    _timer += Time::Delta();
    // Rounds to the nearest second and pads to two digits: 7.4 gives 07s, 7.6 gives 08s and 100
    // gives 100s. The count runs on whichever panel is shown.
    timerText->SetValue(fmt::format("{:02}s", std::lrint(_timer)));
}

void MatchmakingView::Show() {
    Owner().SetActive(true);
    canvasGroup->isInteractable = true;
    canvasGroup->FadeTo(1, FadeSeconds);
}

// A tap during the fade could start a search that no screen waits for.
void MatchmakingView::Hide(Action onCompletion) {
    canvasGroup->isInteractable = false;
    canvasGroup->FadeTo(0, FadeSeconds)
        .AppendCallback([this] { Owner().SetActive(false); })
        .OnComplete(std::move(onCompletion));
}

void MatchmakingView::ShowPanel(const Object& panel) {
    // Panels are compared by address, so showing one hides the other.
    waitingView->SetActive(waitingView == &panel);
    errorView->SetActive(errorView == &panel);
}

}  // namespace Aerovant::Views::Matchmaking
