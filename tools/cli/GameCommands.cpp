// The commands every other domain builds on: create the records of a new game, look at what is stored,
// and let game days pass as the running game would.
#include <fmt/format.h>

#include <exception>
#include <string>

#include "core/Error.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "game/StartActions.h"
#include "data/TimeController.h"
#include "data/UIEventCenter.h"
#include "data/DataController.h"
#include "platform/rules/Prefs.h"
#include "people/GuideManager.h"
#include "platform/rules/PrefsStore.h"
#include "tools/cli/Cli.h"

namespace {

// new-game: the first-launch set-up. Prints nothing when the records already exist.
int NewGame(const Cli& cli) {
    cli.OpenGame();
    const bool existed = Prefs::HasKey(Prefs::InitStateKey) && Prefs::InitState();
    DataController::inst().Start();
    cli.SignIn();
    if (!existed) fmt::print("created a new game in {}\n", Paths::DataFolder().string());
    return 0;
}

// The stored value under key as it is stored: text as is, a whole number in decimal.
std::string StoredValue(PrefsStore& store, const std::string& key) {
    static constexpr std::string_view kNoText = "\x01";
    std::string text = store.GetString(key, kNoText);
    if (text != kNoText) return text;
    return std::to_string(store.GetInt(key, 0));
}

// dump [KEY]: one key's stored value, or every key as "KEY = VALUE" lines in key order.
int Dump(const Cli& cli, const std::string& key) {
    cli.OpenGame(Cli::Store::MustExist);
    auto& store = PrefsStore::Current();
    if (!key.empty()) {
        if (!store.HasKey(key)) throw PlainError(fmt::format("the store has no key \"{}\"", key));
        fmt::print("{}\n", StoredValue(store, key));
        return 0;
    }
    for (const auto& k : store.Keys()) fmt::print("{} = {}\n", k, StoredValue(store, k));
    return 0;
}

AreaName ParseArea(const std::string& text) {
    const auto area = EnumFromName<AreaName>(text);
    if (!area || *area == AreaName::None)
        throw PlainError(fmt::format("\"{}\" is not an area (East, South, North, Middle, NorthWest, NorthEast, "
                                     "SouthWest)",
                                     text));
    return *area;
}

// The command line shows neither the opening story nor the shop guide. A run it starts must open in the
// window as that run: not renamed by the first launch's story, nor started again from scratch as a run
// left inside the shop guide. So both count as seen once the command line has chosen the birth area.
void MarkUnshownTutorialsDone() {
    auto& guide = GuideManager::Instance();
    guide.FinishOpeningStory();  // loads the guide record
    guide.Data->GuideDicData[GuideType::Shop].HasFinish = true;
    guide.SaveData();
}

// advance --days N: what the app does from launch, then N game days, then what it does on quit.
int Advance(const Cli& cli, int days, const std::string& areaText) {
    const std::optional<AreaName> wanted = areaText.empty() ? std::nullopt : std::optional(ParseArea(areaText));
    cli.OpenGame();
    auto& data = DataController::inst();
    auto& clock = TimeController::Instance();
    data.Start();
    clock.Start();
    cli.SignIn();

    if (data.getArea() == AreaName::None) {
        for (const auto& step : {StartActions::PickBirthArea(wanted.value_or(AreaName::East)),
                                 StartActions::ConfirmBirthArea()})
            if (!step) throw PlainError(step.notice);
        MarkUnshownTutorialsDone();
    } else {
        if (wanted) Log::Warn("the birth area is already chosen; --area {} is ignored", areaText);
        clock.Init();
    }
    UIEventCenter::Instance().Init();  // the main screen's pages link the popup queue last

    // Each step is its own action, as a frame tick is in the game: a rule that fails ends its day only.
    // The days stop where the window would ask the player something (the end of the run): playing on
    // would run past the run's end, or into a new run that has no birth area yet.
    int failed = 0;
    int played = 0;
    Cli::PendingDecision().clear();
    for (; played < days && Cli::PendingDecision().empty(); ++played) {
        try {
            clock.PassOneDay();
        } catch (const std::exception& e) {
            ++failed;
            Log::Error("the day step to {} failed: {}", clock.CurrentTime.ToString(), e.what());
        }
    }
    data.OnApplicationQuit();
    fmt::print("{}\n", clock.CurrentTime.ToString());
    if (!Cli::PendingDecision().empty())
        fmt::print(stderr, "veltrane-cli: stopped after {} of {} days: {}\n", played, days, Cli::PendingDecision());
    if (failed) {
        fmt::print(stderr, "veltrane-cli: {} of {} day steps failed (see above)\n", failed, days);
        return 1;
    }
    return 0;
}

// start-run: the start screen's start button (the game's window then enters the main screen).
int StartRun(const Cli& cli) {
    cli.OpenGame(Cli::Store::MustExist);
    DataController::inst().Start();
    TimeController::Instance().Start();
    cli.SignIn();
    StartActions::StartNewRun();
    Cli::FlushGame();
    fmt::print("a new run starts {}\n", DataController::inst().GetSettleData().StartTime.ToIso());
    return 0;
}

void Install(Cli& cli) {
    cli.AddCommand("start-run",
                   "press the start screen's start button: the start count and the run's real start date are "
                   "recorded (then choose the birth area with advance --area)",
                   [&cli] { return StartRun(cli); });
    cli.AddCommand("new-game", "create the records of a new game (first launch); nothing when they exist",
                   [&cli] { return NewGame(cli); });

    static std::string key;
    auto* dump = cli.AddCommand("dump", "print the stored value of KEY, or of every key, as stored",
                                [&cli] { return Dump(cli, key); });
    dump->add_option("KEY", key, "a key of the store (UserData, GoodsData, ..., InitState)");

    static int days = 0;
    static std::string area;
    auto* advance = cli.AddCommand(
        "advance",
        "let N game days pass as the running game does (choosing the birth area first when none is), save "
        "as on quit and print the new date",
        [&cli] { return Advance(cli, days, area); });
    advance->add_option("--days", days, "number of game days")->required()->check(CLI::Range(0, 100000));
    advance->add_option("--area", area, "birth area when none is chosen yet (default East)");
    cli.AddSeedOption(advance);
}

}  // namespace

void CliCommands::Game(Cli& cli) { Install(cli); }
