#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/frame_clock.h"
#include "engine/core/time.h"

namespace Engine {

class Mailbox;

struct WorldOptions {
    std::filesystem::path dataFolder;
    uint64_t randomSeed = 0;
    std::function<DateTime()> deviceClock = std::chrono::system_clock::now;
};

/// The points of a frame at which the engine's other modules do their work, in the order they are raised.
struct FramePhases {
    Event<> input;
    Event<> physics;  ///< after every fixed step
    Event<> tweens;
    Event<> layout;
    Event<> draw;
    Event<> cleanUp;  ///< after the frame's destruction, with no game code on the stack
};

/// Owns everything in one running game: scenes, clocks, coroutines and all state that the game treats as global.
///
/// A new world is the thread's current one. Where a thread runs several, `Step` and `Enter` choose among them.
class World : public Tracked {
public:
    explicit World(WorldOptions options = {});
    World(const World&) = delete;
    ~World();

    static World& Current();
    static bool HasCurrent();

    /// Makes a world current until it goes out of scope.
    class Enter {
    public:
        explicit Enter(World& world);
        Enter(const Enter&) = delete;
        ~Enter();

    private:
        World* _previous;
    };

    /// Runs one frame that is `seconds` long.
    void Step(double seconds);

    /// This world's one `T`, made on first use. States are destroyed after the scenes, the youngest first.
    template <class T>
    T& State() {
        static const size_t slot = NewStateSlot();
        if (slot >= _stateSlots.size() || !_stateSlots[slot]) AddState(slot, std::make_shared<T>());
        return *static_cast<T*>(_stateSlots[slot]);
    }

    const WorldOptions& Options() const { return _options; }
    FrameClock& Clock() { return _clock; }
    FramePhases& Phases() { return _phases; }
    const std::shared_ptr<Mailbox>& GetMailbox() const { return _mailbox; }

private:
    static size_t NewStateSlot();
    void AddState(size_t slot, std::shared_ptr<void> state);
    void RunFixedSteps();

    WorldOptions _options;
    FrameClock _clock;
    FramePhases _phases;
    std::shared_ptr<Mailbox> _mailbox;
    std::vector<void*> _stateSlots;
    std::vector<std::pair<size_t, std::shared_ptr<void>>> _states;
};

/// Where the game keeps what would otherwise be a static variable.
template <class T>
T& WorldState() {
    return World::Current().State<T>();
}

}  // namespace Engine
