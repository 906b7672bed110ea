// The business actions a player has in a run: project offers and slots, shares, staff, training legend
// persons, the end of a run, and the quarter report and settlement the game would have shown. Every
// action goes through BusinessActions, as the windows do; a refusal prints the window's notice and exits
// with a failure.
//
// The command line has no windows. Its stand-ins for the business windows do at their creation what the
// real windows do (the prestige window chronicles the level, the extension offer marks itself as made)
// and keep what they would have shown in the data folder, where `report` and `settlement` read it back.
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "business/BusinessActions.h"
#include "business/CompanyManager.h"
#include "business/PersonStrengthenManager.h"
#include "business/ProjectManager.h"
#include "business/QuarterReportManager.h"
#include "business/SettleManager.h"
#include "business/StaffManager.h"
#include "core/Error.h"
#include "data/ExtensionFunction.h"
#include "core/Paths.h"
#include "data/TimeController.h"
#include "data/UIEventCenter.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "people/InviteManager.h"
#include "tools/cli/Cli.h"

namespace {

constexpr const char* ReportFile = "quarter-report.txt";
constexpr const char* SettlementFile = "settlement.txt";

std::string Plain(const std::string& richText) {
    static const std::regex tags(R"(\[color=#[0-9A-Fa-f]{6}\]|\[/color\])");
    return std::regex_replace(richText, tags, "");
}

void Keep(const char* file, const std::string& text) {
    std::ofstream out(Paths::DataFolder() / file, std::ios::trunc);
    out << text;
    if (!out) throw PlainError(fmt::format("could not write {}", (Paths::DataFolder() / file).string()));
}

std::string Kept(const char* file) {
    std::ifstream in(Paths::DataFolder() / file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string QuarterReportText() {
    const auto& report = QuarterReportManager::Instance();
    std::string text = fmt::format("{}\n", TimeController::Instance().CurrentTime.ToQuarter());
    for (const auto& line : report.QuarterText) text += "  " + Plain(line) + "\n";
    text += fmt::format("总资产 {} (上季度 {}, 变化 {})\n", report.TotalAssets, report.LastTotalAssets,
                        report.TotalAssets - report.LastTotalAssets);
    return text;
}

std::string SettlementText(std::int32_t reward) {
    auto& settle = SettleManager::Instance();
    const auto user = DataController::inst().getUserData();
    std::string text = fmt::format("结算 {}\n", user.CurrentTime.ToString());
    if (settle.SettleText)
        for (const auto& line : *settle.SettleText) text += "  " + line + "\n";
    text += fmt::format("总资产 {}\n时之砂奖励 {}\n声望 {}\n", QuarterReportManager::Instance().GetTotalAssets(), reward,
                        ConfigManager::GetPrestigeConfigName(user.PrestigeLevel));
    return text;
}

class SilentWindow final : public UIWindow {
public:
    void ShowUI() override {}
};

// What the business windows do when they are built, without a screen.
class CliWindows final : public UIWindowFactory {
public:
    std::shared_ptr<UIWindow> Create(const std::string& windowClass, const UIWindowArgs& args) override {
        const auto arg = [&](std::size_t i) { return i < args.size() ? args[i] : 0; };
        if (windowClass == "UI_UIQuarterReport") {
            Keep(ReportFile, QuarterReportText());
        } else if (windowClass == "UI_UIPrestigeLevelUp") {
            BusinessActions::PrestigeLevelUpShown(arg(0));
        } else if (windowClass == "UI_UIExtendTime") {
            BusinessActions::ExtendTimeOffered();
            Cli::PendingDecision() = "the run is over: run-extend plays one more year, run-decline settles it";
        } else if (windowClass == "UI_UISettlement") {
            const std::string text = SettlementText(arg(0));
            Keep(SettlementFile, text);
            fmt::print("{}", text);
            Cli::PendingDecision() = "the run is settled: the next run starts with advance --area";
        }
        return std::make_shared<SilentWindow>();
    }
};

// What the app does when it quits.
int Finish() {
    DataController::inst().OnApplicationQuit();
    return 0;
}

int Done(const ActionResult& result) {
    if (!result) throw PlainError(result.notice);
    return Finish();
}

std::string Name(const std::optional<std::string>& name) { return name.value_or("?"); }

// ---- projects ------------------------------------------------------------------------------------------

void PrintOffer(const char* label, const std::optional<Project>& offer) {
    if (!offer) return;
    const bool taken = offer->HasInvert || ProjectManager::Instance().IsOnMyProject(offer->Id);
    fmt::print("{} {} {} [{}] 价格{} 收益{}% {}天 风险{}% 声望{}{}\n", label, offer->Id, Name(offer->Name),
               ExtensionFunction::GetProjectTypeName(ConfigManager::GetProjectType(offer->Id)), offer->Price,
               offer->Earnings, offer->RemainDay, offer->Risk, offer->Fame, taken ? " (已投资)" : "");
}

int ProjectList(const Cli& cli) {
    cli.StartRun(BusinessActions::NoRun);
    auto& projects = ProjectManager::Instance();
    PrintOffer("offer", projects.FirstProject);
    PrintOffer("offer", projects.SecondProject);
    const std::int32_t left = BusinessActions::ProjectSearchDaysLeft();
    fmt::print("search: {}\n", left <= 0 ? std::string("free") : fmt::format("free in {} days, or 1 power now", left));
    for (const auto& [slot, project] : *projects.MyProject) {
        if (!project) {
            fmt::print("slot {}: empty\n", slot);
            continue;
        }
        const std::int32_t earnings =
            project->HasFinish ? project->Earnings : projects.GetProjectFinalEarnings(project->Id);
        fmt::print("slot {}: {} {} 剩余{}天 {}{} 风险{}\n", slot, project->Id, Name(project->Name), project->RemainDay,
                   project->HasFinish ? "已完成，收益" : "预计收益", earnings, project->RiskList.size());
    }
    if (projects.MaxProjectNum < 5) fmt::print("next slot: {}\n", projects.UnlockCost());
    return Finish();
}

// ---- shares ----------------------------------------------------------------------------------------------

int CompanyList(const Cli& cli) {
    cli.StartRun(BusinessActions::NoRun);
    auto& companies = CompanyManager::Instance();
    auto print = [&](const Company& c, const char* what) {
        const auto& config = ConfigManager::GetCompanyConfig(c.Id);
        const Company* held = companies.GetCompanyInMyList(c.Id);
        fmt::print("{} {} {} [{}] 股价{} (上月{}) 每月分红{}% 持有{}/{}", what, c.Id, config.Name,
                   ExtensionFunction::GetProjectTypeName(config.Type), c.Price, c.LastWeekPrice, config.Dividend,
                   held ? held->Num : 0, CompanyManager::GetHoldLimit(c.Id));
        if (held) fmt::print(" 可买{}", std::max<std::int64_t>(BusinessActions::MaxBuyShares(c.Id), 0));
        else fmt::print(" 首次购买{}", static_cast<std::int64_t>(c.Price) * CompanyManager::FirstPurchase);
        fmt::print("\n");
    };
    if (companies.CurrentAreaCompany)
        for (const auto& c : *companies.CurrentAreaCompany) print(c, "listed");
    for (const auto& c : *companies.MyCompanyList)
        if (!companies.CurrentAreaCompany ||
            std::none_of(companies.CurrentAreaCompany->begin(), companies.CurrentAreaCompany->end(),
                         [&](const Company& l) { return l.Id == c.Id; }))
            print(c, "held");
    return Finish();
}

int ShareBuy(const Cli& cli, std::int32_t id, std::int64_t num) {
    cli.StartRun(BusinessActions::NoRun);
    if (!CompanyManager::Instance().IsCompanyInMyList(id)) {
        if (num != 0 && num != CompanyManager::FirstPurchase)
            throw PlainError(fmt::format("the first purchase of a company is {} shares", CompanyManager::FirstPurchase));
        return Done(BusinessActions::BuyFirstShares(id));
    }
    return Done(BusinessActions::BuyShares(id, num));
}

// ---- staff -----------------------------------------------------------------------------------------------

std::string Duty(std::int32_t number) {
    if (number == 0) return "空闲";
    if (number >= 1 && number < 10) return fmt::format("售卖槽位{}", number - 1);
    if (number >= 10 && number < 15) return fmt::format("项目槽位{}", number - 10);
    return fmt::format("公司{}", number);
}

int StaffList(const Cli& cli) {
    cli.StartRun(BusinessActions::NoRun);
    auto& staffs = StaffManager::Instance();
    for (const auto& s : *staffs.MyStaff)
        fmt::print("{} 编号：{} {} {} 智力{} 意志{} 管理{} 工资{} {}{}\n", s.Id, ExtensionFunction::GetStaffNumber(s.Num),
                   Name(s.Name), Name(s.Position), s.Mind, s.WillPower, s.Management, s.Salary, Duty(s.ManagerId),
                   s.IsNewer ? " (新)" : "");
    if (staffs.Unpaid) fmt::print("wages owed: {}\n", staffs.GetContinueWages());
    if (staffs.OnStruggleBuff) fmt::print("struggle period: {} days left\n", staffs.BuffRemainDay);
    for (const InviteType kind : {InviteType::Net, InviteType::Advitise}) {
        const auto* candidates = InviteManager::Instance().GetInvitePerson(kind);
        if (!candidates) continue;
        for (std::size_t i = 0; i < candidates->size(); ++i) {
            const Person& p = (*candidates)[i];
            fmt::print("candidate {} {}: {} {} 智力{} 意志{} 管理{} 工资{}\n", EnumName(kind), i, p.Id, Name(p.Name),
                       p.Mind, p.WillPower, p.Management, p.Salary);
        }
    }
    return Finish();
}

InviteType ParseChannel(const std::string& text) {
    const auto kind = EnumFromName<InviteType>(text);
    if (!kind) throw PlainError(fmt::format("\"{}\" is not a recruitment channel (Net, Advitise)", text));
    return *kind;
}

// What a staff member is put in charge of, by the option given.
struct DutyOptions {
    int sellSlot = -1;
    int projectSlot = -1;
    int company = -1;

    [[nodiscard]] std::int32_t Number() const {
        const int given = (sellSlot >= 0) + (projectSlot >= 0) + (company >= 0);
        if (given != 1) throw PlainError("name one of --sell-slot, --project-slot or --company");
        if (sellSlot >= 0) return StaffManager::SellSlotNumber(sellSlot);
        if (projectSlot >= 0) return StaffManager::ProjectSlotNumber(projectSlot);
        return company;
    }
};

void AddDutyOptions(CLI::App* command, DutyOptions& duty) {
    command->add_option("--sell-slot", duty.sellSlot, "sale slot (from 0)");
    command->add_option("--project-slot", duty.projectSlot, "project slot (from 0)");
    command->add_option("--company", duty.company, "id of a held company");
}

// ---- staff growth ------------------------------------------------------------------------------------------

// Training happens on the start screen: no run is needed, only the growth records.
void StartGrowth(const Cli& cli) {
    cli.OpenGame(Cli::Store::MustExist);
    DataController::inst().Start();
    TimeController::Instance().Start();
    cli.SignIn();
}

int LegendList(const Cli& cli) {
    StartGrowth(cli);
    auto& growth = PersonStrengthenManager::Instance();
    const auto& kinds = ConfigManager::Instance().config.PersonGrowUpConfigs;
    for (const auto& p : *growth.LegendPersonList) {
        const LegendPersonConfig* config = ConfigManager::GetLegendPersonConfig(p.Id);
        fmt::print("{} {} 智力{} 意志{} 管理{} 已培养{}次{}\n", p.Id, config ? config->Name : "?", p.Mind, p.WillPower,
                   p.Management, p.StrengthenTimes, PersonStrengthenManager::IsPersonMax(p) ? " (满级)" : "");
        for (std::size_t k = 0; k < kinds.size(); ++k)
            fmt::print("  kind {} {}: {}时之砂\n", k, kinds[k].GrowUpName, PersonStrengthenManager::TrainingCost(p, kinds[k]));
    }
    fmt::print("时之砂 {}\n", DataController::inst().getUserData().TimeSand);
    return Finish();
}

// ---- reports and the end of a run --------------------------------------------------------------------------

int PrintKept(const Cli& cli, const char* file, const char* none) {
    cli.OpenGame(Cli::Store::MustExist);
    const std::string text = Kept(file);
    if (text.empty()) throw PlainError(none);
    fmt::print("{}", text);
    return 0;
}

int Settlement(const Cli& cli) {
    cli.OpenGame(Cli::Store::MustExist);
    const std::string text = Kept(SettlementFile);
    fmt::print("{}", text.empty() ? std::string("no run settled yet\n") : text);
    const auto a = DataController::inst().GetAchievementData();
    fmt::print("成就: 结算{}次 最高资产{} 平均资产{} 最高声望{} 百万{} 千万{} 亿{}\n", a.Times, a.HigestAssets,
               a.Times ? a.TotalAssets / a.Times : 0, ConfigManager::GetPrestigeConfigName(a.HigestPrestigeLevel),
               a.MillionTimes, a.TenMillionTimes, a.HunderdMillionTimes);
    return 0;
}

void Install(Cli& cli) {
    UIEventCenter::Instance().SetWindowFactory(std::make_shared<CliWindows>());
    const std::string refused = " Refused as the window refuses: the notice and a failing exit.";

    cli.AddCommand("project-list", "list the two project offers, the project slots and the next slot's price",
                   [&cli] { return ProjectList(cli); });
    static std::int32_t projectId;
    projectId = 0;
    auto* invest = cli.AddCommand("project-invest", "invest in the offer PROJECT (its id)." + refused, [&cli] {
        cli.StartRun(BusinessActions::NoRun);
        return Done(BusinessActions::InvestOffer(projectId));
    });
    invest->add_option("PROJECT", projectId, "id of an offered project")->required();
    static std::int32_t slot;
    static bool doubled;
    slot = 0;
    doubled = false;
    auto* collect = cli.AddCommand("project-collect", "collect the finished project in SLOT." + refused, [&cli] {
        cli.StartRun(BusinessActions::NoRun);
        return Done(BusinessActions::CollectProject(slot, doubled));
    });
    collect->add_option("SLOT", slot, "project slot (from 0)")->required();
    collect->add_flag("--double", doubled, "doubled, as after the rewarded advertisement");
    cli.AddCommand("project-unlock", "buy the next project slot." + refused, [&cli] {
        cli.StartRun(BusinessActions::NoRun);
        return Done(BusinessActions::UnlockProjectSlot());
    });
    cli.AddCommand("project-search", "draw two new offers (free every 15 days, else one power)." + refused, [&cli] {
        cli.StartRun(BusinessActions::NoRun);
        return Done(BusinessActions::SearchProjects());
    });

    cli.AddCommand("company-list", "list the current area's companies and the held shares",
                   [&cli] { return CompanyList(cli); });
    static std::int32_t companyId;
    static std::int64_t shares;
    companyId = 0;
    shares = 0;
    auto* buy = cli.AddCommand(
        "share-buy", "buy shares of COMPANY: the first block of 10000, or NUM more of a held company." + refused,
        [&cli] { return ShareBuy(cli, companyId, shares); });
    buy->add_option("COMPANY", companyId, "company id")->required();
    buy->add_option("NUM", shares, "shares (a held company)");
    auto* sell = cli.AddCommand("share-sell", "sell NUM shares of COMPANY." + refused, [&cli] {
        cli.StartRun(BusinessActions::NoRun);
        return Done(BusinessActions::SellShares(companyId, shares));
    });
    sell->add_option("COMPANY", companyId, "company id")->required();
    sell->add_option("NUM", shares, "shares")->required();

    cli.AddCommand("staff-list", "list the staff, the wage state and the recruitment candidates",
                   [&cli] { return StaffList(cli); });
    static std::string channel;
    static std::int32_t candidate;
    channel.clear();
    candidate = 0;
    auto* hire = cli.AddCommand("staff-hire", "hire candidate INDEX of the recruitment CHANNEL (Net, Advitise)." + refused,
                                [&cli] {
                                    const InviteType kind = ParseChannel(channel);
                                    cli.StartRun(BusinessActions::NoRun);
                                    return Done(BusinessActions::HireCandidate(kind, candidate));
                                });
    hire->add_option("CHANNEL", channel, "Net or Advitise")->required();
    hire->add_option("INDEX", candidate, "candidate (from 0)")->required();
    static std::int32_t staffId;
    static DutyOptions duty;
    staffId = 0;
    duty = {};
    auto* assign = cli.AddCommand("staff-assign", "put STAFF (person id) in charge of a sale slot, project slot or held company." + refused,
                                  [&cli] {
                                      const std::int32_t number = duty.Number();
                                      cli.StartRun(BusinessActions::NoRun);
                                      return Done(BusinessActions::AssignManager(number, staffId));
                                  });
    assign->add_option("STAFF", staffId, "person id of the staff member")->required();
    AddDutyOptions(assign, duty);
    auto* unassign = cli.AddCommand("staff-unassign", "release whoever is in charge of a sale slot, project slot or held company." + refused,
                                    [&cli] {
                                        const std::int32_t number = duty.Number();
                                        cli.StartRun(BusinessActions::NoRun);
                                        return Done(BusinessActions::RemoveManager(number));
                                    });
    AddDutyOptions(unassign, duty);
    auto* dismiss = cli.AddCommand("staff-dismiss", "dismiss STAFF (person id)." + refused, [&cli] {
        cli.StartRun(BusinessActions::NoRun);
        return Done(BusinessActions::DismissStaff(staffId));
    });
    dismiss->add_option("STAFF", staffId, "person id of the staff member")->required();
    cli.AddCommand("staff-pay", "pay the wages owed after a month end the cash did not cover." + refused, [&cli] {
        cli.StartRun(BusinessActions::NoRun);
        return Done(BusinessActions::PayOwedWages());
    });

    cli.AddCommand("legend-list", "list the legend persons' growth records and what their next training costs",
                   [&cli] { return LegendList(cli); });
    static std::int32_t personId;
    static std::int32_t kind;
    personId = 0;
    kind = 0;
    auto* train = cli.AddCommand("legend-train", "train PERSON (legend person id) with training KIND (0 to 6) for time sand." + refused,
                                 [&cli] {
                                     StartGrowth(cli);
                                     return Done(BusinessActions::TrainLegendPerson(personId, kind));
                                 });
    train->add_option("PERSON", personId, "legend person id")->required();
    train->add_option("KIND", kind, "training kind (0 to 6)")->required();

    cli.AddCommand("report", "print the last quarter report", [&cli] {
        return PrintKept(cli, ReportFile, "no quarter report yet");
    });
    cli.AddCommand("settlement", "print the last settlement and the lifetime achievements",
                   [&cli] { return Settlement(cli); });
    cli.AddCommand("run-extend", "play one more year, as after the extension offer's advertisement." + refused, [&cli] {
        cli.StartRun(BusinessActions::NoRun);
        return Done(BusinessActions::AcceptExtension());
    });
    cli.AddCommand("run-decline", "decline the extension offer: the run is settled now." + refused, [&cli] {
        cli.StartRun(BusinessActions::NoRun);
        return Done(BusinessActions::DeclineExtension());
    });
    cli.AddCommand("run-end", "end the run now and settle it, as the options window's restart." + refused, [&cli] {
        cli.StartRun(BusinessActions::NoRun);
        return Done(BusinessActions::EndRunEarly());
    });
}

}  // namespace

void CliCommands::Business(Cli& cli) { Install(cli); }
