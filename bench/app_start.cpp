// Cold start of the whole game process, headless with the software renderer: from exec to exit after
// the first drawn frame (a script with no steps). Also reports the process's peak resident memory.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
    bool ok = false;
    long maxRssKb = 0;
};

Run RunGame(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return {};
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return {};
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0, usage.ru_maxrss};
}

// fresh: every run on a new data folder (the very first launch: the store file and the new game's
// records are created); otherwise the store of an earlier launch is opened, as on every later start.
void ColdStart(benchmark::State& state, bool fresh) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto dir = std::filesystem::temp_directory_path() / "veltrane-bench-start";
    std::filesystem::create_directories(dir);
    const auto script = dir / "first-frame.txt";
    std::ofstream(script) << "# nothing but the first frame\n";
    const auto data = dir / (fresh ? "fresh" : "kept");
    const std::vector<std::string> args{VELTRANE_GAME, "--headless", "--script", script.string(), "--data-dir",
                                        data.string()};
    std::filesystem::remove_all(data);
    if (!fresh && !RunGame(args).ok) state.SkipWithError("the game did not start and exit cleanly");
    long peak = 0;
    for (auto _ : state) {
        if (fresh) {
            state.PauseTiming();
            std::filesystem::remove_all(data);
            state.ResumeTiming();
        }
        const Run run = RunGame(args);
        if (!run.ok) {
            state.SkipWithError("the game did not start and exit cleanly");
            break;
        }
        peak = std::max(peak, run.maxRssKb);
    }
    state.counters["peak_rss_MiB"] = static_cast<double>(peak) / 1024.0;
}

void BM_ColdStartFirstLaunch(benchmark::State& state) { ColdStart(state, true); }
void BM_ColdStartLaterLaunch(benchmark::State& state) { ColdStart(state, false); }
BENCHMARK(BM_ColdStartFirstLaunch)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_ColdStartLaterLaunch)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace
