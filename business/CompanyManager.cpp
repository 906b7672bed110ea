/*
 * Runs the share market: it draws companies for newly visited areas, moves their prices, pays
 * dividends and books the player's trades. Listed companies and holdings are separate records tied
 * by company id. The listed record sets the price for trades and dividends, and ReflashCompany
 * copies it to the holding. Init loads both lists and Settle drops them; in between, trades and
 * dividends reach the player's cash through DataController and are entered in the quarter report.
 */
#include "business/CompanyManager.h"

#include <algorithm>

#include "business/BusinessDate.h"
#include "business/QuarterReportManager.h"
#include "business/SettleManager.h"
#include "business/StaffManager.h"
#include "core/Error.h"
#include "core/Random.h"
#include "data/TimeController.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "people/EventManager.h"
#include "trade/BuffManager.h"
#include "trade/TransportManager.h"

namespace {
// A configuration with too few companies of the types an area draws would otherwise redraw forever.
constexpr int MaxCompanyDraws = 10000;

// The quarter report keeps 32-bit totals; a purchase too large for them is booked at the largest amount.
std::int32_t Saturate32(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}
}  // namespace

Company CompanyManager::MakeCompany(const CompanyConfig& config) {
    Company c;
    c.Id = config.Id;
    c.Price = config.BasePrice;
    c.WeekDay = 1;
    c.NewInvite = true;
    return c;
}

void CompanyManager::Init() {
    auto data = DataController::inst().GetCompanyData();
    AllAreaCompany = std::move(data.AllAreaCompany);
    MyCompanyList = std::move(data.MyCompany);
    CurrentAreaCompany = nullptr;
    if (auto* list = AllAreaCompany->TryGet(DataController::inst().getArea())) CurrentAreaCompany = list;
    else ChangetArea();
}

// A new area's companies enter AllAreaCompany when its list is complete, so the unfinished list is
// searched too; otherwise one company could be drawn twice.
bool CompanyManager::Exists(std::int32_t Id, const std::vector<Company>* beingFilled) const {
    if (beingFilled && std::any_of(beingFilled->begin(), beingFilled->end(),
                                   [Id](const Company& c) { return c.Id == Id; }))
        return true;
    return IsCompanyExits(Id);
}

// Draws until it finds a company listed in no area yet. Ids must stay unique across areas because
// GetCompanyInAllArea returns the first match.
Company CompanyManager::NewRandomCompany(const std::vector<Company>* beingFilled) const {
    for (int attempt = 0; attempt < MaxCompanyDraws; ++attempt) {
        const CompanyConfig& config = ConfigManager::GetRandomCompany();
        if (!Exists(config.Id, beingFilled)) return MakeCompany(config);
    }
    throw PlainError("the configuration lists too few companies for the areas' lines of business");
}

void CompanyManager::ChangetArea() {
    if (!AllAreaCompany) return;  // no run loaded
    const AreaName area = DataController::inst().getArea();
    if (auto* list = AllAreaCompany->TryGet(area)) {
        CurrentAreaCompany = list;
        return;
    }
    std::vector<Company> fresh;
    const std::int32_t wanted = GetAreaMaxCompanyNum(area);
    while (static_cast<std::int32_t>(fresh.size()) < wanted) fresh.push_back(NewRandomCompany(&fresh));
    // The list is stored before ReflashCompany runs, so MakeCurrentList finds the area and does
    // not come back here. That step also moves prices in the areas visited earlier.
    AllAreaCompany->Set(area, std::move(fresh));
    CurrentAreaCompany = AllAreaCompany->TryGet(area);
    ReflashCompany();
}

void CompanyManager::MakeCurrentList() {
    if (auto* list = AllAreaCompany->TryGet(DataController::inst().getArea())) CurrentAreaCompany = list;
    else ChangetArea();
}

// One price step for the whole market. Lists below their limit, which grows with the years, are
// topped up first, so a newcomer joins the same step with its base price as LastWeekPrice.
void CompanyManager::ReflashCompany() {
    if (!AllAreaCompany || !MyCompanyList) return;
    MakeCurrentList();
    // Areas are only ever added, never removed, so walking by position stays valid while topping up.
    for (std::size_t i = 0; i < AllAreaCompany->size(); ++i) {
        auto& [area, list] = AllAreaCompany->EntryAt(i);
        const std::int32_t wanted = GetAreaMaxCompanyNum(area);
        while (static_cast<std::int32_t>(list.size()) < wanted) list.push_back(NewRandomCompany(nullptr));
        for (auto& company : list) {
            company.LastWeekPrice = company.Price;
            AddCompanyBuff(company, area);
        }
    }
    // Holdings come after the listed prices have moved; earlier they would copy the previous
    // step's price.
    for (auto& holding : *MyCompanyList) {
        holding.LastWeekPrice = holding.Price;
        if (const Company* listed = GetCompanyInAllArea(holding.Id)) holding.Price = listed->Price;
    }
}

void CompanyManager::GetDividends() {
    if (!MyCompanyList) return;
    // The holdings' dividends are paid as one sum: one cash write instead of one per holding. The amounts
    // are never negative, so the cash milestones and the highest cash come out as with a payment each.
    std::int64_t total = 0;
    bool paid = false;
    for (auto& holding : *MyCompanyList) {
        // The first payout after a first purchase is skipped and just clears the flag. Buying more
        // of a held company does not set it again.
        if (holding.NewInvite) {
            holding.NewInvite = false;
            continue;
        }
        const Company* listed = GetCompanyInAllArea(holding.Id);
        if (!listed) continue;
        // Dividend is a percentage of the listed price: a price of 50, 10000 shares and a Dividend
        // of 3 give 50 * 10000 * 3 / 100 = 15000.
        const std::int64_t amount =
            static_cast<std::int64_t>(listed->Price) * holding.Num * ConfigManager::GetCompanyConfig(holding.Id).Dividend / 100;
        QuarterReportManager::Instance().CompanyDividends(holding.Id, amount);
        total += amount;
        paid = true;
    }
    if (!paid) return;
    auto& data = DataController::inst();
    data.setCash(data.getUserData().Cash + total, "dividends");
}

bool CompanyManager::IsCompanyExits(std::int32_t Id) const {
    if (CurrentAreaCompany && std::any_of(CurrentAreaCompany->begin(), CurrentAreaCompany->end(),
                                          [Id](const Company& c) { return c.Id == Id; }))
        return true;
    if (!AllAreaCompany) return false;
    for (const auto& [area, list] : *AllAreaCompany)
        for (const auto& c : list)
            if (c.Id == Id) return true;
    return false;
}

// Starts at 2 and gains one per three full years after 1997. In 2003 that is 2 + 6 / 3 = 4; by
// 2009 the area of birth has 6 while the others stay at 4.
std::int32_t CompanyManager::GetAreaMaxCompanyNum(AreaName area) {
    const std::int32_t n = 2 + (CurrentGameDate().Year - 1997) / 3;
    const bool born = DataController::inst().getUserData().BornArea == area;
    return std::min(n, born ? 6 : 4);
}

std::int32_t CompanyManager::GetCompanyBuffEffect() {
    return BuffManager::Instance().GetBuffEffect(BuffType::Increase_CompanyPrice);
}

// The chance of a rise in percent. Below half the base price it is 100, and as the draw in
// AddCompanyBuff runs from 0 to 99, the rising branch is then certain.
std::int32_t CompanyManager::GetUpRate(const Company& company) const {
    const CompanyConfig& config = ConfigManager::GetCompanyConfig(company.Id);
    const float x = static_cast<float>(company.Price) / static_cast<float>(config.BasePrice);
    if (x < 0.5f) return 100;
    std::int32_t rate = config.UpRate;
    if (x > 20.0f) rate -= 40;
    else if (x > 10.0f) rate -= 20;
    // A manager with Management 100 adds 100 / 8 = 12 points, or 25 while OnStruggleBuff is set.
    auto& staffs = StaffManager::Instance();
    if (const Staff* manager = staffs.GetManagerStaff(company.Id))
        rate += staffs.OnStruggleBuff ? manager->Management / 4 : manager->Management / 8;
    return rate;
}

// Steps are percentages of the base price, not the current one. The company price buff counts on a
// rise and is left out on a fall.
void CompanyManager::AddCompanyBuff(Company& company, AreaName area) {
    const CompanyConfig& config = ConfigManager::GetCompanyConfig(company.Id);
    const std::int32_t r = Random::Range(0, 100);
    const std::int32_t u = GetUpRate(company);
    const std::int32_t m = Random::Range(config.MinFloatingRate, config.MaxFloatingRate + 1);
    const std::int64_t base = config.BasePrice;
    const std::int64_t change = r < u ? (m + GetCompanyBuffEffect()) * base : -(m * base);
    const std::int64_t e = EventManager::Instance().GetCompanyEventBuff(config.Type, area);
    // With base 200, price 300, a rise with m 5, no price buff and an event of 10, this gives 300
    // + 10 + 20 = 330. The floor below is 30 percent of base, here 60.
    const std::int64_t price = company.Price + change / 100 + base * e / 100;
    company.Price = static_cast<std::int32_t>(std::max(price, base * 3 / 10));
}

Company* CompanyManager::GetCompanyInAllArea(std::int32_t Id) {
    if (!AllAreaCompany) return nullptr;
    for (auto& [area, list] : *AllAreaCompany)
        for (auto& c : list)
            if (c.Id == Id) return &c;
    return nullptr;
}

bool CompanyManager::IsCompanyInMyList(std::int32_t Id) const {
    return MyCompanyList && std::any_of(MyCompanyList->begin(), MyCompanyList->end(),
                                        [Id](const Company& c) { return c.Id == Id; });
}

Company* CompanyManager::GetCompanyInMyList(std::int32_t Id) {
    if (!MyCompanyList) return nullptr;
    for (auto& c : *MyCompanyList)
        if (c.Id == Id) return &c;
    return nullptr;
}

std::int32_t CompanyManager::GetComanyNum(AreaName area) const {
    if (!AllAreaCompany) return 0;
    const auto* list = AllAreaCompany->TryGet(area);
    if (!list) return 0;
    return static_cast<std::int32_t>(
        std::count_if(list->begin(), list->end(), [this](const Company& c) { return IsCompanyInMyList(c.Id); }));
}

// Cash and GetHoldLimit are not looked at here, so the caller checks them first. The cash payment
// uses the full 64-bit total; the report gets the clamped figures.
void CompanyManager::InvestCompany(std::int32_t Id, std::int64_t Num) {
    if (Num <= 0 || !MyCompanyList) return;
    const Company* listed = GetCompanyInAllArea(Id);
    if (!listed) return;
    const std::int32_t price = listed->Price;
    if (Company* holding = GetCompanyInMyList(Id)) {
        holding->Num += Num;
    } else {
        Company fresh = MakeCompany(ConfigManager::GetCompanyConfig(Id));
        fresh.Num = Num;
        fresh.Price = listed->Price;
        fresh.LastWeekPrice = listed->LastWeekPrice;
        MyCompanyList->push_back(fresh);
        SettleManager::Instance().AddSettleText(SettleType::Company, static_cast<std::int64_t>(MyCompanyList->size()), Id);
    }
    const std::int64_t total = Num * price;
    QuarterReportManager::Instance().InvestCompany(Id, Saturate32(Num), Saturate32(total));
    auto& data = DataController::inst();
    data.setCash(data.getUserData().Cash - total, "buy shares");
}

// Num is paid for as given, so the caller keeps it between 1 and the shares held. An unlisted
// company has no price, hence the exception before anything changes.
void CompanyManager::SellCompany(std::int32_t Id, std::int64_t Num) {
    Company* holding = GetCompanyInMyList(Id);
    if (!holding) return;
    const Company* listed = GetCompanyInAllArea(Id);
    if (!listed) throw PlainError("held company " + std::to_string(Id) + " is listed nowhere");
    holding->Num -= Num;
    const std::int64_t total = Num * listed->Price;
    QuarterReportManager::Instance().SellCompany(Id, Saturate32(Num), Saturate32(total));
    auto& data = DataController::inst();
    data.setCash(data.getUserData().Cash + total, "sell shares");
    // Selling out also releases the manager; otherwise GetUpRate, which asks by company id, would
    // go on counting that person for the listed company.
    if (holding->Num <= 0) {
        auto& staffs = StaffManager::Instance();
        if (staffs.GetManagerStaff(Id)) staffs.EmptyStaff(Id);
        std::erase_if(*MyCompanyList, [Id](const Company& c) { return c.Id == Id; });
    }
}

std::int32_t CompanyManager::GetTypeOfCompanyNum(ProjectType Type) const {
    if (!MyCompanyList) return 0;
    if (Type == ProjectType::None) return static_cast<std::int32_t>(MyCompanyList->size());
    return static_cast<std::int32_t>(std::count_if(MyCompanyList->begin(), MyCompanyList->end(), [Type](const Company& c) {
        return ConfigManager::GetCompanyConfig(c.Id).Type == Type;
    }));
}

// The buff counts whole multiples of Max, not percent: a Max of 50000 with a buff of 1 gives
// 100000.
std::int64_t CompanyManager::GetHoldLimit(std::int32_t Id) {
    const std::int64_t max = ConfigManager::GetCompanyConfig(Id).Max;
    return max + max * BuffManager::Instance().GetBuffEffect(BuffType::Increase_CompanyMax);
}

// CurrentAreaCompany points into AllAreaCompany, so it is cleared along with it and cannot dangle.
void CompanyManager::Settle() {
    AllAreaCompany.reset();
    MyCompanyList.reset();
    CurrentAreaCompany = nullptr;
}

void CompanyManager::SaveData() const {
    if (!AllAreaCompany || !MyCompanyList) return;
    DataController::inst().SetCompanyData(*AllAreaCompany, *MyCompanyList);
}
