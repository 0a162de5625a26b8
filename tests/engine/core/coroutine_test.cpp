/*
 * Checks when waiting code goes on, and above all when it must not: routines, delayed calls, tasks
 * and tweens are started on an object and then stopped, failed or cut off by a scene change.
 * Routines and calls advance as the tests step the world, at 60 steps to the second. Tasks carry a
 * value or an error from a promise or another thread through Add into Store, which writes it where
 * the test can see it.
 */
#include "engine/core/background.h"
#include "engine/tween/tween.h"
#include "tests/support/world_test.h"

namespace Testing {
namespace {

struct Worker : Component {
    Routine Count() {
        // The wait stands in the loop's step, so the first count happens as soon as the routine
        // starts and later ones once a frame.
        for (;; co_await NextFrame()) ++count;
    }

    Routine Nested() {
        co_await Pause();
        co_await Count();
    }

    Routine Pause() { co_await WaitSeconds(1); }

    // The input is taken by value and so lives in the coroutine's frame across the wait.
    Task<int> Add(Task<int> input) {
        count += co_await input;
        co_return count;
    }

    int count = 0;
};

Task<> Store(Task<int> input, int* result) {
    *result = co_await input;
}

using Coroutines = WorldTest;

TEST_F(Coroutines, ARoutineStopsWithItsObjectButNotWithItsComponent) {
    Worker& worker = NewObject().Add<Worker>();
    const RoutineHandle routine = worker.StartRoutine(worker.Count());
    EXPECT_EQ(worker.count, 1);

    // Disabling the component leaves the routine running, 1 + 2 = 3, whereas deactivating the
    // object ends it for good: activating it again does not bring it back.
    worker.SetEnabled(false);
    Step(2);
    EXPECT_EQ(worker.count, 3);

    worker.Owner().SetActive(false);
    worker.Owner().SetActive(true);
    Step(2);
    EXPECT_EQ(worker.count, 3);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Coroutines, WaitsCountScaledTimeAndStoppingReachesNestedRoutines) {
    Worker& worker = NewObject().Add<Worker>();
    const RoutineHandle routine = worker.StartRoutine(worker.Nested());
    int calls = 0;
    // Due at 0.5, 0.75 and 1 s, which makes three calls by the end of the first scaled second.
    worker.CallRepeating(0.5f, 0.25f, [&] { ++calls; });

    Time::SetScale(0);
    StepFor(2);
    Time::SetScale(1);
    // One frame short of the second that Pause waits for; the two seconds at scale 0 counted for
    // nothing. The 60th step ends the wait and enters Count, which counts at once.
    Step(59);
    EXPECT_EQ(worker.count, 0);
    Step();
    EXPECT_EQ(worker.count, 1);
    EXPECT_EQ(calls, 3);

    routine.Stop();
    worker.CancelCalls();
    StepFor(1);
    EXPECT_EQ(worker.count, 1);
    EXPECT_EQ(calls, 3);
}

TEST_F(Coroutines, TasksCarryResultsAndErrorsBackFromOtherThreads) {
    Worker& worker = NewObject().Add<Worker>();
    int result = 0;
    Store(worker.Add(RunInBackground([] { return 42; })), &result);
    ASSERT_TRUE(WaitUntil([&] { return result == 42; }));

    const Promise<int> failing;
    Store(worker.Add(failing.GetTask()), &result);
    // The error passes through Add into Store, and has to be logged at the end of that chain only.
    failing.Reject(std::make_exception_ptr(std::runtime_error("boom")));
    Step();
    EXPECT_EQ(log.TakeErrors("boom"), 1) << "once, by the task that nobody awaits";
}

TEST_F(Coroutines, NothingResumesOnceItsSceneIsUnloaded) {
    Scenes::Get().Register("Next", [](Scene&) {});
    Worker& worker = NewObject().Add<Worker>();
    const Promise<int> reply;
    int result = 0;
    worker.StartRoutine(worker.Count());
    worker.CallAfter(0.1f, [&] { result = -1; });
    Store(worker.Add(reply.GetTask()), &result);
    // Each wait that still went on would leave its mark: -1 from the call, -2 from the tween, a
    // positive sum from the task. A result of 0 therefore rules out all of them.
    const Tween tween = Tween::Scale(worker.Owner(), Vec3(2), 0.2f).OnComplete([&] { result = -2; });

    Scenes::Get().LoadAsync("Next");
    reply.Resolve(1);
    StepFor(1);
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(Coroutines, ASequencePlaysItsStepsInOrderAndCanBeCompletedOrKilled) {
    Object &a = NewObject(), &b = NewObject();
    std::string trace;
    const auto play = [&] {
        a.SetLocalScale(Vec3(0));
        // On the time line a rests until 1, grows to 4 by 2, then shrinks to 2 by 3, while b goes
        // from 1 to 5 between 0 and 2. At 1.5 that gives a = 2 and b = 1 + 4 * 0.75 = 4; at 2.5, a
        // = 3.
        return Tween::Sequence(this)
            .AppendInterval(1)
            .Append(Tween::Scale(a, Vec3(4), 1))
            .AppendCallback([&] { trace += "callback "; })
            .Append(Tween::Scale(a, Vec3(2), 1))
            .Insert(0, Tween::Scale(b, Vec3(5), 2))
            .SetEase(Ease::Linear)
            .OnComplete([&] { trace += "done "; });
    };

    const Tween first = play();
    StepFor(1.5);
    EXPECT_NEAR(a.LocalScale().x, 2, 1e-3);
    EXPECT_NEAR(b.LocalScale().x, 4, 1e-3);
    StepFor(1);
    EXPECT_NEAR(a.LocalScale().x, 3, 1e-3) << "starts from where the step before ended";
    first.Kill();
    StepFor(1);
    EXPECT_EQ(trace, "callback ");

    // Complete jumps to the end but still runs the callback on the way, then the completion. Kill,
    // above, ran neither after it.
    play().Complete();
    EXPECT_EQ(a.LocalScale().x, 2);
    EXPECT_EQ(trace, "callback callback done ");
}

}  // namespace
}  // namespace Testing
