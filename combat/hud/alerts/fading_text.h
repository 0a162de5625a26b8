#pragma once

#include "engine/ui/ui.h"

namespace Aerovant::Gameplay::inline Hud {

/// A caption that fades in, holds and fades out, each for `fadeDelay` seconds.
class FadingText : public Component {
public:
    enum class State { Hidden, FadingIn, FadingOut, Waiting };

    void ShowText(std::string_view value);
    void Update() override;

    float fadeDelay = 0.5f;
    Ref<Ui::Text> text;

private:
    State _currentState = State::Hidden;
    float _delayTimer = 0;
};

}  // namespace Aerovant::Gameplay::inline Hud
