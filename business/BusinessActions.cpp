/*
 * Carries out what the player can do in a run: search and invest in projects, trade shares, hire
 * and place staff, train people and settle the run. Most actions follow one path: check the
 * request against the managers' current state, refuse with a reason before anything has changed,
 * else let the manager make the change, raise the refresh events and return Ok. The managers are
 * shared singletons, so a pointer read during the checks is not used again once a manager has
 * changed its records. A null record in a manager is taken to mean that there is no run.
 */
#include "business/BusinessActions.h"

#include <algorithm>

#include "business/BusinessDate.h"
#include "business/CompanyManager.h"
#include "business/PersonStrengthenManager.h"
#include "business/ProjectManager.h"
#include "business/SettleManager.h"
#include "business/StaffManager.h"
#include "data/TimeController.h"
#include "data/UIEventCenter.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "data/SaveMoment.h"
#include "people/InviteManager.h"
#include "platform/rules/umengController.h"
#include "trade/ShopManager.h"

namespace BusinessActions {
namespace {
UIEventCenter& Ui() { return UIEventCenter::Instance(); }
// Read afresh on each call, so a check sees the balance as it stands at that moment.
std::int64_t Cash() { return DataController::inst().getUserData().Cash; }
}  // namespace

// ---- projects -------------------------------------------------------------------------------------------

std::int32_t ProjectSearchDaysLeft() {
    // The result is not clamped: zero or below means the wait is over, and SearchProjects then
    // takes no power.
    return FreeSearchDays - Time::SubDay(ProjectManager::Instance().LastReflashTime, CurrentGameDate());
}

// Costs one power while free-search days remain to be waited for, and nothing after that. With 3
// days left and 5 power, power drops to 4 and the offers are refreshed; with 3 days left and no
// power the search is refused and the offers stay. With 0 days left power is not even looked at.
ActionResult SearchProjects() {
    // Declared first, so it is destroyed last, after the changes and the Raise calls below. It
    // needs its name: an unnamed temporary would be gone before the next statement.
    const SaveMoment moment;
    auto& projects = ProjectManager::Instance();
    if (!projects.MyProject) return ActionResult::Refuse(NoRun);
    if (ProjectSearchDaysLeft() > 0) {
        auto& data = DataController::inst();
        const std::int32_t power = data.getUserData().Power;
        if (power <= 0) return ActionResult::Refuse(NoPower);
        data.setPower(power - 1);
        projects.ReflashProject();
        // Raised only here, since the free search leaves power as it was.
        Ui().ReflashPower.Raise();
    } else {
        projects.ReflashProject();
    }
    Ui().ReflashSerachProjectBtn.Raise();
    Ui().ReflashProject.Raise();
    return ActionResult::Ok();
}

ActionResult InvestOffer(std::int32_t projectId) {
    const SaveMoment moment;
    auto& projects = ProjectManager::Instance();
    if (!projects.MyProject) return ActionResult::Refuse(NoRun);
    const Project* offer = projects.GetOffer(projectId);
    if (!offer) return ActionResult::Refuse(NoSuchOffer);
    // An offer counts as taken by its own flag or by its id being among the held projects, so one
    // project can't be invested in twice.
    if (offer->HasInvert || projects.IsOnMyProject(projectId)) return ActionResult::Refuse(OfferTaken);
    if (Cash() < offer->Price) return ActionResult::Refuse(InsufficientBalance);
    // The other grounds for refusal are ruled out above, so a false here is reported as having no
    // slot left.
    if (!projects.AddToMyProject(projectId)) return ActionResult::Refuse(MaxProjectNum);
    Ui().ReflashUserResource.Raise();
    Ui().ReflashDistrubute.Raise();
    Ui().ReflashProject.Raise();
    return ActionResult::Ok();
}

ActionResult CollectProject(std::int32_t slot, bool doubled) {
    const SaveMoment moment;
    auto& projects = ProjectManager::Instance();
    if (!projects.MyProject) return ActionResult::Refuse(NoRun);
    const auto* held = projects.MyProject->TryGet(slot);
    // A slot can be empty in two ways, with its key absent or with the key present and no project
    // in it; testing both makes the dereferences below valid.
    if (!held || !*held) return ActionResult::Refuse(NoProjectInSlot);
    // Only fixed earnings are paid: a project whose countdown a time buff took to 0 is fixed at the next day.
    if (!(*held)->HasFinish) return ActionResult::Refuse(ProjectRunning);
    // A copy, because finishing may empty the slot, and a reference into MyProject would then
    // dangle.
    const Project project = **held;
    if (doubled) {
        umengController::instance().UmengEvent("Double_project");
        projects.DoubleFinishProject(project);
    } else {
        projects.FinishProject(project);
    }
    Ui().ReflashUserResource.Raise();
    Ui().ReflashDistrubute.Raise();
    return ActionResult::Ok();
}

ActionResult UnlockProjectSlot() {
    const SaveMoment moment;
    auto& projects = ProjectManager::Instance();
    if (!projects.MyProject) return ActionResult::Refuse(NoRun);
    // Five slots is the ceiling: at 4 the unlock is still tried, at 5 it is refused. As this is
    // tested first, a false from UnlockProjectNum can be reported as lack of money.
    if (projects.MaxProjectNum >= 5) return ActionResult::Refuse(AllSlotsUnlocked);
    if (!projects.UnlockProjectNum()) return ActionResult::Refuse(InsufficientBalance);
    Ui().ReflashUserResource.Raise();
    Ui().ReflashDistrubute.Raise();
    return ActionResult::Ok();
}

// ---- shares ---------------------------------------------------------------------------------------------

namespace {
void RaiseShareRefreshes() {
    Ui().ReflashUserResource.Raise();
    Ui().ReflashCompany.Raise();
    Ui().ReflashDistrubute.Raise();
}
}  // namespace

// Opens a holding from the current area's listing, with the fixed FirstPurchase number of shares.
// A company already held is refused here and goes through BuyShares, which in turn refuses one
// that is not held.
ActionResult BuyFirstShares(std::int32_t companyId) {
    const SaveMoment moment;
    auto& companies = CompanyManager::Instance();
    if (!companies.MyCompanyList || !companies.CurrentAreaCompany) return ActionResult::Refuse(NoRun);
    const auto& listed = *companies.CurrentAreaCompany;
    const auto it = std::find_if(listed.begin(), listed.end(), [companyId](const Company& c) { return c.Id == companyId; });
    if (it == listed.end()) return ActionResult::Refuse(NoSuchCompany);
    if (companies.IsCompanyInMyList(companyId)) return ActionResult::Refuse(AlreadyHeld);
    // The price is widened before multiplying, as a 32-bit product could overflow: 300,000 times
    // 10,000 is 3,000,000,000, above the 32-bit limit of 2,147,483,647.
    if (Cash() < static_cast<std::int64_t>(it->Price) * CompanyManager::FirstPurchase)
        return ActionResult::Refuse(InsufficientBalance);
    companies.InvestCompany(companyId, CompanyManager::FirstPurchase);
    RaiseShareRefreshes();
    return ActionResult::Ok();
}

// The smaller of what the cash buys and what the hold limit still allows. With 1,050 cash, a price
// of 100, a limit of 500 and 495 held, that is min(10, 5) = 5. The price test also keeps the
// division from dividing by zero.
std::int64_t MaxBuyShares(std::int32_t companyId) {
    const Company* holding = CompanyManager::Instance().GetCompanyInMyList(companyId);
    if (!holding || holding->Price <= 0) return 0;
    const std::int64_t room = CompanyManager::GetHoldLimit(companyId) - holding->Num;
    return std::min(Cash() / holding->Price, room);
}

ActionResult BuyShares(std::int32_t companyId, std::int64_t num) {
    const SaveMoment moment;
    auto& companies = CompanyManager::Instance();
    const Company* holding = companies.GetCompanyInMyList(companyId);
    if (!holding) return ActionResult::Refuse(NotHeld);
    if (num <= 0) return ActionResult::Refuse(BadShareNum);
    if (num > CompanyManager::GetHoldLimit(companyId) - holding->Num) return ActionResult::Refuse(HoldLimit);
    // Dividing the cash, not multiplying num by the price, can't overflow however large num is,
    // and rounding down is exact for whole shares: 1,050 cash at 100 gives 10, so 11 is refused.
    // The max keeps a zero price from being a divisor.
    if (num > Cash() / std::max(holding->Price, 1)) return ActionResult::Refuse(InsufficientBalance);
    companies.InvestCompany(companyId, num);
    RaiseShareRefreshes();
    return ActionResult::Ok();
}

ActionResult SellShares(std::int32_t companyId, std::int64_t num) {
    const SaveMoment moment;
    auto& companies = CompanyManager::Instance();
    const Company* holding = companies.GetCompanyInMyList(companyId);
    if (!holding) return ActionResult::Refuse(NotHeld);
    if (num <= 0) return ActionResult::Refuse(BadShareNum);
    // Selling exactly what is held passes, so a holding can be sold out; holding must not be read
    // after SellCompany, which may change the list it points into.
    if (num > holding->Num) return ActionResult::Refuse(TooManyShares);
    companies.SellCompany(companyId, num);
    RaiseShareRefreshes();
    return ActionResult::Ok();
}

// ---- staff -----------------------------------------------------------------------------------------------

ActionResult HireCandidate(InviteType kind, std::int32_t index) {
    const SaveMoment moment;
    auto& invites = InviteManager::Instance();
    const auto* candidates = invites.GetInvitePerson(kind);
    if (!candidates || candidates->empty()) return ActionResult::Refuse(NoCandidates);
    // The index is a position in this kind's candidate list. An empty list has its own reason
    // above, so this one means a bad position in a list that has people.
    if (index < 0 || index >= static_cast<std::int32_t>(candidates->size())) return ActionResult::Refuse(NoSuchCandidate);
    invites.InvitePeople(kind, index);
    Ui().ReflashPlace.Raise();
    Ui().ReflashDistrubute.Raise();
    // Until the Distrubute guide is finished, hiring also asks for a red point check; a missing
    // guide entry counts as unfinished. The local must outlive the guide pointer, which is looked
    // up in it.
    const auto guides = DataController::inst().GetGuideData();
    const auto* guide = guides.GuideDicData.TryGet(GuideType::Distrubute);
    if (!guide || !guide->HasFinish) Ui().CheckRedPoint.Raise();
    return ActionResult::Ok();
}

// Idle staff for the chooser, best first by the one ability that counts for the kind of place to
// be managed.
std::vector<Staff> ChooserStaff(DistrubuteType type) {
    auto staff = StaffManager::Instance().GetIdleStaff();
    auto ability = [type](const Staff& s) {
        switch (type) {
            case DistrubuteType::Shop: return s.Mind;
            case DistrubuteType::Project: return s.WillPower;
            case DistrubuteType::Company: return s.Management;
        }
        // Reached only by a value outside the three kinds; all staff then compare equal and keep
        // their order.
        return 0;
    };
    // Stable, so equals stay in GetIdleStaff's order: abilities 60, 80, 60 become 80, then the
    // first 60, then the second.
    std::stable_sort(staff.begin(), staff.end(), [&](const Staff& a, const Staff& b) { return ability(a) > ability(b); });
    return staff;
}

// One number names three kinds of place: sale slots from 1 up to their count, project slots as
// their key plus 10, and companies by their id. With three sale slots, 2 is a sale slot and 12 is
// the project under key 2. A number that fails one test falls through to the next, so 12 with no
// such project is still tried as a company id.
bool ManagementNumberExists(std::int32_t number) {
    const auto& shop = ShopManager::Instance();
    if (shop.OnSellGoods && number >= 1 && number <= static_cast<std::int32_t>(shop.OnSellGoods->size())) return true;
    const auto& projects = ProjectManager::Instance();
    if (projects.MyProject && number >= 10 && projects.MyProject->ContainsKey(number - 10)) return true;
    return CompanyManager::Instance().IsCompanyInMyList(number);
}

ActionResult AssignManager(std::int32_t managementNumber, std::int32_t staffId) {
    const SaveMoment moment;
    auto& staffs = StaffManager::Instance();
    if (!staffs.MyStaff) return ActionResult::Refuse(NoRun);
    if (staffs.Unpaid) return ActionResult::Refuse(WagesOwed);
    const Staff* member = staffs.GetStaff(staffId);
    if (!member) return ActionResult::Refuse(NoSuchStaff);
    // Together with the GetManagerStaff test below, this keeps the pairing one to one: a person
    // manages one place at most, and a place has one manager at most.
    if (member->HasDistrubute) return ActionResult::Refuse(StaffBusy);
    if (!ManagementNumberExists(managementNumber)) return ActionResult::Refuse(NothingToManage);
    if (staffs.GetManagerStaff(managementNumber)) return ActionResult::Refuse(AlreadyManaged);
    staffs.AppointStaff(managementNumber, staffId);
    Ui().ReflashDistrubute.Raise();
    Ui().ReflashShopMyGoods.Raise();
    return ActionResult::Ok();
}

ActionResult RemoveManager(std::int32_t managementNumber) {
    const SaveMoment moment;
    auto& staffs = StaffManager::Instance();
    if (!staffs.GetManagerStaff(managementNumber)) return ActionResult::Refuse(NoManager);
    staffs.EmptyStaff(managementNumber);
    Ui().ReflashDistrubute.Raise();
    Ui().ReflashShopMyGoods.Raise();
    return ActionResult::Ok();
}

// Takes a staff id, not a management number, and does not ask whether the person manages a place.
// They may, so the same views are refreshed as when a manager is removed.
ActionResult DismissStaff(std::int32_t staffId) {
    const SaveMoment moment;
    auto& staffs = StaffManager::Instance();
    if (!staffs.IsStaffExist(staffId)) return ActionResult::Refuse(NoSuchStaff);
    staffs.FireStaff(staffId);
    Ui().ReflashDistrubute.Raise();
    Ui().ReflashShopMyGoods.Raise();
    return ActionResult::Ok();
}

ActionResult PayOwedWages() {
    const SaveMoment moment;
    auto& staffs = StaffManager::Instance();
    if (!staffs.Unpaid) return ActionResult::Refuse(NoWagesOwed);
    if (Cash() < staffs.GetContinueWages()) return ActionResult::Refuse(InsufficientBalance);
    staffs.ContinuePay();
    Ui().ReflashDistrubute.Raise();
    Ui().ReflashUserResource.Raise();  // the wages left the cash shown in the top bar
    return ActionResult::Ok();
}

// ---- staff growth --------------------------------------------------------------------------------------------

ActionResult TrainLegendPerson(std::int32_t personId, std::int32_t growUpIndex) {
    const SaveMoment moment;
    auto& growth = PersonStrengthenManager::Instance();
    const StrengthenPerson* person = growth.GetPerson(personId);
    if (!person) return ActionResult::Refuse(NoGrowthRecord);
    if (PersonStrengthenManager::IsPersonMax(*person)) return ActionResult::Refuse(PersonAtMax);
    const auto& kinds = ConfigManager::Instance().config.PersonGrowUpConfigs;
    // The range is tested while the index is still signed; a negative one cast to size_t would
    // become a huge position.
    if (growUpIndex < 0 || growUpIndex >= static_cast<std::int32_t>(kinds.size()))
        return ActionResult::Refuse(NoSuchTraining);
    const PersonGrowUpConfig& kind = kinds[static_cast<std::size_t>(growUpIndex)];
    if (DataController::inst().getUserData().TimeSand < PersonStrengthenManager::TrainingCost(*person, kind))
        return ActionResult::Refuse(InsufficientTimeSand);
    growth.StrengthenPerson(personId, kind);
    Ui().ReflashUserResource.Raise();
    return ActionResult::Ok();
}

// ---- the end of a run -------------------------------------------------------------------------------------------

void PrestigeLevelUpShown(std::int32_t level) {
    const SaveMoment moment;
    SettleManager::Instance().AddSettleText(SettleType::PerstigeLive, level, 0);
    Ui().ReflashPersonalInfo.Raise();
}

void ExtendTimeOffered() {
    const SaveMoment moment;
    auto& data = DataController::inst();
    // This is a copy, so the flag takes effect only through SetAdsData. ExtendOfferPending reads
    // it to recognise an offer made before a restart.
    auto ads = data.GetAdsData();
    ads.HasExtendTime = true;
    data.SetAdsData(ads);
}

bool ExtendOfferPending() {
    auto& settle = SettleManager::Instance();
    if (!settle.SettleText) return false;
    if (settle.ExtendOfferOpen) return true;
    // The offer was made, and the app restarted before it was answered (the answer lives in memory only).
    return DataController::inst().GetAdsData().HasExtendTime &&
           CurrentGameDate().Year >= TimeController::Instance().EndYear;
}

ActionResult AcceptExtension() {
    const SaveMoment moment;
    if (!ExtendOfferPending()) return ActionResult::Refuse(NoExtendOffer);
    umengController::instance().UmengEvent("Settlement_addtime");
    SettleManager::Instance().ExtendOfferOpen = false;
    // Both steps are needed to close the offer: clearing ExtendOfferOpen ends it in memory, and
    // the later EndYear ends the restart case. In 2002 with EndYear 2002 the offer is pending; at
    // 2003 the year test fails, so a second accept is refused.
    TimeController::Instance().EndYear += 1;
    return ActionResult::Ok();
}

ActionResult DeclineExtension() {
    const SaveMoment moment;
    if (!ExtendOfferPending()) return ActionResult::Refuse(NoExtendOffer);
    SettleManager::Instance().EndSettle();
    return ActionResult::Ok();
}

ActionResult EndRunEarly() {
    const SaveMoment moment;
    if (!SettleManager::Instance().SettleText || !ProjectManager::Instance().MyProject) return ActionResult::Refuse(NoRun);
    auto& analytics = umengController::instance();
    analytics.UmengEvent("Reopen_number");
    // The real days are read before DoSettle, while the run's records are still as the player left
    // them.
    analytics.UmengEvent("Reopen_reality_days", {{"Reopen_reality_days", "days"}}, SettleManager::RealDaysOfRun());
    SettleManager::Instance().DoSettle(false);
    return ActionResult::Ok();
}

void DoubleSettleReward(std::int32_t reward) {
    const SaveMoment moment;
    umengController::instance().UmengEvent("Double_time_coin");
    auto& data = DataController::inst();
    // Adds the reward to what is held now, so 35 held and a reward of 10 make 45. Each call adds
    // again, so the caller must make just one per doubled reward.
    data.setTimeSand(data.getUserData().TimeSand + reward);
}
}  // namespace BusinessActions
