// The main of every benchmark program: Google Benchmark's own, with the singletons the benchmarks used
// torn down in order before main returns.
#include <benchmark/benchmark.h>

#include "core/Singleton.h"

int main(int argc, char** argv) {
    const SingletonsTeardown teardown;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
