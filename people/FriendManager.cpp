/*
 * Keeps one run's friends in a list that Init loads, SaveData writes back and Settle drops.
 * AddFriend puts a person on the list and a successful InviteToStaff takes them off again. The
 * interactions share one path: find the friend, copy the configured outcome for the present
 * relationship, change relationship and power, then fill the marks in the copy's text. Power is
 * held by DataController, not here. Without a loaded list AddFriend and AddAllRelationShip throw,
 * while the interactions answer nothing.
 */
#include "people/FriendManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "business/PersonStrengthenManager.h"
#include "business/ProjectManager.h"
#include "business/SettleManager.h"
#include "business/StaffManager.h"
#include "core/Error.h"
#include "data/ExtensionFunction.h"
#include "core/Random.h"
#include "data/TimeController.h"
#include "data/UIEventCenter.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "people/GuideManager.h"
#include "people/PeopleText.h"
#include "trade/BuffManager.h"
#include "trade/ItemManager.h"
#include "core/Algorithm.h"

namespace {

std::int32_t BuffOf(BuffType type) { return BuffManager::Instance().GetBuffEffect(type); }

const LegendPersonConfig& LegendConfig(std::int32_t id) {
    const LegendPersonConfig* config = ConfigManager::GetLegendPersonConfig(id);
    if (!config) throw PlainError(fmt::format("the configuration has no legend person with Id {}", id));
    return *config;
}

// The outcome the configuration gives this person for this action at this relationship, as a private copy
// the caller fills in.
InterActionConfig Outcome(const Friend& f, ActionType type) {
    return ConfigManager::GetInterActionConfig(f.Id, type, f.RelationShip);
}

InterActionConfig Refusal(ActionType type) { return ConfigManager::GetRefuseActionConfig(type); }

// Holds the upper end only. It runs after each gain, so 95 plus 10 ends at 100.
void CapRelationShip(Friend& f) { f.RelationShip = std::min(f.RelationShip, FriendManager::MaxRelationShip); }

std::string FillName(const std::string& text, const Friend& f) {
    return PeopleText::Replace(text, "xx", LegendConfig(f.Id).Name);
}

}  // namespace

// ---- building a friend ------------------------------------------------------------------------------------

Friend FriendManager::MakeFriend(const LegendPersonConfig& config) {
    Friend f;
    f.Id = config.Id;
    f.Mind = config.Mind;
    f.WillPower = config.WillPower;
    f.Management = config.Management;
    // Whole-number half of the salary: 1001 gives 500. PayFriendDinner raises it from there.
    f.DinnerCost = config.Salary / 2;
    return f;
}

Friend FriendManager::MakeFriend(const StrengthenPerson& trained) {
    Friend f;
    f.Id = trained.Id;
    f.Mind = trained.Mind;
    f.WillPower = trained.WillPower;
    f.Management = trained.Management;
    f.DinnerCost = LegendConfig(trained.Id).Salary / 2;
    return f;
}

Friend FriendManager::MeetFriend(const LegendPersonConfig& config) {
    Friend f = MakeFriend(config);
    // Only the three attributes are replaced; Id and DinnerCost stay as MakeFriend set them from
    // the configuration.
    if (const auto trained = PersonStrengthenManager::Instance().GetPerson(config.Id)) {
        f.Mind = trained->Mind;
        f.WillPower = trained->WillPower;
        f.Management = trained->Management;
    }
    return f;
}

std::string FriendManager::PointsText(std::int32_t points) {
    return ExtensionFunction::SetColor(std::to_string(points), PointsColor);
}

// ---- life cycle ---------------------------------------------------------------------------------------------

void FriendManager::Init() {
    const FriendData saved = DataController::inst().GetFriendData();
    FriendList = saved.FriendList;
    HasFindFriendList = saved.HasFindFriendList;
    HasNewFriend = saved.HasNewFriend;
    FreeFriend = saved.FreeFriend;
}

void FriendManager::SaveData() const {
    // Before Init and after Settle there is no list, and writing then would replace the saved
    // record with one that was never loaded.
    if (!FriendList) return;
    DataController::inst().SetFriendData(*FriendList, HasFindFriendList, HasNewFriend, FreeFriend);
}

void FriendManager::Settle() {
    // The met list, the red dot and FreeFriend keep their values until the next Init reads them
    // again.
    FriendList.reset();
    FreeFriendQueued = false;
}

std::vector<Friend>& FriendManager::Friends() {
    if (!FriendList) throw PlainError("the friend record is not loaded");
    return *FriendList;
}

// ---- power --------------------------------------------------------------------------------------------------

void FriendManager::AddPower(std::int32_t delta) {
    auto& data = DataController::inst();
    // No bounds are applied here; the cap in RecoveryPower belongs to the monthly point alone.
    data.setPower(data.getUserData().Power + delta);
}

void FriendManager::RecoveryPower() {
    auto& data = DataController::inst();
    std::int32_t power = data.getUserData().Power + 1;
    // At 29 the month brings 30; at 30 the sum of 31 is cut back to 30.
    if (power > MaxRecoveredPower) power = MaxRecoveredPower;
    data.setPower(power);
    UIEventCenter::Instance().ReflashPower.Raise();
}

// ---- the friend list ------------------------------------------------------------------------------------------

Friend* FriendManager::Find(std::int32_t id) {
    // The pointer leads into the list itself, so changes through it are kept, but adding or
    // erasing a friend may leave it dangling.
    if (!FriendList) return nullptr;
    auto it = FindBy(*FriendList, id, &Friend::Id);
    return it == FriendList->end() ? nullptr : &*it;
}

bool FriendManager::IsInFrendList(std::int32_t id) const {
    return FriendList && FindBy(*FriendList, id, &Friend::Id) != FriendList->end();
}

bool FriendManager::HasMet(std::int32_t id) const {
    return Contains(HasFindFriendList, id);
}

Friend& FriendManager::GetFriend(std::int32_t id) {
    Friend* f = Find(id);
    if (!f) throw PlainError(fmt::format("legend person {} is not a friend", id));
    return *f;
}

Friend* FriendManager::GetRandomFriend() {
    if (!FriendList || FriendList->empty()) return nullptr;
    // The index relies on Range leaving out its upper bound: three friends give 0 to 2.
    const auto index = Random::Range(0, static_cast<int>(FriendList->size()));
    return &(*FriendList)[static_cast<std::size_t>(index)];
}

bool FriendManager::AddFriend(Friend friend_) {
    // Fetched first, so that a missing list throws before the guide's power point is given.
    auto& friends = Friends();
    if (!GuideManager::Instance().HasFinish(GuideType::Friend)) {
        UnlockContacts.Raise();
        AddPower(1);
        UIEventCenter::Instance().ReflashPower.Raise();
    }
    // Looks at present friends only: a person who has left through InviteToStaff passes, though
    // HasMet still knows them.
    if (IsInFrendList(friend_.Id)) return false;
    // The growth record keeps the person across runs from the first time they are befriended.
    auto& growth = PersonStrengthenManager::Instance();
    if (!growth.IsPersonExit(friend_.Id)) growth.AddPerson(friend_.Id);
    // Overwrites whatever relationship the caller's copy carried; without the buff's help a new
    // friend does not start with any points from that copy.
    friend_.RelationShip = BuffOf(BuffType::Increase_FriendInitRelationShip);
    friends.push_back(friend_);
    HasFindFriendList.push_back(friend_.Id);
    HasNewFriend = true;
    // The size is read after the push, so the count includes the new friend.
    SettleManager::Instance().AddSettleText(SettleType::Friend, static_cast<std::int64_t>(friends.size()), friend_.Id);
    auto& center = UIEventCenter::Instance();
    center.CheckRedPoint.Raise();
    center.ReflashFriend.Raise();
    return true;
}

void FriendManager::AddAllRelationShip(std::int32_t n) {
    for (Friend& f : Friends()) {
        f.RelationShip += n;
        CapRelationShip(f);
    }
    UIEventCenter::Instance().ReflashFriend.Raise();
}

void FriendManager::GetFreeFriend() {
    // FreeFriend is set only when the window has granted the friend: marking it here already, a quit
    // while the window still waits in the queue would lose the run's free friend for good.
    if (!FriendList || FreeFriend || FreeFriendQueued) return;
    // Set before the window is asked for, so that a further call meets the guard above and does
    // not queue a second one.
    FreeFriendQueued = true;
    UIEventCenter::Instance().ShowFreeFriend();
}

// ---- interactions -----------------------------------------------------------------------------------------------

std::optional<InterActionConfig> FriendManager::TalkWithFriend(std::int32_t id) {
    Friend* f = Find(id);
    if (!f) return std::nullopt;
    // The outcome is picked by the relationship before this talk; the gain counts from the next
    // interaction on. Power is not checked here, unlike in TalkProject and InviteToStaff.
    InterActionConfig outcome = Outcome(*f, ActionType::Chat);
    const std::int32_t gain = outcome.Reward + BuffOf(BuffType::Increase_TalkRelationShip);
    f->RelationShip += gain;
    CapRelationShip(*f);
    // The text shows the full gain, not what the cap lets through: a gain of 7 at 96 reads 7 while
    // the friend ends at 100. The points go in before the name, so a z in the name cannot be taken
    // for the mark.
    outcome.Text = PeopleText::Replace(outcome.Text, "z", PointsText(gain));
    AddPower(-1);
    outcome.Text = FillName(outcome.Text, *f);
    return outcome;
}

std::optional<InterActionConfig> FriendManager::PayFriendDinner(std::int32_t id) {
    Friend* f = Find(id);
    if (!f) return std::nullopt;
    InterActionConfig outcome = Outcome(*f, ActionType::Dinner);
    const std::int32_t gain = outcome.Reward + BuffOf(BuffType::Increase_DinnerRelationShip);
    f->RelationShip += gain;
    // Each dinner makes the next one dearer by half the salary: with a salary of 1000 the cost
    // runs 500, 1000, 1500. No cash is taken in this method.
    f->DinnerCost += LegendConfig(f->Id).Salary / 2;
    AddPower(-1);
    outcome.Text = PeopleText::Replace(outcome.Text, "z", PointsText(gain));
    CapRelationShip(*f);
    outcome.Text = FillName(outcome.Text, *f);
    return outcome;
}

std::optional<InterActionConfig> FriendManager::GiveGift(std::int32_t id, std::int32_t itemId) {
    Friend* f = Find(id);
    if (!f) return std::nullopt;
    InterActionConfig outcome = Outcome(*f, ActionType::Gift);
    const ItemConfig& item = ConfigManager::GetItemConfig(itemId);
    std::int32_t gain = 1;  // a gift refused: the item stays with the player
    // A configured Reward of exactly 1 stands for the refusal, so an accepted gift needs another
    // value there.
    if (outcome.Reward != 1) {
        ItemManager::Instance().RemoveItem(itemId);
        // A favourite item ignores both Reward and price. Otherwise, Reward 5 and a price of 3500
        // give 5 + 3 = 8, as the division drops the rest.
        gain = itemId == LegendConfig(f->Id).FavouriteItemId ? FavouriteGiftPoints : outcome.Reward + item.Price / 1000;
        // The buff is a percentage here, not points as for talk and dinner: a gain of 8 with a
        // buff of 50 becomes 12.
        gain += gain * BuffOf(BuffType::Increase_GiftRelationShip) / 100;
    }
    f->RelationShip += gain;
    AddPower(-1);
    CapRelationShip(*f);
    outcome.Text = FillName(outcome.Text, *f);
    outcome.Text = PeopleText::Replace(outcome.Text, "yy", item.Name);
    outcome.Text = PeopleText::Replace(outcome.Text, "z", PointsText(gain));
    return outcome;
}

std::optional<InterActionConfig> FriendManager::TalkProject(std::int32_t id) {
    Friend* f = Find(id);
    if (!f) return std::nullopt;
    InterActionConfig outcome;
    if (DataController::inst().getUserData().Power <= 0) {
        outcome = Refusal(ActionType::Project);
    } else {
        outcome = Outcome(*f, ActionType::Project);
        // For this action Reward is handed on as the project to look up, not added as points. A
        // project the player already has turns the answer into the refusal, and no power is spent.
        if (ProjectManager::Instance().IsOnMyProject(outcome.Reward))
            outcome = Refusal(ActionType::Project);
        else
            AddPower(-1);
    }
    outcome.Text = FillName(outcome.Text, *f);
    return outcome;
}

std::optional<InterActionConfig> FriendManager::InviteToStaff(std::int32_t id) {
    Friend* f = Find(id);
    if (!f) return std::nullopt;
    InterActionConfig outcome;
    if (DataController::inst().getUserData().Power <= 0) {
        outcome = Refusal(ActionType::Invite);
        outcome.Text = FillName(outcome.Text, *f);
        return outcome;
    }
    outcome = Outcome(*f, ActionType::Invite);
    // The name is filled in while f is still valid; the erase below ends that.
    outcome.Text = FillName(outcome.Text, *f);
    if (outcome.HasReward) {
        // The staff member is built from the friend's entry, so this has to come before the erase.
        // The iterator there is sure to be found, since Find succeeded above.
        StaffManager::Instance().InviteStaff(StaffManager::NewStaff(*f));
        auto& friends = Friends();
        friends.erase(FindBy(friends, id, &Friend::Id));  // the person stays met
    }
    // Spent whether or not the person joins; only the refusal for lack of power returns earlier.
    AddPower(-1);
    return outcome;
}
