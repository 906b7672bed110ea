#include "tools/cli/Cli.h"

#include <sqlite3.h>

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "core/Error.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "core/NoticeText.h"
#include "core/Random.h"
#include "data/TimeController.h"
#include "data/UIEventCenter.h"
#include "data/DataController.h"
#include "game/GameSetup.h"
#include "platform/rules/Prefs.h"
#include "platform/rules/umengController.h"

namespace {
// Throws when the file is there but is not a database the store can read. Any other failure (busy, a
// full or read-only disk) is the store's to tell when it opens.
void CheckReadable(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
    const std::string why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    if ((rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT)
        throw PlainError("the saved store " + file.string() + " is unreadable: " + why);
}

// Every domain's commands, in the order --help lists them. An explicit table: a static registration
// object in a library's file would be dropped by the linker when nothing else refers to that file.
constexpr Cli::Installer kInstallers[] = {CliCommands::Business, CliCommands::CheckConfig, CliCommands::Game,
                                          CliCommands::People,   CliCommands::Save,        CliCommands::Trade};
}  // namespace

Cli::Cli() : app_("veltrane-cli: the game's rules on the saved store, without a window") {
    app_.require_subcommand(0, 1);  // none is reported below with the list of commands
    app_.fallthrough();  // the common options may stand before or after the command
    app_.add_option("--data-dir", common_.dataDir, "folder of the saved store (default: the game's data folder)");
    app_.add_option("--assets", common_.assets, "folder of the game's assets (config/, ui/, ...)")
        ->check(CLI::ExistingDirectory);
    app_.add_option("--seed", common_.seed, "seed of the random draws (default: a fresh one)");
    app_.add_flag("--analytics", common_.analytics, "record analytics events to analytics.log, as a signed-in game");
}

CLI::App* Cli::AddCommand(const std::string& name, const std::string& description, Run run) {
    CLI::App* command = app_.add_subcommand(name, description);
    command->footer(
        "Common options, before or after the command: --data-dir D (folder of the saved store), --assets DIR "
        "(folder of the game's assets), --seed S (seed of the random draws), --analytics (record analytics "
        "events).");
    command->callback([this, run = std::move(run)] { chosen_ = run; });
    return command;
}

void Cli::AddSeedOption(CLI::App* command) {
    command->add_option("--seed", common_.seed, "seed of the random draws (default: a fresh one)");
}

void Cli::OpenGame(Store store) const {
    if (!common_.dataDir.empty()) Paths::SetDataFolder(std::filesystem::path(common_.dataDir));
    if (!common_.assets.empty()) Paths::SetAssetsFolder(std::filesystem::path(common_.assets));
    if (common_.seed) Random::Seed(*common_.seed);
    const auto file = Paths::DataFolder() / Prefs::StoreFileName;
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        CheckReadable(file);
    } else if (store == Store::MustExist) {
        throw PlainError("no saved store in " + file.parent_path().string() + " (run new-game first)");
    }
    Prefs::OpenDataFolder();
    GameSetup::Install();
}

void Cli::SignIn() const {
    if (common_.analytics) umengController::instance().umengLogin();
}

void Cli::StartRun(const char* noRunNotice) const {
    OpenGame(Store::MustExist);
    auto& data = DataController::inst();
    data.Start();
    TimeController::Instance().Start();
    SignIn();
    if (data.getArea() == AreaName::None)
        throw PlainError(fmt::format("{}: no run has started yet (veltrane-cli advance --days 0 --area East)",
                                     noRunNotice ? noRunNotice : NoticeText::SelectArea));
    TimeController::Instance().Init();
    UIEventCenter::Instance().Init();
}

void Cli::FlushGame() { Prefs::Flush(); }

int Cli::Main(int argc, char** argv) {
    Log::SetQuiet(true);  // stdout is the command's output; info lines would only clutter stderr
    Cli cli;
    for (const auto install : kInstallers) install(cli);
    try {
        cli.app_.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.app_.exit(e);
    }
    if (!cli.chosen_) {
        std::string names;
        for (const CLI::App* command : cli.app_.get_subcommands({})) names += " " + command->get_name();
        std::fprintf(stderr, "veltrane-cli: name a command:%s (see --help)\n", names.c_str());
        return 1;
    }
    int code = 1;
    try {
        code = cli.chosen_();
        FlushGame();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "veltrane-cli: %s\n", e.what());
        try {
            FlushGame();  // what was written before the failure stays written
        } catch (const std::exception&) {
        }
        code = 1;
    }
    // A command whose writes could not be committed has not done its work, whatever it printed.
    if (const SaveStatus& status = Prefs::SaveState(); !status.Saved()) {
        std::fprintf(stderr, "veltrane-cli: the game could not be saved (%s): %s\n",
                     std::string(StoreProblemText::Name(status.problem)).c_str(), status.detail.c_str());
        if (code == 0) code = kNotSaved;
    }
    return code;
}
