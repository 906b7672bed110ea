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

// A name or position a saved record keeps, in the current language.
std::string Name(const std::optional<std::string>& name) { return name ? ContentText::Show(*name) : "?"; }

// ---- what an action did ---------------------------------------------------------------------------------

// The player's purse before an action, to tell afterwards what it cost or brought.
struct Purse {
    std::int64_t cash = 0;
    std::int32_t timeSand = 0;
    std::int32_t power = 0;

    static Purse Now() {
        const UserData user = DataController::inst().getUserData();
        return {user.Cash, user.TimeSand, user.Power};
    }
    // "；现金 5000 → 4000" for each amount the action changed.
    [[nodiscard]] std::string Changes() const {
        const Purse now = Now();
        std::string text;
        if (now.cash != cash) text += fmt::format("；现金 {} → {}", cash, now.cash);
        if (now.timeSand != timeSand) text += fmt::format("；时之砂 {} → {}", timeSand, now.timeSand);
        if (now.power != power) text += fmt::format("；体力 {} → {}", power, now.power);
        return text;
    }
};

// An action's outcome as the command line tells it: on success the line `said` builds (after the action,
// from what it changed) and the purse's changes; a refusal as every refusal.
int Said(const ActionResult& result, const Purse& before, const std::function<std::string()>& said) {
    if (!result) return Cli::Refuse(result);
    fmt::print("{}{}\n", said(), before.Changes());
    return Cli::Finish();
}

const Staff* FindStaff(std::int32_t id) {
    if (const auto& staff = StaffManager::Instance().MyStaff)
        for (const Staff& s : *staff)
            if (s.Id == id) return &s;
    return nullptr;
}

// ---- projects ------------------------------------------------------------------------------------------

int ProjectList(const Cli& cli) {
    cli.StartRun(BusinessActions::NoRun);
    auto& projects = ProjectManager::Instance();
    const std::int32_t left = BusinessActions::ProjectSearchDaysLeft();
    Json offersJson = Json::array(), slotsJson = Json::array();
    CliOut::Table offers({"编号", "项目", "行业", "价格", "收益率", "天数", "风险", "名声", ""},
                         {true, false, false, true, true, true, true, true, false});
    for (const auto* offer : {&projects.FirstProject, &projects.SecondProject}) {
        if (!*offer) continue;
        const Project& p = **offer;
        const bool taken = p.HasInvert || projects.IsOnMyProject(p.Id);
        const std::string line = ExtensionFunction::GetProjectTypeName(ConfigManager::GetProjectType(p.Id));
        offers.Row({std::to_string(p.Id), Name(p.Name), line, std::to_string(p.Price), fmt::format("{}%", p.Earnings),
                    std::to_string(p.RemainDay), fmt::format("{}%", p.Risk), std::to_string(p.Fame), taken ? "已投资" : ""});
        offersJson.push_back({{"id", p.Id}, {"name", Name(p.Name)}, {"line", line}, {"price", p.Price},
                              {"earnings", p.Earnings}, {"days", p.RemainDay}, {"risk", p.Risk}, {"fame", p.Fame},
                              {"taken", taken}});
    }
    CliOut::Table slots({"槽位", "项目", "剩余天数", "收益", "风险"}, {true, false, true, true, true});
    for (const auto& [slot, project] : *projects.MyProject) {
        if (!project) {
            slots.Row({std::to_string(slot + 1), "（空）"});
            slotsJson.push_back({{"slot", slot + 1}, {"empty", true}});
            continue;
        }
        const std::int32_t earnings = project->HasFinish ? project->Earnings : projects.GetProjectFinalEarnings(project->Id);
        slots.Row({std::to_string(slot + 1), Name(project->Name), project->HasFinish ? "已完成" : std::to_string(project->RemainDay),
                   (project->HasFinish ? "" : "预计 ") + std::to_string(earnings), std::to_string(project->RiskList.size())});
        slotsJson.push_back({{"slot", slot + 1}, {"id", project->Id}, {"name", Name(project->Name)},
                             {"daysLeft", project->RemainDay}, {"finished", project->HasFinish}, {"earnings", earnings},
                             {"risks", project->RiskList.size()}});
    }
    const std::string search = left <= 0 ? "免费" : fmt::format("{}天后免费，或现在用 1 点体力", left);
    if (cli.common().json) {
        Json doc{{"offers", offersJson}, {"slots", slotsJson}, {"searchFreeInDays", std::max(left, 0)}};
        if (projects.MaxProjectNum < 5) doc["nextSlotPrice"] = projects.UnlockCost();
        CliOut::PrintJson(doc);
        return Cli::Finish();
    }
    fmt::print("可投资的项目（project-invest 编号）：\n");
    offers.Print("  ", "（没有）");
    fmt::print("项目槽位（project-collect 槽位）：\n");
    slots.Print();
    fmt::print("重新寻找项目（project-search）：{}\n", search);
    if (projects.MaxProjectNum < 5) fmt::print("下一个项目槽位（project-unlock）：{}\n", projects.UnlockCost());
    return Cli::Finish();
}

// ---- shares ----------------------------------------------------------------------------------------------

int CompanyList(const Cli& cli) {
    cli.StartRun(BusinessActions::NoRun);
    auto& companies = CompanyManager::Instance();
    CliOut::Table table({"编号", "公司", "行业", "股价", "上月", "月分红", "持有", "上限", "可买", ""},
                        {true, false, false, true, true, true, true, true, true, false});
    Json list = Json::array();
    auto add = [&](const Company& c, bool listed) {
        const auto& config = ConfigManager::GetCompanyConfig(c.Id);
        const Company* held = companies.GetCompanyInMyList(c.Id);
        const std::int64_t canBuy = held ? std::max<std::int64_t>(BusinessActions::MaxBuyShares(c.Id), 0) : 0;
        const std::string line = ExtensionFunction::GetProjectTypeName(config.Type);
        const std::string note = held ? (listed ? "" : "（不在本地上市）")
                                      : fmt::format("首次须买{}股，共{}", CompanyManager::FirstPurchase,
                                                    static_cast<std::int64_t>(c.Price) * CompanyManager::FirstPurchase);
        table.Row({std::to_string(c.Id), config.Name, line, std::to_string(c.Price), std::to_string(c.LastWeekPrice),
                   fmt::format("{}%", config.Dividend), std::to_string(held ? held->Num : 0),
                   std::to_string(CompanyManager::GetHoldLimit(c.Id)), held ? std::to_string(canBuy) : "", note});
        list.push_back({{"id", c.Id}, {"name", config.Name}, {"line", line}, {"price", c.Price},
                        {"lastPrice", c.LastWeekPrice}, {"dividend", config.Dividend}, {"held", held ? held->Num : 0},
                        {"limit", CompanyManager::GetHoldLimit(c.Id)}, {"canBuy", canBuy}, {"listedHere", listed}});
    };
    if (companies.CurrentAreaCompany)
        for (const auto& c : *companies.CurrentAreaCompany) add(c, true);
    for (const auto& c : *companies.MyCompanyList)
        if (!companies.CurrentAreaCompany ||
            std::none_of(companies.CurrentAreaCompany->begin(), companies.CurrentAreaCompany->end(),
                         [&](const Company& l) { return l.Id == c.Id; }))
            add(c, false);
    if (cli.common().json) {
        CliOut::PrintJson(Json{{"companies", list}});
        return Cli::Finish();
    }
    fmt::print("公司（share-buy 编号 [股数]，share-sell 编号 股数）：\n");
    table.Print("  ", "（本地没有上市公司）");
    return Cli::Finish();
}

std::string CompanyName(std::int32_t id) {
    for (const auto& c : ConfigManager::Instance().config.CompanyConfigs)
        if (c.Id == id) return c.Name;
    return std::to_string(id);
}

// Shares held of a company; 0 when none.
std::int64_t Held(std::int32_t id) {
    if (const auto& mine = CompanyManager::Instance().MyCompanyList)
        for (const auto& c : *mine)
            if (c.Id == id) return c.Num;
    return 0;
}

int ShareBuy(const Cli& cli, std::int32_t id, std::int64_t num) {
    cli.StartRun(BusinessActions::NoRun);
    if (!CompanyManager::Instance().IsCompanyInMyList(id)) {
        if (num != 0 && num != CompanyManager::FirstPurchase)
            return Cli::Refuse(ActionResult::Refuse(fmt::format("第一次购买必须买{}股", CompanyManager::FirstPurchase)));
    }
    const Purse before = Purse::Now();
    const std::int64_t held = Held(id);
    const ActionResult r = CompanyManager::Instance().IsCompanyInMyList(id) ? BusinessActions::BuyShares(id, num)
                                                                             : BusinessActions::BuyFirstShares(id);
    return Said(r, before, [&] {
        return fmt::format("买入{} {}股，共持有 {}股", CompanyName(id), Held(id) - held, Held(id));
    });
}

int ShareSell(const Cli& cli, std::int32_t id, std::int64_t num) {
    cli.StartRun(BusinessActions::NoRun);
    const Purse before = Purse::Now();
    const std::int64_t held = Held(id);
    const ActionResult r = BusinessActions::SellShares(id, num);
    return Said(r, before, [&] {
        return fmt::format("卖出{} {}股，还持有 {}股", CompanyName(id), held - Held(id), Held(id));
    });
}

// ---- staff -----------------------------------------------------------------------------------------------

std::string Duty(std::int32_t number) {
    if (number == 0) return "空闲";
    if (number >= 1 && number < 10) return fmt::format("{}号售卖槽位", number);
    if (number >= 10 && number < 15) return fmt::format("{}号项目槽位", number - 9);
    const auto& companies = ConfigManager::Instance().config.CompanyConfigs;
    for (const auto& c : companies)
        if (c.Id == number) return "公司 " + c.Name;
    return fmt::format("公司{}", number);
}

int StaffList(const Cli& cli) {
    cli.StartRun(BusinessActions::NoRun);
    auto& staffs = StaffManager::Instance();
    CliOut::Table staff({"编号", "工号", "姓名", "职位", "智力", "意志", "管理", "工资", "负责", ""},
                        {true, false, false, false, true, true, true, true, false, false});
    Json staffJson = Json::array(), candidatesJson = Json::array();
    for (const auto& s : *staffs.MyStaff) {
        staff.Row({std::to_string(s.Id), ExtensionFunction::GetStaffNumber(s.Num), Name(s.Name), Name(s.Position),
                   std::to_string(s.Mind), std::to_string(s.WillPower), std::to_string(s.Management),
                   std::to_string(s.Salary), Duty(s.ManagerId), s.IsNewer ? "新" : ""});
        staffJson.push_back({{"id", s.Id}, {"number", ExtensionFunction::GetStaffNumber(s.Num)}, {"name", Name(s.Name)},
                             {"position", Name(s.Position)}, {"mind", s.Mind}, {"willPower", s.WillPower},
                             {"management", s.Management}, {"salary", s.Salary}, {"duty", Duty(s.ManagerId)}});
    }
    CliOut::Table candidates({"渠道", "序号", "编号", "姓名", "智力", "意志", "管理", "工资"},
                             {false, true, true, false, true, true, true, true});
    for (const InviteType kind : {InviteType::Net, InviteType::Advitise}) {
        const auto* found = InviteManager::Instance().GetInvitePerson(kind);
        if (!found) continue;
        for (std::size_t i = 0; i < found->size(); ++i) {
            const Person& p = (*found)[i];
            candidates.Row({std::string(CliOut::ChannelId(kind)), std::to_string(i + 1), std::to_string(p.Id), Name(p.Name),
                            std::to_string(p.Mind), std::to_string(p.WillPower), std::to_string(p.Management),
                            std::to_string(p.Salary)});
            candidatesJson.push_back({{"channel", CliOut::ChannelId(kind)}, {"index", i + 1}, {"id", p.Id},
                                      {"name", Name(p.Name)}, {"mind", p.Mind}, {"willPower", p.WillPower},
                                      {"management", p.Management}, {"salary", p.Salary}});
        }
    }
    if (cli.common().json) {
        Json doc{{"staff", staffJson}, {"candidates", candidatesJson}, {"wagesOwed", staffs.Unpaid ? staffs.GetContinueWages() : 0}};
        if (staffs.OnStruggleBuff) doc["struggleDaysLeft"] = staffs.BuffRemainDay;
        CliOut::PrintJson(doc);
        return Cli::Finish();
    }
    fmt::print("员工（staff-assign 编号 --sell-slot N | --project-slot N | --company 编号）：\n");
    staff.Print("  ", "（还没有员工：recruit 开始招聘）");
    if (staffs.Unpaid) fmt::print("拖欠工资：{}（staff-pay）\n", staffs.GetContinueWages());
    if (staffs.OnStruggleBuff) fmt::print("奋斗期：还剩 {} 天\n", staffs.BuffRemainDay);
    if (!candidates.Empty()) {
        fmt::print("应聘者（staff-hire 渠道 序号）：\n");
        candidates.Print();
    }
    return Cli::Finish();
}

// What a staff member is put in charge of, by the option given (slots from 1).
struct DutyOptions {
    int sellSlot = 0;
    int projectSlot = 0;
    int company = 0;

    [[nodiscard]] std::int32_t Number() const {
        const int given = (sellSlot > 0) + (projectSlot > 0) + (company > 0);
        if (given != 1) throw CliOut::UsageError("请指定 --sell-slot、--project-slot 或 --company 其中之一");
        if (sellSlot > 0) return StaffManager::SellSlotNumber(sellSlot - 1);
        if (projectSlot > 0) return StaffManager::ProjectSlotNumber(projectSlot - 1);
        return company;
    }
};

void AddDutyOptions(CLI::App* command, DutyOptions& duty) {
    command->add_option("--sell-slot", duty.sellSlot, "售卖槽位（从 1 起）")->check(Cli::Whole(1));
    command->add_option("--project-slot", duty.projectSlot, "项目槽位（从 1 起）")->check(Cli::Whole(1));
    command->add_option("--company", duty.company, "持有的公司的编号")->check(Cli::Whole(1));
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
    Json list = Json::array();
    std::string text;
    for (const auto& p : *growth.LegendPersonList) {
        const LegendPersonConfig* config = ConfigManager::GetLegendPersonConfig(p.Id);
        const bool max = PersonStrengthenManager::IsPersonMax(p);
        text += fmt::format("{} {}  智力{} 意志{} 管理{}  已培养{}次{}\n", p.Id, config ? config->Name : "?", p.Mind,
                            p.WillPower, p.Management, p.StrengthenTimes, max ? "（满级）" : "");
        CliOut::Table costs({"方式", "培养", "时之砂"}, {true, false, true});
        Json costsJson = Json::array();
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            const auto cost = PersonStrengthenManager::TrainingCost(p, kinds[k]);
            costs.Row({std::to_string(k + 1), kinds[k].GrowUpName, std::to_string(cost)});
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
    fmt::print("{}", text.empty() ? std::string("（还没有结识传奇人物）\n") : "传奇人物（legend-train 编号 方式）：\n" + text);
    fmt::print("时之砂 {}\n", sand);
    return Cli::Finish();
}

// ---- reports and the end of a run --------------------------------------------------------------------------

// A kept report or settlement text read back as fields: its heading, its indented lines, and the
// "名称 数目" lines after them; `text` keeps the whole. Null when nothing is kept.
struct KeptText {
    std::string heading;
    std::vector<std::string> lines;
    std::vector<std::pair<std::string, std::string>> totals;  // in order, each "name value..." split at the first space
};

KeptText ReadKept(const std::string& text) {
    KeptText kept;
    std::istringstream in(text);
    std::getline(in, kept.heading);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("  ")) kept.lines.push_back(line.substr(2));
        else if (const auto space = line.find(' '); space != std::string::npos)
            kept.totals.emplace_back(line.substr(0, space), line.substr(space + 1));
    }
    return kept;
}

std::string Total(const KeptText& kept, std::string_view name) {
    for (const auto& [n, value] : kept.totals)
        if (n == name) return value;
    return {};
}

Json Number(const std::string& text) {
    std::int64_t n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    return ec == std::errc() ? Json(n) : Json();
}

// "2002年1月1日" as "2002-01-01".
std::optional<std::string> IsoFromChinese(const std::string& date) {
    int y = 0, m = 0, d = 0;
    if (std::sscanf(date.c_str(), "%d年%d月%d日", &y, &m, &d) != 3) return std::nullopt;
    return fmt::format("{:04}-{:02}-{:02}", y, m, d);
}

int Report(const Cli& cli) {
    cli.OpenGame(Cli::Store::MustExist);
    const std::string text = CliWindows::Kept(CliWindows::ReportFile);
    if (cli.common().json) {
        if (text.empty()) {
            CliOut::PrintJson(Json{{"report", nullptr}});
            return 0;
        }
        const KeptText kept = ReadKept(text);
        // "总资产 12000 (上季度 9000, 变化 3000)"
        long long total = 0, last = 0, change = 0;
        const bool figures = std::sscanf(Total(kept, "总资产").c_str(), "%lld (上季度 %lld, 变化 %lld)", &total, &last, &change) == 3;
        const std::int32_t year = std::atoi(kept.heading.c_str());
        std::int32_t quarter = 0;
        for (std::int32_t q = 1; q <= 4; ++q)
            if (kept.heading == QuarterHistory::Label({year, q})) quarter = q;
        CliOut::PrintJson(Json{{"quarter", kept.heading},
                               {"year", quarter ? Json(year) : Json()},
                               {"number", quarter ? Json(quarter) : Json()},
                               {"lines", kept.lines},
                               {"totalAssets", figures ? Json(total) : Json()},
                               {"lastTotalAssets", figures ? Json(last) : Json()},
                               {"change", figures ? Json(change) : Json()},
                               {"report", text}});
        return 0;
    }
    fmt::print("{}", text.empty() ? std::string("还没有季度报告（每个季度结束时生成）\n") : text);
    return 0;
}

int Settlement(const Cli& cli) {
    cli.OpenGame(Cli::Store::MustExist);
    const std::string text = CliWindows::Kept(CliWindows::SettlementFile);
    const auto a = DataController::inst().GetAchievementData();
    // Before the first settlement there is no highest prestige to name.
    const std::string best = a.Times > 0 && a.HigestPrestigeLevel > 0 ? ConfigManager::GetPrestigeConfigName(a.HigestPrestigeLevel)
                                                                       : std::string("无");
    const std::int64_t average = a.Times ? a.TotalAssets / a.Times : 0;
    if (cli.common().json) {
        const KeptText kept = ReadKept(text);
        const std::string on = kept.heading.starts_with("结算 ") ? kept.heading.substr(std::string_view("结算 ").size()) : "";
        const auto iso = IsoFromChinese(on);
        CliOut::PrintJson(Json{{"settledOn", text.empty() ? Json() : Json(on)},
                               {"settledOnIso", iso ? Json(*iso) : Json()},
                               {"lines", kept.lines},
                               {"totalAssets", Number(Total(kept, "总资产"))},
                               {"timeSandReward", Number(Total(kept, "时之砂奖励"))},
                               {"prestige", text.empty() ? Json() : Json(Total(kept, "声望"))},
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
    if (a.Times == 0 && text.empty()) {
        fmt::print("还没有结算过（一世结束时结算）\n");
        return 0;
    }
    fmt::print("{}", text.empty() ? std::string("（上次结算的详情未保存在这个文件夹）\n") : text);
    fmt::print("成就：结算{}次 最高资产{} 平均资产{} 最高声望{} 百万{}次 千万{}次 亿{}次\n", a.Times, a.HigestAssets, average,
               best, a.MillionTimes, a.TenMillionTimes, a.HunderdMillionTimes);
    return 0;
}

void Install(Cli& cli) {
    using G = Cli::Group;
    CliWindows::Install();

    cli.AddJsonFlag(cli.AddCommand(G::Business, "project-list", "可投资的两个项目、项目槽位和下一个槽位的价格",
                                   [&cli] { return ProjectList(cli); }));
    static std::int32_t projectId;
    projectId = 0;
    auto* invest = cli.AddCommand(G::Business, "project-invest", "投资编号为 PROJECT 的项目", [&cli] {
        cli.StartRun(BusinessActions::NoRun);
        const Purse before = Purse::Now();
        return Said(BusinessActions::InvestOffer(projectId), before, [] {
            for (const auto& [slot, project] : *ProjectManager::Instance().MyProject)
                if (project && project->Id == projectId)
                    return fmt::format("投资了{}，放进{}号项目槽位，{}天后完成", Name(project->Name), slot + 1,
                                       project->RemainDay);
            return fmt::format("投资了项目 {}", projectId);
        });
    });
    invest->add_option("PROJECT", projectId, "可投资项目的编号")->required();
    static std::int32_t slot;
    static bool doubled;
    slot = 0;
    doubled = false;
    auto* collect = cli.AddCommand(G::Business, "project-collect", "收取 SLOT 号项目槽位里已完成的项目", [&cli] {
        cli.StartRun(BusinessActions::NoRun);
        const Purse before = Purse::Now();
        const auto& mine = *ProjectManager::Instance().MyProject;
        const std::string name = mine.ContainsKey(slot - 1) && mine.at(slot - 1) ? Name(mine.at(slot - 1)->Name) : "项目";
        return Said(BusinessActions::CollectProject(slot - 1, doubled), before, [&] {
            return fmt::format("收取了{}号项目槽位的{}{}", slot, name, doubled ? "（双倍）" : "");
        });
    });
    collect->add_option("SLOT", slot, "项目槽位（从 1 起）")->required()->check(Cli::Whole(1));
    collect->add_flag("--double", doubled, "双倍收取（看完奖励广告后）");
    cli.AddCommand(G::Business, "project-unlock", "购买下一个项目槽位", [&cli] {
        cli.StartRun(BusinessActions::NoRun);
        const Purse before = Purse::Now();
        return Said(BusinessActions::UnlockProjectSlot(), before, [] {
            return fmt::format("买下了第{}个项目槽位", ProjectManager::Instance().MyProject->size());
        });
    });
    cli.AddCommand(G::Business, "project-search", "重新寻找两个项目（每15天免费一次，否则用1点体力）", [&cli] {
        cli.StartRun(BusinessActions::NoRun);
        const Purse before = Purse::Now();
        return Said(BusinessActions::SearchProjects(), before, [] {
            auto& projects = ProjectManager::Instance();
            std::string found;
            for (const auto* offer : {&projects.FirstProject, &projects.SecondProject})
                if (*offer) found += fmt::format("{}{} {}", found.empty() ? "" : "、", (*offer)->Id, Name((*offer)->Name));
            return "重新寻找了项目：" + (found.empty() ? std::string("没有找到") : found) + "（project-list 查看）";
        });
    });

    cli.AddJsonFlag(cli.AddCommand(G::Business, "company-list", "本地上市的公司和持有的股票",
                                   [&cli] { return CompanyList(cli); }));
    static std::int32_t companyId;
    static std::int64_t shares;
    companyId = 0;
    shares = 0;
    auto* buy = cli.AddCommand(G::Business, "share-buy",
                               "买入 COMPANY 的股票：第一次买 10000 股，已持有时买 NUM 股",
                               [&cli] { return ShareBuy(cli, companyId, shares); });
    buy->add_option("COMPANY", companyId, "公司编号")->required();
    buy->add_option("NUM", shares, "股数（已持有的公司）")->check(Cli::Whole(0));
    auto* sell = cli.AddCommand(G::Business, "share-sell", "卖出 COMPANY 的 NUM 股",
                                [&cli] { return ShareSell(cli, companyId, shares); });
    sell->add_option("COMPANY", companyId, "公司编号")->required();
    sell->add_option("NUM", shares, "股数")->required()->check(Cli::Whole(0));

    cli.AddJsonFlag(cli.AddCommand(G::Business, "staff-list", "员工、工资情况和应聘者", [&cli] { return StaffList(cli); }));
    static std::string channel;
    static std::int32_t candidate;
    channel.clear();
    candidate = 0;
    auto* hire = cli.AddCommand(G::Business, "staff-hire", "雇用招聘渠道 CHANNEL（Net 网络、Ad 广告）的第 INDEX 位应聘者",
                                [&cli] {
                                    const InviteType kind = CliOut::ChannelArg(channel);
                                    cli.StartRun(BusinessActions::NoRun);
                                    const Purse before = Purse::Now();
                                    const auto* found = InviteManager::Instance().GetInvitePerson(kind);
                                    const std::string who = found && candidate >= 1 && static_cast<std::size_t>(candidate) <= found->size()
                                                                ? Name((*found)[static_cast<std::size_t>(candidate - 1)].Name)
                                                                : std::string("应聘者");
                                    return Said(BusinessActions::HireCandidate(kind, candidate - 1), before, [&] {
                                        const Staff& hired = StaffManager::Instance().MyStaff->back();
                                        return fmt::format("雇用了{}，员工编号 {}，工资 {}", who, hired.Id, hired.Salary);
                                    });
                                });
    hire->add_option("CHANNEL", channel, "Net（网络）或 Ad（广告）")->required();
    hire->add_option("INDEX", candidate, "应聘者序号（从 1 起）")->required()->check(Cli::Whole(1));
    static std::int32_t staffId;
    static DutyOptions duty;
    staffId = 0;
    duty = {};
    auto* assign = cli.AddCommand(G::Business, "staff-assign", "让员工 STAFF 负责一个售卖槽位、项目槽位或持有的公司",
                                  [&cli] {
                                      const std::int32_t number = duty.Number();
                                      cli.StartRun(BusinessActions::NoRun);
                                      const Purse before = Purse::Now();
                                      return Said(BusinessActions::AssignManager(number, staffId), before, [&] {
                                          const Staff* s = FindStaff(staffId);
                                          return fmt::format("{}现在负责{}", s ? Name(s->Name) : std::to_string(staffId), Duty(number));
                                      });
                                  });
    assign->add_option("STAFF", staffId, "员工编号")->required();
    AddDutyOptions(assign, duty);
    auto* unassign = cli.AddCommand(G::Business, "staff-unassign", "撤下负责某个售卖槽位、项目槽位或公司的员工",
                                    [&cli] {
                                        const std::int32_t number = duty.Number();
                                        cli.StartRun(BusinessActions::NoRun);
                                        const Staff* s = StaffManager::Instance().GetManagerStaff(number);
                                        const std::string who = s ? Name(s->Name) : std::string("员工");
                                        const Purse before = Purse::Now();
                                        return Said(BusinessActions::RemoveManager(number), before,
                                                    [&] { return fmt::format("{}不再负责{}", who, Duty(number)); });
                                    });
    AddDutyOptions(unassign, duty);
    auto* dismiss = cli.AddCommand(G::Business, "staff-dismiss", "解雇员工 STAFF", [&cli] {
        cli.StartRun(BusinessActions::NoRun);
        const Staff* s = FindStaff(staffId);
        const std::string who = s ? Name(s->Name) : std::to_string(staffId);
        const Purse before = Purse::Now();
        return Said(BusinessActions::DismissStaff(staffId), before, [&] { return "解雇了" + who; });
    });
    dismiss->add_option("STAFF", staffId, "员工编号")->required();
    cli.AddCommand(G::Business, "staff-pay", "补发月底现金不足时拖欠的工资", [&cli] {
        cli.StartRun(BusinessActions::NoRun);
        const Purse before = Purse::Now();
        const std::int32_t owed = StaffManager::Instance().GetContinueWages();
        return Said(BusinessActions::PayOwedWages(), before, [&] { return fmt::format("补发了拖欠的工资 {}", owed); });
    });

    cli.AddJsonFlag(cli.AddCommand(G::People, "legend-list", "传奇人物的培养记录和下次培养所需的时之砂",
                                   [&cli] { return LegendList(cli); }));
    static std::int32_t personId;
    static std::int32_t kind;
    personId = 0;
    kind = 0;
    auto* train = cli.AddCommand(G::People, "legend-train", "用时之砂以方式 KIND 培养传奇人物 PERSON", [&cli] {
        StartGrowth(cli);
        const auto find = [] {
            const auto& list = PersonStrengthenManager::Instance().LegendPersonList;
            const auto at = list ? std::ranges::find(*list, personId, &StrengthenPerson::Id) : std::vector<StrengthenPerson>::iterator{};
            return list && at != list->end() ? std::optional(*at) : std::nullopt;
        };
        const auto was = find();
        const Purse before = Purse::Now();
        return Said(BusinessActions::TrainLegendPerson(personId, kind - 1), before, [&] {
            const auto now = find();
            const LegendPersonConfig* config = ConfigManager::GetLegendPersonConfig(personId);
            const auto& kinds = ConfigManager::Instance().config.PersonGrowUpConfigs;
            std::string text = fmt::format("{}完成了{}", config ? config->Name : std::to_string(personId),
                                           static_cast<std::size_t>(kind - 1) < kinds.size() ? kinds[static_cast<std::size_t>(kind - 1)].GrowUpName : "培养");
            if (was && now)
                text += fmt::format("：智力 {} → {}，意志 {} → {}，管理 {} → {}", was->Mind, now->Mind, was->WillPower,
                                    now->WillPower, was->Management, now->Management);
            return text;
        });
    });
    train->add_option("PERSON", personId, "传奇人物编号")->required();
    train->add_option("KIND", kind, "培养方式（从 1 起，见 legend-list）")->required()->check(Cli::Whole(1));

    cli.AddJsonFlag(cli.AddCommand(G::Run, "report", "上一份季度报告", [&cli] { return Report(cli); }));
    cli.AddJsonFlag(cli.AddCommand(G::Run, "settlement", "上一次结算和终身成就", [&cli] { return Settlement(cli); }));
    cli.AddCommand(G::Run, "run-extend", "这一世到期时再玩一年（像看完延长广告后）", [&cli] {
        cli.StartRun(BusinessActions::NoRun);
        const ActionResult r = BusinessActions::AcceptExtension();
        if (r) ExtensionAnswer::Record();
        if (r) fmt::print("这一世延长一年，到{}年1月1日\n", TimeController::Instance().EndYear);
        return Cli::Done(r);
    });
    cli.AddCommand(G::Run, "run-decline", "这一世到期时不再延长，现在结算", [&cli] {
        cli.StartRun(BusinessActions::NoRun);
        const ActionResult r = BusinessActions::DeclineExtension();
        CliWindows::PrintSaid();
        return Cli::Done(r);
    });
    cli.AddCommand(G::Run, "run-end", "现在结束这一世并结算（像选项窗口里的“重新开始”）", [&cli] {
        cli.StartRun(BusinessActions::NoRun);
        const ActionResult r = BusinessActions::EndRunEarly();
        CliWindows::PrintSaid();
        return Cli::Done(r);
    });
}

}  // namespace

void CliCommands::Business(Cli& cli) { Install(cli); }
