#pragma once
// The business player actions: projects, shares, staff, training and the end of a run. Each checks
// what its window checks, calls the managers and raises the refreshes the window would; it answers Ok
// or the refusal's notice. The windows, the command-line tool and the bots all come through here.
#include <cstdint>
#include <vector>

#include "business/DistrubuteType.h"
#include "core/ActionResult.h"
#include "data/ConfigEnums.h"
#include "data/Staff.h"

namespace BusinessActions {
// Notices of the windows.
inline constexpr const char* InsufficientBalance = "你当前的现金不足";
inline constexpr const char* MaxProjectNum = "项目数已达到上限";
inline constexpr const char* InsufficientTimeSand = "时之砂不足";
// Refusals of actions whose window offers no control for them (a greyed button, a bounded slider).
inline constexpr const char* NoSuchOffer = "没有这个项目";
inline constexpr const char* OfferTaken = "该项目已投资";
inline constexpr const char* NoPower = "体力不足";
inline constexpr const char* NoProjectInSlot = "该槽位没有项目";
inline constexpr const char* ProjectRunning = "项目尚未完成";
inline constexpr const char* AllSlotsUnlocked = "项目槽位已全部解锁";
inline constexpr const char* NoSuchCompany = "当前地区没有这家公司";
inline constexpr const char* AlreadyHeld = "已持有该公司股份";
inline constexpr const char* NotHeld = "未持有该公司股份";
inline constexpr const char* BadShareNum = "股数必须大于0";
inline constexpr const char* HoldLimit = "持股已达上限";
inline constexpr const char* TooManyShares = "持有股数不足";
inline constexpr const char* NoCandidates = "没有可招聘的人选";
inline constexpr const char* NoSuchCandidate = "没有这位人选";
inline constexpr const char* WagesOwed = "工资未付，员工无法安排";
inline constexpr const char* NoSuchStaff = "没有这名员工";
inline constexpr const char* StaffBusy = "该员工已有安排";
inline constexpr const char* NothingToManage = "没有可以安排的对象";
inline constexpr const char* AlreadyManaged = "已有员工负责";
inline constexpr const char* NoManager = "没有员工负责";
inline constexpr const char* NoWagesOwed = "没有拖欠的工资";
inline constexpr const char* NoGrowthRecord = "尚未结识这位传奇人物";
inline constexpr const char* PersonAtMax = "已培养至满级";
inline constexpr const char* NoExtendOffer = "现在没有延长时间的机会";
inline constexpr const char* NoRun = "尚未开始游戏";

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
