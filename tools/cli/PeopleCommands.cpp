// The player's commands with people and places: visiting a place (and choosing what the event there
// offers), the friends and the five interactions, recruitment, the advertisement rewards, the newspaper
// and the rumor. Each starts the saved game as the app does, makes its player actions through
// PeopleActions / RewardActions (the windows' own path), prints what came of them and saves as on quit.
// A refused action prints the window's notice ("体力不足") and exits with code 2.
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Error.h"
#include "data/ContentText.h"
#include "data/ExtensionFunction.h"
#include "core/NoticeText.h"
#include "data/TimeController.h"
#include "data/UIEventCenter.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "people/EventManager.h"
#include "people/FriendManager.h"
#include "people/InviteManager.h"
#include "people/PeopleActions.h"
#include "people/PeoplePages.h"
#include "people/RewardActions.h"
#include "people/RumorManager.h"
#include "core/Paths.h"
#include "platform/rules/StoreProblem.h"
#include "tools/cli/Cli.h"
#include "tools/cli/CliOutput.h"
#include "tools/cli/CliWindows.h"
#include "trade/ItemManager.h"

namespace {

using CliOut::Json;

int EndRun() { return Cli::Finish(); }
int Refused(const ActionResult& result) { return Cli::Refuse(result); }

UserData User() { return DataController::inst().getUserData(); }

using CliOut::IsNumber;
using CliOut::Plain;

// A legend person by id or name.
std::int32_t PersonArg(const std::string& text) {
    for (const auto& p : ConfigManager::Instance().config.LegendPersonConfigs)
        if ((IsNumber(text) && p.Id == std::stol(text)) || p.Name == text) return p.Id;
    throw CliOut::UsageError(fmt::format("配置里没有传奇人物“{}”", text));
}

std::int32_t ItemArg(const std::string& text) {
    for (const auto& i : ConfigManager::Instance().config.ItemConfigs)
        if ((IsNumber(text) && i.Id == std::stol(text)) || i.Name == text) return i.Id;
    throw CliOut::UsageError(fmt::format("配置里没有物品“{}”", text));
}

constexpr std::pair<const char*, EventPlace> kPlaceNames[] = {{"咖啡馆", EventPlace::CoffeeHouse},
                                                             {"写字楼", EventPlace::Office},
                                                             {"人才市场", EventPlace::RecruitmentMarket},
                                                             {"集市", EventPlace::Fair}};

EventPlace PlaceArg(const std::string& text) {
    if (const auto place = EnumFromName<EventPlace>(text)) return *place;
    for (const auto& [name, place] : kPlaceNames)
        if (text == name) return place;
    throw CliOut::UsageError(fmt::format("“{}”不是地点（咖啡馆、写字楼、人才市场、集市）", text));
}

const char* PlaceName(EventPlace place) {
    for (const auto& [name, p] : kPlaceNames)
        if (p == place) return name;
    return "?";
}

const std::string& PersonName(std::int32_t id) { return ConfigManager::GetLegendPersonConfig(id)->Name; }

void PrintPower() { fmt::print("体力 {}\n", User().Power); }

// ---- places ---------------------------------------------------------------------------------------------

void PrintOffer(const Project& p) {
    fmt::print("项目：{}  收益率：{}%  完成时间：{}天  风险：{}%  ￥{}\n", ContentText::Show(p.Name.value_or("")), p.Earnings, p.RemainDay,
               p.Risk, p.Price);
}

void PrintVisit() {
    const auto& visit = *PeoplePages::Instance().CurrentVisit;
    fmt::print("{}\n", Plain(visit.EventText));
    if (!visit.RewardAmount.empty()) fmt::print("  {}\n", visit.RewardAmount);
    switch (visit.Page) {
        case PeoplePages::VisitPage::Choices:
            fmt::print("  1: {}\n  2: {}\n", visit.Event->FirstResults.TriggerSelectText,
                       visit.Event->SecondResults.TriggerSelectText);
            if (!visit.ResultText.empty()) fmt::print("{}\n", visit.ResultText);
            break;
        case PeoplePages::VisitPage::ProjectOffer: PrintOffer(*visit.Offer); break;
        case PeoplePages::VisitPage::Person: {
            const auto* p = ConfigManager::GetLegendPersonConfig(visit.PersonId);
            const Friend& f = FriendManager::Instance().GetFriend(visit.PersonId);
            fmt::print("姓名：{}\n职业：{}\n工资：{}\n关系：{}\n", p->Name, p->Position, p->Salary,
                       ConfigManager::GetRelationShip(f.RelationShip).Describe);
            break;
        }
        case PeoplePages::VisitPage::Result:
        case PeoplePages::VisitPage::Filler:
            if (!visit.ResultText.empty()) fmt::print("{}\n", visit.ResultText);
            break;
    }
}

// An event met at a place whose choice is not taken yet. The window keeps it on the places page until
// the player picks a choice or leaves; the command line keeps it in the data folder, for the run it was
// met in, so that the next `visit --choose` resolves that same event without spending power again.
struct OpenVisit {
    std::string run;
    EventPlace place = EventPlace::CoffeeHouse;
    std::int32_t eventId = 0;
};

constexpr const char* kOpenVisitFile = "visit-open.txt";

std::string RunStamp() { return DataController::inst().GetSettleData().StartTime.ToIso(); }

const TriggerEventConfig* TriggerEvent(std::int32_t id) {
    for (const auto& e : ConfigManager::Instance().config.TriggerEventConfigs)
        if (e.Id == id) return &e;
    return nullptr;
}

std::optional<OpenVisit> LoadOpenVisit() {
    std::ifstream in(Paths::DataFolder() / kOpenVisitFile);
    OpenVisit open;
    std::string place, id;
    if (!std::getline(in, open.run) || !std::getline(in, place) || !std::getline(in, id)) return std::nullopt;
    const auto where = EnumFromName<EventPlace>(place);
    // an event of an earlier run, or of a configuration that no longer has it, is gone
    if (!where || !IsNumber(id) || open.run != RunStamp()) return std::nullopt;
    open.place = *where;
    open.eventId = static_cast<std::int32_t>(std::stol(id));
    const TriggerEventConfig* event = TriggerEvent(open.eventId);
    if (!event || !event->HasAction) return std::nullopt;
    return open;
}

void KeepOpenVisit(EventPlace place, std::int32_t eventId) {
    const auto file = Paths::DataFolder() / kOpenVisitFile;
    std::ofstream out(file, std::ios::trunc);
    out << RunStamp() << "\n" << EnumName(place) << "\n" << eventId << "\n";
    out.close();  // a full disk shows only when the buffer is written
    if (!out) throw SideFileError("无法写入 " + file.string());
}

void ForgetOpenVisit() {
    std::error_code ec;
    std::filesystem::remove(Paths::DataFolder() / kOpenVisitFile, ec);
}

// Puts a kept event back on the places page, as it was when it was met.
void ReopenVisit(const OpenVisit& open) {
    PeoplePages::Visit visit;
    visit.Place = open.place;
    visit.Event = TriggerEvent(open.eventId);
    visit.EventText = visit.Event->EventText;
    visit.Page = PeoplePages::VisitPage::Choices;
    PeoplePages::Instance().CurrentVisit = std::move(visit);
}

}  // namespace

std::string CliCommands::OpenVisitPlace() {
    const std::optional<OpenVisit> open = LoadOpenVisit();
    return open ? PlaceName(open->place) : std::string();
}

namespace {

int Visit(const Cli& cli, const std::string& placeText, int choice, bool accept, bool leave) {
    cli.StartRun();
    const EventPlace place = PlaceArg(placeText);
    const std::optional<OpenVisit> open = LoadOpenVisit();
    if (!open) ForgetOpenVisit();
    if (open && open->place != place)
        return Refused(ActionResult::Refuse(fmt::format("{}的事还没有选择：visit {} --choose 1 或 2，或 visit {} --leave",
                                                        PlaceName(open->place), PlaceName(open->place),
                                                        PlaceName(open->place))));
    if (leave) {
        if (!open) return Refused(ActionResult::Refuse(fmt::format("{}没有等你选择的事", PlaceName(place))));
        ForgetOpenVisit();
        fmt::print("离开了{}，这件事就过去了\n", PlaceName(place));
        return EndRun();
    }
    if (open) {
        ReopenVisit(*open);
    } else {
        if (auto r = PeopleActions::VisitPlace(place); !r) return Refused(r);
    }
    const auto& visit = *PeoplePages::Instance().CurrentVisit;
    if (visit.Page != PeoplePages::VisitPage::Choices || choice == 0 || !open) PrintVisit();
    if (visit.Page == PeoplePages::VisitPage::Choices) {
        if (choice == 0) {
            KeepOpenVisit(place, visit.Event->Id);
            fmt::print("选择：veltrane-cli visit {} --choose 1 或 2（不再花体力；--leave 放弃）\n", PlaceName(place));
            PrintPower();
            return EndRun();
        }
        if (auto r = PeopleActions::ChooseResult(choice - 1); !r) return Refused(r);
        ForgetOpenVisit();
        PrintVisit();
        if (visit.Page == PeoplePages::VisitPage::ProjectOffer) {
            if (!accept) {
                PeopleActions::DeclineProjectOffer();
                fmt::print("（没有投资；--accept 投资这个项目）\n");
            } else if (auto r = PeopleActions::AcceptProjectOffer(); !r) {
                return Refused(r);
            } else {
                PrintVisit();
            }
        }
    }
    PrintPower();
    return EndRun();
}

// ---- friends ----------------------------------------------------------------------------------------------

int Friends(const Cli& cli) {
    cli.StartRun();
    auto& friends = FriendManager::Instance();
    CliOut::Table table({"编号", "姓名", "职业", "薪资", "关系", "", "饭钱", "可以"},
                        {true, false, false, true, true, false, true, false});
    Json list = Json::array();
    for (const Friend& f : *friends.FriendList) {
        const auto* p = ConfigManager::GetLegendPersonConfig(f.Id);
        const auto& level = ConfigManager::GetRelationShip(f.RelationShip);
        std::vector<std::string> can{"talk 聊天"};
        if (PeopleActions::CanGift(f.Id)) can.push_back("give 送礼");
        if (PeopleActions::CanDinner(f.Id)) can.push_back("dine 吃饭");
        if (PeopleActions::CanTalkProject(f.Id)) can.push_back("pitch 谈项目");
        if (PeopleActions::CanInvite(f.Id)) can.push_back("invite 邀请");
        std::string canText;
        for (const auto& c : can) canText += (canText.empty() ? "" : "、") + c;
        table.Row({std::to_string(f.Id), p ? p->Name : "?", p ? p->Position : "", std::to_string(p ? p->Salary : 0),
                   std::to_string(f.RelationShip), level.Describe, std::to_string(f.DinnerCost), canText});
        Json canJson = Json::array();
        for (const auto& c : can) canJson.push_back(c.substr(0, c.find(' ')));
        list.push_back({{"id", f.Id}, {"name", p ? p->Name : "?"}, {"position", p ? p->Position : ""},
                        {"salary", p ? p->Salary : 0}, {"relationship", f.RelationShip}, {"level", level.Describe},
                        {"dinnerCost", f.DinnerCost}, {"can", canJson}});
    }
    PeopleActions::SeeNewFriends();
    if (cli.common().json) {
        CliOut::PrintJson(Json{{"power", User().Power}, {"friends", list}});
        return EndRun();
    }
    PrintPower();
    fmt::print("朋友：\n");
    table.Print("  ", "（还没有朋友：去各个地点看看，visit 咖啡馆）");
    return EndRun();
}

int Interact(const Cli& cli, const std::string& who, const std::function<ActionResult(std::int32_t)>& action) {
    cli.StartRun();
    const std::int32_t id = PersonArg(who);
    if (auto r = action(id); !r) return Refused(r);
    const auto& pages = PeoplePages::Instance();
    fmt::print("{}{}\n", pages.LastLabel, Plain(pages.LastOutcome->Text));
    if (FriendManager::Instance().IsInFrendList(id))
        fmt::print("关系 {}\n", FriendManager::Instance().GetFriend(id).RelationShip);
    else if (pages.LastOutcome->ActionType == ActionType::Invite && pages.LastOutcome->HasReward)
        fmt::print("{}成为了你的员工\n", PersonName(id));
    PrintPower();
    return 0;
}

int InteractAndSave(const Cli& cli, const std::string& who, const std::function<ActionResult(std::int32_t)>& action) {
    const int code = Interact(cli, who, action);
    return code != 0 ? code : EndRun();
}

int Pitch(const Cli& cli, const std::string& who, bool invest) {
    const int code = Interact(cli, who, PeopleActions::TalkProject);
    if (code != 0) return code;
    auto& pages = PeoplePages::Instance();
    if (pages.TalkOffer) {
        PrintOffer(*pages.TalkOffer);
        if (!invest) {
            PeopleActions::DeclineTalkProject();
            fmt::print("（没有投资；--invest 投资这个项目）\n");
        } else if (auto r = PeopleActions::InvestTalkProject(); !r) {
            return Refused(r);
        } else {
            fmt::print("已投资\n");
        }
    }
    return EndRun();
}

// ---- recruitment ----------------------------------------------------------------------------------------------

void PrintRecruitment(bool json) {
    const auto& invites = InviteManager::Instance();
    CliOut::Table table({"渠道", "名称", "状态"});
    Json channels = Json::array();
    for (const InviteType kind : {InviteType::Net, InviteType::Advitise}) {
        const InviteConfig channel = ConfigManager::GetInviteConfig(kind);
        const InviteResult* running = invites.InviteDic->TryGet(kind);
        std::string state;
        if (!running)
            state = fmt::format("空闲（费用 {}，需要 {}天；recruit {}）", channel.CostCash, channel.CostDay, CliOut::ChannelId(kind));
        else if (!running->InvitePerson)
            state = fmt::format("招聘中，还要 {}天", running->FinishDay);
        else
            state = fmt::format("{}位应聘者（staff-hire {} 序号，见 staff-list）", running->InvitePerson->size(),
                                CliOut::ChannelId(kind));
        table.Row({std::string(CliOut::ChannelId(kind)), channel.Name, state});
        channels.push_back({{"channel", CliOut::ChannelId(kind)}, {"name", channel.Name}, {"cost", channel.CostCash},
                            {"days", channel.CostDay}, {"running", running != nullptr},
                            {"daysLeft", running && !running->InvitePerson ? running->FinishDay : 0},
                            {"candidates", running && running->InvitePerson ? running->InvitePerson->size() : 0}});
    }
    if (json) CliOut::PrintJson(Json{{"cash", User().Cash}, {"channels", channels}});
    else table.Print();
}

int Recruit(const Cli& cli, const std::string& channel, bool giveUp) {
    cli.StartRun();
    if (!channel.empty()) {
        const InviteType kind = CliOut::ChannelArg(channel);
        const auto r = giveUp ? PeopleActions::GiveUpRecruitment(kind) : PeopleActions::StartRecruitment(kind);
        if (!r) return Refused(r);
    }
    PrintRecruitment(cli.common().json);
    if (!cli.common().json) fmt::print("现金 {}\n", User().Cash);
    return EndRun();
}

// ---- rewards -------------------------------------------------------------------------------------------------

int Claim(const Cli& cli, const std::string& reward, const std::string& arg) {
    cli.StartRun();
    const UserData before = User();
    ActionResult r;
    std::string said;
    if (reward == "cash") {
        r = RewardActions::WatchCash();
        if (!r) r.notice += "（" + RewardActions::CashCooldownText() + "）";
    } else if (reward == "time-sand") {
        r = RewardActions::WatchTimeSand();
    } else if (reward == "power") {
        r = RewardActions::WatchPower();
    } else if (reward == "item") {
        r = RewardActions::WatchRandomItem();  // the item window says what came
    } else if (reward == "sell-price") {
        r = RewardActions::WatchSellPrice();
    } else if (reward == "speed-up") {
        r = RewardActions::WatchSpeedUp();
    } else if (reward == "struggle") {
        r = RewardActions::WatchStruggle();
    } else if (reward == "legend") {
        r = InviteManager::Instance().HasWatchAd ? ActionResult::Ok() : RewardActions::WatchLegendPerson();
        std::int32_t id = 0;
        if (r) r = RewardActions::ClaimLegendPerson(&id);
        if (r && !id) said = "这一世的传奇人物你都已结识";
    } else if (reward == "free-friend") {
        std::int32_t id = 0;
        r = PeopleActions::FreeFriendDue() ? PeopleActions::ClaimFreeFriend(&id)
                                           : ActionResult::Refuse(PeopleActions::NoFreeFriend);
        if (r) said = "结识了：" + PersonName(id);
    } else if (reward == "rumor") {
        r = RewardActions::WatchRumor();
        if (r) {
            const std::string* line = RumorManager::Instance().CurrentLine();
            said = line ? ContentText::Show(*line) : "（没有传闻）";
        }
    } else if (reward == "double-project") {
        const std::int32_t slot = CliOut::Number(arg, "项目槽位（从 1 起）");
        r = RewardActions::WatchDoubleProject(slot - 1);
    } else if (reward == "double-sell") {
        r = RewardActions::WatchDoubleSell(IsNumber(arg) ? static_cast<std::int32_t>(std::stol(arg)) : -1);
    } else if (reward == "extra-year") {
        r = RewardActions::WatchExtraYear();
    } else {
        throw CliOut::UsageError(fmt::format("“{}”不是奖励（cash、time-sand、power、item、sell-price、speed-up、struggle、"
                                     "legend、free-friend、rumor、double-project 槽位、double-sell 商品、extra-year）",
                                     reward));
    }
    if (!r) return Refused(r);
    const UserData after = User();
    CliWindows::PrintSaid();
    if (!said.empty()) fmt::print("{}\n", said);
    fmt::print("现金 {} → {}  时之砂 {} → {}  体力 {} → {}\n", before.Cash, after.Cash, before.TimeSand, after.TimeSand,
               before.Power, after.Power);
    return EndRun();
}

// ---- news and rumors -------------------------------------------------------------------------------------------

// Before the first issue (the first month's end) the paper is empty: nothing to read is no refusal.
int Newspaper(const Cli& cli) {
    cli.StartRun();
    const auto r = PeopleActions::ReadNewspaper();
    if (!r && r.notice != PeopleActions::NoNewsYet) return Refused(r);
    const Time date = User().CurrentTime;
    std::vector<std::string> said = CliWindows::Take();
    if (cli.common().json) {
        Json lines = Json::array();
        for (auto& line : said) lines.push_back(std::move(line));
        CliOut::PrintJson(Json{{"date", date.ToString()}, {"dateIso", CliOut::IsoDate(date)}, {"issued", bool(r)},
                               {"newspaper", lines}});
        return EndRun();
    }
    fmt::print("{}\n", date.ToString());
    if (!r) fmt::print("{}（每月月初出一期）\n", r.notice);
    for (const auto& line : said) fmt::print("{}\n", line);  // the newspaper window's text
    return EndRun();
}

int Rumor(const Cli& cli) {
    cli.StartRun();
    std::string line;
    PeopleActions::OpenRumor(&line);
    if (cli.common().json) CliOut::PrintJson(Json{{"rumor", line}});
    else fmt::print("{}\n", line.empty() ? "（没有传闻）" : line);
    return EndRun();
}

// ---- registration --------------------------------------------------------------------------------------------

void Install(Cli& cli) {
    using G = Cli::Group;

    static std::string place;
    static int choice = 0;
    static bool accept = false;
    static bool leave = false;
    auto* visit = cli.AddCommand(G::People, "visit",
                                 "去地点 PLACE（咖啡馆、写字楼、人才市场、集市），花 1 点体力，看看遇到什么事；"
                                 "有两个选择时先显示，再用 --choose 选（不再花体力）",
                                 [&cli] { return Visit(cli, place, choice, accept, leave); });
    visit->add_option("PLACE", place, "咖啡馆 CoffeeHouse、写字楼 Office、人才市场 RecruitmentMarket、集市 Fair")->required();
    visit->add_option("--choose", choice, "选择 1 或 2")->check(Cli::Whole(1, 2));
    visit->add_flag("--accept", accept, "投资选择带来的项目");
    visit->add_flag("--leave", leave, "不作选择，离开（这件事就过去了）");
    cli.AddSeedOption(visit);

    cli.AddJsonFlag(cli.AddCommand(G::People, "friends", "朋友、关系和可以一起做的事", [&cli] { return Friends(cli); }));

    static std::string who, item;
    auto* talk = cli.AddCommand(G::People, "talk", "和朋友 FRIEND（编号或姓名）聊天",
                                [&cli] { return InteractAndSave(cli, who, PeopleActions::TalkWithFriend); });
    talk->add_option("FRIEND", who, "传奇人物编号或姓名")->required();
    auto* give = cli.AddCommand(G::People, "give", "把拥有的物品 ITEM 送给朋友 FRIEND", [&cli] {
        return InteractAndSave(cli, who, [](std::int32_t f) { return PeopleActions::GiveGift(f, ItemArg(item)); });
    });
    give->add_option("FRIEND", who, "传奇人物编号或姓名")->required();
    give->add_option("ITEM", item, "物品编号或名称")->required();
    auto* dine = cli.AddCommand(G::People, "dine", "请朋友 FRIEND 吃饭（每次更贵）",
                                [&cli] { return InteractAndSave(cli, who, PeopleActions::PayFriendDinner); });
    dine->add_option("FRIEND", who, "传奇人物编号或姓名")->required();
    static bool invest = false;
    auto* pitch = cli.AddCommand(G::People, "pitch", "和朋友 FRIEND 谈项目；--invest 投资对方提出的项目",
                                 [&cli] { return Pitch(cli, who, invest); });
    pitch->add_option("FRIEND", who, "传奇人物编号或姓名")->required();
    pitch->add_flag("--invest", invest, "投资朋友提出的项目");
    auto* invite = cli.AddCommand(G::People, "invite", "邀请朋友 FRIEND 加入公司",
                                  [&cli] { return InteractAndSave(cli, who, PeopleActions::InviteToStaff); });
    invite->add_option("FRIEND", who, "传奇人物编号或姓名")->required();
    for (auto* command : {talk, give, dine, pitch, invite}) cli.AddSeedOption(command);

    static std::string channel;
    static bool giveUp = false;
    auto* recruit = cli.AddCommand(G::Business, "recruit",
                                   "通过渠道 CHANNEL（Net 网络、Ad 广告）开始招聘，或查看两个渠道；用 staff-hire 雇用",
                                   [&cli] { return Recruit(cli, channel, giveUp); });
    recruit->add_option("CHANNEL", channel, "Net（网络）或 Ad（广告）");
    recruit->add_flag("--give-up", giveUp, "放弃 CHANNEL 的应聘者");
    cli.AddJsonFlag(recruit);

    static std::string reward, rewardArg;
    auto* claim = cli.AddCommand(G::Rewards, "claim",
                                 "领取广告奖励：cash、time-sand、power、item、sell-price、speed-up、struggle、legend、"
                                 "free-friend（名声100时）、rumor、double-project 槽位、double-sell 商品、extra-year",
                                 [&cli] { return Claim(cli, reward, rewardArg); });
    claim->add_option("REWARD", reward, "奖励")->required();
    claim->add_option("ARG", rewardArg, "项目槽位（从 1 起）或商品编号");
    cli.AddSeedOption(claim);

    cli.AddJsonFlag(cli.AddCommand(G::People, "newspaper", "最近一期报纸和正在生效的事件", [&cli] { return Newspaper(cli); }));
    cli.AddJsonFlag(cli.AddCommand(G::People, "rumor", "现在的传闻（第一次看时抽取）", [&cli] { return Rumor(cli); }));
}

}  // namespace

void CliCommands::People(Cli& cli) { Install(cli); }
