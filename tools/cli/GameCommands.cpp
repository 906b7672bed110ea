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
    if (!existed) fmt::print("已在 {} 创建新游戏\n", Paths::DataFolder().string());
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
        if (!store.HasKey(key)) throw PlainError(fmt::format("存档里没有“{}”", key));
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
            lines.push_back(fmt::format("售出：{}号售卖槽位 {} {}件，收入 {}{}", i + 1,
                                        ConfigManager::GetGoodsConfig(id).Name, units, now->SellPrice - before.second,
                                        soldOut ? "（已售完）" : ""));
        }
        if (report.CompanyReports)
            for (const auto& [id, r] : *report.CompanyReports) {
                const std::int64_t paid = r.Dividends - (dividends_.contains(id) ? dividends_.at(id) : 0);
                if (paid > 0)
                    lines.push_back(fmt::format("分红：{} {}", ConfigManager::GetCompanyConfig(id).Name, paid));
            }
        if (report.PayWages > wages_) lines.push_back(fmt::format("工资：支付 {}", report.PayWages - wages_));
        if (StaffManager::Instance().Unpaid && !unpaid_)
            lines.push_back(fmt::format("工资：现金不足，拖欠 {}（veltrane-cli staff-pay）",
                                        StaffManager::Instance().GetContinueWages()));
        if (report.ProjectReports)
            for (const auto& [id, r] : *report.ProjectReports) {
                const std::size_t known = risks_.contains(id) ? risks_.at(id) : 0;
                for (std::size_t k = known; k < r.RiskDescribe.size(); ++k)
                    lines.push_back(fmt::format("项目风险：{}：{}", ProjectName(id), CliOut::Plain(r.RiskDescribe[k])));
            }
        for (const auto& [slot, name] : FinishedProjects())
            if (!finished_.contains(slot))
                lines.push_back(fmt::format("项目完成：{}号项目槽位 {}（veltrane-cli project-collect {}）", slot + 1, name,
                                            slot + 1));
        const std::int32_t waiting = CandidatesWaiting();
        if (waiting > candidates_)
            lines.push_back(fmt::format("招聘：来了 {} 位应聘者（veltrane-cli staff-list）", waiting - candidates_));
        const std::int32_t power = DataController::inst().getUserData().Power;
        if (power > power_) lines.push_back(fmt::format("体力：恢复到 {}", power));
    }

    [[nodiscard]] std::int64_t CashBefore() const { return cash_; }

private:
    static std::string ProjectName(std::int32_t id) {
        if (const auto& projects = ProjectManager::Instance().MyProject)
            for (const auto& [slot, project] : *projects)
                if (project && project->Id == id && project->Name) return ContentText::Show(*project->Name);
        for (const auto& p : ConfigManager::Instance().config.ProjectConfigs)
            if (p.Id == id) return p.Name;
        return std::to_string(id);
    }
    static std::map<std::int32_t, std::string> FinishedProjects() {
        std::map<std::int32_t, std::string> finished;
        if (const auto& projects = ProjectManager::Instance().MyProject)
            for (const auto& [slot, project] : *projects)
                if (project && project->HasFinish) finished[slot] = ContentText::Show(project->Name.value_or("?"));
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
        if (!quiet && !json) fmt::print("出生在{}，新的一世开始了\n", CliOut::AreaText(data.getArea()));
    } else {
        if (wanted) Log::Warn("出生地已选定，忽略 --area {}", areaText);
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
            fmt::print("{}\n", clock.CurrentTime.ToString());
        return Cli::Refuse(ActionResult::Refuse("等待决定：" + waiting));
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
            Log::Error("{} 这一天的规则出错：{}", clock.CurrentTime.ToString(), e.what());
        }
        for (auto& line : CliWindows::Take()) today.push_back(std::move(line));
        const std::int64_t cash = data.getUserData().Cash;
        if (quiet || (today.empty() && cash == watch.CashBefore())) continue;
        if (json) {
            told.push_back({{"date", clock.CurrentTime.ToString()}, {"dateIso", CliOut::IsoDate(clock.CurrentTime)},
                            {"cashBefore", watch.CashBefore()}, {"cash", cash}, {"lines", today}});
            continue;
        }
        if (cash == watch.CashBefore()) fmt::print("{}\n", clock.CurrentTime.ToString());
        else fmt::print("{}  现金 {} → {}\n", clock.CurrentTime.ToString(), watch.CashBefore(), cash);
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
        fmt::print("{}\n", saved.ToString());
    }
    if (!Cli::PendingDecision().empty())
        fmt::print(stderr, "veltrane-cli: 过了 {} 天（共 {} 天）后停下：{}\n", played, days, Cli::PendingDecision());
    if (failed) {
        fmt::print(stderr, "veltrane-cli: {} 天的规则出错（见上）\n", failed);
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
    fmt::print("新的一世从 {} 开始（再用 advance --area 地区 选出生地）\n", DataController::inst().GetSettleData().StartTime.ToIso());
    return 0;
}

// ---- where the player stands -----------------------------------------------------------------------------------

constexpr const char* kBetweenRuns = "这一世已结算：advance --days 0 --area 地区 开始下一世";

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
    std::string waiting = inRun ? Cli::WaitingDecision() : std::string(kBetweenRuns);
    std::vector<std::string> notes;
    if (StaffManager::Instance().Unpaid)
        notes.push_back(fmt::format("拖欠工资 {}（staff-pay）", StaffManager::Instance().GetContinueWages()));
    if (ProjectManager::Instance().HasFinishProject()) notes.push_back("有已完成的项目可收取（project-list）");
    if (const auto& invites = InviteManager::Instance().InviteDic)
        for (const auto& [kind, result] : *invites)
            if (result.InvitePerson && !result.InvitePerson->empty())
                notes.push_back(fmt::format("{}有应聘者（staff-list）", ConfigManager::GetInviteConfig(kind).Name));
    if (const std::string place = CliCommands::OpenVisitPlace(); !place.empty())
        notes.push_back(fmt::format("{}的事等你选择（visit {} --choose 1 或 2）", place, place));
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
    table.Row({"姓名", user.Name ? ContentText::Show(StartActions::CleanName(*user.Name)) : "（未起名）"})
        .Row({"日期", user.CurrentTime.ToString()})
        .Row({"地区", inRun ? CliOut::AreaText(user.CurrentArea) : std::string("（下一世还没选出生地）")})
        .Row({"年龄", fmt::format("{}岁", user.Age)})
        .Row({"现金", std::to_string(user.Cash)})
        .Row({"总资产", std::to_string(assets)})
        .Row({"名声", std::to_string(user.Fame)})
        .Row({"声望", fmt::format("{}级 {}", user.PrestigeLevel, ConfigManager::GetPrestigeConfigName(user.PrestigeLevel))})
        .Row({"时之砂", std::to_string(user.TimeSand)})
        .Row({"体力", std::to_string(user.Power)})
        .Row({"剩余", waiting.empty() ? fmt::format("{}天（到{}年1月1日）", left, TimeController::Instance().EndYear)
                                      : std::string(inRun ? "已到期" : "—")})
        .Row({"待决定", waiting.empty() ? std::string("无") : waiting});
    for (const auto& note : notes) table.Row({"留意", note});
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
            throw CliOut::UsageError(fmt::format("头像是 1 到 {} 的编号", portraits));
        if (const auto r = StartActions::SetPlayerPortrait(portrait - 1); !r) return Cli::Refuse(r);
    }
    const UserData user = data.getUserData();
    std::int32_t shown = 0;
    for (std::int32_t i = 0; i < portraits; ++i)
        if (user.HeadProtarit && ConfigManager::GetHeadPortraitPath(i) == *user.HeadProtarit) shown = i + 1;
    if (cli.common().json) {
        CliOut::PrintJson(Json{{"name", user.Name.value_or("")}, {"portrait", shown}, {"portraits", portraits}});
    } else {
        fmt::print("姓名：{}\n", user.Name ? ContentText::Show(StartActions::CleanName(*user.Name)) : "（未起名）");
        fmt::print("头像：{}\n", shown ? fmt::format("{}号（共{}个）", shown, portraits) : fmt::format("未选（共{}个）", portraits));
    }
    return Cli::Finish();
}

void Install(Cli& cli) {
    using G = Cli::Group;
    cli.AddCommand(G::Run, "new-game", "创建新游戏的存档（第一次启动）；已有存档时什么也不做",
                   [&cli] { return NewGame(cli); });
    cli.AddCommand(G::Run, "start-run", "按开始界面的“开始”：记录新一世的开始（再用 advance --area 选出生地）",
                   [&cli] { return StartRun(cli); });

    static int days = 0;
    static std::string area;
    static bool quiet = false;
    auto* advance = cli.AddCommand(
        G::Run, "advance",
        "让游戏过 N 天（还没有出生地时先选出生地），逐日讲述发生的事，像退出游戏时一样存档，最后打印新日期；"
        "遇到需要玩家决定的事就停下",
        [&cli] { return Advance(cli, days, area, quiet); });
    advance->add_option("--days", days, "天数")->required()->check(Cli::Whole(0, 100000));
    advance->add_option("--area", area, "还没有出生地时的出生地：" + CliOut::AreaChoices() + "（默认华东）");
    advance->add_flag("-q,--quiet", quiet, "只打印新日期");
    cli.AddSeedOption(advance);
    cli.AddJsonFlag(advance);

    auto* status = cli.AddCommand(G::Run, "status", "现在的情况：日期、地区、年龄、现金、总资产、名声、声望、时之砂、体力、剩余时间、待决定的事",
                                  [&cli] { return Status(cli); });
    cli.AddJsonFlag(status);

    static std::string name;
    static int portrait = 0;
    auto* player = cli.AddCommand(G::Run, "player", "查看或设定玩家的名字和头像", [&cli] { return Player(cli, name, portrait); });
    player->add_option("--name", name, "名字");
    player->add_option("--portrait", portrait, "头像编号（从 1 起）");
    cli.AddJsonFlag(player);

    static std::string key;
    auto* dump = cli.AddCommand(G::Records, "dump", "打印 KEY（或每个键）在存档里的原样内容",
                                [&cli] { return Dump(cli, key); });
    dump->add_option("KEY", key, "存档的键（UserData、GoodsData …… InitState）");
}

}  // namespace

void CliCommands::Game(Cli& cli) { Install(cli); }
