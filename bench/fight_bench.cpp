#include <benchmark/benchmark.h>

#include "tests/support/game/headless_match.h"

namespace {

using namespace Testing;

/// Whole matches of six bots at 60 frames a second, without drawing. The counter is game seconds per CPU second.
void SixBotFight(benchmark::State& state) {
    double gameSeconds = 0;
    uint64_t seed = 0;
    for (auto _ : state) {
        World world({.randomSeed = ++seed});
        gameSeconds += HeadlessMatch(HeadlessMatch::Practice(TeamType::Attacker)).LetBotsPlay();
    }
    state.counters["times_real_time"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(SixBotFight)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
