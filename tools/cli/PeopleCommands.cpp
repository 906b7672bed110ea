// The player's commands with people and places: visiting a place (and choosing what the event there
// offers), the friends and the five interactions, recruitment, the advertisement rewards, the newspaper
// and the rumor. Each starts the saved game as the app does, makes its player actions through
// PeopleActions / RewardActions (the windows' own path), prints what came of them and saves as on quit.
// A refused action prints the window's notice ("体力不足") and exits with code 2.
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Error.h"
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
#include "tools/cli/Cli.h"
#include "trade/ItemManager.h"

namespace {

constexpr int kRefused = 2;

// ---- the run around one command ------------------------------------------------------------------------

int EndRun() {
    DataController::inst().OnApplicationQuit();
    return 0;
}

int Refused(const ActionResult& result) {
    fmt::print(stderr, "{}\n", result.notice);
    EndRun();
    return kRefused;
}

UserData User() { return DataController::inst().getUserData(); }

// Strips the colour tags of the UI's rich text for the terminal.
std::string Plain(std::string text) {
    for (std::size_t at; (at = text.find("[color=")) != std::string::npos;) {
        const auto end = text.find(']', at);
        if (end == std::string::npos) break;
        text.erase(at, end - at + 1);
    }
    for (std::size_t at; (at = text.find("[/color]")) != std::string::npos;) text.erase(at, 8);
    return text;
}

bool IsNumber(const std::string& s) {
    return !s.empty() && s != "-" &&
           std::all_of(s.begin() + (s[0] == '-' ? 1 : 0), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// A legend person by id or name.
std::int32_t PersonArg(const std::string& text) {
    for (const auto& p : ConfigManager::Instance().config.LegendPersonConfigs)
        if ((IsNumber(text) && p.Id == std::stol(text)) || p.Name == text) return p.Id;
    throw PlainError(fmt::format("there is no legend person \"{}\" in the configuration", text));
}

std::int32_t ItemArg(const std::string& text) {
    for (const auto& i : ConfigManager::Instance().config.ItemConfigs)
        if ((IsNumber(text) && i.Id == std::stol(text)) || i.Name == text) return i.Id;
    throw PlainError(fmt::format("there is no item \"{}\" in the configuration", text));
}

EventPlace PlaceArg(const std::string& text) {
    if (const auto place = EnumFromName<EventPlace>(text)) return *place;
    static const std::pair<const char*, EventPlace> names[] = {{"咖啡馆", EventPlace::CoffeeHouse},
                                                               {"写字楼", EventPlace::Office},
                                                               {"人才市场", EventPlace::RecruitmentMarket},
                                                               {"集市", EventPlace::Fair}};
    for (const auto& [name, place] : names)
        if (text == name) return place;
    throw PlainError(fmt::format("\"{}\" is not a place (CoffeeHouse, Office, RecruitmentMarket, Fair)", text));
}

InviteType ChannelArg(const std::string& text) {
    if (const auto kind = EnumFromName<InviteType>(text)) return *kind;
    throw PlainError(fmt::format("\"{}\" is not a recruitment channel (Net, Advitise)", text));
}

const std::string& PersonName(std::int32_t id) { return ConfigManager::GetLegendPersonConfig(id)->Name; }

void PrintPower() { fmt::print("体力 {}\n", User().Power); }

// ---- places ---------------------------------------------------------------------------------------------

void PrintOffer(const Project& p) {
    fmt::print("项目：{}  收益率：{}%  完成时间：{}天  风险：{}%  ￥{}\n", p.Name.value_or(""), p.Earnings, p.RemainDay,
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

int Visit(const Cli& cli, const std::string& placeText, int choice, bool accept) {
    cli.StartRun();
    const EventPlace place = PlaceArg(placeText);
    if (auto r = PeopleActions::VisitPlace(place); !r) return Refused(r);
    PrintVisit();
    const auto& visit = *PeoplePages::Instance().CurrentVisit;
    if (visit.Page == PeoplePages::VisitPage::Choices) {
        if (choice == 0) {
            fmt::print("(no choice made: the event passes; --choose 1 or 2 takes one)\n");
        } else {
            if (auto r = PeopleActions::ChooseResult(choice - 1); !r) return Refused(r);
            PrintVisit();
            if (visit.Page == PeoplePages::VisitPage::ProjectOffer) {
                if (!accept) {
                    PeopleActions::DeclineProjectOffer();
                    fmt::print("(offer declined; --accept invests in it)\n");
                } else if (auto r = PeopleActions::AcceptProjectOffer(); !r) {
                    return Refused(r);
                } else {
                    PrintVisit();
                }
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
    PrintPower();
    if (friends.FriendList->empty()) fmt::print("(no friends yet)\n");
    for (const Friend& f : *friends.FriendList) {
        const auto* p = ConfigManager::GetLegendPersonConfig(f.Id);
        const auto& level = ConfigManager::GetRelationShip(f.RelationShip);
        std::string can = "聊天";
        if (PeopleActions::CanGift(f.Id)) can += " 送礼";
        if (PeopleActions::CanDinner(f.Id)) can += " 吃饭";
        if (PeopleActions::CanTalkProject(f.Id)) can += " 谈项目";
        if (PeopleActions::CanInvite(f.Id)) can += " 邀请";
        fmt::print("{} {} {} 薪资：{}  关系 {} ({})  饭钱 {}  可以：{}\n", f.Id, p ? p->Name : "?", p ? p->Position : "",
                   p ? p->Salary : 0, f.RelationShip, level.Describe, f.DinnerCost, can);
    }
    PeopleActions::SeeNewFriends();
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
        fmt::print("{} joined the staff\n", PersonName(id));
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
            fmt::print("(offer declined; --invest takes it)\n");
        } else if (auto r = PeopleActions::InvestTalkProject(); !r) {
            return Refused(r);
        } else {
            fmt::print("invested\n");
        }
    }
    return EndRun();
}

// ---- recruitment ----------------------------------------------------------------------------------------------

void PrintRecruitment() {
    const auto& invites = InviteManager::Instance();
    for (const InviteType kind : {InviteType::Net, InviteType::Advitise}) {
        const InviteConfig channel = ConfigManager::GetInviteConfig(kind);
        const InviteResult* running = invites.InviteDic->TryGet(kind);
        if (!running)
            fmt::print("{} {}: 空闲 (￥{}, {}天)\n", EnumName(kind), channel.Name, channel.CostCash, channel.CostDay);
        else if (!running->InvitePerson)
            fmt::print("{} {}: {}天\n", EnumName(kind), channel.Name, running->FinishDay);
        else
            fmt::print("{} {}: {} candidates (veltrane-cli staff-hire {} INDEX)\n", EnumName(kind), channel.Name,
                       running->InvitePerson->size(), EnumName(kind));
    }
}

int Recruit(const Cli& cli, const std::string& channel, bool giveUp) {
    cli.StartRun();
    if (!channel.empty()) {
        const InviteType kind = ChannelArg(channel);
        const auto r = giveUp ? PeopleActions::GiveUpRecruitment(kind) : PeopleActions::StartRecruitment(kind);
        if (!r) return Refused(r);
    }
    PrintRecruitment();
    fmt::print("cash {}\n", User().Cash);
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
        if (!r) r.notice += " (" + RewardActions::CashCooldownText() + ")";
    } else if (reward == "time-sand") {
        r = RewardActions::WatchTimeSand();
    } else if (reward == "power") {
        r = RewardActions::WatchPower();
    } else if (reward == "item") {
        const auto owned = ItemManager::Instance().ItemList->size();
        r = RewardActions::WatchRandomItem();
        if (r && ItemManager::Instance().ItemList->size() > owned)
            said = "got " + ConfigManager::GetItemConfig(ItemManager::Instance().ItemList->back().Id).Name;
        else if (r)
            said = "an item already owned: the window pays 20 time sand instead";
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
        if (r) said = id ? "met " + PersonName(id) : "every legend person has been met";
    } else if (reward == "free-friend") {
        std::int32_t id = 0;
        r = PeopleActions::FreeFriendDue() ? PeopleActions::ClaimFreeFriend(&id)
                                           : ActionResult::Refuse(PeopleActions::NoFreeFriend);
        if (r) said = "met " + PersonName(id);
    } else if (reward == "rumor") {
        r = RewardActions::WatchRumor();
        if (r) {
            const std::string* line = RumorManager::Instance().CurrentLine();
            said = line ? *line : "(no rumor)";
        }
    } else if (reward == "double-project") {
        if (!IsNumber(arg)) throw PlainError("double-project needs the project SLOT");
        r = RewardActions::WatchDoubleProject(static_cast<std::int32_t>(std::stol(arg)));
    } else if (reward == "double-sell") {
        r = RewardActions::WatchDoubleSell(static_cast<std::int32_t>(IsNumber(arg) ? std::stol(arg) : -1));
    } else if (reward == "extra-year") {
        r = RewardActions::WatchExtraYear();
    } else {
        throw PlainError(fmt::format("\"{}\" is not a reward (cash, time-sand, power, item, sell-price, speed-up, "
                                     "struggle, legend, free-friend, rumor, double-project, double-sell, extra-year)",
                                     reward));
    }
    if (!r) return Refused(r);
    const UserData after = User();
    if (!said.empty()) fmt::print("{}\n", said);
    fmt::print("cash {} -> {}  time sand {} -> {}  power {} -> {}\n", before.Cash, after.Cash, before.TimeSand,
               after.TimeSand, before.Power, after.Power);
    return EndRun();
}

// ---- news and rumors -------------------------------------------------------------------------------------------

std::string ResultLine(const Result& r) {
    auto& events = EventManager::Instance();
    switch (r.Type) {
        case ResultType::FreeGoods:
            if (events.FreeGetGoods)
                return fmt::format("{} +{}", ConfigManager::GetGoodsConfig(events.FreeGetGoods->Id).Name,
                                   events.FreeGetGoods->Num);
            return {};
        case ResultType::LossGoods:
            if (events.LossGoods)
                return fmt::format("{} {}", ConfigManager::GetGoodsConfig(events.LossGoods->Id).Name, events.LossGoods->Num);
            return {};
        case ResultType::Item: return ConfigManager::GetItemConfig(r.ResultId).Name;
        case ResultType::Fame: return fmt::format("名声 {}{}", r.ResultNum > 0 ? "+" : "", r.ResultNum);
        case ResultType::Cash: return fmt::format("现金 {}{}", r.ResultNum > 0 ? "+" : "", r.ResultNum);
        default: return {};
    }
}

int Newspaper(const Cli& cli) {
    cli.StartRun();
    const auto& events = EventManager::Instance();
    if (auto r = PeopleActions::ReadNewspaper(); !r) return Refused(r);
    const Time date = User().CurrentTime;
    fmt::print("{}  第{}期\n", date.ToString(), Time::SubMonth(Time::StartTime(), date));
    const char* kinds[] = {"时事", "日常", "个人"};
    for (std::size_t i = 0; i < events.CurrentEvent->size(); ++i) {
        const auto& e = (*events.CurrentEvent)[i];
        if (!e) {
            fmt::print("{}：（无）\n", kinds[i]);
            continue;
        }
        fmt::print("{}：{}\n", kinds[i], e->EventText);
        if (i == 2)
            for (const Result& r : e->Results)
                if (const auto line = ResultLine(r); !line.empty()) fmt::print("  {}\n", line);
    }
    fmt::print("in effect:");
    if (events.EffectiveEvent->empty()) fmt::print(" (none)");
    for (const auto& e : *events.EffectiveEvent) fmt::print(" {} ({} months)", e.Name, e.DurationTime);
    fmt::print("\n");
    return EndRun();
}

int Rumor(const Cli& cli) {
    cli.StartRun();
    std::string line;
    PeopleActions::OpenRumor(&line);
    fmt::print("{}\n", line.empty() ? "（没有传闻）" : line);
    return EndRun();
}

// ---- registration --------------------------------------------------------------------------------------------

void Install(Cli& cli) {
    const std::string refused = " A refusal prints the notice and exits with 2.";

    static std::string place;
    static int choice = 0;
    static bool accept = false;
    auto* visit = cli.AddCommand("visit",
                                 "visit PLACE (CoffeeHouse, Office, RecruitmentMarket, Fair) for a point of power and "
                                 "meet its event; --choose takes a choice." + refused,
                                 [&cli] { return Visit(cli, place, choice, accept); });
    visit->add_option("PLACE", place, "CoffeeHouse, Office, RecruitmentMarket or Fair")->required();
    visit->add_option("--choose", choice, "the choice to take, 1 or 2")->check(CLI::Range(0, 2));
    visit->add_flag("--accept", accept, "invest in a project the choice offers");
    cli.AddSeedOption(visit);

    cli.AddCommand("friends", "list the friends with their relationship and what they can be asked",
                   [&cli] { return Friends(cli); });

    static std::string who, item;
    auto* talk = cli.AddCommand("talk", "talk with FRIEND (id or name)." + refused,
                                [&cli] { return InteractAndSave(cli, who, PeopleActions::TalkWithFriend); });
    talk->add_option("FRIEND", who, "legend person id or name")->required();
    auto* give = cli.AddCommand("give", "give FRIEND an owned ITEM (id or name)." + refused, [&cli] {
        return InteractAndSave(cli, who, [](std::int32_t f) { return PeopleActions::GiveGift(f, ItemArg(item)); });
    });
    give->add_option("FRIEND", who, "legend person id or name")->required();
    give->add_option("ITEM", item, "item id or name")->required();
    auto* dine = cli.AddCommand("dine", "pay FRIEND a dinner (its cost rises every time)." + refused,
                                [&cli] { return InteractAndSave(cli, who, PeopleActions::PayFriendDinner); });
    dine->add_option("FRIEND", who, "legend person id or name")->required();
    static bool invest = false;
    auto* pitch = cli.AddCommand("pitch", "talk about a project with FRIEND; --invest takes the project offered." + refused,
                                 [&cli] { return Pitch(cli, who, invest); });
    pitch->add_option("FRIEND", who, "legend person id or name")->required();
    pitch->add_flag("--invest", invest, "invest in the project the friend offers");
    auto* invite = cli.AddCommand("invite", "invite FRIEND to join the staff." + refused,
                                  [&cli] { return InteractAndSave(cli, who, PeopleActions::InviteToStaff); });
    invite->add_option("FRIEND", who, "legend person id or name")->required();
    for (auto* command : {talk, give, dine, pitch, invite}) cli.AddSeedOption(command);

    static std::string channel;
    static bool giveUp = false;
    auto* recruit = cli.AddCommand("recruit",
                                   "start a recruitment through CHANNEL (Net, Advitise), or show both channels; "
                                   "hire with staff-hire." + refused,
                                   [&cli] { return Recruit(cli, channel, giveUp); });
    recruit->add_option("CHANNEL", channel, "Net or Advitise");
    recruit->add_flag("--give-up", giveUp, "give up the candidates of CHANNEL instead");

    static std::string reward, rewardArg;
    auto* claim = cli.AddCommand("claim",
                                 "claim an advertisement reward: cash, time-sand, power, item, sell-price, speed-up, "
                                 "struggle, legend, free-friend (at 100 fame), rumor, double-project SLOT, double-sell GOODS, extra-year." + refused,
                                 [&cli] { return Claim(cli, reward, rewardArg); });
    claim->add_option("REWARD", reward, "the reward")->required();
    claim->add_option("ARG", rewardArg, "the project slot or the goods id");
    cli.AddSeedOption(claim);

    cli.AddCommand("newspaper", "print the latest newspaper and the events in effect", [&cli] { return Newspaper(cli); });
    cli.AddCommand("rumor", "print the current rumor (the first one is drawn now)", [&cli] { return Rumor(cli); });
}

}  // namespace

void CliCommands::People(Cli& cli) { Install(cli); }
