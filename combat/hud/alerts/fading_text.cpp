/*
 * Runs a caption through its fades as a small state machine: ShowText sets it going, and Update
 * advances it by frame time until it is hidden again.
 */
#include "combat/hud/alerts/fading_text.h"

namespace Aerovant::Gameplay::inline Hud {

void FadingText::ShowText(std::string_view value) {
    text->SetValue(value);
    _delayTimer = 0;
    // A caption on hold just starts its hold anew; one that is fading out turns round from its
    // present alpha.
    if (_currentState != State::Waiting) _currentState = State::FadingIn;
}

void FadingText::Update() {
    float& alpha = text->color.a;
    switch (_currentState) {
        case State::Hidden: break;
        case State::FadingIn:
            alpha = MoveTowards(alpha, 1, Time::Delta() / fadeDelay);
            if (alpha >= 1) _currentState = State::Waiting;
            break;
        case State::Waiting:
            _delayTimer += Time::Delta();
            if (_delayTimer > fadeDelay) _currentState = State::FadingOut;
            break;
        case State::FadingOut:
            alpha = MoveTowards(alpha, 0, Time::Delta() / fadeDelay);
            if (alpha <= 0) _currentState = State::Hidden;
            break;
    }
}

}  // namespace Aerovant::Gameplay::inline Hud
