// A whole five-year run from the command line, timed as a process: `veltrane-cli advance --days 1826` on an
// empty data folder (the new game, the birth area, five years of days with every record a day changes
// committed in that day's transaction, the quit save). Its floor is a process of the same kind that opens
// a store file the way the game does and commits 1,826 single-record transactions (one per day), then
// makes them durable: this program itself, started with --floor. The ratios are printed at the end: of the
// medians of five runs each, and the median of ratios taken pair by pair.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/Floors.h"
#include "platform/rules/SqlitePrefsStore.h"

extern char** environ;

namespace {

constexpr int kRunDays = 1826;  // 1 January 1997 to 1 January 2002

// Runs a program to its end; its wall time in seconds, or a negative value when it failed.
double TimedProcess(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? took.count() : -1;
}

void TimeProcesses(benchmark::State& state, const std::string& what, const std::vector<std::string>& args,
                   const std::filesystem::path& folder) {
    for (auto _ : state) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const double seconds = TimedProcess(args);
        if (seconds < 0) {
            state.SkipWithError((what + " failed").c_str());
            break;
        }
        state.SetIterationTime(seconds);
    }
    std::filesystem::remove_all(folder);
}

std::filesystem::path Folder(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("veltrane-bench-" + name + "-" + std::to_string(::getpid()));
}

std::vector<std::string> GameRun(const std::filesystem::path& folder) {
    return {VELTRANE_CLI, "--data-dir", folder.string(), "--seed", "1", "advance", "--days", std::to_string(kRunDays),
            "--area", "East"};
}

std::vector<std::string> FloorRun(const std::filesystem::path& folder) { return {"/proc/self/exe", "--floor", folder.string()}; }

void BM_FiveYearCliRun(benchmark::State& state) {
    const auto folder = Folder("cli-run");
    TimeProcesses(state, "veltrane-cli advance", GameRun(folder), folder);
}

void BM_Floor_1826Transactions(benchmark::State& state) {
    const auto folder = Folder("cli-floor");
    TimeProcesses(state, "the floor process", FloorRun(folder), folder);
}

// The run and its floor in turn, the ratio taken pair by pair: a spell when the disk or the machine is
// quicker or slower falls on both sides of a ratio, where five runs of one and then five of the other can
// each land in a different spell (the floor alone then varies by a quarter). The order within a pair
// alternates. The median ratio is the figure to quote.
void BM_FiveYearCliRun_PairedWithFloor(benchmark::State& state) {
    const auto gameFolder = Folder("cli-pair-run"), floorFolder = Folder("cli-pair-floor");
    auto once = [](const std::vector<std::string>& args, const std::filesystem::path& folder) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        return TimedProcess(args);
    };
    std::vector<double> ratios;
    bool floorFirst = false;
    for (auto _ : state) {
        double game = 0, floor = 0;
        if (floorFirst) floor = once(FloorRun(floorFolder), floorFolder);
        game = once(GameRun(gameFolder), gameFolder);
        if (!floorFirst) floor = once(FloorRun(floorFolder), floorFolder);
        floorFirst = !floorFirst;
        if (game < 0 || floor <= 0) {
            state.SkipWithError("a run or its floor failed");
            break;
        }
        state.SetIterationTime(game);
        ratios.push_back(game / floor);
    }
    std::filesystem::remove_all(gameFolder);
    std::filesystem::remove_all(floorFolder);
    if (ratios.empty()) return;
    std::sort(ratios.begin(), ratios.end());
    state.counters["ratio_min"] = ratios.front();
    state.counters["ratio_median"] = ratios[ratios.size() / 2];
    state.counters["ratio_max"] = ratios.back();
}

BENCHMARK(BM_FiveYearCliRun)->UseManualTime()->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Floor_1826Transactions)->UseManualTime()->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FiveYearCliRun_PairedWithFloor)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

// The floor process: the store opened as the game opens it, one record committed per day of a run, then
// made durable as the command line does before it exits.
int Floor(const std::filesystem::path& folder) {
    auto store = SqlitePrefsStore::OpenFile(folder / "preferences.db");
    for (int day = 0; day < kRunDays; ++day)
        store->SetString("UserData", BenchFloors::kPlayerRecord + std::to_string(day));
    store->Flush();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--floor") == 0) return Floor(argv[2]);
    return BenchFloors::Main(argc, argv, {{"BM_FiveYearCliRun", "BM_Floor_1826Transactions", 1.5}}, {},
                             {{"BM_FiveYearCliRun_PairedWithFloor", "ratio_median", 1.5}});
}
