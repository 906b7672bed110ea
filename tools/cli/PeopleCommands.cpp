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

// Successful handlers return through here after their last print. Interact is the exception: it
// returns a plain 0 and leaves this call to its caller, because Pitch still has an offer to settle
// before the run is finished.
int EndRun() { return Cli::Finish(); }
int Refused(const ActionResult& result) { return Cli::Refuse(result); }

// Returned by value, so each call reads the player's current numbers and a stored result keeps the
// old ones. Claim relies on this when it prints the purse before and after a reward.
UserData User() { return DataController::inst().getUserData(); }

using CliOut::IsNumber;
using CliOut::Plain;

// A legend person by id or name.
std::int32_t PersonArg(const std::string& text) {
    // IsNumber is tested ahead of std::stol, which throws on text that does not start with a
    // number, so a typed name falls through to the name comparison. The first matching row in
    // table order wins.
    for (const auto& p : ConfigManager::Instance().config.LegendPersonConfigs)
        if ((IsNumber(text) && p.Id == std::stol(text)) || p.Name == text) return p.Id;
    throw CliOut::UsageError(TrFormat("cli.arg.no_row", fmt::arg("what", Tr("cli.what.legend")), fmt::arg("text", text)));
}

// The same lookup over the item table. The give command calls it inside its action, after
// PersonArg, so when both arguments are wrong it is the friend that gets reported.
std::int32_t ItemArg(const std::string& text) {
    for (const auto& i : ConfigManager::Instance().config.ItemConfigs)
        if ((IsNumber(text) && i.Id == std::stol(text)) || i.Name == text) return i.Id;
    throw CliOut::UsageError(TrFormat("cli.arg.no_row", fmt::arg("what", Tr("cli.what.item")), fmt::arg("text", text)));
}

// Holds text ids instead of finished text, so PlaceArg can look each name up in both languages.
// PlaceArg and PlaceName both walk this table: a place without a row here cannot be typed and
// prints as "?".
constexpr std::pair<TextRef, EventPlace> kPlaceNames[] = {{{"cli.place.CoffeeHouse"}, EventPlace::CoffeeHouse},
                                                         {{"cli.place.Office"}, EventPlace::Office},
                                                         {{"cli.place.RecruitmentMarket"}, EventPlace::RecruitmentMarket},
                                                         {{"cli.place.Fair"}, EventPlace::Fair}};

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, and the UTF-8 bytes of a Chinese name are negative wherever char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A place by its id (CoffeeHouse, any case) or its name in either language (咖啡馆, coffee house).
EventPlace PlaceArg(const std::string& text) {
    const std::string lower = Lower(text);
    for (const auto& [name, place] : kPlaceNames) {
        // Both sides are lowered, so "COFFEEHOUSE" and "coffeehouse" each match the id
        // CoffeeHouse. The next line tries the Chinese and the English name whatever the current
        // language is, so a command copied from the other language still works.
        bool named = lower == Lower(EnumName(place));
        for (const Lang lang : {Lang::Zh, Lang::En}) named = named || lower == Lower(Text::Get(name.id, lang));
        if (named) return place;
    }
    throw CliOut::UsageError(TrFormat("cli.arg.not_place", fmt::arg("text", text)));
}

std::string PlaceName(EventPlace place) {
    for (const auto& [name, p] : kPlaceNames)
        if (p == place) return name;
    return "?";
}

// The place as the player types it in a command shown to them: its Chinese name, or in English its id.
std::string PlaceArgText(EventPlace place) {
    // An English name such as "coffee house" has a space and would reach the program as two
    // arguments unless quoted, whereas the id is a single word.
    return Text::Current() == Lang::Zh ? PlaceName(place) : std::string(EnumName(place));
}

// The id must have a row in the legend table, since the pointer is dereferenced without a test.
// Ids from PersonArg meet this because they are read from that same table.
const std::string& PersonName(std::int32_t id) { return ConfigManager::GetLegendPersonConfig(id)->Name; }

void PrintPower() { fmt::print("{}\n", TrFormat("cli.people.power", fmt::arg("power", User().Power))); }

// ---- places ---------------------------------------------------------------------------------------------

void PrintOffer(const Project& p) {
    // A project's name is optional; one without a name is printed with an empty string in that
    // position.
    fmt::print("{}\n", TrFormat(CliOut::Counted("cli.people.offer", p.RemainDay), fmt::arg("name", p.Name ? CliOut::Stored(*p.Name) : std::string()),
                                fmt::arg("earnings", p.Earnings), fmt::arg("days", p.RemainDay), fmt::arg("risk", p.Risk),
                                fmt::arg("price", CliOut::Money(p.Price))));
}

// Prints whatever page the current visit is on, so CurrentVisit must be set first, by VisitPlace
// or ReopenVisit. Visit calls it again after each step, because choosing or accepting moves the
// same visit to another page.
void PrintVisit() {
    const auto& visit = *PeoplePages::Instance().CurrentVisit;
    fmt::print("{}\n", Plain(visit.EventText));
    if (!visit.RewardAmount.empty()) fmt::print("  {}\n", visit.RewardAmount);
    switch (visit.Page) {
        case PeoplePages::VisitPage::Choices:
            // The numbers shown are the values --choose takes. ChooseResult counts from zero, so
            // Visit subtracts one: typing 2 picks SecondResults with index 1.
            fmt::print("  1: {}\n  2: {}\n", visit.Event->FirstResults.TriggerSelectText,
                       visit.Event->SecondResults.TriggerSelectText);
            if (!visit.ResultText.empty()) fmt::print("{}\n", visit.ResultText);
            break;
        case PeoplePages::VisitPage::ProjectOffer: PrintOffer(*visit.Offer); break;
        case PeoplePages::VisitPage::Person: {
            const auto* p = ConfigManager::GetLegendPersonConfig(visit.PersonId);
            const Friend& f = FriendManager::Instance().GetFriend(visit.PersonId);
            fmt::print("{}\n", TrFormat("cli.people.person", fmt::arg("name", p->Name), fmt::arg("position", p->Position),
                                        fmt::arg("salary", CliOut::Money(p->Salary)),
                                        fmt::arg("relationship", ConfigManager::GetRelationShip(f.RelationShip).Describe)));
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
    // The RunStamp of the run the event was met in. LoadOpenVisit compares it with the current
    // run's stamp, so an event kept before a new game was started is not offered in the new one.
    std::string run;
    EventPlace place = EventPlace::CoffeeHouse;
    std::int32_t eventId = 0;
};

constexpr const char* kOpenVisitFile = "visit-open.txt";

// Identifies a run by its start time. It reads the loaded game's data, so the run must be started
// before an open visit is loaded or kept.
std::string RunStamp() { return DataController::inst().GetSettleData().StartTime.ToIso(); }

// The result points into the configuration's own list and stays valid as long as that list is not
// changed or reloaded. Null means the id has no row.
const TriggerEventConfig* TriggerEvent(std::int32_t id) {
    for (const auto& e : ConfigManager::Instance().config.TriggerEventConfigs)
        if (e.Id == id) return &e;
    return nullptr;
}

std::optional<OpenVisit> LoadOpenVisit() {
    std::ifstream in(Paths::DataFolder() / kOpenVisitFile);
    OpenVisit open;
    std::string place, id;
    // The file is three lines: run stamp, place id, event id, in the order KeepOpenVisit writes
    // them. A missing or shortened file fails one of these reads and counts as no open visit.
    if (!std::getline(in, open.run) || !std::getline(in, place) || !std::getline(in, id)) return std::nullopt;
    const auto where = EnumFromName<EventPlace>(place);
    // an event of an earlier run, or of a configuration that no longer has it, is gone
    if (!where || !IsNumber(id) || open.run != RunStamp()) return std::nullopt;
    open.place = *where;
    open.eventId = static_cast<std::int32_t>(std::stol(id));
    const TriggerEventConfig* event = TriggerEvent(open.eventId);
    // An event without an action is rejected too, since a kept event is put straight back on the
    // choices page. Passing this test also guarantees that ReopenVisit will find the row again.
    if (!event || !event->HasAction) return std::nullopt;
    return open;
}

void KeepOpenVisit(EventPlace place, std::int32_t eventId) {
    const auto file = Paths::DataFolder() / kOpenVisitFile;
    // Truncating replaces an earlier kept event, so at most one visit is open at a time.
    std::ofstream out(file, std::ios::trunc);
    out << RunStamp() << "\n" << EnumName(place) << "\n" << eventId << "\n";
    out.close();  // a full disk shows only when the buffer is written
    // The close above flushes the buffer and sets the stream's fail state on error, so one test
    // here covers opening, writing and flushing. The throw leaves Visit before it reaches EndRun.
    if (!out) throw SideFileError(TrFormat("cli.store.cannot_write", fmt::arg("file", file.string())));
}

// Uses the error_code overload so that nothing is thrown, and a file that does not exist is no
// error. Callers can therefore forget a visit without first asking whether one is kept.
void ForgetOpenVisit() {
    std::error_code ec;
    std::filesystem::remove(Paths::DataFolder() / kOpenVisitFile, ec);
}

// Puts a kept event back on the places page, as it was when it was met.
void ReopenVisit(const OpenVisit& open) {
    // Fills the page by hand instead of calling VisitPlace, which would meet a new event and
    // charge for it. The event pointer is used unchecked, so the argument has to come from
    // LoadOpenVisit, which has already verified the id.
    PeoplePages::Visit visit;
    visit.Place = open.place;
    visit.Event = TriggerEvent(open.eventId);
    visit.EventText = visit.Event->EventText;
    visit.Page = PeoplePages::VisitPage::Choices;
    PeoplePages::Instance().CurrentVisit = std::move(visit);
}

}  // namespace

std::optional<std::pair<std::string, std::string>> CliCommands::OpenVisitPlace() {
    const std::optional<OpenVisit> open = LoadOpenVisit();
    if (!open) return std::nullopt;
    // First the name to show, then the word to type in a visit command. In Chinese the two are the
    // same; in English the second is the place's id.
    return std::pair{PlaceName(open->place), PlaceArgText(open->place)};
}

namespace {

// Runs one step of a visit per process. For example, "visit office" may meet an event, print its
// two choices and keep it; "visit office --choose 2" then reopens that event and resolves it with
// ChooseResult(1). A choice of 0 means --choose was not given.
int Visit(const Cli& cli, const std::string& placeText, int choice, bool accept, bool leave) {
    cli.StartRun();
    const EventPlace place = PlaceArg(placeText);
    const std::optional<OpenVisit> open = LoadOpenVisit();
    // LoadOpenVisit also returns nothing for a file it rejects, such as one from an earlier run,
    // so the leftover is deleted here. When there is no file this does nothing.
    if (!open) ForgetOpenVisit();
    // An open event blocks every other place until it is answered or left. This test comes before
    // the --leave branch, so leaving also has to name the place where the event was met.
    if (open && open->place != place)
        return Refused(ActionResult::Refuse(TrFormat("cli.people.visit_open", fmt::arg("place", PlaceName(open->place)),
                                                     fmt::arg("arg", PlaceArgText(open->place)))));
    // Leaving drops the kept event without choosing and without starting a new visit. With nothing
    // kept there is nothing to leave, and the command is refused.
    if (leave) {
        if (!open) return Refused(ActionResult::Refuse(TrFormat("cli.people.nothing_open", fmt::arg("place", PlaceName(place)))));
        ForgetOpenVisit();
        fmt::print("{}\n", TrFormat("cli.people.left", fmt::arg("place", PlaceName(place))));
        return EndRun();
    }
    if (open) {
        ReopenVisit(*open);
    } else {
        if (auto r = PeopleActions::VisitPlace(place); !r) return Refused(r);
    }
    // A reference, not a copy: ChooseResult changes the current visit, and the later test for
    // ProjectOffer reads the new page through this same name.
    const auto& visit = *PeoplePages::Instance().CurrentVisit;
    // The first print is skipped in one case: a reopened event that is being answered now, whose
    // text and choices an earlier command already showed. A new visit with --choose 1 still prints
    // the event before its result.
    if (visit.Page != PeoplePages::VisitPage::Choices || choice == 0 || !open) PrintVisit();
    if (visit.Page == PeoplePages::VisitPage::Choices) {
        if (choice == 0) {
            // Saved before the prompt is printed, so a failed write throws before the player is
            // told to choose. If the event was itself reopened, the same three lines are written
            // again.
            KeepOpenVisit(place, visit.Event->Id);
            fmt::print("{}\n", TrFormat("cli.people.choose", fmt::arg("arg", PlaceArgText(place))));
            PrintPower();
            return EndRun();
        }
        // For a reopened event, a refusal returns before ForgetOpenVisit, so the kept file remains
        // and the player can choose again later.
        if (auto r = PeopleActions::ChooseResult(choice - 1); !r) return Refused(r);
        ForgetOpenVisit();
        PrintVisit();
        if (visit.Page == PeoplePages::VisitPage::ProjectOffer) {
            // A choice can lead to a project offer, and the kept file has no room for one, so the
            // offer is answered in this same command: without --accept it is declined, and the
            // message tells the player so.
            if (!accept) {
                PeopleActions::DeclineProjectOffer();
                fmt::print("{}\n", Tr("cli.people.not_invested_accept"));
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
    // The flags run parallel to the eight headings and are true for the columns holding numbers:
    // id, salary, relationship and dinner cost. A new column needs an entry in both lists and in
    // the row below. The empty heading is for the relationship level's description.
    CliOut::Table table({Tr("cli.col.id"), Tr("cli.col.name"), Tr("cli.col.position"), Tr("cli.col.salary"),
                         Tr("cli.col.relationship"), "", Tr("cli.col.dinner"), Tr("cli.col.can")},
                        {true, false, false, true, true, false, true, false});
    Json list = Json::array();
    for (const Friend& f : *friends.FriendList) {
        // The row may be missing for a friend's id; the table and the JSON then show "?" as the
        // name, an empty position and a salary of 0.
        const auto* p = ConfigManager::GetLegendPersonConfig(f.Id);
        const auto& level = ConfigManager::GetRelationShip(f.RelationShip);
        struct Can {
            const char* command;
            TextRef shown;  // the command with its words ("talk 聊天")
        };
        // Talking is listed for every friend; the other four commands are added when their own Can
        // test passes.
        std::vector<Can> can{{"talk", TextRef{"cli.friends.can_talk"}}};
        if (PeopleActions::CanGift(f.Id)) can.push_back({"give", TextRef{"cli.friends.can_give"}});
        if (PeopleActions::CanDinner(f.Id)) can.push_back({"dine", TextRef{"cli.friends.can_dine"}});
        if (PeopleActions::CanTalkProject(f.Id)) can.push_back({"pitch", TextRef{"cli.friends.can_pitch"}});
        if (PeopleActions::CanInvite(f.Id)) can.push_back({"invite", TextRef{"cli.friends.can_invite"}});
        std::string canText;
        for (const auto& c : can) canText += (canText.empty() ? "" : Tr("cli.list.sep")) + c.shown.str();
        table.Row({std::to_string(f.Id), p ? p->Name : "?", p ? p->Position : "", CliOut::Money(p ? p->Salary : 0),
                   std::to_string(f.RelationShip), level.Describe, CliOut::Money(f.DinnerCost), canText});
        Json canJson = Json::array();
        // JSON gets the bare command words, which are the same in both languages, while the table
        // shows the translated text.
        for (const auto& c : can) canJson.push_back(c.command);
        list.push_back({{"id", f.Id}, {"name", p ? p->Name : "?"}, {"position", p ? p->Position : ""},
                        {"salary", p ? p->Salary : 0}, {"relationship", f.RelationShip}, {"level", level.Describe},
                        {"dinnerCost", f.DinnerCost}, {"can", canJson}});
    }
    // Called after the list is built and before the output splits, so the JSON form marks new
    // friends as seen just as the table does.
    PeopleActions::SeeNewFriends();
    if (cli.common().json) {
        CliOut::PrintJson(Json{{"power", User().Power}, {"friends", list}});
        return EndRun();
    }
    PrintPower();
    fmt::print("{}\n", Tr("cli.friends.title"));
    table.Print("  ", Tr("cli.friends.none"));
    return EndRun();
}

// Shared by the five friend commands. It finds the person, runs the action and prints the outcome,
// but does not finish the run: on 0 the caller must go on to EndRun, and any other code is to be
// returned as it is.
int Interact(const Cli& cli, const std::string& who, const std::function<ActionResult(std::int32_t)>& action) {
    cli.StartRun();
    const std::int32_t id = PersonArg(who);
    if (auto r = action(id); !r) return Refused(r);
    // LastOutcome is dereferenced below, so the action passed in must set it whenever it succeeds.
    const auto& pages = PeoplePages::Instance();
    fmt::print("{}{}\n", pages.LastLabel, Plain(pages.LastOutcome->Text));
    // Membership is checked after the action because an invitation can take the person off the
    // friend list. GetFriend is then not called; a rewarded invitation prints that the person
    // joined, and any other outcome prints no extra line.
    if (FriendManager::Instance().IsInFrendList(id))
        fmt::print("{}\n", TrFormat("cli.people.relationship", fmt::arg("n", FriendManager::Instance().GetFriend(id).RelationShip)));
    else if (pages.LastOutcome->ActionType == ActionType::Invite && pages.LastOutcome->HasReward)
        fmt::print("{}\n", TrFormat("cli.people.joined", fmt::arg("person", PersonName(id))));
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
    // A talk may succeed without bringing a project, and then there is nothing to settle. When
    // there is an offer it is answered before EndRun: --invest takes it, and without the flag it
    // is declined.
    if (pages.TalkOffer) {
        PrintOffer(*pages.TalkOffer);
        if (!invest) {
            PeopleActions::DeclineTalkProject();
            fmt::print("{}\n", Tr("cli.people.not_invested_invest"));
        } else if (auto r = PeopleActions::InvestTalkProject(); !r) {
            return Refused(r);
        } else {
            fmt::print("{}\n", Tr("cli.people.invested"));
        }
    }
    return EndRun();
}

// ---- recruitment ----------------------------------------------------------------------------------------------

void PrintRecruitment(bool json) {
    const auto& invites = InviteManager::Instance();
    CliOut::Table table({Tr("cli.col.channel"), Tr("cli.col.channel_name"), Tr("cli.col.state")});
    Json channels = Json::array();
    // The channels are listed by hand, so a new InviteType appears in the table and the JSON only
    // once it is added here.
    for (const InviteType kind : {InviteType::Net, InviteType::Advitise}) {
        const InviteConfig channel = ConfigManager::GetInviteConfig(kind);
        // The entry gives three states: null means the channel is idle, an entry without
        // InvitePerson means it is still counting down FinishDay, and an entry with InvitePerson
        // means candidates are waiting.
        const InviteResult* running = invites.InviteDic->TryGet(kind);
        std::string state;
        if (!running)
            state = TrFormat(CliOut::Counted("cli.recruit.idle", channel.CostDay), fmt::arg("cost", CliOut::Money(channel.CostCash)),
                             fmt::arg("days", channel.CostDay), fmt::arg("channel", CliOut::ChannelId(kind)));
        else if (!running->InvitePerson)
            state = TrFormat(CliOut::Counted("cli.recruit.running", running->FinishDay), fmt::arg("days", running->FinishDay));
        else
            state = TrFormat(CliOut::Counted("cli.recruit.candidates", static_cast<std::int64_t>(running->InvitePerson->size())),
                             fmt::arg("n", running->InvitePerson->size()), fmt::arg("channel", CliOut::ChannelId(kind)));
        table.Row({std::string(CliOut::ChannelId(kind)), channel.Name, state});
        // "running" is true for any entry, including one whose candidates have arrived. With 3
        // days to go a channel gives daysLeft 3 and candidates 0; once two people have come it
        // gives daysLeft 0 and candidates 2.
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
    // Without a channel no action is made, even with --give-up, and the command simply shows the
    // state of both channels.
    if (!channel.empty()) {
        const InviteType kind = CliOut::ChannelArg(channel);
        const auto r = giveUp ? PeopleActions::GiveUpRecruitment(kind) : PeopleActions::StartRecruitment(kind);
        if (!r) return Refused(r);
    }
    PrintRecruitment(cli.common().json);
    // The JSON already carries the cash, and a plain line after it would break a reader that
    // expects a single document.
    if (!cli.common().json) fmt::print("{}\n", TrFormat("cli.people.cash", fmt::arg("cash", CliOut::Money(User().Cash))));
    return EndRun();
}

// ---- rewards -------------------------------------------------------------------------------------------------

int Claim(const Cli& cli, const std::string& reward, const std::string& arg) {
    cli.StartRun();
    const UserData before = User();
    // Each branch below leaves its outcome in r and may set said to a line of its own. Refusal and
    // printing are handled once after the chain, so a new reward needs just its branch.
    ActionResult r;
    std::string said;
    if (reward == "cash") {
        r = RewardActions::WatchCash();
        // The cooldown is appended to the refusal's own notice, so the player sees both the reason
        // and when to try again.
        if (!r) r.notice += TrFormat("cli.claim.cooldown", fmt::arg("when", RewardActions::CashCooldownText()));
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
        // If the advertisement has already been watched, it is not watched again and the claim
        // goes ahead directly.
        r = InviteManager::Instance().HasWatchAd ? ActionResult::Ok() : RewardActions::WatchLegendPerson();
        std::int32_t id = 0;
        if (r) r = RewardActions::ClaimLegendPerson(&id);
        // A claim that succeeds but leaves the id at 0 brought nobody, which is reported as
        // everyone having been met instead of as a refusal.
        if (r && !id) said = Tr("cli.claim.all_met");
    } else if (reward == "free-friend") {
        std::int32_t id = 0;
        // Whether a free friend is due is asked first, so a claim made too early is refused with
        // the standard notice and ClaimFreeFriend is not called.
        r = PeopleActions::FreeFriendDue() ? PeopleActions::ClaimFreeFriend(&id)
                                           : ActionResult::Refuse(PeopleActions::NoFreeFriend);
        if (r) said = TrFormat("cli.window.new_friend", fmt::arg("person", PersonName(id)));
    } else if (reward == "rumor") {
        r = RewardActions::WatchRumor();
        if (r) {
            const std::string* line = RumorManager::Instance().CurrentLine();
            said = line ? ContentText::Show(*line) : Tr("cli.rumor.none");
        }
    } else if (reward == "double-project") {
        // Slots are typed from 1 and passed on from 0, so "claim double-project 3" acts on index
        // 2.
        const std::int32_t slot = CliOut::Number(arg, Tr("cli.what.project_slot"));
        r = RewardActions::WatchDoubleProject(slot - 1);
    } else if (reward == "double-sell") {
        // A missing or non-numeric argument is passed on as -1 instead of being a usage error.
        r = RewardActions::WatchDoubleSell(IsNumber(arg) ? static_cast<std::int32_t>(std::stol(arg)) : -1);
    } else if (reward == "extra-year") {
        r = RewardActions::WatchExtraYear();
    } else {
        throw CliOut::UsageError(TrFormat("cli.claim.not_reward", fmt::arg("text", reward)));
    }
    if (!r) return Refused(r);
    const UserData after = User();
    // Prints the text the windows produced during the action, ahead of this command's own line.
    // The item reward depends on it, since its branch sets no text.
    CliWindows::PrintSaid();
    if (!said.empty()) fmt::print("{}\n", said);
    fmt::print("{}\n", TrFormat("cli.claim.purse", fmt::arg("cash0", CliOut::Money(before.Cash)), fmt::arg("cash1", CliOut::Money(after.Cash)),
                                fmt::arg("sand0", before.TimeSand), fmt::arg("sand1", after.TimeSand), fmt::arg("power0", before.Power),
                                fmt::arg("power1", after.Power)));
    return EndRun();
}

// ---- news and rumors -------------------------------------------------------------------------------------------

// Before the first issue (the first month's end) the paper is empty: nothing to read is no refusal.
int Newspaper(const Cli& cli) {
    cli.StartRun();
    const auto r = PeopleActions::ReadNewspaper();
    // Any other refusal ends the command here. NoNewsYet continues and ends as a success, with
    // "issued" false in the JSON or the notice as a printed line.
    if (!r && r.notice != PeopleActions::NoNewsYet) return Refused(r);
    const Time date = User().CurrentTime;
    // Taken before the output splits, so that the JSON form can carry the window's text as an
    // array of lines.
    std::vector<std::string> said = CliWindows::Take();
    if (cli.common().json) {
        Json lines = Json::array();
        for (auto& line : said) lines.push_back(std::move(line));
        CliOut::PrintJson(Json{{"date", date.ToString()}, {"dateIso", CliOut::IsoDate(date)}, {"issued", bool(r)},
                               {"newspaper", lines}});
        return EndRun();
    }
    fmt::print("{}\n", CliOut::Date(date));
    if (!r) fmt::print("{}\n", TrFormat("cli.news.not_yet", fmt::arg("notice", r.notice)));
    for (const auto& line : said) fmt::print("{}\n", line);  // the newspaper window's text
    return EndRun();
}

int Rumor(const Cli& cli) {
    cli.StartRun();
    std::string line;
    PeopleActions::OpenRumor(&line);
    // Having no rumor is not an error: the JSON carries an empty string, while the plain form
    // prints a sentence saying so.
    if (cli.common().json) CliOut::PrintJson(Json{{"rumor", line}});
    else fmt::print("{}\n", line.empty() ? Tr("cli.rumor.none") : line);
    return EndRun();
}

// ---- registration --------------------------------------------------------------------------------------------

void Install(Cli& cli) {
    using G = Cli::Group;

    // The option values are static because the parser fills them, and the handlers read them,
    // after Install has returned; ordinary locals would be gone by then. It is also why the
    // lambdas capture nothing but cli.
    static std::string place;
    static int choice = 0;
    static bool accept = false;
    static bool leave = false;
    auto* visit = cli.AddCommand(G::People, "visit", Tr("cli.help.visit"), [&cli] { return Visit(cli, place, choice, accept, leave); });
    visit->add_option("PLACE", place, Tr("cli.opt.place"))->required();
    // The range applies to a typed value, so the default 0 stays free to mean that no choice was
    // given.
    visit->add_option("--choose", choice, Tr("cli.opt.choose"))->check(Cli::Whole(1, 2));
    visit->add_flag("--accept", accept, Tr("cli.opt.accept"));
    visit->add_flag("--leave", leave, Tr("cli.opt.leave"));
    cli.AddSeedOption(visit);

    cli.AddJsonFlag(cli.AddCommand(G::People, "friends", Tr("cli.help.friends"), [&cli] { return Friends(cli); }));

    // The five friend commands share this one "who", which works because a process runs a single
    // command.
    static std::string who, item;
    auto* talk = cli.AddCommand(G::People, "talk", Tr("cli.help.talk"),
                                [&cli] { return InteractAndSave(cli, who, PeopleActions::TalkWithFriend); });
    talk->add_option("FRIEND", who, Tr("cli.opt.friend"))->required();
    auto* give = cli.AddCommand(G::People, "give", Tr("cli.help.give"), [&cli] {
        // Adapts GiveGift to the one-argument action that Interact expects. ItemArg is called
        // inside the lambda, so the item is looked up after the run has started and the friend has
        // been found.
        return InteractAndSave(cli, who, [](std::int32_t f) { return PeopleActions::GiveGift(f, ItemArg(item)); });
    });
    give->add_option("FRIEND", who, Tr("cli.opt.friend"))->required();
    give->add_option("ITEM", item, Tr("cli.opt.item"))->required();
    auto* dine = cli.AddCommand(G::People, "dine", Tr("cli.help.dine"),
                                [&cli] { return InteractAndSave(cli, who, PeopleActions::PayFriendDinner); });
    dine->add_option("FRIEND", who, Tr("cli.opt.friend"))->required();
    static bool invest = false;
    auto* pitch = cli.AddCommand(G::People, "pitch", Tr("cli.help.pitch"), [&cli] { return Pitch(cli, who, invest); });
    pitch->add_option("FRIEND", who, Tr("cli.opt.friend"))->required();
    pitch->add_flag("--invest", invest, Tr("cli.opt.invest"));
    auto* invite = cli.AddCommand(G::People, "invite", Tr("cli.help.invite"),
                                  [&cli] { return InteractAndSave(cli, who, PeopleActions::InviteToStaff); });
    invite->add_option("FRIEND", who, Tr("cli.opt.friend"))->required();
    for (auto* command : {talk, give, dine, pitch, invite}) cli.AddSeedOption(command);

    static std::string channel;
    static bool giveUp = false;
    auto* recruit = cli.AddCommand(G::Business, "recruit", Tr("cli.help.recruit"), [&cli] { return Recruit(cli, channel, giveUp); });
    // Not required, unlike the arguments of the friend commands: an empty channel makes Recruit
    // list the channels.
    recruit->add_option("CHANNEL", channel, Tr("cli.opt.channel"));
    recruit->add_flag("--give-up", giveUp, Tr("cli.opt.give_up"));
    cli.AddJsonFlag(recruit);

    static std::string reward, rewardArg;
    auto* claim = cli.AddCommand(G::Rewards, "claim", Tr("cli.help.claim"), [&cli] { return Claim(cli, reward, rewardArg); });
    claim->add_option("REWARD", reward, Tr("cli.opt.reward"))->required();
    // Optional at this level because just double-project and double-sell read it; the other
    // rewards ignore whatever is typed here.
    claim->add_option("ARG", rewardArg, Tr("cli.opt.reward_arg"));
    cli.AddSeedOption(claim);

    cli.AddJsonFlag(cli.AddCommand(G::People, "newspaper", Tr("cli.help.newspaper"), [&cli] { return Newspaper(cli); }));
    cli.AddJsonFlag(cli.AddCommand(G::People, "rumor", Tr("cli.help.rumor"), [&cli] { return Rumor(cli); }));
}

}  // namespace

void CliCommands::People(Cli& cli) { Install(cli); }
