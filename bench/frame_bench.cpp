/*
 * Measures what a world's step costs for many components that do almost nothing, so that the
 * engine's own overhead dominates.
 */
#include <benchmark/benchmark.h>

#include "bench/stopwatch.h"
#include "engine/core/core.h"
#include "engine/core/scenes.h"

namespace {

using namespace Engine;
using Bench::SecondsOf;

constexpr int ComponentCount = 10'000;

struct Counter : Component {
    void Update() override { ++count; }
    int count = 0;
};

/// A whole frame of updating components, against a plain loop of as many virtual calls.
void FrameOfComponents(benchmark::State& state) {
    World world;
    std::vector<std::unique_ptr<Component>> plain;
    for (int i = 0; i < ComponentCount; ++i) Scenes::Get().Active().AddObject("Counter").Add<Counter>();
    for (int i = 0; i < ComponentCount; ++i) plain.push_back(std::make_unique<Counter>());
    // One step before timing keeps work that only a first step does out of the figures.
    world.Step(0);

    double frames = 0, loops = 0;
    // Both are timed in every iteration, so that a change in the machine's speed touches both
    // sides of the ratio.
    for (auto _ : state) {
        frames += SecondsOf([&] { world.Step(1.0 / 60); });
        loops += SecondsOf([&] {
            for (const auto& component : plain) component->Update();
        });
    }
    state.counters["frame_us"] = benchmark::Counter(frames * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["times_plain_loop"] = frames / loops;
}
BENCHMARK(FrameOfComponents)->Unit(benchmark::kMicrosecond);

}  // namespace
