// veltrane-sim: many seeded new games played by a bot through the player actions, on in-memory stores with
// the shipped configuration, reported as distributions of the outcomes. The balance and speed tool.
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "core/Log.h"
#include "core/Paths.h"
#include "core/Singleton.h"
#include "data/ConfigLoader.h"
#include "data/ConfigEnums.h"
#include "tools/sim/SimBot.h"
#include "tools/sim/SimJobs.h"
#include "tools/sim/SimReport.h"
#include "tools/sim/SimRun.h"

namespace {

// None is a real enum name that would parse, so it is refused here along with unknown text. The
// word "random" also yields nullopt, which is why main tests for it separately before reporting an
// error.
std::optional<AreaName> ParseArea(const std::string& text) {
    const auto area = EnumFromName<AreaName>(text);
    if (!area || *area == AreaName::None) return std::nullopt;
    return area;
}

// Whatever a rule writes beside the store goes into a folder of this process, removed at the end.
class ScratchFolder {
public:
    // Only picks the path and redirects the data folder to it; nothing is created on disk here.
    ScratchFolder() {
        std::error_code ec;
        // The random number keeps processes running at the same time in different folders. The
        // error_code form does not throw: on failure it returns an empty path, and the folder is
        // then relative to the current directory.
        path_ = std::filesystem::temp_directory_path(ec) / fmt::format("veltrane-sim-{}", std::random_device{}());
        Paths::SetDataFolder(path_);
    }
    ~ScratchFolder() {
        // The redirection ends before the folder is deleted, so no later path lookup leads into a
        // removed folder.
        Paths::SetDataFolder(std::nullopt);
        std::error_code ec;
        // The error_code form keeps a failed removal from throwing out of the destructor. A folder
        // that was never created counts as nothing to remove.
        std::filesystem::remove_all(path_, ec);
    }
    // A copy's destructor would delete the folder while the first object still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

private:
    std::filesystem::path path_;
};

}  // namespace

int main(int argc, char** argv) {
    // Declared first so that it is destroyed last, after all other locals of main and on every
    // return path.
    const SingletonsTeardown teardown;
    Log::SetQuiet(true);
    CLI::App app("veltrane-sim: seeded new games played by a bot through the player actions, reported as "
                 "distributions of their outcomes");
    int runs = 10;
    std::uint64_t seed = 1;
    int years = 1;
    int secondsPerDay = 60;
    std::string rewards = "default";
    std::string bot = "trader";
    std::string areaText = "East";
    std::string assets;
    std::string configFile;
    std::vector<std::int32_t> research;
    bool json = false;
    int jobs = 1;
    bool progress = false;
    app.set_version_flag("--version", std::string("veltrane-sim ") + VELTRANE_VERSION);
    app.add_option("--runs", runs, "number of runs")->check(CLI::Range(1, 100000));
    app.add_option("--seed", seed, "seed of the first run; run i plays with seed S+i");
    app.add_option("--years", years, "game years per run (5 or more: until the settlement)")->check(CLI::Range(1, 20));
    app.add_option("--bot", bot, "idle, trader, investor, freebie or visitor")->check(CLI::IsMember(SimBots::Names()));
    app.add_option("--seconds-per-day", secondsPerDay,
                   "real seconds a player spends on a game day (the cash reward's cooldown is 300 real seconds)")
        ->check(CLI::Range(1, 86400));
    app.add_option("--rewards", rewards, "the reward mode: default (rewards at every press), fair (cooldowns and daily limits "
                                         "of the configuration) or both (a report for each)")
        ->check(CLI::IsMember({"default", "fair", "both"}));
    app.add_option("--area", areaText, "birth area (East, South, North, Middle, NorthWest, NorthEast, SouthWest) or random");
    app.add_option("--assets", assets, "folder of the game's assets (config/ ...)")->check(CLI::ExistingDirectory);
    app.add_option("--config", configFile, "another configuration document instead of the shipped one")
        ->check(CLI::ExistingFile);
    app.add_option("--research", research, "research done before each run (ids, as earlier runs would have bought it)")
        ->delimiter(',');
    app.add_flag("--json", json, "print the report as JSON");
    app.add_option("--jobs", jobs, "worker processes playing the runs at once (the results are those of one process)")
        ->check(CLI::Range(1, 256));
    app.add_flag("--progress", progress, "print a line per finished run on stderr");
    // The macro returns from main itself on a bad option and after --help or --version. The range
    // checks above run here, so the numbers below can be used without further tests.
    CLI11_PARSE(app, argc, argv);

    const bool randomArea = areaText == "random";
    const auto fixedArea = ParseArea(areaText);
    if (!randomArea && !fixedArea) {
        std::fprintf(stderr, "veltrane-sim: \"%s\" is not an area (East, South, North, Middle, NorthWest, NorthEast, "
                             "SouthWest) nor random\n", areaText.c_str());
        return 1;
    }
    try {
        if (!assets.empty()) Paths::SetAssetsFolder(std::filesystem::path(assets));
        const Config config = ConfigLoader::LoadConfigOrThrow(configFile.empty() ? ConfigLoader::ConfigFile() : std::filesystem::path(configFile));
        // Lives for all reward modes and inside the try block, so an exception removes the folder
        // before the handler prints its message.
        ScratchFolder scratch;

        // One report per reward mode asked for: the same seeds, so the two differ by the mode alone.
        const std::vector<std::string> modes =
            rewards == "both" ? std::vector<std::string>{"default", "fair"} : std::vector<std::string>{rewards};
        bool anyFailed = false;
        for (const std::string& mode : modes) {
            std::vector<SimRunOptions> plan;
            for (int i = 0; i < runs; ++i) {
                SimRunOptions options;
                // The addition is unsigned, so a first seed at the top of the 64-bit range carries
                // on from 0 instead of overflowing.
                options.seed = seed + static_cast<std::uint64_t>(i);
                options.years = years;
                options.bot = bot;
                options.secondsPerDay = secondsPerDay;
                options.research = research;
                options.fairRewards = mode == "fair";
                // The area depends on the run's seed alone, so a run keeps its area in both reward
                // modes and whatever the number of jobs.
                if (randomArea) {
                    std::mt19937_64 pick(options.seed);  // apart from the game's own draws
                    // The remainder covers 0 up to the value just below None, so None must stay
                    // behind all real areas in the enum and their values must have no holes. If
                    // None were 7, a draw of 23 would give 23 % 7 = 2.
                    options.area = static_cast<AreaName>(pick() % static_cast<std::uint64_t>(EnumValue(AreaName::None)));
                } else {
                    // Holds a value here: main has already returned if the text was neither random
                    // nor an area.
                    options.area = *fixedArea;
                }
                plan.push_back(std::move(options));
            }
            int done = 0;
            const std::vector<SimRunResult> results =
                RunSimulations(config, plan, jobs, [&](std::size_t, const SimRunResult& r) {
                    ++done;
                    if (progress)
                        std::fprintf(stderr, "run %d/%d seed %llu %s: assets %lld, prestige %d%s (%.0f ms)\n", done, runs,
                                     static_cast<unsigned long long>(r.seed), std::string(EnumName(r.area)).c_str(),
                                     static_cast<long long>(r.end.assets), r.prestige, r.failed ? ", FAILED" : "",
                                     r.wallSeconds * 1000.0);
                });
            // The header records what was asked for, so it says "random" where the single results
            // carry the area each run drew.
            SimReportHeader header{bot, randomArea ? "random" : areaText, seed, runs, years, secondsPerDay};
            header.rewards = mode;
            const std::string report = json ? SimReportJson(header, results) : SimReportTable(header, results);
            std::fputs(report.c_str(), stdout);
            // The flag is kept across modes: a failed run in the first mode still shows in the
            // exit code, and the second mode is played all the same.
            for (const SimRunResult& r : results) anyFailed = anyFailed || r.failed;
        }
        // Exit code 3 means that the reports were printed but at least one run failed. Code 1
        // stands for a refused area or an exception, such as a configuration that does not load.
        if (anyFailed) return 3;  // a rule threw: the report above names it
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "veltrane-sim: %s\n", e.what());
        return 1;
    }
}
