#pragma once
// A whole game on a real store file with every manager running, played by a simple scripted player
// through the same player actions the windows use, and a cash ledger that checks each step: every change
// of cash must be a booked trade, wage, dividend, risk or recruitment (the quarter report's figures), or a
// reward, event or purchase the player's own step accounts for. It also checks that each step's changes are
// on the disk when the step ends, each action's in one transaction. Used by the five-year test and by the
// people benchmark; header-only so that both can build it.
#include <chrono>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "business/BusinessActions.h"
#include "business/CompanyManager.h"
#include "business/ProjectManager.h"
#include "business/QuarterReportManager.h"
#include "business/SettleManager.h"
#include "business/StaffManager.h"
#include "core/DeviceClock.h"
#include "core/Paths.h"
#include "core/Random.h"
#include "core/Singleton.h"
#include "data/TimeController.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "platform/rules/Prefs.h"
#include "data/RecordCodec.h"
#include "people/EventManager.h"
#include "people/FriendManager.h"
#include "people/InviteManager.h"
#include "people/PeopleActions.h"
#include "people/PeoplePages.h"
#include "people/RewardActions.h"
#include "platform/rules/PrefsStore.h"
#include "platform/rules/SqlitePrefsStore.h"
#include "trade/ItemManager.h"
#include "trade/ShopManager.h"
#include "trade/TradeActions.h"
#include "trade/TransportManager.h"
#include "game/GameSetup.h"

namespace people_play {

// The cash flows the quarter report books, summed into one net figure.
struct Booked {
    std::int64_t net = 0;

    static Booked Now() {
        const auto& r = QuarterReportManager::Instance();
        Booked b;
        if (!r.IsLoaded()) return b;
        for (const auto& [id, g] : *r.GoodsReports) b.net += static_cast<std::int64_t>(g.SellPrice) - g.BuyPrice;
        for (const auto& [id, c] : *r.CompanyReports)
            b.net += static_cast<std::int64_t>(c.SellPrice) - c.BuyPrice + c.Dividends;
        b.net -= static_cast<std::int64_t>(r.PayWages) + r.RiskReduceCash + r.TransportCash + r.InviteCost;
        return b;
    }
};

// A fault the ledger or an invariant found, with the day and the step it happened in.
struct Fault {
    std::string what;
};

class ScriptedGame {
public:
    // Plays on a store file in `folder` with the configuration `configFile`, every draw seeded with `seed`.
    ScriptedGame(std::filesystem::path folder, std::filesystem::path configFile, std::uint64_t seed)
        : folder_(std::move(folder)), configFile_(std::move(configFile)) {
        Singletons::ResetAll();
        Install();
        std::filesystem::create_directories(folder_);
        Random::Seed(seed);
        auto manual = std::make_unique<ManualDeviceClock>(
            DeviceTime{std::chrono::system_clock::time_point(std::chrono::seconds(1614859200)), 480});
        device_ = manual.get();
        DeviceClock::Use(std::move(manual));
        Launch();
        auto& data = DataController::inst();
        data.SetBornArea(AreaName::East);
        data.setArea(AreaName::East);
        data.setName("测试玩家");
        InitRun();
    }
    ~ScriptedGame() {
        PrefsStore::Use(nullptr);
        Singletons::ResetAll();
        DeviceClock::Use(nullptr);
        Paths::SetDataFolder(std::nullopt);
    }
    ScriptedGame(const ScriptedGame&) = delete;
    ScriptedGame& operator=(const ScriptedGame&) = delete;

    std::vector<Fault> faults;
    // Whether each step is checked to have committed everything it changed (the benchmark leaves it out).
    bool checkSaves = true;
    int restarts = 0;
    int actions = 0;
    bool settled = false;

    // Plays until the run is settled (or `maxDays` days have passed), restarting the app at every year end.
    void Play(int maxDays = 5 * 366 + 10) {
        for (int day = 0; day < maxDays && !settled; ++day) {
            Day("day");
            device_->Advance(std::chrono::minutes(1));
            PlayerTurn(day);
            const std::int32_t year = TimeController::Instance().CurrentTime.Year;
            if (year != year_ && !settled) {
                year_ = year;
                Restart();
            }
        }
    }

private:
    // ---- the app around the game ----------------------------------------------------------------------

    void Launch() {
        Paths::SetDataFolder(folder_);
        ConfigManager::UseConfigFile(configFile_);
        auto store = SqlitePrefsStore::OpenFile(folder_ / Prefs::StoreFileName);
        store_ = store.get();
        PrefsStore::Use(std::move(store));
        PrefsStore::BeforeCommit() += [this] { ++commits_; };
        DataController::inst().Start();
        auto& clock = TimeController::Instance();
        clock.Start();
        monthCash_ = 0;
    }

    // The game's wiring, with the ledger's quarter close connected first, so that it runs ahead of the
    // quarter report's reset.
    void Install() {
        TimeController::Instance().SpendOneQuarter += [this] { quarterClose_ = Booked::Now(); };
        GameSetup::Install();
    }

    // The clock's Init; then, after the managers' month handlers, the ledger's: the cash the news paid.
    void InitRun() {
        TimeController::Instance().Init();
        TimeController::Instance().SpendOneMonth += [this] {
            for (const auto& event : *EventManager::Instance().CurrentEvent)
                if (event)
                    for (const Result& r : event->Results)
                        if (r.Type == ResultType::Cash) monthCash_ += r.ResultNum;
        };
    }

    // Quits (saving), checks that every stored record reads back as it was written, and starts again.
    void Restart() {
        auto& data = DataController::inst();
        data.OnApplicationQuit();
        const std::vector<std::string_view> kept = {Prefs::UserDataKey,   Prefs::FriendDataKey, Prefs::EventDataKey,
                                                    Prefs::InviteDataKey, Prefs::StaffDataKey,  Prefs::ItemDataKey,
                                                    Prefs::ProjectDataKey, Prefs::PersonDataKey};
        std::vector<std::string> before;
        for (auto key : kept) before.push_back(Prefs::GetText(key));
        const std::int64_t cash = data.getUserData().Cash;

        PrefsStore::Use(nullptr);
        Singletons::ResetAll();
        Install();
        Launch();
        ++restarts;
        Decodes<UserData>(Prefs::UserDataKey);
        Decodes<GoodsData>(Prefs::GoodsDataKey);
        Decodes<ProjectData>(Prefs::ProjectDataKey);
        Decodes<CompanyData>(Prefs::CompanyDataKey);
        Decodes<StaffData>(Prefs::StaffDataKey);
        Decodes<FriendData>(Prefs::FriendDataKey);
        Decodes<InviteData>(Prefs::InviteDataKey);
        Decodes<ResearchData>(Prefs::ResearchDataKey);
        Decodes<ReportData>(Prefs::ReportDataKey);
        Decodes<ItemData>(Prefs::ItemDataKey);
        Decodes<EventData>(Prefs::EventDataKey);
        Decodes<PersonData>(Prefs::PersonDataKey);
        Decodes<SettleData>(Prefs::SettleDataKey);
        Decodes<RumorData>(Prefs::RumorDataKey);
        Decodes<AdsData>(Prefs::AdsDataKey);
        Decodes<GuideData>(Prefs::GuideDataKey);
        Decodes<AchievementData>(Prefs::AchievementDataKey);
        InitRun();
        if (!DataController::inst().Repairs().empty())
            Fail(fmt::format("the restart repaired {}", DataController::inst().Repairs().front().Key));
        DataController::inst().SaveData();
        for (std::size_t i = 0; i < kept.size(); ++i)
            if (Prefs::GetText(kept[i]) != before[i]) Fail(fmt::format("{} changed across a restart", kept[i]));
        if (DataController::inst().getUserData().Cash != cash) Fail("cash changed across a restart");
    }

    template <class R>
    void Decodes(std::string_view key) {
        try {
            (void)RecordCodec::Decode<R>(Prefs::GetText(key));
        } catch (const std::exception& e) {
            Fail(fmt::format("{} does not decode after a restart: {}", key, e.what()));
        }
    }

    // ---- the ledger --------------------------------------------------------------------------------------

    void Fail(std::string what) {
        faults.push_back({fmt::format("{}: {}", TimeController::Instance().CurrentTime.ToString(), std::move(what))});
    }

    // Runs one step, which answers the cash change it accounts for itself (rewards, purchases, ...);
    // the rest must be booked by the quarter report or paid by the month's news.
    // `commits` is how many store transactions the step may make: one per action it takes.
    void Step(const char* name, const std::function<std::int64_t()>& step, int commits = 1) {
        auto& data = DataController::inst();
        commits_ = 0;
        const std::int64_t cashBefore = data.getUserData().Cash;
        const Booked before = Booked::Now();
        quarterClose_.reset();
        monthCash_ = 0;
        std::int64_t explained = 0;
        try {
            explained = step();
        } catch (const std::exception& e) {
            Fail(fmt::format("{} failed: {}", name, e.what()));
            return;
        }
        if (checkSaves) CheckSaved(name, commits);
        if (settled) return;
        const Booked after = Booked::Now();
        const std::int64_t booked = quarterClose_ ? quarterClose_->net - before.net + after.net : after.net - before.net;
        const std::int64_t change = data.getUserData().Cash - cashBefore;
        if (std::getenv("VELTRANE_LEDGER_TRACE") && change != 0)
            fmt::print("{} {} {} booked {} explained {} news {}\n", TimeController::Instance().CurrentTime.ToString(), name,
                       change, booked, explained, monthCash_);
        if (change != booked + explained + monthCash_)
            Fail(fmt::format("{}: cash changed by {}, but the books explain {} (+{} by the step, +{} by the news)", name,
                             change, booked, explained, monthCash_));
        CheckInvariants(name);
    }

    void Day(const char* name) {
        Step(name, [] {
            TimeController::Instance().PassOneDay();
            return std::int64_t{0};
        });
    }

    // An action of the player; `explained` is what it pays or earns outside the books, asked only when the
    // action was done (a refusal changes nothing).
    // `actions` is how many player actions the step takes.
    void Act(const char* name, const std::function<ActionResult()>& action,
             const std::function<std::int64_t()>& explained = [] { return std::int64_t{0}; }, int actions = 1) {
        bool done = false;
        Step(name, [&] {
            const ActionResult result = action();
            done = result.ok;
            return done ? explained() : 0;
        }, actions);
        if (done) ++this->actions;
    }

    // A killed process must not lose half of a step: when the step ends nothing waits in the store, a save
    // pass finds no manager's record left to write, and the step made no more transactions than actions
    // (a second one would leave a moment between them where, say, the cash is spent and the goods not
    // yet in the storeroom).
    void CheckSaved(const char* name, int commits) {
        if (store_->PendingWrites() != 0)
            Fail(fmt::format("{}: {} writes wait for a commit after the step", name, store_->PendingWrites()));
        if (commits_ > commits) Fail(fmt::format("{}: {} store transactions for {} actions", name, commits_, commits));
        const auto revision = Prefs::Revision();
        DataController::inst().SaveData();
        if (Prefs::Revision() != revision) Fail(fmt::format("{}: a save pass found records the step left unsaved", name));
    }

    void CheckInvariants(const char* name) {
        const UserData user = DataController::inst().getUserData();
        if (user.Fame < 0) Fail(fmt::format("{}: fame {}", name, user.Fame));
        if (user.Power < 0) Fail(fmt::format("{}: power {}", name, user.Power));
        auto& shop = ShopManager::Instance();
        if (shop.StoreRoomGoods)
            for (const Goods& g : *shop.StoreRoomGoods)
                if (g.Num < 0) Fail(fmt::format("{}: storeroom holds {} of goods {}", name, g.Num, g.Id));
        if (shop.OnSellGoods)
            for (const auto& slot : *shop.OnSellGoods)
                if (slot && slot->Num < 0) Fail(fmt::format("{}: a sale slot holds {} of goods {}", name, slot->Num, slot->Id));
        if (shop.CurrentShopGoods)
            for (const auto& [id, g] : *shop.CurrentShopGoods)
                if (g.Num < 0) Fail(fmt::format("{}: the market lists {} of goods {}", name, g.Num, id));
        if (const auto& held = CompanyManager::Instance().MyCompanyList)
            for (const Company& c : *held)
                if (c.Num < 0) Fail(fmt::format("{}: {} shares of company {}", name, c.Num, c.Id));
        if (const auto& friends = FriendManager::Instance().FriendList)
            for (const Friend& f : *friends)
                if (f.RelationShip > FriendManager::MaxRelationShip)
                    Fail(fmt::format("{}: relationship {} with {}", name, f.RelationShip, f.Id));
    }

    // ---- the player --------------------------------------------------------------------------------------

    static std::int64_t Cash() { return DataController::inst().getUserData().Cash; }

    void PlayerTurn(int day) {
        if (BusinessActions::ExtendOfferPending()) {
            BusinessActions::ExtendTimeOffered();
            settled = true;  // the settlement replaces the run's records: the ledger stops here
            const auto declined = BusinessActions::DeclineExtension();
            if (!declined) Fail("the extension offer could not be declined: " + declined.notice);
            return;
        }
        Trade(day);
        Projects();
        People(day);
        Staff(day);
        if (day % 15 == 0) {
            const std::int64_t reward = RewardActions::CashRewardAmount();
            Act("cash reward", RewardActions::WatchCash, [reward] { return reward; });
        }
        if (day % 40 == 17) Act("time sand reward", RewardActions::WatchTimeSand);
        if (day % 120 == 60) Travel();
    }

    void Trade(int day) {
        auto& shop = ShopManager::Instance();
        if (day % 3 == 0 && shop.CurrentShopGoods && !shop.CurrentShopGoods->empty() && shop.HasSlot()) {
            // the cheapest of the market's offer, for at most a third of the cash
            const auto offer = std::min<std::size_t>(1 + static_cast<std::size_t>(shop.GoodsKind), shop.CurrentShopGoods->size());
            std::int32_t best = -1;
            std::int64_t bestPrice = 0;
            for (std::size_t i = 0; i < offer; ++i) {
                const Goods& g = shop.CurrentShopGoods->EntryAt(i).second;
                const std::int64_t price = shop.GetBuyPrice(g.Id);
                if (g.Num > 0 && price > 0 && (best < 0 || price < bestPrice)) best = g.Id, bestPrice = price;
            }
            if (best >= 0) {
                const std::int64_t units = std::min<std::int64_t>(shop.GetListing(best)->Num, Cash() / 3 / bestPrice);
                if (units > 0)
                    Act("buy", [&] { return TradeActions::BuyGoods(best, static_cast<std::int32_t>(units)); });
            }
        }
        if (shop.StoreRoomGoods && !shop.StoreRoomGoods->empty() && shop.HasSlot()) {
            const std::int32_t id = shop.StoreRoomGoods->front().Id;
            Act("put on sale", [id] { return TradeActions::PutOnSale(id); });
        }
    }

    void Projects() {
        auto& projects = ProjectManager::Instance();
        if (!projects.MyProject) return;
        if (BusinessActions::ProjectSearchDaysLeft() <= 0) Act("search projects", BusinessActions::SearchProjects);
        for (const auto& [slot, project] : *projects.MyProject) {
            if (!project || !project->HasFinish) continue;
            const std::int64_t earnings = project->Earnings;
            const std::int32_t s = slot;
            Act("collect project", [s] { return BusinessActions::CollectProject(s); }, [earnings] { return earnings; });
            return;  // the slot map changed
        }
        for (const auto* offer : {&projects.FirstProject, &projects.SecondProject}) {
            if (!*offer || (*offer)->HasInvert || (*offer)->Price > Cash() / 2 || !projects.HasEmptyProject()) continue;
            const std::int32_t id = (*offer)->Id;
            const std::int64_t price = (*offer)->Price;
            Act("invest", [id] { return BusinessActions::InvestOffer(id); }, [price] { return -price; });
            return;
        }
    }

    void People(int day) {
        auto& friends = FriendManager::Instance();
        const std::int32_t power = DataController::inst().getUserData().Power;
        if (power > 1) Visit(static_cast<EventPlace>(day % 4));
        if (friends.FriendList && !friends.FriendList->empty() && DataController::inst().getUserData().Power > 0) {
            const Friend f = (*friends.FriendList)[static_cast<std::size_t>(day) % friends.FriendList->size()];
            if (day % 7 == 3 && PeopleActions::CanDinner(f.Id) && Cash() > 20 * static_cast<std::int64_t>(f.DinnerCost)) {
                const std::int64_t cost = f.DinnerCost;
                Act("dinner", [&] { return PeopleActions::PayFriendDinner(f.Id); }, [cost] { return -cost; });
            } else if (day % 11 == 5 && PeopleActions::CanInvite(f.Id)) {
                Act("invite to the staff", [&] { return PeopleActions::InviteToStaff(f.Id); });
            } else {
                Act("talk", [&] { return PeopleActions::TalkWithFriend(f.Id); });
            }
        }
        if (PeopleActions::FreeFriendDue()) Act("free friend", [] { return PeopleActions::ClaimFreeFriend(); });
        if (day % 30 == 29 && DataController::inst().getUserData().Power <= 0) Act("power reward", RewardActions::WatchPower);
        if (day % 61 == 7) {
            if (!InviteManager::Instance().HasWatchAd) Act("legend reward", RewardActions::WatchLegendPerson);
            Act("legend claim", [] { return RewardActions::ClaimLegendPerson(); });
        }
    }

    void Visit(EventPlace place) {
        std::int64_t cash = 0;
        Act("visit", [&] {
            auto result = PeopleActions::VisitPlace(place);
            if (!result) return result;
            const auto& visit = *PeoplePages::Instance().CurrentVisit;
            if (!visit.Event->HasAction && visit.Event->Reward.Type == RewardType::Cash)
                cash += std::stoll(visit.RewardAmount);
            if (visit.Event->HasAction) {
                const TriggerEventResult& second = visit.Event->SecondResults;
                for (const auto& r : second.Rewards)
                    if (r.Type == RewardType::Cash) cash += r.RewardNum;
                PeopleActions::ChooseResult(1);
                if (PeoplePages::Instance().CurrentVisit->Page == PeoplePages::VisitPage::ProjectOffer)
                    if (!PeopleActions::AcceptProjectOffer()) PeopleActions::DeclineProjectOffer();
            }
            PeopleActions::LeaveVisit();
            return result;
        }, [&] { return cash; }, 5);
    }

    void Staff(int day) {
        auto& staff = StaffManager::Instance();
        auto& invites = InviteManager::Instance();
        if (!staff.MyStaff || !invites.IsLoaded()) return;
        if (staff.Unpaid) Act("pay wages", BusinessActions::PayOwedWages);
        for (const InviteType kind : {InviteType::Net, InviteType::Advitise}) {
            const auto* candidates = invites.GetInvitePerson(kind);
            if (!candidates) continue;
            if (candidates->empty() || staff.MyStaff->size() >= 4)
                Act("give up recruitment", [kind] { return PeopleActions::GiveUpRecruitment(kind); });
            else
                Act("hire", [kind] { return BusinessActions::HireCandidate(kind, 0); });
        }
        if (day % 90 == 45 && staff.MyStaff->size() < 4 && Cash() > 300000)
            Act("recruit", [] { return PeopleActions::StartRecruitment(InviteType::Advitise); });
        if (day % 30 == 10 && Cash() > 2000000) {
            auto& companies = CompanyManager::Instance();
            if (companies.CurrentAreaCompany && !companies.CurrentAreaCompany->empty()) {
                const std::int32_t id = companies.CurrentAreaCompany->front().Id;
                Act("buy shares", [id] { return BusinessActions::BuyFirstShares(id); });
            }
        }
    }

    void Travel() {
        auto& travel = TransportManager::Instance();
        const AreaName here = DataController::inst().getArea();
        const AreaName there = here == AreaName::East ? AreaName::Middle : AreaName::East;
        if (travel.TransportList.empty()) return;
        TradeActions::ChooseDestination(there);
        TradeActions::ChooseTransport(travel.TransportList.front()->Id);
        bool departed = false;
        Act("travel", [&] {
            auto r = TradeActions::Travel();
            departed = r.ok;
            return r;
        });
        if (!departed) return;
        const std::int32_t days = travel.GetTransCostDay();
        for (std::int32_t d = 0; d < days && !settled; ++d)
            Day("journey day");
        Act("arrive", TradeActions::FinishJourney);
        Act("close the arrival", TradeActions::CloseJourney);
    }

    std::filesystem::path folder_;
    std::filesystem::path configFile_;
    ManualDeviceClock* device_ = nullptr;
    SqlitePrefsStore* store_ = nullptr;  // the current store, owned by PrefsStore
    int commits_ = 0;                    // store transactions during the step in progress
    std::int32_t year_ = 1997;  // the year the app was last started in
    std::optional<Booked> quarterClose_;
    std::int64_t monthCash_ = 0;  // what the month's news paid, during a step

};

}  // namespace people_play
