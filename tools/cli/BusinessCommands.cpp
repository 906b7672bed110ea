// The business actions a player has in a run: project offers and slots, shares, staff, training legend
// persons, the end of a run, and the quarter report and settlement the game would have shown. Every
// action goes through BusinessActions, as the windows do; a refusal prints the window's notice and exits
// with code 2. Slots are counted from 1, as the windows show them.
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string_view>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "business/BusinessActions.h"
#include "business/ExtensionAnswer.h"
#include "business/CompanyManager.h"
#include "business/QuarterHistory.h"
#include "business/PersonStrengthenManager.h"
#include "business/ProjectManager.h"
#include "business/StaffManager.h"
#include "core/Error.h"
#include "data/ConfigManager.h"
#include "data/ContentText.h"
#include "data/DataController.h"
#include "data/ExtensionFunction.h"
#include "data/TimeController.h"
#include "people/InviteManager.h"
#include "tools/cli/Cli.h"
#include "tools/cli/CliOutput.h"
#include "tools/cli/CliWindows.h"

namespace {

using CliOut::Json;

// A stored name (a project's, a staff member's, a candidate's), "?" when there is none.
std::string Name(const std::optional<std::string>& name) { return name ? CliOut::Stored(*name) : "?"; }

// ---- what an action did ---------------------------------------------------------------------------------

// The player's purse before an action, to tell afterwards what it cost or brought.
struct Purse {
    std::int64_t cash = 0;
    std::int32_t timeSand = 0;
    std::int32_t power = 0;

    // Fills the three fields by position, so the order in the braces has to match the order of
    // declaration above. The result is a snapshot and does not follow later changes.
    static Purse Now() {
        const UserData user = DataController::inst().getUserData();
        return {user.Cash, user.TimeSand, user.Power};
    }
    // "；现金 5000 → 4000" for each amount the action changed.
    [[nodiscard]] std::string Changes() const {
        // Reads the purse a second time, so it has to be called after the action on a snapshot
        // taken before it. Amounts that did not move add nothing, and an action that cost nothing
        // gives an empty string.
        const Purse now = Now();
        std::string text;
        if (now.cash != cash)
            text += TrFormat("cli.purse.cash", fmt::arg("before", CliOut::Money(cash)), fmt::arg("after", CliOut::Money(now.cash)));
        if (now.timeSand != timeSand)
            text += TrFormat("cli.purse.sand", fmt::arg("before", CliOut::Grouped(timeSand)), fmt::arg("after", CliOut::Grouped(now.timeSand)));
        if (now.power != power) text += TrFormat("cli.purse.power", fmt::arg("before", power), fmt::arg("after", now.power));
        return text;
    }
};

// An action's outcome as the command line tells it: on success the line `said` builds (after the action,
// from what it changed) and the purse's changes; a refusal as every refusal.
int Said(const ActionResult& result, const Purse& before, const std::function<std::string()>& said) {
    // A refusal leaves before `said` is called. The lambdas handed in can therefore rely on the
    // action having succeeded, as the one in staff-hire does when it takes the last staff member.
    if (!result) return Cli::Refuse(result);
    // C++ leaves open which of the two arguments is evaluated first, so `said` should only read
    // the state. If it spent or earned anything, the purse changes could come out either way.
    fmt::print("{}{}\n", said(), before.Changes());
    return Cli::Finish();
}

// Gives a pointer into the staff list itself, or nullptr when there is no list or no such id. The
// pointer holds only until the list changes, so callers copy the name out before an action that
// may remove the entry.
const Staff* FindStaff(std::int32_t id) {
    if (const auto& staff = StaffManager::Instance().MyStaff)
        for (const Staff& s : *staff)
            if (s.Id == id) return &s;
    return nullptr;
}

// ---- projects ------------------------------------------------------------------------------------------

int ProjectList(const Cli& cli) {
    // Has to come first: the code below dereferences MyProject without a check and so counts on
    // the run's data being in place.
    cli.StartRun(BusinessActions::NoRun);
    auto& projects = ProjectManager::Instance();
    // Zero or a negative number both mean that a search is free now. The text output tests for
    // `left <= 0`, and the JSON raises negatives to 0.
    const std::int32_t left = BusinessActions::ProjectSearchDaysLeft();
    Json offersJson = Json::array(), slotsJson = Json::array();
    CliOut::Table offers({Tr("cli.col.id"), Tr("cli.col.project"), Tr("cli.col.line"), Tr("cli.col.price"), Tr("cli.col.return"),
                          Tr("cli.col.days"), Tr("cli.col.risk"), Tr("cli.col.fame"), ""},
                         {true, false, false, true, true, true, true, true, false});
    // The loop goes over the addresses of the two offers, which are never null. What may be
    // missing is the offer behind the address, hence the test of `*offer` and the double
    // dereference after it.
    for (const auto* offer : {&projects.FirstProject, &projects.SecondProject}) {
        if (!*offer) continue;
        const Project& p = **offer;
        // An offer counts as taken either by its own flag or because a project with the same id
        // already sits in one of the player's slots.
        const bool taken = p.HasInvert || projects.IsOnMyProject(p.Id);
        const std::string line = ExtensionFunction::GetProjectTypeName(ConfigManager::GetProjectType(p.Id));
        offers.Row({std::to_string(p.Id), Name(p.Name), line, CliOut::Money(p.Price), fmt::format("{}%", p.Earnings),
                    std::to_string(p.RemainDay), fmt::format("{}%", p.Risk), std::to_string(p.Fame),
                    taken ? Tr("cli.project.taken") : ""});
        offersJson.push_back({{"id", p.Id}, {"name", Name(p.Name)}, {"line", line}, {"price", p.Price},
                              {"earnings", p.Earnings}, {"days", p.RemainDay}, {"risk", p.Risk}, {"fame", p.Fame},
                              {"taken", taken}});
    }
    CliOut::Table slots({Tr("cli.col.slot"), Tr("cli.col.project"), Tr("cli.col.days_left"), Tr("cli.col.earnings"), Tr("cli.col.risk")},
                        {true, false, true, true, true});
    // The keys of MyProject start at 0, so 1 is added wherever a slot is shown: key 0 is printed
    // as slot 1, the number project-collect expects back. A key with a null project is a slot that
    // exists but is empty.
    for (const auto& [slot, project] : *projects.MyProject) {
        if (!project) {
            slots.Row({std::to_string(slot + 1), Tr("cli.market.empty")});
            // An empty slot carries just these two keys in the JSON, so a reader should look for
            // `empty` before asking for `id` or `earnings`.
            slotsJson.push_back({{"slot", slot + 1}, {"empty", true}});
            continue;
        }
        // Earnings changes its meaning with the project's state. On an offer it is printed as a
        // percentage; once HasFinish is set it is an amount of money. For a project still running,
        // the amount therefore has to come from GetProjectFinalEarnings, and the text marks it as
        // expected.
        const std::int32_t earnings = project->HasFinish ? project->Earnings : projects.GetProjectFinalEarnings(project->Id);
        slots.Row({std::to_string(slot + 1), Name(project->Name),
                   project->HasFinish ? Tr("cli.project.finished") : std::to_string(project->RemainDay),
                   project->HasFinish ? CliOut::Money(earnings) : TrFormat("cli.project.expected", fmt::arg("n", CliOut::Money(earnings))),
                   std::to_string(project->RiskList.size())});
        slotsJson.push_back({{"slot", slot + 1}, {"id", project->Id}, {"name", Name(project->Name)},
                             {"daysLeft", project->RemainDay}, {"finished", project->HasFinish}, {"earnings", earnings},
                             {"risks", project->RiskList.size()}});
    }
    const std::string search = left <= 0 ? Tr("cli.project.search_free")
                                         : TrFormat(CliOut::Counted("cli.project.search_in", left), fmt::arg("days", left));
    // The JSON branch prints one document and returns, so none of the headings and tables below
    // get mixed into output meant for a program.
    if (cli.common().json) {
        Json doc{{"offers", offersJson}, {"slots", slotsJson}, {"searchFreeInDays", std::max(left, 0)}};
        // The price of another slot is given while there are fewer than 5. With 5 slots the key is
        // absent, not zero. The same ceiling shows in Duty, where the project slots take the five
        // numbers 10 to 14.
        if (projects.MaxProjectNum < 5) doc["nextSlotPrice"] = projects.UnlockCost();
        CliOut::PrintJson(doc);
        return Cli::Finish();
    }
    fmt::print("{}\n", Tr("cli.project.offers"));
    offers.Print("  ", Tr("cli.none"));
    fmt::print("{}\n", Tr("cli.project.slots"));
    slots.Print();
    fmt::print("{}\n", TrFormat("cli.project.search", fmt::arg("when", search)));
    if (projects.MaxProjectNum < 5)
        fmt::print("{}\n", TrFormat("cli.project.next_slot", fmt::arg("price", CliOut::Money(projects.UnlockCost()))));
    return Cli::Finish();
}

// ---- shares ----------------------------------------------------------------------------------------------

int CompanyList(const Cli& cli) {
    cli.StartRun(BusinessActions::NoRun);
    auto& companies = CompanyManager::Instance();
    CliOut::Table table({Tr("cli.col.id"), Tr("cli.col.company"), Tr("cli.col.line"), Tr("cli.col.share_price"), Tr("cli.col.last_month"),
                         Tr("cli.col.dividend"), Tr("cli.col.held"), Tr("cli.col.limit"), Tr("cli.col.can_buy"), ""},
                        {true, false, false, true, true, true, true, true, true, false});
    Json list = Json::array();
    // Adds one company to the table and to the JSON list together, which keeps the two outputs in
    // step. `listed` tells whether the company came from the current area's list or just from the
    // player's holdings.
    auto add = [&](const Company& c, bool listed) {
        const auto& config = ConfigManager::GetCompanyConfig(c.Id);
        // Null when the player holds nothing of this company. That one fact decides the held
        // amount, whether a buying limit is shown, and the note at the end of the row.
        const Company* held = companies.GetCompanyInMyList(c.Id);
        // MaxBuyShares is asked just for companies already held, and a negative answer is raised
        // to 0. For the others the JSON says 0 and the table leaves the cell blank, since the
        // first purchase has a fixed size that the note names.
        const std::int64_t canBuy = held ? std::max<std::int64_t>(BusinessActions::MaxBuyShares(c.Id), 0) : 0;
        const std::string line = ExtensionFunction::GetProjectTypeName(config.Type);
        // A held company needs a note only if it is missing from the current area. One not yet
        // held gets the size and cost of the first purchase; the price is widened to 64 bits
        // before the multiplication, so the product is not cut to 32 bits.
        const std::string note = held ? (listed ? "" : Tr("cli.company.not_listed"))
                                      : TrFormat("cli.company.first", fmt::arg("n", CliOut::Grouped(CompanyManager::FirstPurchase)),
                                                 fmt::arg("cost", CliOut::Money(static_cast<std::int64_t>(c.Price) * CompanyManager::FirstPurchase)));
        table.Row({std::to_string(c.Id), config.Name, line, CliOut::Money(c.Price), CliOut::Money(c.LastWeekPrice),
                   fmt::format("{}%", config.Dividend), CliOut::Grouped(held ? held->Num : 0),
                   CliOut::Grouped(CompanyManager::GetHoldLimit(c.Id)), held ? CliOut::Grouped(canBuy) : "", note});
        list.push_back({{"id", c.Id}, {"name", config.Name}, {"line", line}, {"price", c.Price},
                        {"lastPrice", c.LastWeekPrice}, {"dividend", config.Dividend}, {"held", held ? held->Num : 0},
                        {"limit", CompanyManager::GetHoldLimit(c.Id)}, {"canBuy", canBuy}, {"listedHere", listed}});
    };
    // The area's list may be absent, in which case this part is skipped. Its companies come first,
    // and the remaining holdings follow.
    if (companies.CurrentAreaCompany)
        for (const auto& c : *companies.CurrentAreaCompany) add(c, true);
    // Adds the holdings that the loop above did not cover. If the area lists companies 101 and 102
    // and the player holds 102 and 105, just 105 is added here. Without an area list the first
    // test is true at once and all holdings are added.
    for (const auto& c : *companies.MyCompanyList)
        if (!companies.CurrentAreaCompany ||
            std::none_of(companies.CurrentAreaCompany->begin(), companies.CurrentAreaCompany->end(),
                         [&](const Company& l) { return l.Id == c.Id; }))
            add(c, false);
    if (cli.common().json) {
        CliOut::PrintJson(Json{{"companies", list}});
        return Cli::Finish();
    }
    fmt::print("{}\n", Tr("cli.company.title"));
    table.Print("  ", Tr("cli.company.none"));
    return Cli::Finish();
}

// Falls back to the id in digits when no configured company matches, so an outcome line can still
// be built.
std::string CompanyName(std::int32_t id) {
    for (const auto& c : ConfigManager::Instance().config.CompanyConfigs)
        if (c.Id == id) return c.Name;
    return std::to_string(id);
}

// Shares held of a company; 0 when none.
std::int64_t Held(std::int32_t id) {
    // Copes with a missing list as well as a missing company. ShareBuy and ShareSell depend on
    // that when they compare the holding before and after an action.
    if (const auto& mine = CompanyManager::Instance().MyCompanyList)
        for (const auto& c : *mine)
            if (c.Id == id) return c.Num;
    return 0;
}

// Handles two kinds of purchase. A company not yet held goes through BuyFirstShares, which takes
// no amount; one already held goes through BuyShares with the number typed. NUM may be left out on
// the command line and then arrives here as 0.
int ShareBuy(const Cli& cli, std::int32_t id, std::int64_t num) {
    cli.StartRun(BusinessActions::NoRun);
    if (!CompanyManager::Instance().IsCompanyInMyList(id)) {
        // For a first purchase, 0 (nothing typed) and exactly FirstPurchase are accepted. Another
        // number is refused here, before anything is bought, because BuyFirstShares has no
        // parameter for it and the request would be silently ignored.
        if (num != 0 && num != CompanyManager::FirstPurchase)
            return Cli::Refuse(ActionResult::Refuse(TrFormat("cli.company.first_must", fmt::arg("n", CliOut::Grouped(CompanyManager::FirstPurchase)))));
    }
    const Purse before = Purse::Now();
    // Kept from before the purchase so that the message can give the difference. With 300 held
    // before and 500 after, it reports 200 bought and 500 held.
    const std::int64_t held = Held(id);
    const ActionResult r = CompanyManager::Instance().IsCompanyInMyList(id) ? BusinessActions::BuyShares(id, num)
                                                                             : BusinessActions::BuyFirstShares(id);
    // Capturing by reference is fine here because Said calls the lambda before it returns, while
    // `held` and `id` are still alive.
    return Said(r, before, [&] {
        return TrFormat("cli.company.bought", fmt::arg("company", CompanyName(id)), fmt::arg("n", CliOut::Grouped(Held(id) - held)),
                        fmt::arg("held", CliOut::Grouped(Held(id))));
    });
}

int ShareSell(const Cli& cli, std::int32_t id, std::int64_t num) {
    cli.StartRun(BusinessActions::NoRun);
    const Purse before = Purse::Now();
    // Taken before the sale, with the subtraction the other way round from buying: 500 before and
    // 200 after is reported as 300 sold. If the company drops out of the holdings, Held gives 0
    // and the whole former holding counts as sold.
    const std::int64_t held = Held(id);
    const ActionResult r = BusinessActions::SellShares(id, num);
    return Said(r, before, [&] {
        return TrFormat("cli.company.sold", fmt::arg("company", CompanyName(id)), fmt::arg("n", CliOut::Grouped(held - Held(id))),
                        fmt::arg("held", CliOut::Grouped(Held(id))));
    });
}

// ---- staff -----------------------------------------------------------------------------------------------

std::string Duty(std::int32_t number) {
    // One number stands for every kind of duty: 0 is none, 1 to 9 are sell slots, 10 to 14 are
    // project slots, and the rest are company ids. The ranges are tested in that order, so a
    // company id is recognised as such only if it lies outside 1 to 14.
    if (number == 0) return Tr("cli.duty.none");
    if (number >= 1 && number < 10) return TrFormat("cli.duty.sell_slot", fmt::arg("n", number));
    // Project slots begin at 10, so taking off 9 gives the number counted from 1: 10 is slot 1, 12
    // is slot 3 and 14 is slot 5.
    if (number >= 10 && number < 15) return TrFormat("cli.duty.project_slot", fmt::arg("n", number - 9));
    const auto& companies = ConfigManager::Instance().config.CompanyConfigs;
    for (const auto& c : companies)
        if (c.Id == number) return TrFormat("cli.duty.company", fmt::arg("company", c.Name));
    // Reached when the number is in none of the ranges and no configured company has it as its id;
    // the bare number is shown instead of a name.
    return TrFormat("cli.duty.company_id", fmt::arg("id", number));
}

int StaffList(const Cli& cli) {
    cli.StartRun(BusinessActions::NoRun);
    auto& staffs = StaffManager::Instance();
    CliOut::Table staff({Tr("cli.col.id"), Tr("cli.col.staff_no"), Tr("cli.col.name"), Tr("cli.col.job"), Tr("cli.col.mind"),
                         Tr("cli.col.will"), Tr("cli.col.management"), Tr("cli.col.wages"), Tr("cli.col.duty"), ""},
                        {true, false, false, false, true, true, true, true, false, false});
    Json staffJson = Json::array(), candidatesJson = Json::array();
    // MyStaff is dereferenced without a check, so this too depends on StartRun having been called
    // above.
    for (const auto& s : *staffs.MyStaff) {
        staff.Row({std::to_string(s.Id), ExtensionFunction::GetStaffNumber(s.Num), Name(s.Name), Name(s.Position),
                   std::to_string(s.Mind), std::to_string(s.WillPower), std::to_string(s.Management),
                   CliOut::Money(s.Salary), Duty(s.ManagerId), s.IsNewer ? Tr("cli.staff.new") : ""});
        staffJson.push_back({{"id", s.Id}, {"number", ExtensionFunction::GetStaffNumber(s.Num)}, {"name", Name(s.Name)},
                             {"position", Name(s.Position)}, {"mind", s.Mind}, {"willPower", s.WillPower},
                             {"management", s.Management}, {"salary", s.Salary}, {"duty", Duty(s.ManagerId)}});
    }
    CliOut::Table candidates({Tr("cli.col.channel"), Tr("cli.col.index"), Tr("cli.col.id"), Tr("cli.col.name"), Tr("cli.col.mind"),
                              Tr("cli.col.will"), Tr("cli.col.management"), Tr("cli.col.wages")},
                             {false, true, true, false, true, true, true, true});
    // Candidates are numbered from 1 again within each channel. An index means something only
    // together with its channel, and staff-hire asks for exactly that pair.
    for (const InviteType kind : {InviteType::Net, InviteType::Advitise}) {
        const auto* found = InviteManager::Instance().GetInvitePerson(kind);
        // A channel may have no list at all; it then adds no rows.
        if (!found) continue;
        for (std::size_t i = 0; i < found->size(); ++i) {
            const Person& p = (*found)[i];
            candidates.Row({std::string(CliOut::ChannelId(kind)), std::to_string(i + 1), std::to_string(p.Id), Name(p.Name),
                            std::to_string(p.Mind), std::to_string(p.WillPower), std::to_string(p.Management),
                            CliOut::Money(p.Salary)});
            candidatesJson.push_back({{"channel", CliOut::ChannelId(kind)}, {"index", i + 1}, {"id", p.Id},
                                      {"name", Name(p.Name)}, {"mind", p.Mind}, {"willPower", p.WillPower},
                                      {"management", p.Management}, {"salary", p.Salary}});
        }
    }
    if (cli.common().json) {
        // The wages owed are looked up only while Unpaid is set and are otherwise given as 0, so
        // the key is present in either case.
        Json doc{{"staff", staffJson}, {"candidates", candidatesJson}, {"wagesOwed", staffs.Unpaid ? staffs.GetContinueWages() : 0}};
        // This key exists only while the buff is running; a reader has to treat its absence as no
        // buff.
        if (staffs.OnStruggleBuff) doc["struggleDaysLeft"] = staffs.BuffRemainDay;
        CliOut::PrintJson(doc);
        return Cli::Finish();
    }
    fmt::print("{}\n", Tr("cli.staff.title"));
    staff.Print("  ", Tr("cli.staff.none"));
    if (staffs.Unpaid) fmt::print("{}\n", TrFormat("cli.staff.owed", fmt::arg("owed", CliOut::Money(staffs.GetContinueWages()))));
    if (staffs.OnStruggleBuff)
        fmt::print("{}\n", TrFormat(CliOut::Counted("cli.staff.struggle", staffs.BuffRemainDay), fmt::arg("days", staffs.BuffRemainDay)));
    // The heading is tied to the rows: with no candidates in either channel, the whole section is
    // left out.
    if (!candidates.Empty()) {
        fmt::print("{}\n", Tr("cli.staff.candidates"));
        candidates.Print();
    }
    return Cli::Finish();
}

// What a staff member is put in charge of, by the option given (slots from 1).
struct DutyOptions {
    // In all three fields 0 means that the option was not given. That works because AddDutyOptions
    // lets through no typed value below 1.
    int sellSlot = 0;
    int projectSlot = 0;
    int company = 0;

    // Turns the options into the single duty number that AssignManager, RemoveManager,
    // GetManagerStaff and Duty work with. Throws a UsageError unless exactly one option was given.
    [[nodiscard]] std::int32_t Number() const {
        // Each comparison adds 0 or 1. `--sell-slot 2` alone gives 1 and passes; `--sell-slot 2
        // --company 20` gives 2 and is turned down, as is a command with none of the three.
        const int given = (sellSlot > 0) + (projectSlot > 0) + (company > 0);
        if (given != 1) throw CliOut::UsageError(Tr("cli.staff.one_duty"));
        // The user counts slots from 1 and StaffManager from 0, so `--sell-slot 3` is passed on as
        // 2. The same holds for project slots below.
        if (sellSlot > 0) return StaffManager::SellSlotNumber(sellSlot - 1);
        if (projectSlot > 0) return StaffManager::ProjectSlotNumber(projectSlot - 1);
        // A company needs no conversion, because its id serves as its duty number.
        return company;
    }
};

// CLI11 keeps references to these fields and writes to them when the command line is parsed. The
// DutyOptions passed in must therefore outlive this call and the command, which is why Install
// keeps it in a static.
void AddDutyOptions(CLI::App* command, DutyOptions& duty) {
    command->add_option("--sell-slot", duty.sellSlot, Tr("cli.opt.sell_slot"))->check(Cli::Whole(1));
    command->add_option("--project-slot", duty.projectSlot, Tr("cli.opt.project_slot"))->check(Cli::Whole(1));
    command->add_option("--company", duty.company, Tr("cli.opt.company_held"))->check(Cli::Whole(1));
}

// ---- staff growth ------------------------------------------------------------------------------------------

// Training happens on the start screen: no run is needed, only the growth records.
void StartGrowth(const Cli& cli) {
    // The legend commands call this in place of StartRun. Code that follows it may use the growth
    // records, the configuration and the user data, but must not count on a run's projects, staff
    // or shares.
    cli.OpenGame(Cli::Store::MustExist);
    DataController::inst().Start();
    TimeController::Instance().Start();
    cli.SignIn();
}

// Goes through the legend persons once and builds both the text and the JSON on the way; which of
// them is printed is decided after the loop.
int LegendList(const Cli& cli) {
    StartGrowth(cli);
    auto& growth = PersonStrengthenManager::Instance();
    const auto& kinds = ConfigManager::Instance().config.PersonGrowUpConfigs;
    Json list = Json::array();
    std::string text;
    for (const auto& p : *growth.LegendPersonList) {
        // May be null when the configuration has no such person. The name then becomes "?", while
        // the figures still come from the stored record.
        const LegendPersonConfig* config = ConfigManager::GetLegendPersonConfig(p.Id);
        const bool max = PersonStrengthenManager::IsPersonMax(p);
        text += TrFormat(CliOut::Counted("cli.legend.row", p.StrengthenTimes), fmt::arg("id", p.Id),
                         fmt::arg("name", config ? config->Name : "?"), fmt::arg("mind", p.Mind), fmt::arg("will", p.WillPower),
                         fmt::arg("management", p.Management), fmt::arg("times", p.StrengthenTimes),
                         fmt::arg("max", max ? Tr("cli.legend.max") : std::string())) +
                "\n";
        // Every person gets a table of their own, because TrainingCost depends on the person as
        // well as on the kind of training.
        CliOut::Table costs({Tr("cli.col.kind"), Tr("cli.col.training"), Tr("cli.col.time_sand")}, {true, false, true});
        Json costsJson = Json::array();
        // The kind is shown as its position in the configuration plus 1. legend-train takes that
        // number and subtracts the 1 again, so both must go by the same list in the same order.
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            const auto cost = PersonStrengthenManager::TrainingCost(p, kinds[k]);
            costs.Row({std::to_string(k + 1), kinds[k].GrowUpName, CliOut::Grouped(cost)});
            costsJson.push_back({{"kind", k + 1}, {"name", kinds[k].GrowUpName}, {"cost", cost}});
        }
        text += costs.Text("    ");
        list.push_back({{"id", p.Id}, {"name", config ? config->Name : "?"}, {"mind", p.Mind},
                        {"willPower", p.WillPower}, {"management", p.Management}, {"trained", p.StrengthenTimes},
                        {"max", max}, {"training", costsJson}});
    }
    const std::int32_t sand = DataController::inst().getUserData().TimeSand;
    if (cli.common().json) {
        CliOut::PrintJson(Json{{"persons", list}, {"timeSand", sand}});
        return Cli::Finish();
    }
    // `text` stays empty exactly when the loop had no persons, so it doubles as the test for an
    // empty list.
    fmt::print("{}", text.empty() ? Tr("cli.legend.none") + "\n" : Tr("cli.legend.title") + "\n" + text);
    fmt::print("{}\n", TrFormat("cli.research.sand", fmt::arg("sand", CliOut::Grouped(sand))));
    return Cli::Finish();
}

// ---- reports and the end of a run --------------------------------------------------------------------------

using CliWindows::KeptText;
using CliWindows::ReadKept;

// Yields a JSON null when the text does not begin with a whole number or the number does not fit
// into 64 bits. Text after the digits is not looked at: "250 abc" gives 250, and an empty string
// gives null.
Json Number(const std::string& text) {
    std::int64_t n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    return ec == std::errc() ? Json(n) : Json();
}

// The Chinese name of a kept total ("总资产"), as the kept texts write it.
const std::string& KeptName(std::string_view id) { return Text::Get(id, Lang::Zh); }

int Report(const Cli& cli) {
    // Opens the store without starting a run, since the report is read from the text kept earlier
    // and not from live state. It can therefore be shown when no run is going on, and the function
    // returns 0 directly instead of calling Cli::Finish.
    cli.OpenGame(Cli::Store::MustExist);
    const std::string text = CliWindows::Kept(CliWindows::ReportFile);
    if (cli.common().json) {
        // With no report kept, the document consists of `report` set to null and has none of the
        // other keys.
        if (text.empty()) {
            CliOut::PrintJson(Json{{"report", nullptr}});
            return 0;
        }
        const KeptText kept = ReadKept(text);
        // The figures are optional as a group. If they could not be read from the kept text,
        // `figure` gives null for each index, and the report is still printed with its lines and
        // full text.
        const auto figures = CliWindows::KeptReportFigures(kept);
        const auto figure = [&](std::size_t i) { return figures ? Json((*figures)[i]) : Json(); };
        // atoi reads the digits at the start of the heading and stops at the first other
        // character. With no leading digits it gives 0, which then matches no quarter below unless
        // a label for year 0 equals the heading.
        const std::int32_t year = std::atoi(kept.heading.c_str());
        std::int32_t quarter = 0;
        // The heading is not taken apart. Instead the labels of the year's four quarters are built
        // and compared with it. Only an exact match sets `quarter`; otherwise it stays 0 and both
        // `year` and `number` become null. The labels are made in Chinese whatever the display
        // language, because the kept texts are written in it.
        for (std::int32_t q = 1; q <= 4; ++q)
            if (kept.heading == QuarterHistory::Label({year, q}, Lang::Zh)) quarter = q;
        CliOut::PrintJson(Json{{"quarter", kept.heading},
                               {"year", quarter ? Json(year) : Json()},
                               {"number", quarter ? Json(quarter) : Json()},
                               {"lines", kept.lines},
                               {"totalAssets", figure(0)},
                               {"lastTotalAssets", figure(1)},
                               {"change", figure(2)},
                               {"report", text}});
        return 0;
    }
    fmt::print("{}", text.empty() ? Tr("cli.report.none") + "\n" : CliWindows::ShownReport(text));
    return 0;
}

int Settlement(const Cli& cli) {
    // As in Report, no run is started. The output joins two sources: the kept text of the last
    // settlement, and the achievement totals over all settlements.
    cli.OpenGame(Cli::Store::MustExist);
    const std::string text = CliWindows::Kept(CliWindows::SettlementFile);
    const auto a = DataController::inst().GetAchievementData();
    // Before the first settlement there is no highest prestige to name.
    const std::string best = a.Times > 0 && a.HigestPrestigeLevel > 0 ? ConfigManager::GetPrestigeConfigName(a.HigestPrestigeLevel)
                                                                       : Tr("cli.settle.no_best");
    // Whole-number division, guarded against zero settlements: 10000 over 3 settlements gives
    // 3333.
    const std::int64_t average = a.Times ? a.TotalAssets / a.Times : 0;
    if (cli.common().json) {
        // Done even when no text was kept. The fields `settledOn` and `prestige` therefore test
        // `text` themselves and become null in that case.
        const KeptText kept = ReadKept(text);
        // Formatting the entry with an empty date leaves the words that stand before the date, so
        // the prefix follows the text entry and is not written out here. This relies on the date
        // being the last thing in that entry.
        const std::string prefix = TrFormatIn(Lang::Zh, "cli.kept.settlement_on", fmt::arg("date", ""));  // "结算 "
        // What follows the prefix is the date as it was written. A heading that starts differently
        // gives an empty string.
        const std::string on = kept.heading.starts_with(prefix) ? kept.heading.substr(prefix.size()) : "";
        const auto date = CliWindows::KeptDate(kept.heading);
        // Pads the parts with zeros, so year 12, month 3 and day 7 become 0012-03-07. If the date
        // cannot be read, there is no value and the JSON says null.
        const std::optional<std::string> iso =
            date ? std::optional(fmt::format("{:04}-{:02}-{:02}", (*date)[0], (*date)[1], (*date)[2])) : std::nullopt;
        // Before the first settlement `highestPrestige` is an empty string here, whereas the text
        // output uses the translated wording for having none.
        CliOut::PrintJson(Json{{"settledOn", text.empty() ? Json() : Json(on)},
                               {"settledOnIso", iso ? Json(*iso) : Json()},
                               {"lines", kept.lines},
                               {"totalAssets", Number(kept.Total(KeptName("cli.kept.assets")))},
                               {"timeSandReward", Number(kept.Total(KeptName("cli.kept.reward")))},
                               {"prestige", text.empty() ? Json() : Json(kept.Total(KeptName("cli.kept.prestige")))},
                               {"settlement", text},
                               {"times", a.Times},
                               {"highestAssets", a.HigestAssets},
                               {"averageAssets", average},
                               {"highestPrestige", a.Times > 0 ? best : ""},
                               {"millionTimes", a.MillionTimes},
                               {"tenMillionTimes", a.TenMillionTimes},
                               {"hundredMillionTimes", a.HunderdMillionTimes}});
        return 0;
    }
    // Both conditions are needed. A player may have settled before without the text having been
    // kept; the achievements are then still shown below, after a line saying that the text is not
    // there.
    if (a.Times == 0 && text.empty()) {
        fmt::print("{}\n", Tr("cli.settle.none"));
        return 0;
    }
    fmt::print("{}", text.empty() ? Tr("cli.settle.not_kept") + "\n" : CliWindows::ShownSettlement(text));
    fmt::print("{}\n", TrFormat(CliOut::Counted("cli.settle.achievements", a.Times), fmt::arg("times", a.Times), fmt::arg("highest", CliOut::Money(a.HigestAssets)),
                                fmt::arg("average", CliOut::Money(average)), fmt::arg("best", best), fmt::arg("million", a.MillionTimes),
                                fmt::arg("ten_million", a.TenMillionTimes), fmt::arg("hundred_million", a.HunderdMillionTimes)));
    return 0;
}

void Install(Cli& cli) {
    using G = Cli::Group;
    // The commands registered from here on run after Install has returned. The variables that
    // their options fill are therefore static, and the handlers capture nothing but `cli`, which
    // has to outlive them.
    CliWindows::Install();

    cli.AddJsonFlag(cli.AddCommand(G::Business, "project-list", Tr("cli.help.project_list"), [&cli] { return ProjectList(cli); }));
    static std::int32_t projectId;
    // A static is initialised once in the life of the process, so this assignment is what clears a
    // value left by an earlier Install. The same pattern is used for the other option variables
    // below.
    projectId = 0;
    auto* invest = cli.AddCommand(G::Business, "project-invest", Tr("cli.help.project_invest"), [&cli] {
        cli.StartRun(BusinessActions::NoRun);
        // Must stay a statement of its own. Written inside the call to Said, the snapshot could be
        // evaluated after the action next to it, as C++ does not fix the order of arguments, and
        // the message would then show no change.
        const Purse before = Purse::Now();
        // The action runs while the arguments are being evaluated, so the lambda finds the project
        // already in its slot. It searches the slots for the id to name the slot and the days
        // left, and falls back to the id if none holds it.
        return Said(BusinessActions::InvestOffer(projectId), before, [] {
            for (const auto& [slot, project] : *ProjectManager::Instance().MyProject)
                if (project && project->Id == projectId)
                    return TrFormat(CliOut::Counted("cli.project.invested", project->RemainDay), fmt::arg("project", Name(project->Name)),
                                    fmt::arg("slot", slot + 1), fmt::arg("days", project->RemainDay));
            return TrFormat("cli.project.invested_id", fmt::arg("id", projectId));
        });
    });
    invest->add_option("PROJECT", projectId, Tr("cli.opt.project"))->required();
    static std::int32_t slot;
    static bool doubled;
    slot = 0;
    doubled = false;
    auto* collect = cli.AddCommand(G::Business, "project-collect", Tr("cli.help.project_collect"), [&cli] {
        cli.StartRun(BusinessActions::NoRun);
        const Purse before = Purse::Now();
        const auto& mine = *ProjectManager::Instance().MyProject;
        // Read before collecting, because the slot may no longer hold the project afterwards. Slot
        // 1 is key 0. The key is checked before `at`, which would throw for a missing one, and the
        // second test covers an empty slot. A general wording stands in for the name, and whether
        // to refuse is left to CollectProject.
        const std::string name = mine.ContainsKey(slot - 1) && mine.at(slot - 1) ? Name(mine.at(slot - 1)->Name) : Tr("cli.project.a_project");
        return Said(BusinessActions::CollectProject(slot - 1, doubled), before, [&] {
            return TrFormat("cli.project.collected", fmt::arg("slot", slot), fmt::arg("project", name),
                            fmt::arg("double", doubled ? Tr("cli.project.doubled") : std::string()));
        });
    });
    collect->add_option("SLOT", slot, Tr("cli.opt.project_slot"))->required()->check(Cli::Whole(1));
    collect->add_flag("--double", doubled, Tr("cli.opt.collect_double"));
    cli.AddCommand(G::Business, "project-unlock", Tr("cli.help.project_unlock"), [&cli] {
        cli.StartRun(BusinessActions::NoRun);
        const Purse before = Purse::Now();
        // The count is read after the action, so it includes the slot just opened.
        return Said(BusinessActions::UnlockProjectSlot(), before, [] {
            return TrFormat("cli.project.unlocked", fmt::arg("n", ProjectManager::Instance().MyProject->size()));
        });
    });
    cli.AddCommand(G::Business, "project-search", Tr("cli.help.project_search"), [&cli] {
        cli.StartRun(BusinessActions::NoRun);
        const Purse before = Purse::Now();
        // The message lists the offers as they stand after the search, as id and name. The
        // separator is put in front of an entry only if something is already in `found`, and an
        // empty result gets its own wording.
        return Said(BusinessActions::SearchProjects(), before, [] {
            auto& projects = ProjectManager::Instance();
            std::string found;
            for (const auto* offer : {&projects.FirstProject, &projects.SecondProject})
                if (*offer) found += fmt::format("{}{} {}", found.empty() ? "" : Tr("cli.list.sep"), (*offer)->Id, Name((*offer)->Name));
            return TrFormat("cli.project.searched", fmt::arg("found", found.empty() ? Tr("cli.project.none_found") : found));
        });
    });

    cli.AddJsonFlag(cli.AddCommand(G::Business, "company-list", Tr("cli.help.company_list"), [&cli] { return CompanyList(cli); }));
    static std::int32_t companyId;
    static std::int64_t shares;
    companyId = 0;
    // NUM is optional for share-buy, so this reset matters: a number left from an earlier command
    // would look as if it had been typed. Buying and selling share both variables.
    shares = 0;
    auto* buy = cli.AddCommand(G::Business, "share-buy", Tr("cli.help.share_buy"), [&cli] { return ShareBuy(cli, companyId, shares); });
    buy->add_option("COMPANY", companyId, Tr("cli.opt.company"))->required();
    // No `required()` here, unlike in share-sell below; leaving NUM out is how a first purchase is
    // normally asked for.
    buy->add_option("NUM", shares, Tr("cli.opt.shares_held"))->check(Cli::Whole(0));
    auto* sell = cli.AddCommand(G::Business, "share-sell", Tr("cli.help.share_sell"), [&cli] { return ShareSell(cli, companyId, shares); });
    sell->add_option("COMPANY", companyId, Tr("cli.opt.company"))->required();
    sell->add_option("NUM", shares, Tr("cli.opt.shares"))->required()->check(Cli::Whole(0));

    cli.AddJsonFlag(cli.AddCommand(G::Business, "staff-list", Tr("cli.help.staff_list"), [&cli] { return StaffList(cli); }));
    static std::string channel;
    static std::int32_t candidate;
    channel.clear();
    candidate = 0;
    auto* hire = cli.AddCommand(G::Business, "staff-hire", Tr("cli.help.staff_hire"),
                                [&cli] {
                                    const InviteType kind = CliOut::ChannelArg(channel);
                                    cli.StartRun(BusinessActions::NoRun);
                                    const Purse before = Purse::Now();
                                    const auto* found = InviteManager::Instance().GetInvitePerson(kind);
                                    // The name is copied before hiring, in case the candidate then
                                    // leaves the list. The index is checked against 1 and the
                                    // list's size first; one that is out of range gets a general
                                    // wording, and HireCandidate decides on it.
                                    const std::string who = found && candidate >= 1 && static_cast<std::size_t>(candidate) <= found->size()
                                                                ? Name((*found)[static_cast<std::size_t>(candidate - 1)].Name)
                                                                : Tr("cli.staff.a_candidate");
                                    // The index counts from 1 on the command line and from 0 in
                                    // the action.
                                    return Said(BusinessActions::HireCandidate(kind, candidate - 1), before, [&] {
                                        // Takes the last entry of MyStaff as the new member, so it
                                        // depends on hiring adding to the end of the list. Said
                                        // calls this only after a success.
                                        const Staff& hired = StaffManager::Instance().MyStaff->back();
                                        return TrFormat("cli.staff.hired", fmt::arg("who", who), fmt::arg("id", hired.Id),
                                                        fmt::arg("wages", CliOut::Money(hired.Salary)));
                                    });
                                });
    hire->add_option("CHANNEL", channel, Tr("cli.opt.channel"))->required();
    hire->add_option("INDEX", candidate, Tr("cli.opt.candidate"))->required()->check(Cli::Whole(1));
    static std::int32_t staffId;
    static DutyOptions duty;
    staffId = 0;
    // Has to clear all three fields. If a sell slot were left from an earlier command, a new
    // `--company` would make two duties, and Number would throw.
    duty = {};
    auto* assign = cli.AddCommand(G::Business, "staff-assign", Tr("cli.help.staff_assign"),
                                  [&cli] {
                                      // Comes before StartRun, so a wrong set of options is
                                      // reported without a run being started.
                                      const std::int32_t number = duty.Number();
                                      cli.StartRun(BusinessActions::NoRun);
                                      const Purse before = Purse::Now();
                                      return Said(BusinessActions::AssignManager(number, staffId), before, [&] {
                                          // The lookup is for the name in the message; if it finds
                                          // nobody, the id typed is shown.
                                          const Staff* s = FindStaff(staffId);
                                          return TrFormat("cli.staff.assigned", fmt::arg("who", s ? Name(s->Name) : std::to_string(staffId)),
                                                          fmt::arg("duty", Duty(number)));
                                      });
                                  });
    assign->add_option("STAFF", staffId, Tr("cli.opt.staff"))->required();
    AddDutyOptions(assign, duty);
    auto* unassign = cli.AddCommand(G::Business, "staff-unassign", Tr("cli.help.staff_unassign"),
                                    [&cli] {
                                        const std::int32_t number = duty.Number();
                                        cli.StartRun(BusinessActions::NoRun);
                                        // The manager has to be looked up and the name copied
                                        // before the removal, since afterwards the duty no longer
                                        // leads to that person. An unfilled duty gives null here
                                        // and a general wording.
                                        const Staff* s = StaffManager::Instance().GetManagerStaff(number);
                                        const std::string who = s ? Name(s->Name) : Tr("cli.staff.a_staff");
                                        const Purse before = Purse::Now();
                                        return Said(BusinessActions::RemoveManager(number), before,
                                                    [&] { return TrFormat("cli.staff.unassigned", fmt::arg("who", who), fmt::arg("duty", Duty(number))); });
                                    });
    AddDutyOptions(unassign, duty);
    auto* dismiss = cli.AddCommand(G::Business, "staff-dismiss", Tr("cli.help.staff_dismiss"), [&cli] {
        cli.StartRun(BusinessActions::NoRun);
        const Staff* s = FindStaff(staffId);
        // Copies the name while the entry still exists. `s` points into the staff list, and after
        // the dismissal it must not be used any more.
        const std::string who = s ? Name(s->Name) : std::to_string(staffId);
        const Purse before = Purse::Now();
        return Said(BusinessActions::DismissStaff(staffId), before, [&] { return TrFormat("cli.staff.dismissed", fmt::arg("who", who)); });
    });
    dismiss->add_option("STAFF", staffId, Tr("cli.opt.staff"))->required();
    cli.AddCommand(G::Business, "staff-pay", Tr("cli.help.staff_pay"), [&cli] {
        cli.StartRun(BusinessActions::NoRun);
        const Purse before = Purse::Now();
        // Read before paying, because the amount owed is what the payment settles and could not be
        // asked for afterwards.
        const std::int32_t owed = StaffManager::Instance().GetContinueWages();
        return Said(BusinessActions::PayOwedWages(), before,
                    [&] { return TrFormat("cli.staff.paid", fmt::arg("owed", CliOut::Money(owed))); });
    });

    cli.AddJsonFlag(cli.AddCommand(G::People, "legend-list", Tr("cli.help.legend_list"), [&cli] { return LegendList(cli); }));
    static std::int32_t personId;
    static std::int32_t kind;
    personId = 0;
    kind = 0;
    auto* train = cli.AddCommand(G::People, "legend-train", Tr("cli.help.legend_train"), [&cli] {
        StartGrowth(cli);
        // Returns a copy of the person's record, not a pointer into the list. That is what lets
        // `was` keep the old figures while the training changes the stored ones. The result is
        // empty when there is no list or no such person.
        const auto find = [] {
            const auto& list = PersonStrengthenManager::Instance().LegendPersonList;
            const auto at = list ? std::ranges::find(*list, personId, &StrengthenPerson::Id) : std::vector<StrengthenPerson>::iterator{};
            return list && at != list->end() ? std::optional(*at) : std::nullopt;
        };
        const auto was = find();
        const Purse before = Purse::Now();
        // The kind is shown from 1 by legend-list and counted from 0 by the action, so kind 1 is
        // passed on as 0.
        return Said(BusinessActions::TrainLegendPerson(personId, kind - 1), before, [&] {
            const auto now = find();
            const LegendPersonConfig* config = ConfigManager::GetLegendPersonConfig(personId);
            const auto& kinds = ConfigManager::Instance().config.PersonGrowUpConfigs;
            // One comparison covers both ends of the range: as an unsigned number, a negative
            // `kind - 1` becomes huge and fails the test just as an index past the end does.
            std::string text = TrFormat("cli.legend.trained", fmt::arg("person", config ? config->Name : std::to_string(personId)),
                                        fmt::arg("training", static_cast<std::size_t>(kind - 1) < kinds.size()
                                                                 ? kinds[static_cast<std::size_t>(kind - 1)].GrowUpName
                                                                 : Tr("cli.legend.a_training")));
            // The gains need both records. With a mind of 40 before and 43 after, the two numbers
            // are passed side by side and the text shows the step from one to the other.
            if (was && now)
                text += TrFormat("cli.legend.gains", fmt::arg("mind0", was->Mind), fmt::arg("mind1", now->Mind),
                                 fmt::arg("will0", was->WillPower), fmt::arg("will1", now->WillPower),
                                 fmt::arg("man0", was->Management), fmt::arg("man1", now->Management));
            return text;
        });
    });
    train->add_option("PERSON", personId, Tr("cli.opt.legend"))->required();
    train->add_option("KIND", kind, Tr("cli.opt.training_kind"))->required()->check(Cli::Whole(1));

    cli.AddJsonFlag(cli.AddCommand(G::Run, "report", Tr("cli.help.report"), [&cli] { return Report(cli); }));
    cli.AddJsonFlag(cli.AddCommand(G::Run, "settlement", Tr("cli.help.settlement"), [&cli] { return Settlement(cli); }));
    cli.AddCommand(G::Run, "run-extend", Tr("cli.help.run_extend"), [&cli] {
        cli.StartRun(BusinessActions::NoRun);
        const ActionResult r = BusinessActions::AcceptExtension();
        // Recorded only after the extension has been accepted; a refused attempt leaves no answer
        // behind.
        if (r) ExtensionAnswer::Record();
        // EndYear is read after the action, so it is the end that now applies. The date shown is 1
        // January of that year.
        if (r) fmt::print("{}\n", TrFormat("cli.run.extended", fmt::arg("date", CliOut::Date(TimeController::Instance().EndYear, 1, 1))));
        return Cli::Done(r);
    });
    cli.AddCommand(G::Run, "run-decline", Tr("cli.help.run_decline"), [&cli] {
        cli.StartRun(BusinessActions::NoRun);
        const ActionResult r = BusinessActions::DeclineExtension();
        // Unlike the commands that go through Said, this prints before the result is looked at, so
        // it happens for a refusal too. Done then turns the result into the exit code. run-end
        // below works the same way.
        CliWindows::PrintSaid();
        return Cli::Done(r);
    });
    cli.AddCommand(G::Run, "run-end", Tr("cli.help.run_end"), [&cli] {
        cli.StartRun(BusinessActions::NoRun);
        const ActionResult r = BusinessActions::EndRunEarly();
        CliWindows::PrintSaid();
        return Cli::Done(r);
    });
}

}  // namespace

// Install sits in the unnamed namespace and cannot be reached from elsewhere; this is the way in
// for the rest of the program.
void CliCommands::Business(Cli& cli) { Install(cli); }
