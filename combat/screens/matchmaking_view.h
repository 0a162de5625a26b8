/*
 * Describes a screen that decides nothing itself: its buttons only raise events, and its owner
 * picks the panel, restarts the count and fades it.
 */
#pragma once

#include "app/framework/view.h"
#include "engine/ui/ui.h"

namespace Aerovant::Views::Matchmaking {

/// Counts the seconds of a search for a match, or says that it failed.
class MatchmakingView : public Framework::RegularView {
public:
    void Enabled() override;
    void Update() override;

    void Show();
    void Hide(Action onCompletion = {});
    void SetWaiting() { ShowPanel(*waitingView); }
    void SetError() { ShowPanel(*errorView); }
    // SetWaiting and Show leave the count alone, so each new search has to call this too.
    void ResetTimer() { _timer = 0; }

    Event<> OnCancel;
    Event<> OnHome;
    Event<> OnTryAgain;

    Ref<Ui::Group> canvasGroup;
    Ref<Object> waitingView;
    Ref<Object> errorView;
    Ref<Ui::Text> timerText;
    Ref<Ui::Button> cancelButton;
    Ref<Ui::Button> homeButton;
    Ref<Ui::Button> tryAgainButton;

private:
    void ShowPanel(const Object& panel);

    float _timer = 0;
};

}  // namespace Aerovant::Views::Matchmaking
