// Start-up and window memory of the whole game process, against floor processes measured in the same run.
//
// Headless (the software renderer on a surface, no display): from exec to exit after the first drawn
// frame (a script with no steps), on a fresh data folder and on the store of an earlier launch. Its floor
// is bench_start_floor (support/StartFloor.cpp, linked with SDL2, SDL2_ttf and fontconfig only): SDL, the
// CJK font found through fontconfig and opened with SDL2_ttf, one line of Chinese drawn, one frame.
//
// In a real window (when DISPLAY is set, e.g. under Xvfb): the game with --frames 1, with a sound device
// (SDL's dummy driver) and with none (SDL's default drivers on a machine without sound), against the same
// floor in a window (bench_start_floor window 1); and the peak memory after 600 frames against the same
// window and renderer drawing one line of Chinese with the CJK font for 600 frames (bench_start_floor window
// 600), and against a bare SDL window and renderer that only clears (bench_start_floor bare-window 600).
// The first is the floor of the goal: in SDL's OpenGL renderer on a software GL (Mesa's llvmpipe, as under
// Xvfb) the first textured draw alone compiles shaders whose LLVM code pages come to some 10 MiB, and the
// font's code and face a few more, which any window showing text pays; the bare window shows what that is.
//
//   Xvfb :35 -screen 0 720x1280x24 & DISPLAY=:35 build/release/bench/bench_app_start
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bench/Floors.h"

extern char** environ;

namespace {


struct Run {
    double seconds = -1;  // negative: the process failed
    long maxRssKb = 0;
};

// Runs a program to its end with these environment changes (an empty value unsets the variable).
Run RunProcess(const std::vector<std::string>& args, const std::map<std::string, std::string>& env) {
    std::vector<std::string> envText;
    for (char** e = environ; *e; ++e) {
        const std::string kv(*e);
        if (!env.count(kv.substr(0, kv.find('=')))) envText.push_back(kv);
    }
    for (const auto& [k, v] : env)
        if (!v.empty()) envText.push_back(k + "=" + v);
    std::vector<char*> envp, argv;
    for (auto& e : envText) envp.push_back(e.data());
    envp.push_back(nullptr);
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return {};
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return {};
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    return {took.count(), usage.ru_maxrss};
}

const std::map<std::string, std::string> kHeadless{{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}};
const std::map<std::string, std::string> kWindow{{"SDL_VIDEODRIVER", "x11"}, {"SDL_AUDIODRIVER", "dummy"}};
// No SDL_AUDIODRIVER: SDL tries the machine's sound systems, and here there is no sound card.
const std::map<std::string, std::string> kWindowNoSound{{"SDL_VIDEODRIVER", "x11"}, {"SDL_AUDIODRIVER", ""}};

std::filesystem::path Folder(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("veltrane-bench-start-" + std::to_string(::getpid())) / name;
}

// Times a process over the iterations (manual time) and reports its peak resident memory.
void TimeProcess(benchmark::State& state, const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
                 const std::function<void()>& before = {}) {
    long peak = 0;
    for (auto _ : state) {
        if (before) before();
        const Run run = RunProcess(args, env);
        if (run.seconds < 0) {
            state.SkipWithError("the process did not start and exit cleanly");
            return;
        }
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.maxRssKb);
    }
    state.counters["peak_rss_MiB"] = static_cast<double>(peak) / 1024.0;
}

bool HaveDisplay(benchmark::State& state) {
    if (std::getenv("DISPLAY")) return true;
    state.SkipWithError("no DISPLAY: start Xvfb and set DISPLAY for the window figures");
    return false;
}

std::vector<std::string> GameArgs(const std::filesystem::path& data, std::vector<std::string> more) {
    std::vector<std::string> args{VELTRANE_GAME, "--data-dir", data.string()};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

std::vector<std::string> HeadlessGame(const std::filesystem::path& data) {
    const auto script = Folder("first-frame.txt");
    std::filesystem::create_directories(script.parent_path());
    std::ofstream(script) << "# nothing but the first frame\n";
    return GameArgs(data, {"--headless", "--script", script.string()});
}

// A data folder an earlier launch has made (the store, the new game's records).
std::filesystem::path KeptData(const std::string& name, const std::vector<std::string>& extra = {}) {
    const auto data = Folder(name);
    if (!std::filesystem::exists(data)) {
        auto args = HeadlessGame(data);
        args.insert(args.end(), extra.begin(), extra.end());
        RunProcess(args, kHeadless);
    }
    return data;
}

void BM_ColdStartFirstLaunch(benchmark::State& state) {
    const auto data = Folder("fresh");
    TimeProcess(state, HeadlessGame(data), kHeadless, [&] { std::filesystem::remove_all(data); });
}

void BM_ColdStartLaterLaunch(benchmark::State& state) { TimeProcess(state, HeadlessGame(KeptData("kept")), kHeadless); }

void BM_Floor_HeadlessFontFrame(benchmark::State& state) { TimeProcess(state, {VELTRANE_START_FLOOR, "headless", "1"}, kHeadless); }

void BM_WindowFirstFrame(benchmark::State& state) {
    if (!HaveDisplay(state)) return;
    TimeProcess(state, GameArgs(KeptData("kept"), {"--windowed", "720x1280", "--frames", "1"}), kWindow);
}

void BM_WindowFirstFrameNoSound(benchmark::State& state) {
    if (!HaveDisplay(state)) return;
    TimeProcess(state, GameArgs(KeptData("kept"), {"--windowed", "720x1280", "--frames", "1"}), kWindowNoSound);
}

void BM_Floor_WindowFontFrame(benchmark::State& state) {
    if (!HaveDisplay(state)) return;
    TimeProcess(state, {VELTRANE_START_FLOOR, "window", "1"}, kWindow);
}

// Ten seconds of play move the saved game on (the opening story, say), so each run starts from its own
// copy of the same store: every run draws the same screens.
void BM_Window600Frames(benchmark::State& state) {
    if (!HaveDisplay(state)) return;
    const auto kept = KeptData("kept-600"), data = Folder("kept-600-run");
    TimeProcess(state, GameArgs(data, {"--windowed", "720x1280", "--frames", "600"}), kWindow, [&] {
        std::filesystem::remove_all(data);
        std::filesystem::copy(kept, data, std::filesystem::copy_options::recursive);
    });
}

void BM_Floor_FontWindow600Frames(benchmark::State& state) {
    if (!HaveDisplay(state)) return;
    TimeProcess(state, {VELTRANE_START_FLOOR, "window", "600"}, kWindow);
}

void BM_Floor_BareWindow600Frames(benchmark::State& state) {
    if (!HaveDisplay(state)) return;
    TimeProcess(state, {VELTRANE_START_FLOOR, "bare-window", "600"}, kWindow);
}

#define PROCESS_BENCHMARK(fn, reps) \
    BENCHMARK(fn)->UseManualTime()->Iterations(1)->Repetitions(reps)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond)

PROCESS_BENCHMARK(BM_ColdStartFirstLaunch, 10);
PROCESS_BENCHMARK(BM_ColdStartLaterLaunch, 10);
PROCESS_BENCHMARK(BM_Floor_HeadlessFontFrame, 10);
PROCESS_BENCHMARK(BM_WindowFirstFrame, 10);
PROCESS_BENCHMARK(BM_WindowFirstFrameNoSound, 10);
PROCESS_BENCHMARK(BM_Floor_WindowFontFrame, 10);
PROCESS_BENCHMARK(BM_Window600Frames, 3);
PROCESS_BENCHMARK(BM_Floor_FontWindow600Frames, 3);
PROCESS_BENCHMARK(BM_Floor_BareWindow600Frames, 3);

}  // namespace

int main(int argc, char** argv) {
    const int status = BenchFloors::Main(
        argc, argv,
        {{"BM_ColdStartLaterLaunch", "BM_Floor_HeadlessFontFrame", 1.5},
         {"BM_ColdStartFirstLaunch", "BM_Floor_HeadlessFontFrame", 1.5},
         {"BM_WindowFirstFrame", "BM_Floor_WindowFontFrame", 2.5},
         {"BM_WindowFirstFrameNoSound", "BM_Floor_WindowFontFrame", 2.5}},
        {{"BM_Window600Frames", "BM_Floor_FontWindow600Frames", "peak_rss_MiB", 25, "MiB"},
         {"BM_Window600Frames", "BM_Floor_BareWindow600Frames", "peak_rss_MiB", 25, "MiB"}});
    std::error_code ec;
    std::filesystem::remove_all(Folder("").parent_path(), ec);
    return status;
}
