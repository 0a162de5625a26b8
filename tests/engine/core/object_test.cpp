/*
 * Pins down the life of objects: the order of their hooks, when destruction and scene loads take
 * effect, and what events and worlds do when something vanishes midway. Probes append the name of
 * each hook to one trace string, which a test takes and clears between stages. Loads and
 * destruction wait for the next step of the world, so many checks come in pairs, before and after
 * a step.
 */
#include "tests/support/world_test.h"

namespace Testing {
namespace {

/// Writes each of its hooks into a shared trace.
struct Probe : Component {
    Probe(std::string& trace, std::string name = "") : trace(trace), name(std::move(name)) {}

    void Note(const char* hook) const { trace += name + hook + " "; }
    void Created() override { Note("Created"); }
    void Enabled() override { Note("Enabled"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("Fixed"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("Late"); }
    void Disabled() override { Note("Disabled"); }
    void Destroyed() override { Note("Destroyed"); }

    // Has to outlive the probe, since even Destroyed writes to it.
    std::string& trace;
    std::string name;
};

struct OnUpdate : Component {
    explicit OnUpdate(Action action) : action(std::move(action)) {}
    void Update() override { action(); }
    Action action;
};

struct Objects : WorldTest {
    // A destructor's body runs before the members go, but WorldTest is torn down after them.
    // Unloading here makes the probes write their last hooks into a live string.
    ~Objects() override { Scenes::Get().Load("Empty"); }  // while the trace still exists
    void SetUp() override {
        Scenes::Get().Register("Empty", [](Scene&) {});
    }
    std::string Take() { return std::exchange(trace, ""); }
    std::string trace;
};

TEST_F(Objects, HooksRunInOrderAndWaitForTheTemplateToEnd) {
    const Ref<Object> object = Instantiate([&](Object& root) {
        root.Add<Probe>(trace);
        // Created runs for a disabled component too, but Enabled, Start and the updates do not, so
        // this probe is next heard of when it is destroyed.
        root.AddChild("Child").Add<Probe>(trace, "off.").SetEnabled(false);
        EXPECT_EQ(trace, "");
    });
    EXPECT_EQ(Take(), "Created off.Created Enabled ");

    // A fixed step is 0.02 s, so 0.05 s holds two of them, and 0.01 s is left over.
    world.Step(0.05);
    EXPECT_EQ(Take(), "Start Fixed Fixed Update Late ");

    object->SetActive(false);
    object->SetActive(true);
    // At scale 0 no fixed step runs, but Update and LateUpdate go on. Start does not come again
    // after reactivation.
    Time::SetScale(0);
    object->Destroy();
    // Destroy only marks the object: it lives through the frame, gets its updates, and the
    // reference turns empty at the end.
    EXPECT_TRUE(object);
    world.Step(0.05);
    EXPECT_EQ(Take(), "Disabled Enabled Update Late Disabled Destroyed off.Destroyed ");
    EXPECT_FALSE(object);
    EXPECT_THROW(object->Name(), std::logic_error);
}

TEST_F(Objects, AThrowingOrMeddlingHookDoesNotUpsetTheFrame) {
    Ref<Probe> later;
    NewObject().Add<OnUpdate>([&] {
        // This object was made first, so it updates first. The probe it disables has already had
        // Start but loses its Update and LateUpdate of the same frame, and the exception is logged
        // without stopping the others.
        later->SetEnabled(false);
        throw std::runtime_error("boom");
    });
    later = NewObject().Add<Probe>(trace, "later.");
    NewObject().Add<Probe>(trace, "last.");
    Take();

    world.Step(0.01);
    EXPECT_EQ(Take(), "later.Start last.Start later.Disabled last.Update last.Late ");
    EXPECT_EQ(log.TakeErrors("boom"), 1);
}

TEST_F(Objects, ASingleLoadReplacesAllButKeptObjectsAndCompletesBeforeStart) {
    Scenes& scenes = Scenes::Get();
    scenes.Register("Level", [&](Scene& scene) { scene.AddObject("Hero").Add<Probe>(trace); });
    const Ref<Object> lost = NewObject(), kept = NewObject();
    scenes.KeepAcrossLoads(*kept);

    // Completed fires after the new objects are created and enabled but before their Start, so a
    // handler can still set them up.
    scenes.LoadAsync("Level")->Completed.Add(this, [&](AsyncOperation&) { trace += "loaded "; });
    EXPECT_TRUE(lost);
    world.Step(0.01);
    EXPECT_EQ(Take(), "Created Enabled loaded Start Update Late ");
    EXPECT_FALSE(lost);
    EXPECT_TRUE(kept);

    // An additive load leaves the active scene alone. Once that one is unloaded, the remaining
    // scene takes its place.
    scenes.LoadAsync("Empty", LoadMode::Additive);
    Step();
    EXPECT_EQ(scenes.Active().Name(), "Level");
    scenes.UnloadAsync("Level");
    Step();
    EXPECT_EQ(scenes.Active().Name(), "Empty");
    EXPECT_FALSE(scenes.FindObject("Hero"));
    EXPECT_THROW(scenes.LoadAsync("Nowhere"), std::invalid_argument);
}

TEST_F(Objects, MovesOfFixedStepsAreDrawnSmoothlyAndOtherMovesAtOnce) {
    struct Mover : Component {
        void FixedUpdate() override { Owner().SetPosition(Owner().Position() + Axis::Forward); }
    };
    Object& object = NewObject();
    Object& child = object.AddChild("Child");
    child.SetLocalPosition({0, 0, 10});
    object.Add<Mover>();

    world.Step(0.025);
    EXPECT_FLOAT_EQ(child.Position().z, 11);
    // One fixed step of 0.02 s has moved the object from 0 to 1, and the 0.005 s left are a
    // quarter of the next. It is drawn at 0.25, the child 10 further on, while Position already
    // gives 11.
    EXPECT_FLOAT_EQ(child.DrawnTransform().position.z, 10.25f);
    object.SetPosition({0, 0, 50});
    EXPECT_FLOAT_EQ(child.DrawnTransform().position.z, 60);
}

TEST_F(Objects, AHandlerMayDestroyItsOwnerAndTheEventItself) {
    struct Holder : Tracked {
        Event<int> event;
    };
    auto holder = std::make_unique<Holder>();
    // Adds a handler and then destroys the event in the middle of its own call. The new handler is
    // not part of this round, the second is skipped because its owner has gone, and the third,
    // owned by the test, still gets its value.
    holder->event.Add(*holder, [&](int) {
        holder->event.Add(this, [&](int) { trace += "added "; });
        holder = nullptr;
    });
    holder->event.Add(*holder, [&](int) { trace += "orphan "; });
    holder->event.Add(this, [&](int value) { trace += std::to_string(value); });

    holder->event(7);
    EXPECT_EQ(trace, "7");
}

TEST_F(Objects, TwoWorldsShareNothing) {
    WorldState<int>() = 1;
    {
        // Becomes the current world while it exists, so NewObject and WorldState refer to it. Only
        // its own two steps raise the count, and the first world's value is back when the block
        // ends.
        World other;
        EXPECT_EQ(WorldState<int>(), 0);
        NewObject().Add<OnUpdate>([&] { ++WorldState<int>(); });
        world.Step(0.01);
        other.Step(0.01);
        other.Step(0.01);
        EXPECT_EQ(WorldState<int>(), 2);
    }
    EXPECT_EQ(WorldState<int>(), 1);
}

}  // namespace
}  // namespace Testing
