#pragma once

#include <functional>
#include <vector>

namespace Aerovant::Framework {

/// A stack of the places that the player has gone through.
class SceneContext {
public:
    enum class State { None, MainMenu, Gameplay };

    static bool ContextIsPlaying(State state) { return state == State::Gameplay; }
    static bool ContextNotPlaying(State state) { return state != State::Gameplay; }

    State Top() const { return _states.empty() ? State::None : _states.back(); }
    size_t StatesCount() const { return _states.size(); }
    bool Matches(const std::function<bool(State)>& predicate) const { return Top() != State::None && predicate(Top()); }

    void Push(State state) { _states.push_back(state); }
    void Clear() { _states.clear(); }

    State Pop() {
        const State top = Top();
        if (!_states.empty()) _states.pop_back();
        return top;
    }

    /// Empties a stack that holds no main menu.
    void PopUntilMainMenu() {
        while (!_states.empty() && Top() != State::MainMenu) Pop();
    }

private:
    std::vector<State> _states;
};

}  // namespace Aerovant::Framework
