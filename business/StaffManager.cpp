/*
 * Keeps the run's staff in memory from Init, which loads it, to Settle, which drops it; SaveData
 * writes it back. Members are built by NewStaff, join through InviteStaff and hold a post through
 * a management number, 0 meaning none. On a payday PayOutWages either moves the wages from the
 * cash into the quarter report, or sets Unpaid and empties the posts. Wages then stop until
 * ContinuePay or FreePaidOneYear clears that flag.
 */
#include "business/StaffManager.h"

#include <algorithm>
#include <string>

#include "business/QuarterReportManager.h"
#include "core/Error.h"
#include "core/Log.h"
#include "data/TimeController.h"
#include "data/UIEventCenter.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "people/InviteManager.h"
#include "trade/BuffManager.h"
#include "trade/ItemManager.h"

// The number is used up when the member is built, not when it joins: with NextStaffNum at 7 this
// one gets 7 and 8 is stored, even if InviteStaff never follows.
Staff StaffManager::Numbered(Staff staff) {
    auto& data = DataController::inst();
    staff.Num = data.GetStaffData().NextStaffNum;
    data.SetStaffNum(staff.Num + 1);
    staff.HasDistrubute = false;
    staff.IsNewer = true;
    staff.ManagerId = 0;
    return staff;
}

namespace {
// A legend person joining the staff: the abilities it has now, the rest from its configuration.
Staff LegendStaff(std::int32_t id, std::int32_t mind, std::int32_t willPower, std::int32_t management) {
    const LegendPersonConfig* config = ConfigManager::GetLegendPersonConfig(id);
    if (!config) throw PlainError("no legend person " + std::to_string(id));
    Staff s;
    s.Id = id;
    s.Mind = mind;
    s.WillPower = willPower;
    s.Management = management;
    s.Name = ConfigManager::Zh(config->Name);  // saved in Chinese, shown through ContentText::Show
    s.Icon = config->SpritePath;
    s.Salary = config->Salary;
    s.Position = ConfigManager::Zh(config->Position);
    return s;
}
}  // namespace

Staff StaffManager::NewStaff(const Friend& legendFriend) {
    return Numbered(LegendStaff(legendFriend.Id, legendFriend.Mind, legendFriend.WillPower, legendFriend.Management));
}

Staff StaffManager::NewStaff(const Person& person) {
    Staff s;
    s.Id = person.Id;
    s.Name = person.Name;
    s.Icon = person.SpritePath;
    s.Position = person.Position;
    s.Salary = person.Salary;
    s.Mind = person.Mind;
    s.WillPower = person.WillPower;
    s.Management = person.Management;
    return Numbered(std::move(s));
}

Staff StaffManager::NewStaff(const StrengthenPerson& grown) {
    return Numbered(LegendStaff(grown.Id, grown.Mind, grown.WillPower, grown.Management));
}

void StaffManager::Init() {
    auto& data = DataController::inst();
    auto staff = data.GetStaffData();
    MyStaff = std::move(staff.StaffList);
    Unpaid = staff.Unpaid;
    BuffRemainDay = staff.BuffRemainDay;
    // The flag comes from the ads record but its remaining days from the staff record, so SaveData
    // has to write both.
    OnStruggleBuff = data.GetAdsData().HasUnlockStruggleBuff;
}

void StaffManager::InviteStaff(const Staff& staff) {
    // Without a loaded run there is no staff list to join; starting one here would overwrite the saved one.
    if (!MyStaff) {
        Log::Warn("{} joins no staff: no run is loaded", staff.Name.value_or("?"));
        return;
    }
    MyStaff->push_back(staff);
}

// The pointer leads into MyStaff itself, so edits through it stick, but hiring, dismissal or
// Settle can leave it dangling.
Staff* StaffManager::GetStaff(std::int32_t Id) {
    if (!MyStaff) return nullptr;
    for (auto& s : *MyStaff)
        if (s.Id == Id) return &s;
    return nullptr;
}

bool StaffManager::IsStaffExist(std::int32_t Id) const {
    return MyStaff && std::any_of(MyStaff->begin(), MyStaff->end(), [Id](const Staff& s) { return s.Id == Id; });
}

// Id is a management number, not a staff id. Free members carry 0, so asking for 0 returns the
// first free one.
const Staff* StaffManager::GetManagerStaff(std::int32_t Id) const {
    if (!MyStaff) return nullptr;
    for (const auto& s : *MyStaff)
        if (s.ManagerId == Id) return &s;
    return nullptr;
}

std::vector<Staff> StaffManager::GetIdleStaff() const {
    std::vector<Staff> idle;
    // A missed payday empties the posts, so without the Unpaid test the whole unpaid staff would
    // be offered as idle.
    if (!MyStaff || Unpaid) return idle;
    for (const auto& s : *MyStaff)
        if (!s.HasDistrubute) idle.push_back(s);
    return idle;
}

// An earlier holder of the number keeps it, and GetManagerStaff finds whichever was hired first,
// so call EmptyStaff before appointing a replacement.
void StaffManager::AppointStaff(std::int32_t Id, std::int32_t StaffId) {
    if (Staff* s = GetStaff(StaffId)) {
        s->ManagerId = Id;
        s->HasDistrubute = true;
    }
}

void StaffManager::EmptyStaff(std::int32_t Id) {
    if (!MyStaff) return;
    for (auto& s : *MyStaff) {
        if (s.ManagerId != Id) continue;
        s.ManagerId = 0;
        s.HasDistrubute = false;
    }
}

void StaffManager::EmptyAllStaff() {
    if (!MyStaff) return;
    for (auto& s : *MyStaff) {
        s.ManagerId = 0;
        s.HasDistrubute = false;
    }
}

void StaffManager::FireStaff(std::int32_t Id) {
    if (!MyStaff) return;
    auto it = std::find_if(MyStaff->begin(), MyStaff->end(), [Id](const Staff& s) { return s.Id == Id; });
    if (it == MyStaff->end()) return;
    if (!ConfigManager::IsLegendPerson(Id)) InviteManager::Instance().AddPersonConfis(Id);
    MyStaff->erase(it);
}

std::int32_t StaffManager::GetLegendStaffNum() const {
    if (!MyStaff) return 0;
    return static_cast<std::int32_t>(
        std::count_if(MyStaff->begin(), MyStaff->end(), [](const Staff& s) { return ConfigManager::IsLegendPerson(s.Id); }));
}

// Not a plain query: it clears IsNewer, so a newcomer is free only once. With salaries of 1000 and
// 2000 and a newcomer at 500, the first call sums 3000 and the next 3500.
std::int32_t StaffManager::GetAllStaffWages() {
    std::int64_t a = 0;
    if (!MyStaff) return 0;
    for (auto& s : *MyStaff) {
        if (s.IsNewer) {
            s.IsNewer = false;
            continue;
        }
        a += s.Salary;
    }
    // Integer division cuts the discount: 3000 becomes 2100, while 15 loses 4 (45 / 10) and
    // becomes 11.
    if (ItemManager::Instance().GetItem(WageDiscountItem)) a -= a * 3 / 10;
    return static_cast<std::int32_t>(a);
}

// Leaves IsNewer alone, so asking does not use up a newcomer's free payday. The buff comes off as
// a flat amount.
std::int32_t StaffManager::GetContinueWages() const {
    std::int64_t a = 0;
    if (MyStaff)
        for (const auto& s : *MyStaff)
            if (!s.IsNewer) a += s.Salary;
    return static_cast<std::int32_t>(a - BuffManager::Instance().GetBuffEffect(BuffType::Reduce_StaffWages));
}

void StaffManager::PayOutWages() {
    // Must come before GetAllStaffWages, which would otherwise use up the newcomers' free payday
    // while nothing is charged.
    if (!MyStaff || Unpaid || OnStruggleBuff) return;
    const std::int32_t a = GetAllStaffWages();
    if (a == 0) return;
    auto& data = DataController::inst();
    const std::int64_t cash = data.getUserData().Cash;
    // Cash equal to the wages is enough. On a shortfall nothing is deducted, and the posts are
    // emptied before the signals so that listeners read the new state.
    if (cash < a) {
        Unpaid = true;
        EmptyAllStaff();
        UIEventCenter::Instance().ReflashDistrubute.Raise();
        UIEventCenter::Instance().CheckRedPoint.Raise();
        return;
    }
    data.setCash(cash - a, "wages");
    QuarterReportManager::Instance().AddPayWages(a);
}

// Charges the staff as it stands now, so members dismissed meanwhile cost nothing. The cash is not
// compared here, and the emptied posts must be filled again.
void StaffManager::ContinuePay() {
    if (!Unpaid) return;
    Unpaid = false;
    const std::int32_t a = GetAllStaffWages();
    auto& data = DataController::inst();
    data.setCash(data.getUserData().Cash - a, "wages");
    QuarterReportManager::Instance().AddPayWages(a);
    UIEventCenter::Instance().CheckRedPoint.Raise();
}

void StaffManager::IncreaseSalary() {
    if (!MyStaff) return;
    // The raise is a share of the configured salary, not the current one, so it does not compound:
    // 1000 at 10 percent goes to 1100, then 1200.
    for (auto& s : *MyStaff)
        if (const LegendPersonConfig* config = ConfigManager::GetLegendPersonConfig(s.Id))
            s.Salary += config->Salary * config->SalaryIncrease / 100;
}

void StaffManager::FreePaidOneYear() {
    BuffRemainDay = StruggleDays;
    Unpaid = false;
    OnStruggleBuff = true;
}

void StaffManager::ReduceBuffDay() {
    if (!OnStruggleBuff) return;
    BuffRemainDay -= 1;
    // Starting from 365, the 365th call reaches 0 and ends the period.
    if (BuffRemainDay <= 0) OnStruggleBuff = false;
}

// With the list gone SaveData returns early, so the old staff cannot overwrite the fresh records.
void StaffManager::Settle() { MyStaff.reset(); }

void StaffManager::SaveData() const {
    if (!MyStaff) return;
    auto& data = DataController::inst();
    data.SetStaffData(*MyStaff, Unpaid, OnStruggleBuff, BuffRemainDay);
    auto ads = data.GetAdsData();
    ads.StruggleRemainDay = BuffRemainDay;
    ads.HasUnlockStruggleBuff = OnStruggleBuff;
    data.SetAdsData(ads);
}
