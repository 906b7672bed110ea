/*
 * Carries out each player action as checks, then manager calls, then the refresh events and
 * windows that show the result. State between calls lives in PeoplePages. VisitPlace stores
 * CurrentVisit, whose Page decides which of the choice and offer actions are accepted next, until
 * LeaveVisit clears it. TalkProject likewise leaves a TalkOffer for InvestTalkProject or
 * DeclineTalkProject. The friend interactions share CheckFriend and then hand over to
 * FriendManager, while recruitment adds the notices and the cash check that InviteManager leaves
 * to its caller.
 */
#include "people/PeopleActions.h"

#include <fmt/format.h>

#include <algorithm>

#include "business/ProjectManager.h"
#include "data/ContentText.h"
#include "data/ExtensionFunction.h"
#include "core/Log.h"
#include "core/NoticeText.h"
#include "core/Random.h"
#include "core/Time.h"
#include "data/UIEventCenter.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "data/SaveMoment.h"
#include "people/EventManager.h"
#include "people/FriendManager.h"
#include "people/GuideManager.h"
#include "people/InviteManager.h"
#include "people/PeoplePages.h"
#include "people/PeopleText.h"
#include "people/RumorManager.h"
#include "trade/ItemManager.h"
#include "trade/ResearchManager.h"
#include "trade/ShopManager.h"
#include "core/Algorithm.h"

namespace PeopleActions {

namespace {

using Page = PeoplePages::VisitPage;

UIEventCenter& Center() { return UIEventCenter::Instance(); }
DataController& Data() { return DataController::inst(); }
PeoplePages& Pages() { return PeoplePages::Instance(); }
FriendManager& Friends() { return FriendManager::Instance(); }

std::int32_t Power() { return Data().getUserData().Power; }
std::int64_t Cash() { return Data().getUserData().Cash; }

// Every visit and interaction first checks power; without any the power reward window opens instead.
bool OutOfPower() {
    // Has a visible side effect, so it belongs after the checks that can refuse silently;
    // otherwise the reward window would open for an action that was impossible anyway.
    if (Power() > 0) return false;
    Center().OpenWindow("UI_UIADSPower");
    return true;
}

// Applies no limit of its own: a negative delta spends power, and callers check beforehand that
// there is some.
void AddPower(std::int32_t delta) { Data().setPower(Power() + delta); }

// A research or an item that a reward unlocks, with the window that tells of it.
void GrantResearch(std::int32_t id) {
    // The manager's answer picks the window: true shows the gain, false the repeat notice. The
    // last argument of ShowReappearGet is false for a research and true for an item.
    if (ResearchManager::Instance().AddLockResearch(id))
        Center().ShowAddResearch(id);
    else
        Center().ShowReappearGet(id, false);
}

void GrantItem(std::int32_t id) {
    if (ItemManager::Instance().AddItem(id))
        Center().ShowUnlockItem(id);
    else
        Center().ShowReappearGet(id, true);
}

const LegendPersonConfig* Legend(std::int32_t id) { return ConfigManager::GetLegendPersonConfig(id); }

// The relationship level of a friend (1 when the id is no friend's).
std::int32_t Level(std::int32_t friendId) {
    // The fallback of 1 makes CanGift, CanDinner, CanTalkProject and CanInvite all false for
    // someone who is not a friend.
    if (!Friends().IsInFrendList(friendId)) return 1;
    return ConfigManager::GetRelationShipLevel(Friends().GetFriend(friendId).RelationShip);
}

ActionResult CheckFriend(std::int32_t friendId, bool allowed) {
    // The order decides which notice the player sees. A stranger also has level 1, so friendship
    // is tested before the level to report NotAFriend rather than RelationTooLow. Power comes last
    // because that test may open a window. Nothing is deducted here.
    const SaveMoment moment;
    if (!Friends().IsLoaded() || !Friends().IsInFrendList(friendId)) return ActionResult::Refuse(NotAFriend);
    if (!allowed) return ActionResult::Refuse(RelationTooLow);
    if (OutOfPower()) return ActionResult::Refuse(NoPower);
    return ActionResult::Ok();
}

void ReportOutcome(TextRef label, const InterActionConfig& outcome) {
    // Stored before the event is raised, so a listener that reads PeoplePages finds this outcome
    // and not the previous one.
    Pages().LastOutcome = outcome;
    Pages().LastLabel = label;
    Center().ReflashActionResult.Raise(label, outcome.Text);
}

// ---- the places page ---------------------------------------------------------------------------------------

PeoplePages::Visit* CurrentVisit() {
    // The pointer leads into the optional and is valid only until the visit is cleared or
    // replaced.
    auto& visit = Pages().CurrentVisit;
    return visit ? &*visit : nullptr;
}

// A filler event's single reward, paid at once; its amount lives in RewardId.
void GetFillEventReward(PeoplePages::Visit& visit) {
    const EventReward& reward = visit.Event->Reward;
    // Most cases use this as the amount; the cash case uses it only to choose between gain and
    // loss, and the item case as the item's id.
    const std::int32_t n = reward.RewardId;
    auto& center = Center();
    switch (reward.Type) {
        case RewardType::Fame:
            Data().setFame(Data().getUserData().Fame + EventManager::WithFameBuff(n));
            center.ReflashUserResource.Raise();
            break;
        case RewardType::Cash: {
            // Range excludes its upper end: 1 gives a gain of 10000 to 50000, any other value a
            // loss of 5000 to 30000.
            const std::int32_t amount = n == 1 ? Random::Range(10000, 50001) : -Random::Range(5000, 30001);
            // A gain needs its plus sign added, a loss already carries its minus: 12000 becomes
            // "+12000" and -7000 becomes "-7000".
            visit.RewardAmount = amount > 0 ? fmt::format("+{}", amount) : std::to_string(amount);
            // The sentence gets the amount without a sign, so a loss of 7000 is passed as 7000.
            visit.EventText = PeopleText::Replace(visit.EventText, "x", ContentText::Amount(amount > 0 ? amount : -amount));
            Data().setCash(Cash() + amount, "place visit");
            center.ReflashUserResource.Raise();
            break;
        }
        case RewardType::TimeSand:
            Data().setTimeSand(Data().getUserData().TimeSand + n);
            center.ReflashUserResource.Raise();
            break;
        case RewardType::Item:
            if (ItemManager::Instance().AddItem(n))
                center.OpenWindow("UI_UIUnlockItem", {n});
            else
                center.OpenWindow("UI_UIReappearItemOrResearch", {n, 1});
            break;
        case RewardType::Goods: {
            // A filler keeps its units in RewardId; RewardNum names the category its text promises.
            const GoodsConfig& goods = ConfigManager::GetFreeGoodsConfig(reward.RewardNum);
            ShopManager::Instance().AddGoodsFree(goods.Id, n);
            visit.RewardPicture = goods.SpritePath;
            center.ReflashShopGoods.Raise();
            break;
        }
        case RewardType::Power:
            AddPower(n);
            center.ReflashPower.Raise();
            break;
        case RewardType::GoodWill:
            // With no friend the goodwill finds nobody (the goodwill event itself is redrawn for such a
            // player; another goodwill filler simply gives nothing).
            if (Friend* f = Friends().GetRandomFriend()) {
                // The cap matters to CanInvite, which at level 5 asks for the full
                // MaxRelationShip.
                f->RelationShip = std::min(f->RelationShip + n, FriendManager::MaxRelationShip);
                // Without a configuration row the goodwill still counts; only the picture and the
                // name in the text are left as they were.
                if (const auto* person = Legend(f->Id)) {
                    visit.RewardPicture = person->SpritePath;
                    visit.EventText = PeopleText::Replace(visit.EventText, "x", person->Name);
                }
                center.ReflashFriend.Raise();
            }
            break;
        case RewardType::ProjectRisk: ProjectManager::Instance().AddRisk(n); break;
        default: break;
    }
}

// The project a choice offers: the special project it names, else a level-3 Business project.
std::optional<Project> OfferedProject(std::int32_t projectId) {
    // Empty only when the ordinary project row is missing; ChooseResult then leaves the visit
    // without an offer.
    Project project;
    if (ConfigManager::IsSpecialProject(projectId)) {
        project = ProjectManager::MakeProject(ConfigManager::GetSpecialProjectConfig(projectId));
    } else {
        const ProjectConfig* row = ConfigManager::GetProjectConfig(3, ProjectType::Business);
        if (!row) {
            Log::Warn("the configuration has no level-3 Business project to offer");
            return std::nullopt;
        }
        project = ProjectManager::MakeProject(*row);
    }
    // Runs before the project is handed out, so the price AcceptProjectOffer compares with the
    // cash is the one after this call.
    ProjectManager::Instance().ProjectBuffAdd(&project);
    return project;
}

// The person page: the legend person met becomes a friend.
void InitPersonPage(PeoplePages::Visit& visit, std::int32_t personId) {
    // An unknown id changes neither the page nor the friends.
    const LegendPersonConfig* person = Legend(personId);
    if (!person) return;
    visit.Page = Page::Person;
    visit.PersonId = personId;
    Friends().AddFriend(FriendManager::MeetFriend(*person));
}

}  // namespace

// ---- places --------------------------------------------------------------------------------------------------

ActionResult VisitPlace(EventPlace place) {
    const SaveMoment moment;
    if (!EventManager::Instance().IsLoaded() || !Friends().IsLoaded()) return ActionResult::Refuse(NothingHere);
    if (OutOfPower()) return ActionResult::Refuse(NoPower);
    const TriggerEventConfig* event = EventManager::Instance().GetTigerEvent(place);
    if (!event) return ActionResult::Refuse(NothingHere);  // costs nothing: there was nobody to meet
    // Paid before any filler reward is applied. With 1 power left, a filler worth 2 power ends at
    // 1 - 1 + 2 = 2.
    AddPower(-1);
    Center().ReflashPower.Raise();

    PeoplePages::Visit visit;
    visit.Place = place;
    // Only a pointer is kept, so the event row must stay in place for as long as the visit lasts.
    visit.Event = event;
    // The visit has its own text because a filler replaces the "x" in it, and DeclineProjectOffer
    // later reads the untouched original from the event.
    visit.EventText = event->EventText;
    // A filler is settled on the spot. Its page is not Choices, so ChooseResult refuses it
    // afterwards.
    if (!event->HasAction) {
        visit.Page = Page::Filler;
        GetFillEventReward(visit);
    } else {
        visit.Page = Page::Choices;
    }
    // Replaces any visit that was still open. The refresh events raised above fire before this,
    // while PeoplePages still holds the earlier state.
    Pages().CurrentVisit = std::move(visit);
    return ActionResult::Ok();
}

ActionResult ChooseResult(std::int32_t choice) {
    const SaveMoment moment;
    PeoplePages::Visit* visit = CurrentVisit();
    if (!visit) return ActionResult::Refuse(NoVisit);
    // The page test keeps a choice from being rewarded twice: once a reward has moved the visit to
    // another page, a second call is refused.
    if (visit->Page != Page::Choices || (choice != 0 && choice != 1)) return ActionResult::Refuse(NoChoice);
    const TriggerEventConfig& event = *visit->Event;
    const TriggerEventResult& result = choice == 0 ? event.FirstResults : event.SecondResults;
    auto& events = EventManager::Instance();

    visit->EventText = result.TriggerResultText;
    // Inside the switch, break leads on to AddNeverAgain below, while continue skips it and moves
    // to the next reward. A new reward type must pick the one that matches whether the event is
    // used up at this point.
    for (const EventReward& reward : result.Rewards) {
        switch (reward.Type) {
            case RewardType::Project:
            case RewardType::SpecialProject:
                visit->Offer = OfferedProject(reward.RewardId);
                if (!visit->Offer) continue;  // nothing to offer: the choice gives nothing more
                // Remembers which choice made the offer: accepting shows its RewardText, declining
                // its RefuseText.
                visit->OfferedBy = &result;
                visit->Page = Page::ProjectOffer;
                // The warning takes the place of the choice's result text set before the loop.
                visit->EventText = ExtensionFunction::SetColor(OfferWarning, "#FF0000");
                continue;  // marked only once the offer is accepted
            case RewardType::Research:
                visit->Page = Page::Result;
                visit->ResultText = result.RewardText;
                GrantResearch(reward.RewardId);
                break;
            case RewardType::Item:
                visit->Page = Page::Result;
                visit->ResultText = result.RewardText;
                GrantItem(reward.RewardId);
                break;
            case RewardType::Friend: InitPersonPage(*visit, reward.RewardId); break;
            default:
                visit->Page = Page::Result;
                events.GetReward(reward);
                visit->ResultText = result.RewardText;
                break;
        }
        // Reached once per reward that is not an offer, always with the same event id. A choice
        // without rewards never gets here, so its event is not marked.
        events.AddNeverAgain(event.Id);
    }
    Center().ReflashUserResource.Raise();
    return ActionResult::Ok();
}

ActionResult AcceptProjectOffer() {
    const SaveMoment moment;
    PeoplePages::Visit* visit = CurrentVisit();
    if (!visit || visit->Page != Page::ProjectOffer || !visit->Offer) return ActionResult::Refuse(NoOffer);
    // Both refusals from here on leave the offer in place, so the player can accept again after
    // raising cash or freeing a project slot. Cash equal to the price is enough.
    if (Cash() < visit->Offer->Price) return ActionResult::Refuse(NoticeText::InsufficientBalance);
    if (!ProjectManager::Instance().InvestProject(*visit->Offer)) return ActionResult::Refuse(NoticeText::MaxProjectNum);
    Center().OpenWindow("UI_UISuccessInverst");
    // Makes up for the mark that ChooseResult left out when it made the offer.
    EventManager::Instance().AddNeverAgain(visit->Event->Id);
    visit->Page = Page::Result;
    // OfferedBy is set whenever ChooseResult switches to the offer page, so the page test above
    // covers this pointer too.
    visit->ResultText = visit->OfferedBy->RewardText;
    visit->Offer.reset();
    return ActionResult::Ok();
}

ActionResult DeclineProjectOffer() {
    const SaveMoment moment;
    PeoplePages::Visit* visit = CurrentVisit();
    if (!visit || visit->Page != Page::ProjectOffer) return ActionResult::Refuse(NoOffer);
    // Both choices are open again, including the one just declined, which would build a new offer.
    // The power spent on the visit is not returned.
    visit->Page = Page::Choices;
    visit->EventText = visit->Event->EventText;
    visit->ResultText = visit->OfferedBy ? visit->OfferedBy->RefuseText : std::string();
    visit->Offer.reset();
    return ActionResult::Ok();
}

ActionResult LeaveVisit() {
    const SaveMoment moment;
    if (!Pages().CurrentVisit) return ActionResult::Refuse(NoVisit);
    // An offer not yet accepted disappears with the visit, and its event is not marked as used.
    Pages().CurrentVisit.reset();
    return ActionResult::Ok();
}

// ---- friends ---------------------------------------------------------------------------------------------------

bool CanChat(std::int32_t) { return true; }
bool CanGift(std::int32_t friendId) { return Level(friendId) != 1; }
bool CanDinner(std::int32_t friendId) {
    // Level 3 is the first that allows dinner.
    const std::int32_t level = Level(friendId);
    return level != 1 && level != 2;
}
bool CanTalkProject(std::int32_t friendId) {
    // Levels 1 to 4 are refused; 5 is the first that allows project talk.
    const std::int32_t level = Level(friendId);
    return level < 1 || level > 4;
}
bool CanInvite(std::int32_t friendId) {
    const std::int32_t level = Level(friendId);
    // Reaching level 5 is not enough: the relationship must also be full. A friend at level 5 can
    // therefore talk projects before being open to an invitation.
    if (level == 5) return Friends().GetFriend(friendId).RelationShip >= FriendManager::MaxRelationShip;
    return level < 1 || level > 5;
}

ActionResult TalkWithFriend(std::int32_t friendId) {
    const SaveMoment moment;
    // A refusal from CheckFriend is passed on unchanged, so its notice reaches the window. The
    // other friend interactions use the same pattern.
    if (auto refused = CheckFriend(friendId, CanChat(friendId)); !refused) return refused;
    // Copied, so nothing done while granting the reward can change what is reported afterwards.
    const InterActionConfig outcome = *Friends().TalkWithFriend(friendId);
    if (outcome.RewardType == ActionRewardType::Research) GrantResearch(outcome.Reward);
    ReportOutcome(ChatLabel, outcome);
    Center().ReflashFriend.Raise();
    Center().ReflashPower.Raise();
    // Reached only after a chat that went through; a refused one does not advance the guide.
    GuideManager::Instance().PassGuidePage(GuideType::Friend);
    return ActionResult::Ok();
}

ActionResult GiveGift(std::int32_t friendId, std::int32_t itemId) {
    const SaveMoment moment;
    if (auto refused = CheckFriend(friendId, CanGift(friendId)); !refused) return refused;
    // Tested after CheckFriend, so without power the reward window opens even when the item is
    // missing.
    if (!ItemManager::Instance().IsInItemList(itemId)) return ActionResult::Refuse(ItemNotOwned);
    const InterActionConfig outcome = *Friends().GiveGift(friendId, itemId);
    ReportOutcome(GiftLabel, outcome);
    Center().ReflashPower.Raise();
    Center().ReflashFriend.Raise();
    return ActionResult::Ok();
}

ActionResult PayFriendDinner(std::int32_t friendId) {
    const SaveMoment moment;
    if (auto refused = CheckFriend(friendId, CanDinner(friendId)); !refused) return refused;
    // Read and compared before anything is paid, so a refusal costs nothing. A cost of 800 with
    // 800 in cash passes and leaves 0.
    const std::int32_t cost = Friends().GetFriend(friendId).DinnerCost;
    if (Cash() < cost) return ActionResult::Refuse(NoticeText::InsufficientBalance);
    // The deduction comes before the interaction, so the dinner is paid for whatever outcome it
    // brings.
    Data().setCash(Cash() - cost, "dinner with a friend");
    const InterActionConfig outcome = *Friends().PayFriendDinner(friendId);
    // A dinner can bring an item as well as a research; other reward types are not granted in this
    // function.
    if (outcome.RewardType == ActionRewardType::Item) GrantItem(outcome.Reward);
    if (outcome.RewardType == ActionRewardType::Research) GrantResearch(outcome.Reward);
    ReportOutcome(DinnerLabel, outcome);
    Center().ReflashUserResource.Raise();
    Center().ReflashFriend.Raise();
    Center().ReflashPower.Raise();
    return ActionResult::Ok();
}

ActionResult TalkProject(std::int32_t friendId) {
    const SaveMoment moment;
    if (auto refused = CheckFriend(friendId, CanTalkProject(friendId)); !refused) return refused;
    const InterActionConfig outcome = *Friends().TalkProject(friendId);
    auto& pages = Pages();
    // Dropped before the new outcome is looked at. Otherwise a talk without a reward would leave
    // the previous offer open to InvestTalkProject.
    pages.TalkOffer.reset();
    if (outcome.HasReward) {
        if (outcome.RewardType == ActionRewardType::NormalProject) {
            // Gives level 2, 3 or 4, as the upper end is excluded.
            const std::int32_t level = Random::Range(2, 5);
            // For a normal project the Reward field holds the project type, for a special one the
            // project's id.
            if (const ProjectConfig* row = ConfigManager::GetProjectConfig(level, static_cast<ProjectType>(outcome.Reward)))
                pages.TalkOffer = ProjectManager::MakeProject(*row);
            else
                Log::Warn("the configuration has no level-{} project of type {} to offer", level, outcome.Reward);
            pages.TalkOfferSpecial = false;
        } else {
            // Every rewarded type other than NormalProject lands here, so its Reward must be a
            // special project's id.
            pages.TalkOffer = ProjectManager::MakeProject(ConfigManager::GetSpecialProjectConfig(outcome.Reward));
            pages.TalkOfferSpecial = true;
        }
        // The offer can still be empty when no row matched the level and type.
        if (pages.TalkOffer) ProjectManager::Instance().ProjectBuffAdd(&*pages.TalkOffer);
    }
    // Raised after the offer is stored, so a listener finds the outcome and the project together.
    ReportOutcome(ProjectLabel, outcome);
    Center().ReflashPower.Raise();
    return ActionResult::Ok();
}

ActionResult InvestTalkProject() {
    const SaveMoment moment;
    auto& pages = Pages();
    if (!pages.TalkOffer) return ActionResult::Refuse(NoOffer);
    // A copy is needed because the offer is cleared before the project is used.
    const Project project = *pages.TalkOffer;
    pages.TalkOffer.reset();  // the window closes whatever the answer
    if (Cash() < project.Price) return ActionResult::Refuse(NoticeText::InsufficientBalance);
    // InvestProject gives only a yes or no, so the reason is looked up afterwards: a project
    // already held gets its own notice, any other failure counts as too many projects.
    if (!ProjectManager::Instance().InvestProject(project))
        return ActionResult::Refuse(ProjectManager::Instance().IsOnMyProject(project.Id) ? AlreadyInvested
                                                                          : NoticeText::MaxProjectNum);
    Center().OpenWindow("UI_UISuccessInverst");
    Center().ReflashDistrubute.Raise();
    return ActionResult::Ok();
}

ActionResult DeclineTalkProject() {
    const SaveMoment moment;
    if (!Pages().TalkOffer) return ActionResult::Refuse(NoOffer);
    Pages().TalkOffer.reset();
    return ActionResult::Ok();
}

ActionResult InviteToStaff(std::int32_t friendId) {
    const SaveMoment moment;
    if (auto refused = CheckFriend(friendId, CanInvite(friendId)); !refused) return refused;
    const InterActionConfig outcome = *Friends().InviteToStaff(friendId);
    ReportOutcome(InviteLabel, outcome);
    Center().ReflashFriend.Raise();
    Center().ReflashPower.Raise();
    if (outcome.HasReward) Center().ReflashDistrubute.Raise();
    return ActionResult::Ok();
}

ActionResult SeeNewFriends() {
    const SaveMoment moment;
    // Cleared before the event, so a listener that checks the red dot sees the new state.
    Friends().HasNewFriend = false;
    Center().CheckRedPoint.Raise();
    return ActionResult::Ok();
}

bool FreeFriendDue() {
    // The loaded test stands first so that the other conditions are read only for a running game.
    // Exactly 100 fame is enough.
    const auto& friends = Friends();
    return friends.IsLoaded() && !friends.FreeFriend && Data().getUserData().Fame >= 100 &&
           !GuideManager::Instance().HasFinish(GuideType::Friend);
}

ActionResult ClaimFreeFriend(std::int32_t* personId) {
    const SaveMoment moment;
    auto& friends = Friends();
    // Fame and the guide are not tested here; a caller that wants those conditions asks
    // FreeFriendDue first.
    if (!friends.IsLoaded() || friends.FreeFriend) return ActionResult::Refuse(NoFreeFriend);
    const auto& legends = ConfigManager::Instance().config.LegendPersonConfigs;
    // Only persons not met yet are drawn; once everyone has been met there is nobody left to give.
    const bool anyLeft = AnyOf(legends, [&](const LegendPersonConfig& p) { return !friends.HasMet(p.Id); });
    // Guarantees that the loop below can end. It also covers an empty list, from which no index
    // could be drawn.
    if (!anyLeft) return ActionResult::Refuse(NoFreeFriend);
    const LegendPersonConfig* drawn = nullptr;
    // Draws over the whole list and rejects persons already met. With 9 of 10 met, it repeats
    // until the one remaining index comes up.
    do {
        drawn = &legends[static_cast<std::size_t>(Random::Range(0, static_cast<int>(legends.size())))];
    } while (friends.HasMet(drawn->Id));
    friends.FreeFriend = true;
    friends.FreeFriendQueued = false;
    friends.AddFriend(FriendManager::MeetFriend(*drawn));
    if (personId) *personId = drawn->Id;
    return ActionResult::Ok();
}

// ---- recruitment -------------------------------------------------------------------------------------------------

ActionResult StartRecruitment(InviteType type) {
    const SaveMoment moment;
    auto& invites = InviteManager::Instance();
    // Must come first, since the next line dereferences InviteDic.
    if (!invites.IsLoaded()) return ActionResult::Refuse(NoRecruitment);
    // StartInvite would return silently for a busy channel; testing here gives the player a
    // notice.
    if (invites.InviteDic->ContainsKey(type)) return ActionResult::Refuse(ChannelBusy);
    // StartInvite deducts the cost without looking at the balance, so this test is what keeps cash
    // from going below zero. Cash equal to the cost passes.
    if (Cash() < ConfigManager::GetInviteConfig(type).CostCash)
        return ActionResult::Refuse(NoticeText::InsufficientBalance);
    invites.StartInvite(type);
    Center().ReflashPlace.Raise();
    Center().ReflashUserResource.Raise();
    return ActionResult::Ok();
}

ActionResult GiveUpRecruitment(InviteType type) {
    const SaveMoment moment;
    auto& invites = InviteManager::Instance();
    // Null stands for three cases: not loaded, no recruitment on the channel, or one still
    // running. A running recruitment therefore cannot be given up through this action, though
    // GiveUPInvite itself would drop it. A finished one with an empty list can.
    if (!invites.GetInvitePerson(type)) return ActionResult::Refuse(NoRecruitment);
    invites.GiveUPInvite(type);
    Center().ReflashPlace.Raise();
    return ActionResult::Ok();
}

// ---- news and rumors ------------------------------------------------------------------------------------------------

ActionResult ReadNewspaper() {
    const SaveMoment moment;
    const auto& events = EventManager::Instance();
    // There must be a positive month difference since the start and exactly three current events;
    // the pointer-like test on CurrentEvent has to precede the size.
    if (Time::SubMonth(Time::StartTime(), Data().getUserData().CurrentTime) <= 0 || !events.CurrentEvent ||
        events.CurrentEvent->size() != 3)
        return ActionResult::Refuse(NoNewsYet);
    Center().ShowNewsPaper();
    return ActionResult::Ok();
}

ActionResult OpenRumor(std::string* line) {
    const SaveMoment moment;
    auto& rumors = RumorManager::Instance();
    // Draws only when there is no rumor, so opening the window again does not replace the current
    // one. This happens even when the caller passes no line to fill.
    if (!rumors.RumorData.Rumor) rumors.GetRumor();
    if (line) {
        const std::string* shown = rumors.CurrentLine();
        *line = shown ? ContentText::Show(*shown) : std::string();  // the line is kept in Chinese
    }
    return ActionResult::Ok();
}

}  // namespace PeopleActions
