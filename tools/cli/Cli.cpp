#include "tools/cli/Cli.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "core/Error.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "core/Random.h"
#include "tools/cli/CliHooks.h"

namespace {
std::vector<std::pair<std::string, Cli::Installer>>& Installers() {
    static std::vector<std::pair<std::string, Cli::Installer>> installers;
    return installers;
}
}  // namespace

Cli::Registrar::Registrar(const char* domain, Installer install) { Installers().emplace_back(domain, install); }

Cli::Cli() : app_("veltrane-cli: the game's rules on the saved store, without a window") {
    app_.require_subcommand(1);
    app_.fallthrough();  // the common options may stand before or after the command
    app_.option_defaults()->always_capture_default();
    app_.add_option("--data-dir", common_.dataDir, "folder of the saved store (default: the game's data folder)");
    app_.add_option("--assets", common_.assets, "folder of the game's assets (config/, ui/, ...)")
        ->check(CLI::ExistingDirectory);
    app_.add_option("--seed", common_.seed, "seed of the random draws (default: a fresh one)");
    app_.add_flag("--analytics", common_.analytics, "record analytics events to analytics.log, as a signed-in game");
}

CLI::App* Cli::AddCommand(const std::string& name, const std::string& description, Run run) {
    CLI::App* command = app_.add_subcommand(name, description);
    command->callback([this, run = std::move(run)] { chosen_ = run; });
    return command;
}

void Cli::AddSeedOption(CLI::App* command) {
    command->add_option("--seed", common_.seed, "seed of the random draws (default: a fresh one)");
}

void Cli::OpenGame() const {
    if (!common_.dataDir.empty()) Paths::SetDataFolder(std::filesystem::path(common_.dataDir));
    if (!common_.assets.empty()) Paths::SetAssetsFolder(std::filesystem::path(common_.assets));
    if (common_.seed) Random::Seed(*common_.seed);
    CliHooks::OpenStore(Paths::DataFolder());
    if (common_.analytics) CliHooks::StartAnalytics();
}

void Cli::FlushGame() { CliHooks::FlushStore(); }

int Cli::Main(int argc, char** argv) {
    Log::SetQuiet(true);  // stdout is the command's output; info lines would only clutter stderr
    Cli cli;
    auto installers = Installers();
    std::ranges::sort(installers, {}, &std::pair<std::string, Installer>::first);
    for (const auto& [domain, install] : installers) install(cli);
    try {
        cli.app_.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.app_.exit(e);
    }
    if (!cli.chosen_) return 0;
    try {
        const int code = cli.chosen_();
        FlushGame();
        return code;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "veltrane-cli: %s\n", e.what());
        try {
            FlushGame();  // what was written before the failure stays written
        } catch (const std::exception&) {
        }
        return 1;
    }
}
