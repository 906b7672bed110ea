#pragma once
// The player's actions with people and places, one function each: the check the window makes, then the
// managers' calls, the windows the rules open and the refreshes the window raises. The places page, the
// friend windows, the recruitment entries, the newspaper and the rumor window call these, and so do the
// command line and the simulator. A refusal carries the notice the window shows.
#include <cstdint>
#include <string>

#include "core/ActionResult.h"
#include "data/ConfigEnums.h"

namespace PeopleActions {
// Notices of the windows, and refusals of actions no window offers (a greyed button, an empty page).
inline constexpr const char* NoPower = "体力不足";
inline constexpr const char* NotAFriend = "这个人还不是你的朋友";
inline constexpr const char* RelationTooLow = "你们的关系还不够亲密";
inline constexpr const char* ItemNotOwned = "你没有这件物品";
inline constexpr const char* NothingHere = "这里暂时没有什么事";
inline constexpr const char* NoVisit = "你现在没有在拜访";
inline constexpr const char* NoChoice = "现在没有可以做的选择";
inline constexpr const char* NoOffer = "现在没有待定的项目";
inline constexpr const char* AlreadyInvested = "已投资该项目";
inline constexpr const char* ChannelBusy = "这个渠道正在招聘中";
inline constexpr const char* NoRecruitment = "这个渠道没有招聘";
inline constexpr const char* LegendLimit = "本轮已无法再邀请传奇人物";
inline constexpr const char* LegendNotEarned = "请先观看广告";
inline constexpr const char* LegendAlreadyEarned = "请先领取传奇人物";
inline constexpr const char* NoNewsYet = "还没有报纸";
inline constexpr const char* NoFreeFriend = "没有免费的朋友可以领取";

// Labels of the friend window's outcomes (ReflashActionResult).
inline constexpr const char* ChatLabel = "聊天：";
inline constexpr const char* GiftLabel = "送礼：";
inline constexpr const char* DinnerLabel = "吃饭：";
inline constexpr const char* ProjectLabel = "谈项目：";
inline constexpr const char* InviteLabel = "邀请：";
// The offer page's warning: taking the project gives up the person of the other choice.
inline constexpr const char* OfferWarning = "接受此项目会放弃获取对应人才";

// ---- places ---------------------------------------------------------------------------------------------
// A visit costs a point of power and meets the place's event (PeoplePages::CurrentVisit). At 0 power the
// power reward window opens instead.
ActionResult VisitPlace(EventPlace place);
// Takes the first (0) or the second (1) choice of the event met.
ActionResult ChooseResult(std::int32_t choice);
ActionResult AcceptProjectOffer();
// Back to the two choices; the event stays available.
ActionResult DeclineProjectOffer();
ActionResult LeaveVisit();

// ---- friends ---------------------------------------------------------------------------------------------
// The relationship level of a friend decides which interactions the friend window offers.
[[nodiscard]] bool CanChat(std::int32_t friendId);
[[nodiscard]] bool CanGift(std::int32_t friendId);
[[nodiscard]] bool CanDinner(std::int32_t friendId);
[[nodiscard]] bool CanTalkProject(std::int32_t friendId);
[[nodiscard]] bool CanInvite(std::int32_t friendId);
// The outcome is in PeoplePages::LastOutcome. At 0 power the power reward window opens instead.
ActionResult TalkWithFriend(std::int32_t friendId);
ActionResult GiveGift(std::int32_t friendId, std::int32_t itemId);
// Pays the friend's dinner cost first.
ActionResult PayFriendDinner(std::int32_t friendId);
// A project the friend offers waits in PeoplePages::TalkOffer.
ActionResult TalkProject(std::int32_t friendId);
ActionResult InvestTalkProject();
ActionResult DeclineTalkProject();
ActionResult InviteToStaff(std::int32_t friendId);
// The contacts page was opened: its red dot clears.
ActionResult SeeNewFriends();
// The free friend is due: 100 fame reached with the friend guide unfinished, and not yet granted.
[[nodiscard]] bool FreeFriendDue();
// The free-friend window: a legend person not met in this run becomes the run's free friend. Out: the
// person's id.
ActionResult ClaimFreeFriend(std::int32_t* personId = nullptr);

// ---- recruitment -------------------------------------------------------------------------------------------
ActionResult StartRecruitment(InviteType type);
ActionResult GiveUpRecruitment(InviteType type);

// ---- news and rumors -----------------------------------------------------------------------------------------
// The personal page's newspaper button: the latest paper again, once a month has passed in the run.
ActionResult ReadNewspaper();
// The rumor window: draws the first rumor of the run when there is none. Out: the line shown (empty
// without a rumor).
ActionResult OpenRumor(std::string* line = nullptr);
}  // namespace PeopleActions
