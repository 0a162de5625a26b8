#pragma once

#include "app/framework/view.h"
#include "engine/ui/ui.h"

namespace Aerovant::Views::inline Popups {

/// A popup's view that fades in when it is shown and out before it goes.
class FadingPopupView : public Framework::RegularView {
public:
    static constexpr float FadeSeconds = 0.5f;

    // The fades are unscaled, since the battle screen's popups may show while a match stands still.
    void Show() {
        canvasGroup->alpha = 0;
        _fade = canvasGroup->FadeTo(1, FadeSeconds).SetUnscaled();
    }

    /// Deactivates the view once it has faded out, then runs `onCompletion`.
    void Hide(Action onCompletion) {
        _fade.Kill();
        _fade = canvasGroup->FadeTo(0, FadeSeconds)
                    .AppendCallback([this] { Owner().SetActive(false); })
                    .OnComplete(std::move(onCompletion))
                    .SetUnscaled();
    }

    Ref<Ui::Group> canvasGroup;

private:
    Tween _fade;
};

}  // namespace Aerovant::Views::inline Popups
