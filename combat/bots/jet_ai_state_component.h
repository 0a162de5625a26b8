#pragma once

#include "engine/core/core.h"

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Components {

enum class JetAIStateType { Idle, Tailing };

/// What the bot pilot is doing, and for how long it has been.
class JetAIStateComponent : public Component {
public:
    void Update() override { StateTimer += Time::Delta(); }

    JetAIStateType CurrentState() const { return _currentState; }
    /// Setting the same state again starts it afresh.
    void SetCurrentState(JetAIStateType state) {
        _currentState = state;
        StateTimer = 0;
        CurrentStateChanged(state);
    }

    Event<JetAIStateType> CurrentStateChanged;
    float StateTimer = 0;

private:
    JetAIStateType _currentState = JetAIStateType::Idle;
};

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Components
