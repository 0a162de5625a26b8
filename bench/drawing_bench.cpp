#include <benchmark/benchmark.h>

#include "bench/stopwatch.h"
#include "combat/match/jet_roles.h"
#include "engine/core/application.h"
#include "engine/graphics/graphics.h"
#include "tests/support/game/match_journey.h"
#include "tests/support/game/off_screen.h"

namespace {

using namespace Testing;
using Bench::SecondsOf;

const Vec2 ScreenSize{1280, 720};
constexpr double SecondsUntilTheFight = 13;
constexpr int DrawnFrames = 200;
/// Only every so many frames are drawn, so that a short run covers a long stretch of the fight.
constexpr int StepsPerDrawing = 6;

/// The whole game in a practice match with its HUD, and a bot in the player's jet.
class BusyMatch : public MatchJourney {
public:
    BusyMatch() {
        EnterPractice(TeamType::Attacker);
        Application::Get().screenSize = ScreenSize;
        SitOutCountdown();
        HandToBotPilot(Player());
        StepFor(SecondsUntilTheFight);
    }

    World& GetWorld() { return game.GetWorld(); }

private:
    void TestBody() override {}
};

/// Covers the screen twice with one unlit texture, the second time blended.
void BuildTwoPlainPasses(Object& root) {
    Application::Get().screenSize = ScreenSize;
    QualitySettings::SetRenderPipeline(std::make_shared<RenderPipelineAsset>(RenderPipelineAsset{.samples = 1}));
    root.Add<Camera>();
    const SharedMesh quad = MeshBuilder().Quad({-11, -6, 10}, {-11, 6, 10}, {11, 6, 10}, {11, -6, 10}).Build();
    for (const Blend blend : {Blend::Opaque, Blend::Alpha})
        root.Add<MeshRenderer>(quad, NewMaterial("unlit", blend))
            .material->SetTexture("_MainTex", {"shaders/foam.frag"});
}

double SecondsToDraw(World& world) {
    const World::Enter enter(world);
    return SecondsOf([] {
        OffScreenRenderer().Draw();
        glFinish();
    });
}

/// A frame of a busy match at 1280x720, in turns with a frame of two plain full-screen passes.
void BusyMatchFrame(benchmark::State& state) {
    World plain;
    Instantiate(BuildTwoPlainPasses);
    BusyMatch match;
    SecondsToDraw(plain);  // shaders are compiled on first use
    SecondsToDraw(match.GetWorld());

    double stepping = 0, drawing = 0, plainDrawing = 0;
    int mostDrawCalls = 0;
    for (auto _ : state) {
        stepping += SecondsOf([] { Step(StepsPerDrawing); }) / StepsPerDrawing;
        drawing += SecondsToDraw(match.GetWorld());
        mostDrawCalls = std::max(mostDrawCalls, OffScreenRenderer().LastDrawCalls());
        plainDrawing += SecondsToDraw(plain);
    }
    const auto milliseconds = [](double total) {
        return benchmark::Counter(total * 1e3, benchmark::Counter::kAvgIterations);
    };
    state.counters["before_drawing_ms"] = milliseconds(stepping);
    state.counters["frame_ms"] = milliseconds(stepping + drawing);
    state.counters["plain_passes_ms"] = milliseconds(plainDrawing);
    state.counters["times_plain_passes"] = (stepping + drawing) / plainDrawing;
    state.counters["most_draw_calls"] = mostDrawCalls;
}
BENCHMARK(BusyMatchFrame)->Unit(benchmark::kMillisecond)->Iterations(DrawnFrames)->UseRealTime();

}  // namespace
