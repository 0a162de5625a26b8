/*
 * Builds a world's core states, drives each frame through a fixed sequence of phases, and takes
 * everything down again. Two thread-local variables, the current world and the list of live ones,
 * let `Current` and `WorldState` find their data without being handed a world.
 */
#include "engine/core/world.h"

#include <atomic>
#include <stdexcept>

#include "engine/core/application.h"
#include "engine/core/hook_runner.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/mailbox.h"
#include "engine/core/scenes.h"
#include "engine/core/scheduler.h"

namespace Engine {
namespace {

thread_local World* current = nullptr;
thread_local std::vector<World*> worlds;

}  // namespace

World::World(WorldOptions options) : _options(std::move(options)), _mailbox(std::make_shared<Mailbox>()) {
    worlds.push_back(current = this);
    // Made first, so that they outlast every state of the game.
    State<Application>();
    State<Input>();
    State<HookRunner>();
    State<Scheduler>();
    State<Scenes>();
}

World::~World() {
    // Code that runs during the teardown may ask for the current world, so it has to be this one
    // until the end.
    World* const previous = std::exchange(current, this);
    State<Application>().NotifyQuit();
    State<Scenes>().DestroyAll();
    Expire();
    State<Scheduler>().DropAll();
    while (!_states.empty()) {
        auto [slot, state] = std::move(_states.back());
        // The entry is popped before its state dies, so a state made by that destructor is
        // appended and destroyed on a later turn. The slot is cleared afterwards, so the dying
        // state can still be found through it.
        _states.pop_back();
        state = nullptr;
        _stateSlots[slot] = nullptr;
    }
    std::erase(worlds, this);
    current = previous != this ? previous : worlds.empty() ? nullptr : worlds.back();
}

World& World::Current() {
    if (!current) throw std::logic_error("This thread has no world");
    return *current;
}

bool World::HasCurrent() {
    return current != nullptr;
}

World::Enter::Enter(World& world) : _previous(std::exchange(current, &world)) {}

World::Enter::~Enter() {
    // A previous world that was destroyed inside the scope is no longer listed and must not become
    // current again.
    if (std::ranges::count(worlds, _previous)) current = _previous;
}

void World::Step(double seconds) {
    const Enter enter(*this);
    HookRunner& hooks = State<HookRunner>();
    Scheduler& scheduler = State<Scheduler>();
    Scenes& scenes = State<Scenes>();

    _clock.BeginFrame(seconds);
    State<Input>().BeginFrame();
    Log::Guarded(_phases.input);
    scenes.FinishLoads();
    _mailbox->Deliver();
    RunFixedSteps();
    hooks.Run(Hook::Update);
    scheduler.Resume(ResumePoint::AfterUpdate);
    Log::Guarded(_phases.tweens);
    hooks.Run(Hook::LateUpdate);
    Log::Guarded(_phases.layout);
    Log::Guarded(_phases.draw);
    // Set before the fibers resume: an `EndOfFrame` made by one of them then waits for the next
    // frame instead of being over at once.
    _clock.lastDrawnFrame = _clock.frame;
    scheduler.Resume(ResumePoint::EndOfFrame);
    scenes.DestroyMarked();
    Log::Guarded(_phases.cleanUp);
}

void World::RunFixedSteps() {
    HookRunner& hooks = State<HookRunner>();
    hooks.StartNewcomers();
    while (_clock.IsFixedStepDue()) {
        // Counted before the step's work: a wait made at count 5 is over in the step that makes it
        // 6.
        ++_clock.fixedSteps;
        _clock.isInFixedStep = true;
        hooks.Run(Hook::FixedUpdate);
        Log::Guarded(_phases.physics);
        State<Scheduler>().Resume(ResumePoint::AfterFixedStep);
        _clock.isInFixedStep = false;
    }
}

size_t World::NewStateSlot() {
    // The counter serves all worlds on all threads, hence the atomic; a type has the same slot in
    // each world.
    static std::atomic<size_t> count = 0;
    return count++;
}

void World::AddState(size_t slot, std::shared_ptr<void> state) {
    _stateSlots.resize(std::max(_stateSlots.size(), slot + 1));
    _stateSlots[slot] = state.get();
    _states.emplace_back(slot, std::move(state));
}

}  // namespace Engine
