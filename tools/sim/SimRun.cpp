/*
 * Plays a whole game without a screen and records what happened. Run sets up the process-wide
 * state of the game, Play alternates one passing day with one turn of the bot, and Observe runs
 * after each such step to take figures, answer pending windows and decide whether the run is over.
 * The bot sees Run as a SimWorld and reports back through Act, Journey and Count. Since
 * singletons, random numbers, clock and store are shared by the process, only one Run may exist at
 * a time.
 */
#include "tools/sim/SimRun.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <string_view>
#include <memory>

#include "business/BusinessActions.h"
#include "game/GameSetup.h"
#include "business/CompanyManager.h"
#include "business/QuarterReportManager.h"
#include "business/StaffManager.h"
#include "people/FriendManager.h"
#include "trade/ResearchManager.h"
#include "core/DeviceClock.h"
#include "core/Error.h"
#include "core/Random.h"
#include "core/Singleton.h"
#include "game/StartActions.h"
#include "people/FairRewards.h"
#include "data/TimeController.h"
#include "data/UIEventCenter.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "platform/rules/PrefsStore.h"
#include "platform/rules/SqlitePrefsStore.h"
#include "tools/sim/SimBot.h"
#include "trade/ShopManager.h"
#include "trade/TradeActions.h"
#include "trade/TransportManager.h"
#include "core/Algorithm.h"

namespace {

// Limits only the stored texts; breachCount goes on counting past it.
constexpr std::size_t kKeptBreaches = 5;

// A run ends after its years, or at its settlement; this many days more at most, should the settlement not come.
constexpr std::int32_t kSettleGraceDays = 40;

// Owns the game's global state from construction to destruction, and is not copyable because a
// second owner would tear that state down twice.
class Run final : public SimWorld {
public:
    Run(const Config& config, const SimRunOptions& options) : options_(options) {
        result_.seed = options.seed;
        result_.area = options.area;
        // The reset comes first so that nothing of an earlier run in this process carries over,
        // and the seed, clock, configuration and store are in place before GameSetup::Install. The
        // device clock starts at a fixed time, so a run does not depend on when it is played.
        Singletons::ResetAll();
        Random::Seed(options.seed);
        auto device = std::make_unique<ManualDeviceClock>(
            DeviceTime{std::chrono::system_clock::time_point(std::chrono::seconds(1735689600)), 480});
        // Ownership moves to DeviceClock on the next line; this plain pointer is kept so that
        // PassDay can advance the clock.
        device_ = device.get();
        DeviceClock::Use(std::move(device));
        ConfigManager::UseConfig(config);
        PrefsStore::Use(SqlitePrefsStore::OpenInMemory());
        GameSetup::Install();
    }
    ~Run() override {
        // The device clock is taken away last, so it is still in place while the singletons are
        // reset.
        PrefsStore::Use(nullptr);
        Singletons::ResetAll();
        DeviceClock::Use(nullptr);
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // Plays the run to its end and fills in the result. An exception from the start, the rules or
    // the bot, even an unknown bot name, becomes a failed result holding the figures gathered so
    // far. The constructor runs outside this try, so an error there reaches the caller of
    // RunSimulation.
    SimRunResult Play() {
        const auto started = std::chrono::steady_clock::now();
        try {
            Start();
            auto bot = SimBots::Make(options_.bot);
            if (!bot) throw PlainError("there is no bot \"" + options_.bot + "\"");
            while (!over_) {
                PassDay(false);
                // The day itself can end the run, and the bot must not act after that.
                if (over_) break;
                bot->PlayDay(*this);
                if (!over_) Observe("the bot's turn");
            }
        } catch (const std::exception& e) {
            result_.failed = true;
            result_.failure = fmt::format("{}: {}", TimeController::Instance().CurrentTime.ToString(), e.what());
        }
        // Settled has already stored the end figures for a settled run. Otherwise the last
        // snapshot serves, which for a failed run is the one before the exception.
        if (!result_.settled) result_.end = last_;
        for (const auto& [what, n] : held_) result_.counts[what] = n;
        result_.days = day_;
        result_.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        return result_;
    }

    // ---- SimWorld ---------------------------------------------------------------------------------------

    ActionResult Act(const ActionResult& result) override {
        ++(result ? result_.actions : result_.refusals);
        return result;
    }

    // Counts the route at departure, so a journey cut short by the end of the run is still
    // counted. The arrival steps happen only if the run outlasts the travel days, and a false
    // return tells the bot to stop.
    bool Journey(AreaName from, AreaName to) override {
        ++result_.journeys[{from, to}];
        const std::int32_t days = TransportManager::Instance().GetTransCostDay();
        for (std::int32_t d = 0; d < days && !over_; ++d) PassDay(true);
        if (over_) return false;
        Act(TradeActions::FinishJourney());
        Act(TradeActions::CloseJourney());
        Observe("the arrival");
        return !over_;
    }

    [[nodiscard]] std::int32_t Day() const override { return day_; }

    void Count(const std::string& what, std::int64_t n) override { result_.counts[what] += n; }

private:
    // What the app does for a new game: the records of a first launch, the birth map, the main screen.
    // (A first run comes from the opening story, not from the start screen's StartActions::StartNewRun.)
    void Start() {
        auto& data = DataController::inst();
        data.Start();
        TimeController::Instance().Start();
        if (!options_.research.empty()) {
            // bought with the time sand of earlier runs: the run starts with the sand it would have anyway
            auto& research = ResearchManager::Instance();
            const std::int32_t sand = data.getUserData().TimeSand;
            for (const std::int32_t id : options_.research) {
                // Sets the sand to exactly this research's cost before unlocking it, and the
                // starting amount is put back after the loop. Unlocking is confirmed through the
                // research list, so a refusal fails the run instead of quietly playing without the
                // research.
                data.setTimeSand(ConfigManager::GetResearchConfig(id).CostTimeSand);
                research.AddLockResearch(id);
                research.UnlockResearch(id);
                if (!research.IsOnResearchList(id)) throw PlainError(fmt::format("research {} could not be done", id));
            }
            data.setTimeSand(sand);
        }
        FairRewards::SetNextRunFair(options_.fairRewards);  // the birth area's confirmation fixes the run's mode
        // Both calls are made, in this order, while the list is built; the loop then only checks
        // their results and reports the first refusal.
        for (const auto& step : {StartActions::PickBirthArea(options_.area), StartActions::ConfirmBirthArea()})
            if (!step) throw PlainError("the new game could not start: " + step.notice);
        UIEventCenter::Instance().Init();
        // The baselines are read after the setup, so that only settlements and time sand from the
        // run itself count. A first snapshot is taken here as well, so a failure on the first day
        // still has end figures.
        startTimes_ = data.GetAchievementData().Times;
        startTimeSand_ = data.getUserData().TimeSand;
        endYear_ = Time::StartTime().Year + options_.years;
        last_ = Snapshot();
    }

    static SimSnapshot Snapshot() {
        return {true, DataController::inst().getUserData().Cash, QuarterReportManager::Instance().GetTotalAssets()};
    }

    // One game day: on the sped-up clock during a journey (as the journey window runs it), else as the
    // running clock's day step.
    void PassDay(bool journey) {
        auto& clock = TimeController::Instance();
        const Time before = clock.CurrentTime;
        if (journey) clock.Update(1.0f / clock.SpeedUpFold);
        // If the clock's update did not move the date, the day is passed directly, so a journey
        // day does not leave the date standing still.
        if (clock.CurrentTime == before) clock.PassOneDay();
        device_->Advance(std::chrono::seconds(options_.secondsPerDay));
        ++day_;
        Observe("the day");
    }

    // The figures after each step, the windows the rules open for the player's answer, and the end.
    void Observe(const char* step) {
        auto& data = DataController::inst();
        if (data.GetAchievementData().Times > startTimes_) {
            // Settled inside the day: the figures are the last ones before it.
            Settled(data.getUserData().TimeSand - startTimeSand_);
            return;
        }
        if (BusinessActions::ExtendOfferPending()) {
            BusinessActions::ExtendTimeOffered();
            const bool more = TimeController::Instance().CurrentTime.Year < endYear_;
            // An accepted extension ends this step without figures or checks; the next step takes
            // them from the continued game.
            if (more && BusinessActions::AcceptExtension()) return;
            // Declining brings on the settlement, so the snapshot has to be taken before it. The
            // sand is read on both sides of the call, and the difference is what the settlement
            // paid.
            last_ = Snapshot();
            const std::int32_t sand = data.getUserData().TimeSand;
            const auto declined = BusinessActions::DeclineExtension();
            if (!declined) throw PlainError("the extension offer could not be declined: " + declined.notice);
            Settled(data.getUserData().TimeSand - sand);
            return;
        }
        const UserData user = data.getUserData();
        // Several levels can be gained in one step: going from 1 to 3 on day 40 records day 40 for
        // both 2 and 3.
        if (user.PrestigeLevel > result_.prestige) {
            for (std::int32_t level = result_.prestige + 1; level <= user.PrestigeLevel; ++level)
                result_.prestigeDay.try_emplace(level, day_);
            result_.prestige = user.PrestigeLevel;
            BusinessActions::PrestigeLevelUpShown(user.PrestigeLevel);
        }
        result_.fame = user.Fame;
        Held();
        CheckInvariants(step, user);
        last_ = Snapshot();
        const Time& now = TimeController::Instance().CurrentTime;
        // Each snapshot is taken once, at the first step past its point. This has to come before
        // the end tests below: a one-year run reaches year1 and its end in the same step.
        if (!result_.month1.taken && (now.Year > Time::StartTime().Year || now.Month > 1)) result_.month1 = last_;
        if (!result_.year1.taken && now.Year > Time::StartTime().Year) result_.year1 = last_;
        // Five years or more end at the settlement; a shorter run at the start of its last year.
        const bool settles = options_.years >= Time::EndTime().Year - Time::StartTime().Year;
        if (!settles && now.Year >= endYear_) over_ = true;
        if (settles && now.Year >= endYear_ && ++graceDays_ > kSettleGraceDays) over_ = true;
    }

    // The staff, legend staff and friends held, kept before the settlement clears them.
    void Held() {
        const auto& staff = StaffManager::Instance();
        const auto& friends = FriendManager::Instance();
        // If either list is absent, the values of the last step that had both are kept.
        if (!staff.MyStaff || !friends.FriendList) return;
        held_["staff at the end"] = static_cast<std::int64_t>(staff.MyStaff->size());
        held_["legend staff at the end"] = staff.GetLegendStaffNum();
        held_["legends met"] = static_cast<std::int64_t>(friends.HasFindFriendList.size());
    }

    // Relies on last_ still holding the figures from before the settlement, so callers must not
    // refresh it afterwards.
    void Settled(std::int32_t timeSand) {
        result_.settled = true;
        result_.timeSand = timeSand;
        result_.end = last_;
        over_ = true;
    }

    // A breach is counted when it begins; the same one found again at the next steps is not new.
    void Breach(const char* step, std::string what, const std::string& kind) {
        current_.push_back(kind);
        if (Contains(previous_, kind)) return;
        ++result_.breachCount;
        if (result_.breaches.size() < kKeptBreaches)
            result_.breaches.push_back(
                fmt::format("{} after {}: {}", TimeController::Instance().CurrentTime.ToString(), step, what));
    }

    void CheckInvariants(const char* step, const UserData& user) {
        // The last findings become the comparison for this check; clear is needed because a
        // moved-from vector has no guaranteed content.
        previous_ = std::move(current_);
        current_.clear();
        if (user.Cash < 0) {
            // Observe runs several times a day, so only the step named "the day" counts towards
            // the days. The text must match the one PassDay hands over.
            if (std::string_view(step) == "the day") ++result_.negativeCashDays;
            if (result_.firstNegativeCash.empty())
                result_.firstNegativeCash = fmt::format("{} after {}: cash {}",
                                                        TimeController::Instance().CurrentTime.ToString(), step, user.Cash);
        }
        if (user.Fame < 0) Breach(step, fmt::format("fame {}", user.Fame), "fame");
        if (user.Power < 0) Breach(step, fmt::format("power {}", user.Power), "power");
        auto& shop = ShopManager::Instance();
        if (shop.StoreRoomGoods)
            for (const Goods& g : *shop.StoreRoomGoods)
                if (g.Num < 0) Breach(step, fmt::format("the storeroom holds {} of goods {}", g.Num, g.Id), fmt::format("store {}", g.Id));
        if (shop.OnSellGoods)
            for (const auto& slot : *shop.OnSellGoods)
                if (slot && slot->Num < 0) Breach(step, fmt::format("a sale slot holds {} of goods {}", slot->Num, slot->Id), fmt::format("slot {}", slot->Id));
        if (shop.CurrentShopGoods)
            for (const auto& [id, g] : *shop.CurrentShopGoods)
                if (g.Num < 0) Breach(step, fmt::format("the market lists {} of goods {}", g.Num, id), fmt::format("market {}", id));
        if (const auto& held = CompanyManager::Instance().MyCompanyList)
            for (const Company& c : *held)
                if (c.Num < 0) Breach(step, fmt::format("{} shares of company {}", c.Num, c.Id), fmt::format("shares {}", c.Id));
    }

    SimRunOptions options_;
    SimRunResult result_;
    ManualDeviceClock* device_ = nullptr;
    SimSnapshot last_;
    std::int32_t day_ = 0;
    std::int32_t endYear_ = 0;
    std::int32_t graceDays_ = 0;
    std::int32_t startTimes_ = 0;
    std::int32_t startTimeSand_ = 0;
    bool over_ = false;
    std::vector<std::string> previous_, current_;  // the breaches found at the last check and at this one
    // Overwritten at each ordinary step and copied into the counts when the run ends, replacing a
    // bot's count of the same name.
    std::map<std::string, std::int64_t> held_;
};

}  // namespace

// The result is returned by value, so it outlives the Run, whose destructor clears the global
// state on the way out.
SimRunResult RunSimulation(const Config& config, const SimRunOptions& options) {
    Run run(config, options);
    return run.Play();
}
