// The commands every other domain builds on: create the records of a new game, look at what is stored and
// at where the player stands, name the player, and let game days pass as the running game would, telling
// day by day what happened.
#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <map>
#include <string>
#include <vector>

#include "business/BusinessActions.h"
#include "business/ExtensionAnswer.h"
#include "business/CompanyManager.h"
#include "business/ProjectManager.h"
#include "business/QuarterReportManager.h"
#include "business/StaffManager.h"
#include "core/Error.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "data/ConfigManager.h"
#include "data/ContentText.h"
#include "data/DataController.h"
#include "data/TimeController.h"
#include "data/UIEventCenter.h"
#include "game/StartActions.h"
#include "people/FriendManager.h"
#include "people/GuideManager.h"
#include "people/InviteManager.h"
#include "platform/rules/Prefs.h"
#include "platform/rules/PrefsStore.h"
#include "data/RecordCodec.h"
#include "platform/rules/SqlitePrefsStore.h"
#include "tools/cli/Cli.h"
#include "tools/cli/CliOutput.h"
#include "tools/cli/CliWindows.h"
#include "trade/ShopManager.h"

namespace {

using CliOut::Json;

// new-game: the first-launch set-up. Prints nothing when the records already exist.
int NewGame(const Cli& cli) {
    cli.OpenGame();
    // A store with records is a game already, whatever its InitState says (Start keeps it).
    const bool existed = (Prefs::HasKey(Prefs::InitStateKey) && Prefs::InitState()) || Prefs::HasAnyRecord();
    DataController::inst().Start();
    cli.SignIn();
    if (!existed) fmt::print("{}\n", TrFormat("cli.game.created", fmt::arg("dir", Paths::DataFolder().string())));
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
        if (!store.HasKey(key)) throw PlainError(TrFormat("cli.store.no_key", fmt::arg("key", key)));
        fmt::print("{}\n", StoredValue(store, key));
        return 0;
    }
    for (const auto& k : store.Keys()) fmt::print("{} = {}\n", k, StoredValue(store, k));
    return 0;
}

// The command line shows neither the opening story nor the shop guide. A run it starts must open in the
// window as that run: not renamed by the first launch's story, nor started again from scratch as a run
// left inside the shop guide. So both count as seen once the command line has chosen the birth area, and
// the player gets what the story would have given: a name and a portrait, unless already chosen.
void MarkUnshownTutorialsDone() {
    auto& guide = GuideManager::Instance();
    guide.FinishOpeningStory();  // loads the guide record
    guide.Data->GuideDicData[GuideType::Shop].HasFinish = true;
    guide.SaveData();
    StartActions::GivePlayerCard(true);
}

// ---- what a day brought ---------------------------------------------------------------------------------------

// What the rules booked before a day, to tell afterwards what the day did. The figures are the rules' own
// records (the quarter's bookings, the slots, the recruitment): the command line only reads their change.
class DayWatch {
public:
    void Before() {
        const UserData user = DataController::inst().getUserData();
        cash_ = user.Cash;
        power_ = user.Power;
        slots_.clear();
        if (const auto& slots = ShopManager::Instance().OnSellGoods)
            for (std::size_t i = 0; i < slots->size(); ++i)
                slots_.push_back((*slots)[i] ? std::optional((*slots)[i]->Id) : std::nullopt);
        const auto& report = QuarterReportManager::Instance();
        sold_.clear();
        if (report.GoodsReports)
            for (const auto& [id, r] : *report.GoodsReports) sold_[id] = {r.SellNum, r.SellPrice};
        dividends_.clear();
        if (report.CompanyReports)
            for (const auto& [id, r] : *report.CompanyReports) dividends_[id] = r.Dividends;
        risks_.clear();
        if (report.ProjectReports)
            for (const auto& [id, r] : *report.ProjectReports) risks_[id] = r.RiskDescribe.size();
        wages_ = report.PayWages;
        unpaid_ = StaffManager::Instance().Unpaid;
        finished_ = FinishedProjects();
        candidates_ = CandidatesWaiting();
    }

    // Called on the clock's day step, after every rule of the day ran (and before the quarter's report
    // starts a new quarter's bookings).
    void AfterDay(std::vector<std::string>& lines) const {
        const auto& report = QuarterReportManager::Instance();
        const auto& slots = ShopManager::Instance().OnSellGoods;
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            if (!slots_[i] || !report.GoodsReports) continue;
            const std::int32_t id = *slots_[i];
            const GoodsReport* now = report.GoodsReports->TryGet(id);
            if (!now) continue;
            const auto before = sold_.contains(id) ? sold_.at(id) : std::pair{0, 0};
            const std::int32_t units = now->SellNum - before.first;
            if (units <= 0) continue;
            const bool soldOut = !slots || i >= slots->size() || !(*slots)[i];
            lines.push_back(TrFormat("cli.day.sold", fmt::arg("slot", i + 1), fmt::arg("goods", ConfigManager::GetGoodsConfig(id).Name),
                                     fmt::arg("units", units), fmt::arg("income", CliOut::Money(now->SellPrice - before.second)),
                                     fmt::arg("soldout", soldOut ? Tr("cli.day.sold_out") : std::string())));
        }
        if (report.CompanyReports)
            for (const auto& [id, r] : *report.CompanyReports) {
                const std::int64_t paid = r.Dividends - (dividends_.contains(id) ? dividends_.at(id) : 0);
                if (paid > 0)
                    lines.push_back(TrFormat("cli.day.dividend", fmt::arg("company", ConfigManager::GetCompanyConfig(id).Name),
                                             fmt::arg("paid", CliOut::Money(paid))));
            }
        if (report.PayWages > wages_)
            lines.push_back(TrFormat("cli.day.wages", fmt::arg("paid", CliOut::Money(report.PayWages - wages_))));
        if (StaffManager::Instance().Unpaid && !unpaid_)
            lines.push_back(TrFormat("cli.day.wages_owed", fmt::arg("owed", CliOut::Money(StaffManager::Instance().GetContinueWages()))));
        if (report.ProjectReports)
            for (const auto& [id, r] : *report.ProjectReports) {
                const std::size_t known = risks_.contains(id) ? risks_.at(id) : 0;
                for (std::size_t k = known; k < r.RiskDescribe.size(); ++k)
                    lines.push_back(TrFormat("cli.day.risk", fmt::arg("project", ProjectName(id)),
                                             fmt::arg("risk", CliOut::Plain(r.RiskDescribe[k]))));
            }
        for (const auto& [slot, name] : FinishedProjects())
            if (!finished_.contains(slot))
                lines.push_back(TrFormat("cli.day.project_done", fmt::arg("slot", slot + 1), fmt::arg("project", name)));
        const std::int32_t waiting = CandidatesWaiting();
        if (waiting > candidates_)
            lines.push_back(TrFormat(CliOut::Counted("cli.day.candidates", waiting - candidates_), fmt::arg("n", waiting - candidates_)));
        const std::int32_t power = DataController::inst().getUserData().Power;
        if (power > power_) lines.push_back(TrFormat("cli.day.power", fmt::arg("power", power)));
    }

    [[nodiscard]] std::int64_t CashBefore() const { return cash_; }

private:
    static std::string ProjectName(std::int32_t id) {
        if (const auto& projects = ProjectManager::Instance().MyProject)
            for (const auto& [slot, project] : *projects)
                if (project && project->Id == id && project->Name) return CliOut::Stored(*project->Name);
        for (const auto& p : ConfigManager::Instance().config.ProjectConfigs)
            if (p.Id == id) return p.Name;
        return std::to_string(id);
    }
    static std::map<std::int32_t, std::string> FinishedProjects() {
        std::map<std::int32_t, std::string> finished;
        if (const auto& projects = ProjectManager::Instance().MyProject)
            for (const auto& [slot, project] : *projects)
                if (project && project->HasFinish) finished[slot] = project->Name ? CliOut::Stored(*project->Name) : "?";
        return finished;
    }
    static std::int32_t CandidatesWaiting() {
        std::int32_t n = 0;
        if (const auto& invites = InviteManager::Instance().InviteDic)
            for (const auto& [kind, result] : *invites)
                if (result.InvitePerson) n += static_cast<std::int32_t>(result.InvitePerson->size());
        return n;
    }

    std::int64_t cash_ = 0;
    std::int32_t power_ = 0;
    std::vector<std::optional<std::int32_t>> slots_;  // the goods in each sale slot; none when empty
    std::map<std::int32_t, std::pair<std::int32_t, std::int32_t>> sold_;
    std::map<std::int32_t, std::int64_t> dividends_;
    std::map<std::int32_t, std::size_t> risks_;
    std::int32_t wages_ = 0;
    bool unpaid_ = false;
    std::map<std::int32_t, std::string> finished_;
    std::int32_t candidates_ = 0;
};

// The date the store holds: the clock's, unless commits failed (a full disk), when the file is behind it.
Time SavedDate() {
    const Time played = TimeController::Instance().CurrentTime;
    if (Prefs::SaveState().Saved()) return played;
    auto* store = dynamic_cast<SqlitePrefsStore*>(&PrefsStore::Current());
    if (!store) return played;
    try {
        return RecordCodec::Decode<UserData>(store->CommittedString(Prefs::UserDataKey)).CurrentTime;
    } catch (const PlainError&) {
        return played;  // nothing readable saved: the clock's date is all there is to say
    }
}

// advance --days N: what the app does from launch, then N game days, then what it does on quit.
int Advance(const Cli& cli, int days, const std::string& areaText, bool quiet) {
    const bool json = cli.common().json;
    Json told = Json::array();  // with --json: the days that brought something
    const std::optional<AreaName> wanted = areaText.empty() ? std::nullopt : std::optional(CliOut::AreaArg(areaText));
    cli.OpenGame();
    auto& data = DataController::inst();
    auto& clock = TimeController::Instance();
    data.Start();
    clock.Start();
    cli.SignIn();

    if (data.getArea() == AreaName::None) {
        for (const auto& step : {StartActions::PickBirthArea(wanted.value_or(AreaName::East)),
                                 StartActions::ConfirmBirthArea()})
            if (!step) return Cli::Refuse(step);
        ExtensionAnswer::Forget();
        MarkUnshownTutorialsDone();
        if (!quiet && !json) fmt::print("{}\n", TrFormat("cli.game.born", fmt::arg("area", CliOut::AreaText(data.getArea()))));
    } else {
        if (wanted) Log::Warn("{}", TrFormat("cli.game.area_ignored", fmt::arg("area", areaText)));
        clock.Init();
        ExtensionAnswer::Restore();
    }
    UIEventCenter::Instance().Init();  // the main screen's pages link the popup queue last
    CliWindows::Take();                // what opening the run said is not the first day's news

    // The days stop where the window would ask the player something, and do not start while a question
    // of an earlier command waits for its answer: playing on would run past the run's end.
    if (const std::string waiting = Cli::WaitingDecision(); !waiting.empty() && days > 0) {
        if (json)
            CliOut::PrintJson(Json{{"date", clock.CurrentTime.ToString()}, {"dateIso", CliOut::IsoDate(clock.CurrentTime)},
                                   {"played", 0}, {"asked", days}, {"stoppedFor", waiting}, {"days", Json::array()}});
        else
            fmt::print("{}\n", CliOut::Date(clock.CurrentTime));
        return Cli::Refuse(ActionResult::Refuse(TrFormat("cli.game.waiting", fmt::arg("decision", waiting))));
    }

    DayWatch watch;
    std::vector<std::string> today;
    const auto handler = clock.SpendOneDay.Add([&] { watch.AfterDay(today); });
    int failed = 0;
    int played = 0;
    Cli::PendingDecision().clear();
    for (; played < days && Cli::PendingDecision().empty(); ++played) {
        watch.Before();
        today.clear();
        try {
            clock.PassOneDay();
        } catch (const std::exception& e) {
            ++failed;
            Log::Error("{}", TrFormat("cli.game.day_failed", fmt::arg("date", CliOut::Date(clock.CurrentTime)), fmt::arg("what", e.what())));
        }
        for (auto& line : CliWindows::Take()) today.push_back(std::move(line));
        const std::int64_t cash = data.getUserData().Cash;
        if (quiet || (today.empty() && cash == watch.CashBefore())) continue;
        if (json) {
            told.push_back({{"date", clock.CurrentTime.ToString()}, {"dateIso", CliOut::IsoDate(clock.CurrentTime)},
                            {"cashBefore", watch.CashBefore()}, {"cash", cash}, {"lines", today}});
            continue;
        }
        if (cash == watch.CashBefore()) fmt::print("{}\n", CliOut::Date(clock.CurrentTime));
        else
            fmt::print("{}\n", TrFormat("cli.game.day_cash", fmt::arg("date", CliOut::Date(clock.CurrentTime)),
                                        fmt::arg("before", CliOut::Money(watch.CashBefore())), fmt::arg("after", CliOut::Money(cash))));
        for (const auto& line : today) fmt::print("  {}\n", line);
        std::fflush(stdout);  // a day told is a day shown, also through a pipe that is cut off later
    }
    clock.SpendOneDay.Remove(handler);
    data.OnApplicationQuit();
    const Time saved = SavedDate();
    if (json) {
        const UserData user = data.getUserData();
        CliOut::PrintJson(Json{{"date", saved.ToString()},
                               {"dateIso", CliOut::IsoDate(saved)},
                               {"area", CliOut::AreaText(user.CurrentArea)},
                               {"areaId", EnumName(user.CurrentArea)},
                               {"cash", user.Cash},
                               {"played", played},
                               {"asked", days},
                               {"stoppedFor", Cli::PendingDecision()},
                               {"days", told}});
    } else {
        fmt::print("{}\n", CliOut::Date(saved));
    }
    if (!Cli::PendingDecision().empty())
        fmt::print(stderr, "veltrane-cli: {}\n",
                   TrFormat("cli.game.stopped", fmt::arg("played", played), fmt::arg("asked", days),
                            fmt::arg("decision", Cli::PendingDecision())));
    if (failed) {
        fmt::print(stderr, "veltrane-cli: {}\n", TrFormat(CliOut::Counted("cli.game.days_failed", failed), fmt::arg("n", failed)));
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
    fmt::print("{}\n", TrFormat("cli.game.run_started", fmt::arg("date", DataController::inst().GetSettleData().StartTime.ToIso())));
    return 0;
}

// ---- where the player stands -----------------------------------------------------------------------------------

constexpr TextRef kBetweenRuns{"cli.game.between_runs"};

// Game days left before the run's end: to 1 January of the year whose start ends it.
std::int32_t DaysLeft() {
    Time end = Time::EndTime();
    end.Year = TimeController::Instance().EndYear;
    return std::max(0, Time::SubDay(TimeController::Instance().CurrentTime, end));
}

int Status(const Cli& cli) {
    // Between two runs (settled, the next birth area not chosen) there is no run to tell, but the player's
    // time sand, prestige and name still are: research for the next run is bought then.
    const bool inRun = cli.StartRunOrBetween();
    const UserData user = DataController::inst().getUserData();
    const std::int64_t assets = QuarterReportManager::Instance().GetTotalAssets();
    const std::int32_t left = inRun ? DaysLeft() : 0;
    std::string waiting = inRun ? Cli::WaitingDecision() : kBetweenRuns.str();
    std::vector<std::string> notes;
    if (StaffManager::Instance().Unpaid)
        notes.push_back(TrFormat("cli.status.wages_owed", fmt::arg("owed", CliOut::Money(StaffManager::Instance().GetContinueWages()))));
    if (ProjectManager::Instance().HasFinishProject()) notes.push_back(Tr("cli.status.project_done"));
    if (const auto& invites = InviteManager::Instance().InviteDic)
        for (const auto& [kind, result] : *invites)
            if (result.InvitePerson && !result.InvitePerson->empty())
                notes.push_back(TrFormat("cli.status.candidates", fmt::arg("channel", ConfigManager::GetInviteConfig(kind).Name)));
    if (const auto place = CliCommands::OpenVisitPlace())
        notes.push_back(TrFormat("cli.status.visit", fmt::arg("place", place->first), fmt::arg("arg", place->second)));
    if (cli.common().json) {
        Json notesJson = Json::array();
        for (const auto& n : notes) notesJson.push_back(n);
        CliOut::PrintJson(Json{{"date", user.CurrentTime.ToString()},
                               {"dateIso", CliOut::IsoDate(user.CurrentTime)},
                               {"inRun", inRun},
                               {"area", inRun ? Json(CliOut::AreaText(user.CurrentArea)) : Json()},
                               {"areaId", inRun ? Json(EnumName(user.CurrentArea)) : Json()},
                               {"name", user.Name.value_or("")},
                               {"portrait", user.HeadProtarit.value_or("")},
                               {"age", user.Age},
                               {"cash", user.Cash},
                               {"totalAssets", assets},
                               {"fame", user.Fame},
                               {"prestigeLevel", user.PrestigeLevel},
                               {"prestigeTitle", ConfigManager::GetPrestigeConfigName(user.PrestigeLevel)},
                               {"timeSand", user.TimeSand},
                               {"power", user.Power},
                               {"daysLeft", waiting.empty() ? left : 0},
                               {"decision", waiting},
                               {"notes", notesJson}});
        return Cli::Finish();
    }
    CliOut::Table table({"", ""});
    // A name stored by an older game may hold control characters: never printed raw to a terminal.
    table.Row({Tr("cli.status.name"), user.Name ? CliOut::Stored(StartActions::CleanName(*user.Name)) : Tr("cli.status.no_name")})
        .Row({Tr("cli.status.date"), CliOut::Date(user.CurrentTime)})
        .Row({Tr("cli.status.area"), inRun ? CliOut::AreaText(user.CurrentArea) : Tr("cli.status.no_area")})
        .Row({Tr("cli.status.age"), TrFormat("cli.status.age_years", fmt::arg("age", user.Age))})
        .Row({Tr("cli.status.cash"), CliOut::Money(user.Cash)})
        .Row({Tr("cli.status.assets"), CliOut::Money(assets)})
        .Row({Tr("cli.status.fame"), CliOut::Grouped(user.Fame)})
        .Row({Tr("cli.status.prestige"), TrFormat("cli.status.prestige_level", fmt::arg("level", user.PrestigeLevel),
                                                  fmt::arg("title", ConfigManager::GetPrestigeConfigName(user.PrestigeLevel)))})
        .Row({Tr("cli.status.time_sand"), CliOut::Grouped(user.TimeSand)})
        .Row({Tr("cli.status.power"), std::to_string(user.Power)})
        .Row({Tr("cli.status.left"), waiting.empty() ? TrFormat(CliOut::Counted("cli.status.days_left", left), fmt::arg("days", left),
                                                                fmt::arg("date", CliOut::Date(TimeController::Instance().EndYear, 1, 1)))
                                                     : Tr(inRun ? "cli.status.expired" : "cli.status.no_run")})
        .Row({Tr("cli.status.decision"), waiting.empty() ? Tr("cli.status.no_decision") : waiting});
    for (const auto& note : notes) table.Row({Tr("cli.status.note"), note});
    // the header row of two empty cells is left out
    const std::string text = table.Text("");
    fmt::print("{}", text.substr(text.find('\n') + 1));
    return Cli::Finish();
}

// player [--name N] [--portrait K]: the player card's name and portrait (1 to the number offered).
int Player(const Cli& cli, const std::string& name, int portrait) {
    cli.OpenGame(Cli::Store::MustExist);
    auto& data = DataController::inst();
    data.Start();
    cli.SignIn();
    if (!name.empty())
        if (const auto r = StartActions::SetPlayerName(name); !r) return Cli::Refuse(r);
    const std::int32_t portraits = ConfigManager::GetHeadProtaritNum();
    if (portrait != 0) {
        if (portrait < 1 || portrait > portraits)
            throw CliOut::UsageError(TrFormat("cli.player.portrait_range", fmt::arg("n", portraits)));
        if (const auto r = StartActions::SetPlayerPortrait(portrait - 1); !r) return Cli::Refuse(r);
    }
    const UserData user = data.getUserData();
    std::int32_t shown = 0;
    for (std::int32_t i = 0; i < portraits; ++i)
        if (user.HeadProtarit && ConfigManager::GetHeadPortraitPath(i) == *user.HeadProtarit) shown = i + 1;
    if (cli.common().json) {
        CliOut::PrintJson(Json{{"name", user.Name.value_or("")}, {"portrait", shown}, {"portraits", portraits}});
    } else {
        fmt::print("{}\n", TrFormat("cli.player.name", fmt::arg("name", user.Name ? CliOut::Stored(StartActions::CleanName(*user.Name))
                                                                                    : Tr("cli.status.no_name"))));
        const std::string portrait = shown ? TrFormat("cli.player.portrait_n", fmt::arg("n", shown), fmt::arg("count", portraits))
                                           : TrFormat("cli.player.portrait_none", fmt::arg("count", portraits));
        fmt::print("{}\n", TrFormat("cli.player.portrait", fmt::arg("portrait", portrait)));
    }
    return Cli::Finish();
}

void Install(Cli& cli) {
    using G = Cli::Group;
    cli.AddCommand(G::Run, "new-game", Tr("cli.help.new_game"), [&cli] { return NewGame(cli); });
    cli.AddCommand(G::Run, "start-run", Tr("cli.help.start_run"), [&cli] { return StartRun(cli); });

    static int days = 0;
    static std::string area;
    static bool quiet = false;
    auto* advance = cli.AddCommand(G::Run, "advance", Tr("cli.help.advance"), [&cli] { return Advance(cli, days, area, quiet); });
    advance->add_option("--days", days, Tr("cli.opt.days"))->required()->check(Cli::Whole(0, 100000));
    advance->add_option("--area", area, TrFormat("cli.opt.area", fmt::arg("choices", CliOut::AreaChoices())));
    advance->add_flag("-q,--quiet", quiet, Tr("cli.opt.quiet"));
    cli.AddSeedOption(advance);
    cli.AddJsonFlag(advance);

    auto* status = cli.AddCommand(G::Run, "status", Tr("cli.help.status"), [&cli] { return Status(cli); });
    cli.AddJsonFlag(status);

    static std::string name;
    static int portrait = 0;
    auto* player = cli.AddCommand(G::Run, "player", Tr("cli.help.player"), [&cli] { return Player(cli, name, portrait); });
    player->add_option("--name", name, Tr("cli.opt.name"));
    player->add_option("--portrait", portrait, Tr("cli.opt.portrait"));
    cli.AddJsonFlag(player);

    static std::string key;
    auto* dump = cli.AddCommand(G::Records, "dump", Tr("cli.help.dump"), [&cli] { return Dump(cli, key); });
    dump->add_option("KEY", key, Tr("cli.opt.dump_key"));
}

}  // namespace

void CliCommands::Game(Cli& cli) { Install(cli); }
