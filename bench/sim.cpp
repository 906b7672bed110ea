// What one simulated game year costs per bot on the shipped configuration (store, set-up and the year's
// days and actions): the rate at which the balance simulator explores seeds.
#include <benchmark/benchmark.h>

#include <string>

#include "core/Log.h"
#include "data/ConfigLoader.h"
#include "tools/sim/SimBot.h"
#include "tools/sim/SimRun.h"

namespace {

void BM_SimulatedYear(benchmark::State& state) {
    Log::SetQuiet(true);
    const Config config = ConfigLoader::LoadConfigOrThrow(ConfigLoader::ConfigFile());
    SimRunOptions options;
    options.bot = SimBots::Names().at(static_cast<std::size_t>(state.range(0)));
    options.years = 1;
    options.area = AreaName::South;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        options.seed = seed++;
        const SimRunResult r = RunSimulation(config, options);
        benchmark::DoNotOptimize(r.end.assets);
        if (r.failed) state.SkipWithError(r.failure.c_str());
    }
    state.SetLabel(options.bot);
}
BENCHMARK(BM_SimulatedYear)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
