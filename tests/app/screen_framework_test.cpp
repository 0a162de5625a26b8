/*
 * Checks how screens are presented, stacked, swapped and dismissed, along with the scene context
 * and the grouped loader. The fixture is the factory through which the wireframe gets its loading,
 * popup and message screens. Plain test screens write each hook into one shared trace, so a single
 * string shows both what was called and in which order. Destruction comes later than dismissal,
 * which is why several tests step the world before they look at what is left.
 */
#include "app/framework/async_loader.h"
#include "app/framework/canvas_view.h"
#include "app/framework/modal_view_controller.h"
#include "app/framework/scene_context.h"
#include "app/framework/scene_wireframe.h"
#include "app/widgets/generic_popup_view_controller.h"
#include "app/widgets/loading_view_controller.h"
#include "app/widgets/quick_message_view_controller.h"
#include "content/kit/kit.h"
#include "content/screens/common_screens.h"
#include "engine/core/files.h"
#include "services/logging/logger.h"
#include "tests/support/world_test.h"

namespace Testing {
namespace {

using namespace Aerovant;
using namespace Aerovant::Framework;

void BuildPlainView(Object& root) {
    Content::MakeScreen(root, "Plain", 10);
    root.Add<RegularView>();
}

/// Writes its hooks into a shared trace.
struct Traced : ViewControllerImplementation<RegularView> {
    // The trace is held by reference and belongs to the fixture, so screens can go on writing to
    // it while they are taken down.
    Traced(std::string& trace, std::string name)
        : ViewControllerImplementation(BuildPlainView), trace(trace), name(name) {}

    void Present() override { trace += "+" + name + " "; }
    void Dismiss() override { trace += "-" + name + " "; }
    void Back() override { trace += "back:" + name + " "; }
    void OnAppPause(bool) override { trace += "pause:" + name + " "; }

    std::string& trace;
    std::string name;
};

class Navigator : public WorldTest, public IBasicViewControllerFactory {
protected:
    ILoadingViewController& CreateLoadingViewController() override {
        return Create<Views::Loading::LoadingViewController>(Content::BuildLoadingView);
    }
    IGenericPopupViewController& CreateGenericPopupViewController() override {
        return Create<Views::GenericPopup::GenericPopupViewController>(Content::BuildGenericPopup);
    }
    IQuickMessageViewController& CreateQuickMessage() override {
        return Create<Views::QuickMessage::QuickMessageViewController>(Content::BuildQuickMessage);
    }

    Traced& Make(std::string name) { return Create<Traced>(trace, name); }
    Action Note(std::string text) {
        return [this, text] { trace += text + " "; };
    }
    // Empties the trace as it reads it, so each check sees only what happened since the last one.
    std::string Take() { return std::exchange(trace, ""); }

    std::string trace;
    SceneWireframe wireframe{*this};
};

TEST_F(Navigator, ChildrenStackUpwardAndASecondOneIsRefused) {
    Brakken::Logging::Logger::logger() = std::make_shared<Brakken::Logging::EngineLogger>();
    Traced &root = Make("root"), &popup = Make("popup"), &inner = Make("inner"), &side = Make("side");
    wireframe.PresentViewController(root);
    root.PresentViewController(popup);
    popup.PresentViewController(inner);
    root.AttachViewController(side);
    // root already presents popup, so "late" is refused with an error and leaves no mark in the
    // trace. The attached "side" did not count as presented and was let through.
    root.PresentViewController(Make("late"));
    EXPECT_EQ(Take(), "+root +popup +inner +side ");
    EXPECT_EQ(log.TakeErrors("ViewController (Traced): trying to present Traced without dismissing"), 1);
    EXPECT_EQ(inner.StackOrder(), 14);

    wireframe.OnAppPause(true);
    // The back key is handed to root but acted on by inner, the last screen in the chain of
    // presented ones.
    root.OnApplicationBackKeyPressed();
    EXPECT_EQ(Take(), "pause:root pause:popup pause:side back:inner ");

    root.DismissPresentedViewController();
    Step();
    root.PresentViewController(popup);
    // Dismissal runs from the innermost screen outwards. popup can be presented again even after a
    // step, so taking it down this way must not free it.
    EXPECT_EQ(Take(), "-inner -popup +popup ") << "hidden, not destroyed";
}

TEST_F(Navigator, ARootSwapTakesDownTheWholeOldTree) {
    // Refs, because the test goes on to ask whether these screens still exist.
    const Ref<Traced> old = Make("old"), popup = Make("popup"), side = Make("side");
    wireframe.PresentViewController(*old);
    old->PresentViewController(*popup);
    old->AttachViewController(*side);
    Take();

    wireframe.PresentViewController(Make("new"), Note("done"));
    // The presented child goes first, then the attached one, then the old root. Only after that
    // does the new root appear, and its completion action runs last.
    EXPECT_EQ(Take(), "-popup -side -old +new done ");
    Step(2);
    EXPECT_FALSE(old || popup || side);
    EXPECT_EQ(Scenes::Get().ObjectCount(), 1);
}

TEST_F(Navigator, ARootWhoseSceneIsGoneIsStillDismissed) {
    Scenes::Get().Register("Match", [](Scene&) {});
    wireframe.OnSceneChanged.Add(this, [&](const std::string& name) { trace += name + " "; });
    wireframe.PresentViewController(Make("battle"));
    wireframe.SetActiveScene("Match");
    Scenes::Get().LoadAsync("Match");
    Step(2);

    wireframe.SetActiveScene("Match");
    wireframe.Destroy();
    wireframe.PresentViewController(Make("hud"));
    // One scene change is announced. battle is told to dismiss twice along the way, and neither
    // that nor its vanished scene may keep hud from being presented.
    EXPECT_EQ(Take(), "+battle Match -battle -battle +hud ");
    // The new root's view must be created in the scene that is active now, not in the one that
    // battle belonged to.
    EXPECT_EQ(wireframe.CurrentViewController()->View()->Owner().GetScene().Name(), "Match");
}

TEST_F(Navigator, TheOverlayStaysUntilEveryRequesterIsDone) {
    wireframe.DismissedLoading.Add(this, Note("dismissed"));
    // Start asks for the overlay itself, under the name "starting", so two requesters hold it once
    // "metagame" has joined.
    wireframe.Start(std::make_shared<Loading::LoadProgressMap>());
    wireframe.PresentLoadingView("metagame");
    // While others still hold the overlay, the action of an unknown requester is dropped. Once the
    // overlay is gone, the same call runs its action at once, as "at-once" shows.
    wireframe.DismissLoading("unknown", Note("never"));
    // This action runs straight away, although "starting" still keeps the overlay up.
    wireframe.DismissLoading("metagame", Note("first"));
    EXPECT_TRUE(wireframe.CurrentViewController());

    wireframe.DismissLoading("starting", Note("second"));
    wireframe.DismissLoading("unknown", Note("at-once"));
    EXPECT_EQ(Take(), "first second dismissed at-once ");
    EXPECT_FALSE(wireframe.CurrentViewController());

    wireframe.PresentLoadingView("old");
    // Destroying the wireframe announces the dismissal and forgets "old". Otherwise the overlay
    // for "new" would still be waiting for it, and the second "dismissed" would not come.
    wireframe.Destroy();
    wireframe.PresentLoadingView("new");
    wireframe.DismissLoading("new");
    EXPECT_EQ(Take(), "dismissed dismissed ");
}

TEST_F(Navigator, AModalQueueShowsOneAtATimeAndThenCloses) {
    struct Queue : ModalViewController<RegularView> {
        Queue() : ModalViewController(BuildPlainView) {}
        // Presenting the queue is what shows its first entry; entries queued before that just
        // wait.
        void Present() override { DisplayNext(); }
    };
    Traced &root = Make("root"), &a = Make("a"), &b = Make("b"), &c = Make("c");
    Queue& queue = Create<Queue>();
    queue.EnqueueViewController(a);
    queue.EnqueueViewController(b);
    queue.EnqueueViewController(c, Note("next"));
    root.PresentViewController(queue);
    // b has not been shown yet, so it leaves the queue without a trace. Removing a, which is on
    // screen, dismisses it and moves on to c, whose action runs before it appears. Removing c
    // empties the queue, which then closes itself.
    queue.DequeueViewController(b);
    queue.DequeueViewController(a);
    queue.DequeueViewController(c);
    EXPECT_EQ(Take(), "+a -a next +c -c ");
    EXPECT_FALSE(root.IsPresentingViewController());
}

TEST_F(Navigator, ACanvasViewDrawsOneDepthAboveItsParent) {
    // The return type is spelled out because a plain lambda would drop the reference and try to
    // return a copy.
    const auto make = []() -> CanvasView& {
        auto& view = NewObject().Add<CanvasView>();
        view.Camera = view.Owner().Add<Engine::Camera>();
        return view;
    };
    auto& between = NewObject().Add<RegularView>();
    // A regular view has no depth of its own and must find a canvas above it; without one it
    // throws.
    EXPECT_THROW(between.GetDepth(), std::logic_error);
    CanvasView &top = make(), &child = make();
    top.Camera->depth = 4;
    between.AddAsSubview(&top);
    child.AddAsSubview(&between);
    // The regular view in between adds nothing: the child takes the top camera's depth of 4 and
    // adds 1.
    EXPECT_EQ(child.GetDepth(), 5);
}

TEST(SceneContext, PopsDownToTheMainMenuOrToNothing) {
    using enum SceneContext::State;
    SceneContext context;
    for (const auto state : {MainMenu, Gameplay, Gameplay}) context.Push(state);
    context.PopUntilMainMenu();
    EXPECT_TRUE(context.Matches(SceneContext::ContextNotPlaying));
    // The pop down stops at the main menu and leaves it on the stack, so this call can still
    // return it. On the emptied stack the next pop down simply ends, and no context matches.
    EXPECT_EQ(context.Pop(), MainMenu);
    context.PopUntilMainMenu();
    EXPECT_FALSE(context.Matches(SceneContext::ContextNotPlaying));
}

TEST_F(Navigator, LoaderGroupsKeepTheirPrioritiesNamesAndOrder) {
    const auto request = [&](std::string uri, int priority) {
        Loading::AsyncOperationData data(uri, priority);
        data.OnCompleted = [this, priority](AsyncOperation&) { trace += fmt::format("request{} ", priority); };
        return data;
    };
    Scenes& scenes = Scenes::Get();
    scenes.Register("Extra", [](Scene&) {});
    Loading::AsyncLoader loader;

    // The second request has the higher priority and must finish first, whatever its place in the
    // list.
    loader.LoadSceneAsync("scenes", {request("Extra", 1), request("Extra", 5)});
    // The name "scenes" is still taken by the running group, and a second group may not share it.
    EXPECT_THROW(loader.LoadSceneAsyncHighPriority("scenes", request("Extra", 9)), std::invalid_argument);
    const auto empty = loader.LoadAssetBundlesAsyncHighPriority("empty", Note("empty"), {});
    Loading::LoadProgressMap all({empty, std::make_shared<Loading::AsyncLoadProgress>("scenes", loader)});
    // An empty group counts as finished and the scenes have not begun, so the mean is (1 + 0) / 2
    // = 0.5. The empty group's action still waits for the next step.
    EXPECT_EQ(all.LoadProgress(), 0.5f);
    Step();
    EXPECT_EQ(Take(), "request5 request1 empty ");
    EXPECT_EQ(all.LoadProgress(), 1);
    EXPECT_EQ(scenes.loadingPriority, LoadingPriority::Normal);

    Files::WriteAtomically(folder.Path() / "bundle", "bytes");
    // Set by hand to something other than Normal, so that the return to Normal after the load can
    // be seen. Starting a low-priority group must leave the value alone.
    scenes.loadingPriority = LoadingPriority::High;
    loader.LoadAssetBundlesAsyncLowPriority("bundles", Note("all"), {request(folder.Path() / "bundle", 0)});
    EXPECT_EQ(scenes.loadingPriority, LoadingPriority::High);
    ASSERT_TRUE(WaitUntil([&] { return trace == "request0 all "; }));
    EXPECT_EQ(scenes.loadingPriority, LoadingPriority::Normal);
}

}  // namespace
}  // namespace Testing
