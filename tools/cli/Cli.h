#pragma once
// veltrane-cli's frame: the common options and the table through which each domain's file adds its
// commands. A domain file (tools/cli/<Domain>Commands.cpp) defines one function of CliCommands, listed in
// Cli::Main's table; Main runs them, parses, and calls the chosen command.
//
// Exit codes: 0 done; 2 refused by the rules (the window's notice on stderr); 3 done but the writes could
// not be saved; 64 a command line that does not parse; 1 any other error (a PlainError a command throws
// is printed as "veltrane-cli: <message>").
#include <CLI/CLI.hpp>

#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/ActionResult.h"
#include "core/Text.h"

class Cli {
public:
    struct Common {
        std::string dataDir;  // empty: the default data folder
        std::string assets;   // empty: the default assets folder
        std::optional<std::uint64_t> seed;
        bool analytics = false;
        bool json = false;  // a reading command answers with one JSON document
        std::string lang;   // --lang: zh or en; empty: the store's choice, else the system's language
    };
    using Run = std::function<int()>;
    using Installer = void (*)(Cli&);

    // The domains --help lists the commands under, in this order.
    enum class Group { Run, Market, Travel, Business, People, Rewards, Records };

    // Adds a command; run is called when it is the one chosen on the command line.
    CLI::App* AddCommand(Group group, const std::string& name, const std::string& description, Run run);
    [[nodiscard]] const Common& common() const { return common_; }
    // Adds --seed to a command as well, for commands whose help should mention it.
    void AddSeedOption(CLI::App* command);
    // Every command takes --json. A command marked here writes its own JSON document; any other one's
    // printed lines are given as one document (CliJson::Wrapped) with the player's state after it.
    void AddJsonFlag(CLI::App* command);

    // A check of a whole-number argument from `min` to `max`, said in the game's words ("NUM should be a
    // whole number from 0, not "-5""); CLI11's own range checks print their bounds as floating-point numbers.
    static CLI::Validator Whole(std::int64_t min, std::int64_t max = INT64_MAX);

    enum class Store { CreateWhenMissing, MustExist };
    // Applies the common options and opens the saved store in the data folder: what every command that
    // touches the game does first. Throws PlainError when the store cannot be read (a tool must not put
    // a player's broken store aside and start afresh, as the game does) or, with MustExist, is missing.
    void OpenGame(Store store = Store::CreateWhenMissing) const;
    // The sign-in's answer that lets the player in: with --analytics, starts the analytics sink. The game
    // gets it after the records of a first launch exist, so commands call it after DataController::Start.
    void SignIn() const;
    // What the app does from launch to the main screen of a run in progress: the store, the records, the
    // clock's start-up, the sign-in, the managers of the saved run. Throws with `noRunNotice` when no birth
    // area is chosen yet.
    void StartRun(const char* noRunNotice = nullptr) const;
    void StartRun(TextRef noRunNotice) const { StartRun(noRunNotice.c_str()); }
    // StartRun for a reading command that also answers between two runs (after a settlement, before the
    // next birth area is chosen): false then, and no run's managers are loaded.
    [[nodiscard]] bool StartRunOrBetween() const;
    // Makes everything written so far durable (the app does this once a frame and on quit).
    static void FlushGame();

    // What the app does when it quits (the save pass); 0.
    static int Finish();
    // A refusal of the rules: its notice on stderr, the save pass, kRefused.
    static int Refuse(const ActionResult& result);
    // The save pass, then kOk or the refusal.
    static int Done(const ActionResult& result) { return result ? Finish() : Refuse(result); }

    // What the run waits for the player to decide (the end of the run's extension offer, the settlement),
    // set when the window that asks it would open; empty while nothing waits. `advance` stops there.
    static std::string& PendingDecision() {
        static std::string pending;
        return pending;
    }
    // The decision the saved run waits for before any more days can pass, read from the run's records
    // once its managers are loaded: the extension offer made and not answered; empty when none.
    static std::string WaitingDecision();

    static constexpr int kOk = 0;
    static constexpr int kFailed = 1;
    static constexpr int kRefused = 2;
    // A command that ran but whose writes could not be saved (disk full, read-only, busy), the store or a
    // file kept beside it; it wins over any other outcome but a usage error.
    static constexpr int kNotSaved = 3;
    static constexpr int kUsage = 64;
    static int Main(int argc, char** argv);

    // The language --lang asks for on a command line, read before it is parsed (the help is written in it);
    // nothing when it is not given or not a language.
    static std::optional<Lang> LangArg(int argc, char** argv);

private:
    Cli();
    // Switches to the language --lang, the store's choice or the system's locale asks for.
    void UseLanguage() const;
    CLI::App app_;
    Common common_;
    Run chosen_;
    const CLI::App* chosenCommand_ = nullptr;
    std::vector<const CLI::App*> ownJson_;
};

// Each domain's commands (one file each under tools/cli/).
namespace CliCommands {
void Business(Cli& cli);
void CheckConfig(Cli& cli);
void Game(Cli& cli);
void People(Cli& cli);
void Save(Cli& cli);
void Trade(Cli& cli);
// The place whose event waits for the player's choice (a visit shown without --choose): its name and the
// word a command takes for it; nothing when none.
std::optional<std::pair<std::string, std::string>> OpenVisitPlace();
}  // namespace CliCommands
