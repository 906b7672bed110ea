/*
 * Books what happens during a quarter and turns it into the quarter report. Trades, dividends and
 * projects go into records kept by id, while travel, wages, hiring and project risks go into
 * running totals. GetReportText words these figures, clears them for the next quarter, then values
 * the holdings, passes the result to QuarterHistory and checks for a prestige rise. Init must load
 * the records before anything can be booked by id, and Settle drops them again at the end of a
 * run.
 */
#include "business/QuarterReportManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "business/BusinessDate.h"
#include "business/CompanyManager.h"
#include "business/ProjectManager.h"
#include "business/QuarterHistory.h"
#include "core/Amount.h"
#include "core/Text.h"
#include "data/TimeController.h"
#include "data/UIEventCenter.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "trade/ShopManager.h"

namespace {
// Quarter totals are 32-bit in the saved record; a quarter that would pass the range stays at its end
// instead of wrapping to a negative figure.
std::int32_t AddSaturated(std::int32_t total, std::int64_t amount) {
    // The 64-bit amount makes the sum 64-bit, so it cannot wrap before the clamp: 2147483000 +
    // 1000 is 2147484000 and is stored as 2147483647.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(total + amount, INT32_MIN, INT32_MAX));
}

std::string Colored(std::int64_t number, const char* colour) {
    return std::string("[color=") + colour + "]" + Amount::InText(number) + "[/color]";
}

// The parts of one report line, joined as the language joins a list.
std::string Joined(const std::vector<std::string>& parts) {
    std::string line;
    for (const std::string& part : parts) {
        // The separator goes in only once the line has text, so a single part stands without one.
        if (!line.empty()) line += Tr("report.separator");
        line += part;
    }
    return line;
}

// A part of a report line: the text with the amount in {n}.
void AddPart(std::vector<std::string>& parts, TextRef text, std::int64_t amount) {
    // A zero amount adds no part, which lets the caller tell from an empty list that there is
    // nothing to print.
    if (amount != 0) parts.push_back(TrFormat(text.id, fmt::arg("n", Amount::InText(amount))));
}

// Finds the record for this id or adds a fresh one, so the first booking of a quarter needs no
// setup. The second lookup is there to return the record held in the dictionary, not the temporary
// passed to Set. Callers change it at once and do not keep the reference.
template <class Report>
Report& RecordOf(OrderedDict<std::int32_t, Report>& reports, std::int32_t id) {
    if (Report* r = reports.TryGet(id)) return *r;
    reports.Set(id, Report(id));
    return *reports.TryGet(id);
}
}  // namespace

void QuarterReportManager::Init() {
    QuarterText.clear();
    // A local copy, so the moves below empty this copy and not the data controller's own record.
    auto data = DataController::inst().GetReportData();
    GoodsReports = std::move(data.GoodsReports);
    CompanyReports = std::move(data.CompanyReports);
    ProjectReports = std::move(data.ProjectReports);
    TotalAssets = data.TotalAssets;
    LastTotalAssets = data.LastTotalAssets;
    TransportCash = data.TransportCash;
    PayWages = data.PayWages;
    InviteCost = data.InviteCost;
    RiskReduceCash = data.RiskReduceCash;
    RiskReduceFame = data.RiskReduceFame;
    RiskRudeceEarnings = data.RiskRudeceEarnings;
    RiskIncreaseRemainDay = data.RiskIncreaseRemainDay;
}

// Between runs (after Settle) there is no quarter to book into; what happens then belongs to no report.

void QuarterReportManager::BuyGoods(std::int32_t GoodsId, std::int32_t GoodsNum, std::int32_t Price) {
    if (!GoodsReports) return;
    auto& r = RecordOf(*GoodsReports, GoodsId);
    r.BuyNum = AddSaturated(r.BuyNum, GoodsNum);
    // Price is added as given, not multiplied by GoodsNum, so it has to be the sum for the whole
    // deal. Buying 10 for 500 and then 5 for 300 leaves BuyNum 15 and BuyPrice 800.
    r.BuyPrice = AddSaturated(r.BuyPrice, Price);
}

void QuarterReportManager::SellGoods(std::int32_t GoodsId, std::int32_t GoodsNum, std::int32_t Price) {
    if (!GoodsReports) return;
    auto& r = RecordOf(*GoodsReports, GoodsId);
    r.SellNum = AddSaturated(r.SellNum, GoodsNum);
    r.SellPrice = AddSaturated(r.SellPrice, Price);
}

void QuarterReportManager::InvestCompany(std::int32_t CompanyId, std::int32_t Num, std::int32_t Price) {
    if (!CompanyReports) return;
    auto& r = RecordOf(*CompanyReports, CompanyId);
    r.BuyNum = AddSaturated(r.BuyNum, Num);
    r.BuyPrice = AddSaturated(r.BuyPrice, Price);
}

void QuarterReportManager::SellCompany(std::int32_t CompanyId, std::int32_t Num, std::int32_t Price) {
    if (!CompanyReports) return;
    auto& r = RecordOf(*CompanyReports, CompanyId);
    r.SellNum = AddSaturated(r.SellNum, Num);
    r.SellPrice = AddSaturated(r.SellPrice, Price);
}

void QuarterReportManager::CompanyDividends(std::int32_t CompanyId, std::int64_t Dicidends) {
    if (!CompanyReports) return;
    RecordOf(*CompanyReports, CompanyId).Dividends += Dicidends;
}

void QuarterReportManager::InvestProject(std::int32_t ProjectId, std::int32_t Price) {
    if (!ProjectReports) return;
    auto& r = RecordOf(*ProjectReports, ProjectId);
    // Set, not added: a second investment under the same id within the quarter replaces the first
    // figure and its date.
    r.BuyPrice = Price;
    r.StartTime = CurrentGameDate();
}

void QuarterReportManager::FinishProject(std::int32_t ProjectId, std::int32_t Price) {
    if (!ProjectReports) return;
    // GetReportText clears the project records, so a project begun in an earlier quarter gets a
    // new record here, holding only its end.
    auto& r = RecordOf(*ProjectReports, ProjectId);
    r.SellPrice = Price;
    r.EndTime = CurrentGameDate();
}

void QuarterReportManager::ProjectRisk(std::int32_t ProjectId, const std::string& RiskDescribe) {
    if (!ProjectReports) return;
    RecordOf(*ProjectReports, ProjectId).RiskDescribe.push_back(RiskDescribe);
}

// The four risk totals cover all projects together. The id and the description are accepted but
// not used; only the amount is booked.
void QuarterReportManager::ProjectCashRisk(std::int32_t, const std::string&, std::int32_t amount) {
    RiskReduceCash = AddSaturated(RiskReduceCash, amount);
}
void QuarterReportManager::ProjectFameRisk(std::int32_t, const std::string&, std::int32_t amount) {
    RiskReduceFame = AddSaturated(RiskReduceFame, amount);
}
void QuarterReportManager::ProjectEarningsRisk(std::int32_t, const std::string&, std::int32_t amount) {
    RiskRudeceEarnings = AddSaturated(RiskRudeceEarnings, amount);
}
void QuarterReportManager::ProjectDayRisk(std::int32_t, const std::string&, std::int32_t amount) {
    RiskIncreaseRemainDay = AddSaturated(RiskIncreaseRemainDay, amount);
}
void QuarterReportManager::AddTransCash(std::int32_t Price) { TransportCash = AddSaturated(TransportCash, Price); }
void QuarterReportManager::AddPayWages(std::int32_t Price) { PayWages = AddSaturated(PayWages, Price); }
void QuarterReportManager::AddInviteCost(std::int32_t Price) { InviteCost = AddSaturated(InviteCost, Price); }

// Builds the report and closes the quarter, so a second call would find the bookings gone. The
// order matters: each group is worded before it is cleared, and TotalAssets is set before the
// history and the prestige check read it.
void QuarterReportManager::GetReportText() {
    if (!IsLoaded()) return;
    QuarterText.clear();
    for (const auto& [id, r] : *GoodsReports) {
        const std::string& name = ConfigManager::GetGoodsConfig(id).Name;
        // The money decides whether a line appears, not the number of goods; a deal booked at
        // price 0 leaves no line.
        if (r.BuyPrice != 0)
            QuarterText.push_back(TrFormat("report.goods_bought", fmt::arg("name", name), fmt::arg("n", r.BuyNum),
                                           fmt::arg("cash", Amount::InText(r.BuyPrice))));
        if (r.SellPrice != 0)
            QuarterText.push_back(TrFormat("report.goods_sold", fmt::arg("name", name), fmt::arg("n", r.SellNum),
                                           fmt::arg("cash", Amount::InText(r.SellPrice))));
    }
    GoodsReports->clear();
    for (const auto& [id, r] : *CompanyReports) {
        const std::string& name = ConfigManager::GetCompanyConfig(id).Name;
        if (r.BuyPrice != 0)
            QuarterText.push_back(TrCount("report.shares_bought", r.BuyNum, fmt::arg("name", name),
                                          fmt::arg("cash", Amount::InText(r.BuyPrice))));
        if (r.Dividends != 0)
            QuarterText.push_back(TrFormat("report.dividends", fmt::arg("name", name), fmt::arg("cash", Amount::InText(r.Dividends))));
        if (r.SellPrice != 0)
            QuarterText.push_back(TrCount("report.shares_sold", r.SellNum, fmt::arg("name", name),
                                          fmt::arg("cash", Amount::InText(r.SellPrice))));
    }
    CompanyReports->clear();
    for (const auto& [id, r] : *ProjectReports) {
        const std::string& name = ConfigManager::GetProjectName(id);
        if (r.BuyPrice != 0)
            QuarterText.push_back(TrFormat("report.project_invested", fmt::arg("name", name), fmt::arg("cash", Amount::InText(r.BuyPrice))));
        if (r.SellPrice != 0)
            QuarterText.push_back(TrFormat("report.project_finished", fmt::arg("name", name), fmt::arg("cash", Amount::InText(r.SellPrice))));
    }
    // Widening the first operand makes the whole sum 64-bit; two totals already held at 2147483647
    // would overflow a 32-bit sum.
    const std::int64_t risks = static_cast<std::int64_t>(RiskReduceCash) + RiskRudeceEarnings + RiskReduceFame +
                               RiskIncreaseRemainDay;
    if (risks != 0) {
        std::vector<std::string> parts;
        AddPart(parts, TextRef{"report.risk.cash"}, RiskReduceCash);
        AddPart(parts, TextRef{"report.risk.earnings"}, RiskRudeceEarnings);
        AddPart(parts, TextRef{"report.risk.fame"}, RiskReduceFame);
        // Days are a count, so the plain number goes to TrCount instead of through AddPart, which
        // formats an amount.
        if (RiskIncreaseRemainDay != 0) parts.push_back(TrCount("report.risk.days", RiskIncreaseRemainDay));
        // The parts already hold their figures as text, so the totals can be zeroed before the
        // line is joined.
        RiskReduceCash = RiskRudeceEarnings = RiskReduceFame = RiskIncreaseRemainDay = 0;
        QuarterText.push_back(TrFormat("report.risks", fmt::arg("list", Joined(parts))));
    }
    ProjectReports->clear();
    std::vector<std::string> expenses;
    AddPart(expenses, TextRef{"report.expense.travel"}, TransportCash);
    AddPart(expenses, TextRef{"report.expense.wages"}, PayWages);
    AddPart(expenses, TextRef{"report.expense.hiring"}, InviteCost);
    if (!expenses.empty()) QuarterText.push_back(Joined(expenses));
    TransportCash = PayWages = InviteCost = 0;

    // Keeps the previous report's figure and so must run before TotalAssets is overwritten below.
    LastTotalAssets = TotalAssets;
    // Each value is worked out once and used for both the text and the sum, so the parts shown add
    // up to the total. Goods 2000, projects 5000, companies 3000 and cash 10000 give TotalAssets
    // 20000.
    const std::int64_t g = GetAllGoodsPrice();
    const std::int64_t p = GetAllProjectPrice();
    const std::int64_t c = GetAllCompanyPrice();
    const std::int64_t cash = DataController::inst().getUserData().Cash;
    QuarterText.push_back(TrFormat("report.assets", fmt::arg("goods", Colored(g, "#a9fcff")),
                                   fmt::arg("projects", Colored(p, "#fffa76")), fmt::arg("companies", Colored(c, "#c4ec77")),
                                   fmt::arg("cash", Colored(cash, "#ffd76c"))));
    TotalAssets = c + g + p + cash;
    const auto quarter = QuarterHistory::Reported(CurrentGameDate());
    QuarterHistory::Record({quarter.Year, quarter.Number, cash, TotalAssets});
    UIEventCenter::Instance().ShowQuarterReport();
    // Comes after ShowQuarterReport, so a level rise is announced after the report has been called
    // up.
    CheckUserPrestigeLive();
}

std::int64_t QuarterReportManager::GetAllGoodsPrice() const {
    auto& shop = ShopManager::Instance();
    if (!shop.StoreRoomGoods) return 0;
    std::int64_t total = 0;
    // GetGoodsPrice may add a listing to the current market; walk a copy of the storeroom.
    const auto storeroom = *shop.StoreRoomGoods;
    // The cast makes the product 64-bit: 100000 pieces at 30000 are 3000000000, more than 32 bits
    // hold.
    for (const auto& goods : storeroom) total += static_cast<std::int64_t>(goods.Num) * shop.GetGoodsPrice(goods.Id);
    return total;
}

std::int64_t QuarterReportManager::GetAllProjectPrice() const {
    const auto& projects = ProjectManager::Instance();
    if (!projects.MyProject) return 0;
    std::int64_t total = 0;
    for (const auto& [slot, project] : *projects.MyProject) {
        if (!project) continue;
        // A finished project still in its slot counts at its settled Earnings; a running one
        // counts at what GetProjectFinalEarnings gives for it now.
        total += project->HasFinish ? project->Earnings : projects.GetProjectFinalEarnings(project->Id);
    }
    return total;
}

std::int64_t QuarterReportManager::GetAllCompanyPrice() const {
    const auto& companies = CompanyManager::Instance();
    if (!companies.MyCompanyList) return 0;
    std::int64_t total = 0;
    for (const auto& holding : *companies.MyCompanyList) total += holding.Num * holding.Price;
    return total;
}

// Values everything afresh at the moment of the call. The TotalAssets field is left alone and
// keeps the figure of the last report.
std::int64_t QuarterReportManager::GetTotalAssets() const {
    return GetAllCompanyPrice() + GetAllGoodsPrice() + GetAllProjectPrice() + DataController::inst().getUserData().Cash;
}

// Raises prestige by at most one level per call. At level 2 only the row for level 3 is looked at,
// even if the assets would meet level 4 too; that has to wait for the next call.
void QuarterReportManager::CheckUserPrestigeLive() {
    auto& data = DataController::inst();
    auto user = data.getUserData();
    const auto& rows = ConfigManager::Instance().config.PrestigeConfigs;
    const std::int32_t L = user.PrestigeLevel;
    if (L >= static_cast<std::int32_t>(rows.size())) return;
    // Searches by Level instead of indexing, so the order of the rows does not matter. No row for
    // the next level means no rise.
    const auto next = std::find_if(rows.begin(), rows.end(), [L](const PrestigeConfig& p) { return p.Level == L + 1; });
    if (next == rows.end()) return;
    // Both targets must be met, and the assets are those of the last report, not a fresh
    // valuation.
    if (TotalAssets < next->TargetCash || user.Fame < next->TargetFame) return;
    user.PrestigeLevel = L + 1;
    // The user data was changed in a local copy, so the new level takes effect only once it is
    // written back, before the interface is told.
    data.setUserData(user);
    UIEventCenter::Instance().ShowPrestigeLevelUp(user.PrestigeLevel);
}

// Emptying the three dictionaries makes the booking methods that work by id return at their first
// line. The running totals keep their values until Init loads them again.
void QuarterReportManager::Settle() {
    GoodsReports.reset();
    CompanyReports.reset();
    ProjectReports.reset();
}

void QuarterReportManager::SaveData() const {
    // With nothing loaded, the stored report is left as it was.
    if (!IsLoaded()) return;
    // The order of arguments must match SetReportData. The last seven are integers of the same
    // kind, so two swapped by mistake would still compile; note that earnings come before fame
    // here, unlike in Init.
    DataController::inst().SetReportData(*GoodsReports, *CompanyReports, *ProjectReports, TotalAssets, LastTotalAssets,
                                         TransportCash, PayWages, InviteCost, RiskReduceCash, RiskRudeceEarnings,
                                         RiskReduceFame, RiskIncreaseRemainDay);
}
