#pragma once
// The player's actions with people and places, one function each: the check the window makes, then the
// managers' calls, the windows the rules open and the refreshes the window raises. The places page, the
// friend windows, the recruitment entries, the newspaper and the rumor window call these, and so do the
// command line and the simulator. A refusal carries the notice the window shows.
#include <cstdint>
#include <string>

#include "core/ActionResult.h"
#include "core/NoticeText.h"
#include "core/Text.h"
#include "data/ConfigEnums.h"

namespace PeopleActions {
// Notices of the windows, and refusals of actions no window offers (a greyed button, an empty page).
inline constexpr TextRef NoPower = NoticeText::EnergyShort;
inline constexpr TextRef NotAFriend{"people.not_a_friend"};
inline constexpr TextRef RelationTooLow{"people.relation_too_low"};
inline constexpr TextRef ItemNotOwned = NoticeText::ItemNotOwned;
inline constexpr TextRef NothingHere{"people.nothing_here"};
inline constexpr TextRef NoVisit{"people.no_visit"};
inline constexpr TextRef NoChoice{"people.no_choice"};
inline constexpr TextRef NoOffer{"people.no_offer"};
inline constexpr TextRef AlreadyInvested{"people.already_invested"};
inline constexpr TextRef ChannelBusy{"people.channel_busy"};
inline constexpr TextRef NoRecruitment{"people.no_recruitment"};
inline constexpr TextRef LegendLimit{"people.legend_limit"};
inline constexpr TextRef LegendNotEarned{"people.legend_not_earned"};
inline constexpr TextRef LegendAlreadyEarned{"people.legend_already_earned"};
inline constexpr TextRef NoNewsYet{"people.no_news_yet"};
inline constexpr TextRef NoFreeFriend{"people.no_free_friend"};

// Labels of the friend window's outcomes (ReflashActionResult).
inline constexpr TextRef ChatLabel{"people.label.chat"};
inline constexpr TextRef GiftLabel{"people.label.gift"};
inline constexpr TextRef DinnerLabel{"people.label.dinner"};
inline constexpr TextRef ProjectLabel{"people.label.project"};
inline constexpr TextRef InviteLabel{"people.label.invite"};
// The offer page's warning: taking the project gives up the person of the other choice.
inline constexpr TextRef OfferWarning{"people.offer_warning"};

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
