#pragma once
// The business player actions: projects, shares, staff, training and the end of a run. Each checks
// what its window checks, calls the managers and raises the refreshes the window would; it answers Ok
// or the refusal's notice. The windows, the command-line tool and the bots all come through here.
#include <cstdint>
#include <vector>

#include "business/DistrubuteType.h"
#include "core/ActionResult.h"
#include "core/NoticeText.h"
#include "core/Text.h"
#include "data/ConfigEnums.h"
#include "data/Staff.h"

namespace BusinessActions {
// Notices of the windows.
inline constexpr TextRef InsufficientBalance = NoticeText::InsufficientBalance;
inline constexpr TextRef MaxProjectNum = NoticeText::MaxProjectNum;
inline constexpr TextRef InsufficientTimeSand = NoticeText::TimeSandShort;
// Refusals of actions whose window offers no control for them (a greyed button, a bounded slider).
inline constexpr TextRef NoSuchOffer{"business.no_such_offer"};
inline constexpr TextRef OfferTaken{"business.offer_taken"};
inline constexpr TextRef NoPower = NoticeText::EnergyShort;
inline constexpr TextRef NoProjectInSlot{"business.no_project_in_slot"};
inline constexpr TextRef ProjectRunning{"business.project_running"};
inline constexpr TextRef AllSlotsUnlocked{"business.all_slots_unlocked"};
inline constexpr TextRef NoSuchCompany{"business.no_such_company"};
inline constexpr TextRef AlreadyHeld{"business.already_held"};
inline constexpr TextRef NotHeld{"business.not_held"};
inline constexpr TextRef BadShareNum{"business.bad_share_num"};
inline constexpr TextRef HoldLimit{"business.hold_limit"};
inline constexpr TextRef TooManyShares{"business.too_many_shares"};
inline constexpr TextRef NoCandidates{"business.no_candidates"};
inline constexpr TextRef NoSuchCandidate{"business.no_such_candidate"};
inline constexpr TextRef WagesOwed{"business.wages_owed"};
inline constexpr TextRef NoSuchStaff{"business.no_such_staff"};
inline constexpr TextRef StaffBusy{"business.staff_busy"};
inline constexpr TextRef NothingToManage{"business.nothing_to_manage"};
inline constexpr TextRef AlreadyManaged{"business.already_managed"};
inline constexpr TextRef NoManager{"business.no_manager"};
inline constexpr TextRef NoWagesOwed{"business.no_wages_owed"};
inline constexpr TextRef NoGrowthRecord{"business.no_growth_record"};
inline constexpr TextRef PersonAtMax{"business.person_at_max"};
inline constexpr TextRef NoExtendOffer{"business.no_extend_offer"};
inline constexpr TextRef NoRun{"business.no_run"};
inline constexpr TextRef NoSuchTraining{"business.no_such_training"};

// ---- projects ---------------------------------------------------------------------------------------------
inline constexpr std::int32_t FreeSearchDays = 15;
// Days until the next free search (0 or less: free now).
std::int32_t ProjectSearchDaysLeft();
// A new pair of offers: free once 15 days have passed since the last drawing, else for one point of power.
ActionResult SearchProjects();
ActionResult InvestOffer(std::int32_t projectId);
// Collects the finished project in this slot; doubled after a rewarded advertisement.
ActionResult CollectProject(std::int32_t slot, bool doubled = false);
ActionResult UnlockProjectSlot();

// ---- shares --------------------------------------------------------------------------------------------------
// The first block of 10000 shares of a company listed in the current area.
ActionResult BuyFirstShares(std::int32_t companyId);
// The most shares of a held company the buy slider allows: bounded by cash and the holding limit (0 or less: none).
std::int64_t MaxBuyShares(std::int32_t companyId);
ActionResult BuyShares(std::int32_t companyId, std::int64_t num);
ActionResult SellShares(std::int32_t companyId, std::int64_t num);

// ---- staff ----------------------------------------------------------------------------------------------------
ActionResult HireCandidate(InviteType kind, std::int32_t index);
// The idle staff the chooser lists for a kind of duty, best in the ability that counts first (hiring
// order among equals); empty while wages are owed.
std::vector<Staff> ChooserStaff(DistrubuteType type);
// The duty a management number names, when it names one that exists now.
bool ManagementNumberExists(std::int32_t number);
ActionResult AssignManager(std::int32_t managementNumber, std::int32_t staffId);
ActionResult RemoveManager(std::int32_t managementNumber);
ActionResult DismissStaff(std::int32_t staffId);
ActionResult PayOwedWages();

// ---- staff growth ----------------------------------------------------------------------------------------------
// One training of a befriended legend person with the training kind at this position (0 to 6).
ActionResult TrainLegendPerson(std::int32_t personId, std::int32_t growUpIndex);

// ---- the end of a run --------------------------------------------------------------------------------------------
// What the prestige window records when it opens: the level reached joins the chronicle.
void PrestigeLevelUpShown(std::int32_t level);
// What the extension window records when it opens: the offer is made once per run.
void ExtendTimeOffered();
// The run has passed its last year and waits for the answer to the extension offer.
bool ExtendOfferPending();
// After the advertisement of the extension window paid out: one more year.
ActionResult AcceptExtension();
// The extension declined: the run is settled now.
ActionResult DeclineExtension();
// The options window's restart: the run is settled with this year's figures.
ActionResult EndRunEarly();
// After the advertisement of the settlement window paid out: the reward once more.
void DoubleSettleReward(std::int32_t reward);
}  // namespace BusinessActions
