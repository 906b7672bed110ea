/*
 * Pays out the rewards of the advertisement buttons. Most functions first look for a reason to
 * refuse, then hand a grant to RequestReward, which passes it to adController or runs it at once
 * when no instance exists. The changes to the game sit in the grant rather than beside it, so a
 * request that never grants pays nothing. Cooldown, counter and unlock flags live in the AdsData
 * record, which is read as a copy and must be written back. The legend person takes two calls,
 * WatchLegendPerson and then ClaimLegendPerson.
 */
#include "people/RewardActions.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>

#include "business/BusinessActions.h"
#include "business/StaffManager.h"
#include "data/UIEventCenter.h"
#include "data/DataController.h"
#include "data/DateTime.h"
#include "data/SaveMoment.h"
#include "people/FairRewards.h"
#include "people/InviteManager.h"
#include "people/PeopleActions.h"
#include "people/RumorManager.h"
#include "platform/rules/adController.h"
#include "platform/rules/umengController.h"
#include "trade/BuffManager.h"
#include "trade/ItemManager.h"
#include "trade/TradeActions.h"

namespace RewardActions {

namespace {

DataController& Data() { return DataController::inst(); }
UIEventCenter& Center() { return UIEventCenter::Instance(); }

// The advertisement request with its grant. Without the long-lived bridge (the command line, the rule
// tests) the grant runs just the same: this build never waits for an advertisement. A grant that comes
// later, when the advertisement ends, is a moment of its own.
void RequestReward(const std::function<void()>& grant) {
    // The grant is captured by copy because the parameter is only a reference, and the controller
    // may call back after this function has returned.
    if (adController::instance)
        adController::instance->request_jili([grant] {
            const SaveMoment moment;
            grant();
        });
    else
        grant();
}

void Analytics(const char* key) { umengController::instance().UmengEvent(key); }

// Seconds since the last cash reward, on the device clock. A last reward dated in the future (the device
// clock was put back) does not hold the reward back: the cooldown never outlasts five real minutes.
double SecondsSinceCashReward() {
    const DateTime last = Data().GetAdsData().LastCashAdTime;
    // Without an earlier reward the full cooldown counts as already served, so the first one can
    // be taken at once.
    if (last.IsEmpty()) return CashCooldownSeconds;
    const double s = DateTime::SecondsBetween(last, DateTime::Now());
    return s < 0 ? CashCooldownSeconds : s;
}

}  // namespace

// Based on MaxCash, not on the cash in hand: a MaxCash of 1,000,000 gives 20,000 + 3,000 = 23,000,
// and zero still gives 3,000.
std::int64_t CashRewardAmount() { return Data().getUserData().MaxCash / 50 + 3000; }

std::int32_t CashCooldownLeft() {
    const double s = SecondsSinceCashReward();
    if (s >= CashCooldownSeconds) return 0;
    // The fraction is cut off, not rounded: 60.4 seconds elapsed leave 239.6, reported as 239.
    // With less than one second left this gives 0, which WatchCash accepts as ready.
    return static_cast<std::int32_t>(CashCooldownSeconds - s);
}

std::string CashCooldownText() {
    const std::int32_t r = CashCooldownLeft();
    const std::int32_t m = r / 60, s = r % 60;
    // Seconds below ten get a leading zero: 125 seconds left are m = 2 and s = 5, shown as "2:05".
    return fmt::format("{}{}{}", m, s < 10 ? ":0" : ":", s);
}

ActionResult WatchCash() {
    const SaveMoment moment;
    // An empty text means there is no objection. This is asked before the cooldown, so its reason
    // is the one given when both apply.
    if (std::string why = FairRewards::Refusal("Cash"); !why.empty()) return ActionResult::Refuse(why);
    if (CashCooldownLeft() > 0) return ActionResult::Refuse(CashCoolingDown);
    RequestReward([] {
        Analytics("Gold_coin");
        // Reported inside the grant, so a request that is never granted does not count as claimed.
        FairRewards::Claimed("Cash");
        auto& data = Data();
        data.setCash(data.getUserData().Cash + CashRewardAmount(), "cash reward");
        AdsData ads = data.GetAdsData();
        // The cooldown starts when the reward is paid, not when the button is pressed. SetAdsData
        // must follow, since only the local copy has changed here.
        ads.LastCashAdTime = DateTime::Now();
        data.SetAdsData(ads);
        Center().ReflashUserResource.Raise();
    });
    return ActionResult::Ok();
}

// Grows by 25 with each reward already taken: after four the next is 100 + 25 * 4 = 200.
std::int32_t TimeSandRewardAmount() { return 100 + 25 * Data().GetAdsData().GetTimeSandTimes; }

ActionResult WatchTimeSand() {
    const SaveMoment moment;
    if (std::string why = FairRewards::Refusal("TimeSand"); !why.empty()) return ActionResult::Refuse(why);
    RequestReward([] {
        Analytics("Time_coin");
        FairRewards::Claimed("TimeSand");
        auto& data = Data();
        // Must come before the counter goes up below, because the amount is computed from it; the
        // other way round the first reward would be 125 instead of 100.
        data.setTimeSand(data.getUserData().TimeSand + TimeSandRewardAmount());
        AdsData ads = data.GetAdsData();
        ++ads.GetTimeSandTimes;
        data.SetAdsData(ads);
        Center().ReflashUserResource.Raise();
    });
    return ActionResult::Ok();
}

ActionResult WatchPower() {
    const SaveMoment moment;
    if (std::string why = FairRewards::Refusal("Power"); !why.empty()) return ActionResult::Refuse(why);
    RequestReward([] {
        Analytics("Health");
        FairRewards::Claimed("Power");
        auto& data = Data();
        data.setPower(data.getUserData().Power + PowerReward);
        Center().ReflashUserResource.Raise();
        Center().ReflashPower.Raise();
    });
    return ActionResult::Ok();
}

ActionResult WatchRandomItem() {
    const SaveMoment moment;
    if (std::string why = FairRewards::Refusal("RandomItem"); !why.empty()) return ActionResult::Refuse(why);
    RequestReward([] {
        Analytics("Prop");
        FairRewards::Claimed("RandomItem");
        // ItemManager does all the rest; no refresh is raised from here.
        ItemManager::Instance().GetRandomItem();
    });
    return ActionResult::Ok();
}

ActionResult WatchSellPrice() {
    const SaveMoment moment;
    // The stored flag is the only gate here; FairRewards is not asked, unlike for the cash or
    // power rewards.
    if (Data().GetAdsData().HasUnlockSellBuff) return ActionResult::Refuse(SellBonusOwned);
    RequestReward([] {
        Analytics("Buy");
        AdsData ads = Data().GetAdsData();
        ads.HasUnlockSellBuff = true;
        Data().SetAdsData(ads);
        BuffManager::Instance().AddAdBuff();
        Center().ReflashShop.Raise();
    });
    return ActionResult::Ok();
}

ActionResult WatchSpeedUp() {
    const SaveMoment moment;
    if (Data().GetAdsData().HasUnlockSpeedUp) return ActionResult::Refuse(SpeedUpOwned);
    RequestReward([] {
        Analytics("Quicken");
        AdsData ads = Data().GetAdsData();
        // Only the unlock is recorded; the grant does not change the running speed itself.
        ads.HasUnlockSpeedUp = true;
        Data().SetAdsData(ads);
    });
    return ActionResult::Ok();
}

ActionResult WatchStruggle() {
    const SaveMoment moment;
    RequestReward([] {
        Analytics("Struggle");
        StaffManager::Instance().FreePaidOneYear();
        Center().ReflashDistrubute.Raise();
    });
    return ActionResult::Ok();
}

ActionResult WatchLegendPerson() {
    const SaveMoment moment;
    if (std::string why = FairRewards::Refusal("LegendPerson"); !why.empty()) return ActionResult::Refuse(why);
    auto& invites = InviteManager::Instance();
    if (invites.AdInvitedLegendTimes >= InviteManager::MaxAdLegendPersons)
        return ActionResult::Refuse(PeopleActions::LegendLimit);
    // ClaimLegendPerson requires this same flag, so while an earned person is still waiting no
    // second one can be earned.
    if (invites.HasWatchAd) return ActionResult::Refuse(PeopleActions::LegendAlreadyEarned);
    RequestReward([] {
        Analytics("Personnel");
        FairRewards::Claimed("LegendPerson");
        InviteManager::Instance().InviteLegendPerson();
        Center().ReflashPlace.Raise();
    });
    return ActionResult::Ok();
}

ActionResult ClaimLegendPerson(std::int32_t* personId) {
    const SaveMoment moment;
    auto& invites = InviteManager::Instance();
    if (!invites.HasWatchAd) return ActionResult::Refuse(PeopleActions::LegendNotEarned);
    // Fetched once and used for both the window and the caller, so the two agree on the person.
    const std::int32_t id = invites.GetLegendPerson();
    Center().OpenWindow("UI_UIGetNewFriends", {id});
    Center().ReflashPlace.Raise();
    // Callers that do not need the id may leave the pointer null.
    if (personId) *personId = id;
    return ActionResult::Ok();
}

ActionResult WatchRumor() {
    const SaveMoment moment;
    if (std::string why = FairRewards::Refusal("Rumor"); !why.empty()) return ActionResult::Refuse(why);
    auto& rumors = RumorManager::Instance();
    // The draw has to come before the grant: GetRumor sets the line index back to 0, while
    // GetNewRumor moves it to the revealed line, so drawing afterwards would undo the reveal.
    if (!rumors.RumorData.Rumor) rumors.GetRumor();  // the window draws one when it opens
    RequestReward([] {
        Analytics("Hearsay");
        FairRewards::Claimed("Rumor");
        RumorManager::Instance().GetNewRumor();
    });
    return ActionResult::Ok();
}

ActionResult WatchDoubleSell(std::int32_t goodsId) {
    const SaveMoment moment;
    // Checked before the request, so neither the request nor its analytics event is made for goods
    // without an offer.
    if (!TradeActions::IsDoubleSaleOffered(goodsId)) return ActionResult::Refuse(TradeActions::NoDoubleSaleOffer);
    ActionResult result = ActionResult::Ok();
    RequestReward([&] {
        Analytics("Double_business");
        result = TradeActions::PutOnDoubleSale(goodsId);
    });
    return result;
}

// These three rewards send their analytics events from the business actions they run.
ActionResult WatchDoubleProject(std::int32_t slot) {
    const SaveMoment moment;
    ActionResult result = ActionResult::Ok();
    // The true argument selects the doubled collection.
    RequestReward([&] { result = BusinessActions::CollectProject(slot, true); });
    return result;
}

ActionResult WatchExtraYear() {
    const SaveMoment moment;
    // Without a pending offer the player is refused before anything is requested.
    if (!BusinessActions::ExtendOfferPending()) return ActionResult::Refuse(BusinessActions::NoExtendOffer);
    ActionResult result = ActionResult::Ok();
    RequestReward([&] { result = BusinessActions::AcceptExtension(); });
    return result;
}

ActionResult WatchDoubleSettleTimeSand(std::int32_t reward) {
    const SaveMoment moment;
    // The amount comes from the caller and is passed on as it is, not worked out again here.
    RequestReward([&] { BusinessActions::DoubleSettleReward(reward); });
    return ActionResult::Ok();
}

}  // namespace RewardActions
