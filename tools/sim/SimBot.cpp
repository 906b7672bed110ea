#include "tools/sim/SimBot.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>

#include "business/BusinessActions.h"
#include "business/CompanyManager.h"
#include "business/ProjectManager.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "business/StaffManager.h"
#include "people/FriendManager.h"
#include "people/InviteManager.h"
#include "people/PeopleActions.h"
#include "people/PeoplePages.h"
#include "people/RewardActions.h"
#include "trade/ItemManager.h"
#include "trade/ShopManager.h"
#include "trade/TradeActions.h"
#include "trade/TransportManager.h"
#include "core/Algorithm.h"

namespace {

std::int64_t Cash() { return DataController::inst().getUserData().Cash; }

// The configuration's price adjustment of a goods category in an area (the map shows it).
std::int32_t AreaRate(AreaName area, GoodsType type) {
    const AreaConfig& a = ConfigManager::GetAreaConfig(area);
    switch (type) {
        case GoodsType::Food: return a.Food_PriceFluctuationRate;
        case GoodsType::Electronic: return a.Electronic_PriceFluctuationRate;
        case GoodsType::DailyUse: return a.DailyUse_PriceFluctuationRate;
        case GoodsType::HouseholdAppliance: return a.HouseholdAppliance_PriceFluctuationRate;
        case GoodsType::Cloth: return a.Cloth_PriceFluctuationRate;
        case GoodsType::Antique: return a.Antique_PriceFluctuationRate;
        case GoodsType::Transport: return a.Transport_PriceFluctuationRate;
        case GoodsType::House: return a.House_PriceFluctuationRate;
        case GoodsType::None: break;
    }
    return 0;
}

// What a goods is expected to fetch in an area the bot is not in: its base price with the area's rate.
std::int64_t ExpectedPrice(std::int32_t goodsId, AreaName area) {
    const GoodsConfig& g = ConfigManager::GetGoodsConfig(goodsId);
    const std::int64_t base = g.Price;
    return base + base * AreaRate(area, g.Type) / 100;
}

// What a player does besides trading, as far as the bot's money and power allow: sells the items whose
// bonus does nothing for it, hires staff to run the stalls, and keeps up with the legend persons it met,
// bringing them in as staff when they agree.
struct Habits {
    bool staff = false;
    bool legends = false;
    bool investing = false;  // project and share bonuses count

    // Cash above which a recruitment (30000) is worth it: a hired hand pays back from a busy stall.
    static constexpr std::int64_t kHireFrom = 150000;
    static constexpr std::int32_t kFirstSaleSlotNumber = 1;  // sale slot k is management number k + 1

    void Play(SimWorld& world) const {
        SellItems(world);
        if (staff || legends) Wages(world);
        if (legends) Legends(world);
        if (staff) Recruit(world);
        if (staff || legends) Assign(world);
    }

private:
    [[nodiscard]] bool Useful(const ItemConfig& item) const {
        const int k = EnumValue(item.buffType);
        if (item.buffType == BuffType::Reduce_NegativeProbality) return item.BuffEffect < 0;
        if (k <= EnumValue(BuffType::Increase_FoodReddegree)) return true;  // selling, buying, stock, heat
        if (k <= EnumValue(BuffType::Reduce_ElectronicsProjectTime)) return investing;
        switch (item.buffType) {
            case BuffType::Increase_CompanyPrice:
            case BuffType::Increase_CompanyMax: return investing;
            case BuffType::Reduce_StaffWages:
            case BuffType::Increase_InviteStaffNum: return staff;
            case BuffType::Increase_FriendInitRelationShip:
            case BuffType::Increase_TalkRelationShip:
            case BuffType::Increase_GiftRelationShip:
            case BuffType::Increase_DinnerRelationShip: return legends;
            default: return true;  // fame, transport, travel time, more years
        }
    }

    // The wage item (409) counts as useful while there are staff; a legend's favourite is kept as a gift.
    void SellItems(SimWorld& world) const {
        auto& items = ItemManager::Instance();
        if (!items.ItemList) return;
        const std::vector<Item> owned = *items.ItemList;
        for (const Item& it : owned) {
            const ItemConfig& config = ConfigManager::GetItemConfig(it.Id);
            if (Useful(config) || (legends && IsFavourite(it.Id))) continue;
            if (world.Act(TradeActions::SellItem(it.Id))) {
                world.Count("items sold", 1);
                world.Count("cash from items", config.Price);
            }
        }
    }

    static bool IsFavourite(std::int32_t itemId) {
        const auto& friends = FriendManager::Instance();
        if (!friends.FriendList) return false;
        return std::ranges::any_of(*friends.FriendList, [&](const Friend& f) {
            const LegendPersonConfig* person = ConfigManager::GetLegendPersonConfig(f.Id);
            return person && person->FavouriteItemId == itemId;
        });
    }

    static void Wages(SimWorld& world) {
        if (StaffManager::Instance().Unpaid) world.Act(BusinessActions::PayOwedWages());
    }

    // One interaction a day while power lasts past the day's first visit: the invitation when it is open and
    // the wage is covered, else the favourite item, a dinner when the cash allows, else a talk.
    static void Legends(SimWorld& world) {
        auto& friends = FriendManager::Instance();
        if (!friends.FriendList || friends.FriendList->empty()) return;
        if (DataController::inst().getUserData().Power <= 1) return;
        const std::vector<Friend> list = *friends.FriendList;
        const Friend& f = list[static_cast<std::size_t>(world.Day()) % list.size()];
        const LegendPersonConfig* found = ConfigManager::GetLegendPersonConfig(f.Id);
        if (!found) return;
        const LegendPersonConfig& person = *found;
        if (PeopleActions::CanInvite(f.Id) && Cash() >= 6LL * person.Salary) {
            // a legend is hired for a stall: a free one, or the one whose manager has a poorer mind (who is
            // let go); a legend with nothing to run would only draw a wage
            if (const auto stall = StallFor(f.Mind)) {
                if (world.Act(PeopleActions::InviteToStaff(f.Id)) && StaffManager::Instance().IsStaffExist(f.Id)) {
                    world.Count("legends hired", 1);
                    if (const Staff* before = StaffManager::Instance().GetManagerStaff(*stall)) {
                        const std::int32_t replaced = before->Id;
                        world.Act(BusinessActions::RemoveManager(*stall));
                        if (!ConfigManager::GetLegendPersonConfig(replaced)) world.Act(BusinessActions::DismissStaff(replaced));
                    }
                    world.Act(BusinessActions::AssignManager(*stall, f.Id));
                }
                return;
            }
        }
        if (PeopleActions::CanGift(f.Id) && ItemManager::Instance().IsInItemList(person.FavouriteItemId)) {
            if (world.Act(PeopleActions::GiveGift(f.Id, person.FavouriteItemId))) world.Count("gifts given", 1);
            return;
        }
        if (PeopleActions::CanDinner(f.Id) && Cash() >= 40LL * person.Salary) {
            if (world.Act(PeopleActions::PayFriendDinner(f.Id))) world.Count("dinners", 1);
            return;
        }
        if (PeopleActions::CanChat(f.Id) && world.Act(PeopleActions::TalkWithFriend(f.Id))) world.Count("talks", 1);
    }

    // The management number of a stall for someone of this mind: a free stall first, else the one whose
    // manager has the poorest mind, if poorer.
    static std::optional<std::int32_t> StallFor(std::int32_t mind) {
        const auto& slots = ShopManager::Instance().OnSellGoods;
        if (!slots) return std::nullopt;
        std::optional<std::int32_t> weakest;
        std::int32_t weakestMind = mind;
        for (std::size_t k = 0; k < slots->size(); ++k) {
            const std::int32_t number = static_cast<std::int32_t>(k) + kFirstSaleSlotNumber;
            const Staff* manager = StaffManager::Instance().GetManagerStaff(number);
            if (!manager) return number;
            if (manager->Mind < weakestMind) weakest = number, weakestMind = manager->Mind;
        }
        return weakest;
    }

    // A recruitment by advertisement while a stall has nobody to run it, and the candidate with the best
    // mind (the stall's ability) hired when they arrive.
    static void Recruit(SimWorld& world) {
        auto& invites = InviteManager::Instance();
        if (!invites.IsLoaded() || Cash() < kHireFrom) return;  // a wage is a monthly cost: not on a starting purse
        if (const auto* candidates = invites.GetInvitePerson(InviteType::Advitise); candidates && !candidates->empty()) {
            std::size_t best = 0;
            for (std::size_t i = 1; i < candidates->size(); ++i)
                if ((*candidates)[i].Mind > (*candidates)[best].Mind) best = i;
            if (world.Act(BusinessActions::HireCandidate(InviteType::Advitise, static_cast<std::int32_t>(best))))
                world.Count("staff hired", 1);
            return;
        }
        const auto& staff = StaffManager::Instance();
        const auto& slots = ShopManager::Instance().OnSellGoods;
        if (!staff.MyStaff || !slots || staff.Unpaid || invites.HasInvite()) return;
        if (static_cast<std::size_t>(staff.MyStaff->size()) >= slots->size()) return;
        if (world.Act(PeopleActions::StartRecruitment(InviteType::Advitise))) world.Count("recruitments", 1);
    }

    // Every occupied stall without a manager gets the idle member with the best mind.
    static void Assign(SimWorld& world) {
        const auto& slots = ShopManager::Instance().OnSellGoods;
        if (!slots) return;
        for (std::size_t k = 0; k < slots->size(); ++k) {
            const std::int32_t number = static_cast<std::int32_t>(k) + kFirstSaleSlotNumber;
            if (!(*slots)[k] || StaffManager::Instance().GetManagerStaff(number)) continue;
            const auto idle = BusinessActions::ChooserStaff(DistrubuteType::Shop);
            if (idle.empty()) return;
            if (world.Act(BusinessActions::AssignManager(number, idle.front().Id))) world.Count("stalls given a manager", 1);
        }
    }
};

class IdleBot final : public SimBot {
public:
    void PlayDay(SimWorld&) override {}
};

class TraderBot : public SimBot {
public:
    explicit TraderBot(Habits habits = {}) : habits_(habits) {}

    void PlayDay(SimWorld& world) override {
        auto& shop = ShopManager::Instance();
        if (!shop.IsLoaded() || TransportManager::Instance().OnMoving) return;
        Remember(world);
        Sell(world);
        Buy(world);
        Sell(world);
        Travel(world);
        habits_.Play(world);
    }

protected:
    Habits habits_;

    // Cash kept out of purchases (and investments): a journey's fare and a little more.
    static constexpr std::int64_t kReserve = 1000;
    static constexpr double kSellMargin = 1.05;  // a local price this much over the cost is worth selling at
    static constexpr std::int32_t kGiveUpDays = 45;  // held this long, the goods go on sale at any price
    static constexpr std::int32_t kTravelPause = 5;  // days between journeys
    static constexpr std::int64_t kJourneyDayPercent = 1;  // what a journey day costs, of the goods' worth
    // A local price under this share of what the planned journey's destination pays waits for the journey.
    static constexpr double kThereShare = 0.9;

    // The day each storeroom goods was first seen held.
    void Remember(SimWorld& world) {
        const auto& held = *ShopManager::Instance().StoreRoomGoods;
        std::erase_if(heldSince_, [&](const auto& entry) {
            return !AnyOf(held, [&](const Goods& g) { return g.Id == entry.first; });
        });
        for (const Goods& g : held) heldSince_.try_emplace(g.Id, world.Day());
    }

    void Sell(SimWorld& world) {
        auto& shop = ShopManager::Instance();
        if (!shop.HasSlot()) return;
        struct Candidate {
            std::int32_t id;
            double gain;
        };
        std::vector<Candidate> candidates;
        // A free slot is no reason to sell here what the next journey would sell dearer: with a slot more
        // (research) every goods would go on sale where it was bought, at the thinnest margin, and the
        // storeroom would never fill up for a journey.
        const Plan journey = BestJourney(world);
        const std::vector<Goods> held = *shop.StoreRoomGoods;  // local prices may add listings
        for (const Goods& g : held) {
            if (g.Num <= 0) continue;
            const double local = shop.GetGoodsPrice(g.Id);
            const double cost = std::max(1, g.Price);
            // a goods bought today is fresh: looked up with [], it would read as held since day 0, and with a
            // free slot (research adds one) every purchase went on sale where it was bought, at its cost
            const bool stale = world.Day() - heldSince_.try_emplace(g.Id, world.Day()).first->second >= kGiveUpDays;
            const bool dearerThere = journey.area != AreaName::None &&
                                     local < static_cast<double>(ExpectedPrice(g.Id, journey.area)) * kThereShare;
            if ((local >= cost * kSellMargin && !dearerThere) || stale) candidates.push_back({g.Id, local / cost});
        }
        std::sort(candidates.begin(), candidates.end(),
                  [](const Candidate& a, const Candidate& b) { return a.gain > b.gain; });
        for (const Candidate& c : candidates) {
            if (!shop.HasSlot()) break;
            world.Act(TradeActions::PutOnSale(c.id));
        }
    }

    void Buy(SimWorld& world) {
        auto& shop = ShopManager::Instance();
        if (!shop.CurrentShopGoods) return;
        const std::size_t offer =
            std::min<std::size_t>(1 + static_cast<std::size_t>(std::max(0, shop.GoodsKind)), shop.CurrentShopGoods->size());
        std::optional<std::int32_t> best;
        double bestRatio = 1.0;  // only below the base price
        std::int64_t bestPrice = 0;
        const std::int64_t budget = Budget();
        for (std::size_t i = 0; i < offer; ++i) {
            const Goods& g = shop.CurrentShopGoods->EntryAt(i).second;
            if (g.Num <= 0) continue;
            const std::int64_t price = shop.GetBuyPrice(g.Id);
            const std::int64_t base = ConfigManager::GetGoodsConfig(g.Id).Price;
            // a bargain out of reach is no bargain: waiting for it would leave the cash idle for good
            if (price <= 0 || base <= 0 || price > budget) continue;
            // bought while on sale, a goods joins its sale slot, not the storeroom: it would sell here, where it
            // is cheap, instead of travelling (the trade page's storeroom card says so)
            if (OnSale(g.Id)) continue;
            const double ratio = static_cast<double>(price) / static_cast<double>(base);
            if (ratio < bestRatio) best = g.Id, bestRatio = ratio, bestPrice = price;
        }
        if (!best) return;
        const std::int64_t stock = shop.GetListing(*best)->Num;
        const std::int64_t units = std::min<std::int64_t>({stock, budget / bestPrice, std::numeric_limits<std::int32_t>::max()});
        if (units <= 0) return;
        world.Act(TradeActions::BuyGoods(*best, static_cast<std::int32_t>(units)));
    }

    static bool OnSale(std::int32_t goodsId) {
        const auto& slots = ShopManager::Instance().OnSellGoods;
        return slots && std::ranges::any_of(*slots, [&](const auto& slot) { return slot && slot->Id == goodsId; });
    }

    // The cash the trader may spend on goods today.
    virtual std::int64_t Budget() const { return Cash() - kReserve; }

    // Goes where the storeroom's goods are expected to sell dearest, when the difference pays the fare twice.
    struct Plan {
        AreaName area = AreaName::None;
        std::int32_t transport = 0;
        std::int64_t gain = 0;
    };

    // Where the storeroom's goods are expected to sell dearest, when the difference pays the fare twice.
    // Goods on sale are not carried along: they sell on the way, at the prices of wherever the days pass.
    static Plan BestJourney(SimWorld& world) {
        auto& shop = ShopManager::Instance();
        auto& travel = TransportManager::Instance();
        const std::vector<Goods> held = *shop.StoreRoomGoods;
        Plan best;
        if (held.empty() || travel.TransportList.empty()) return best;
        const AreaName here = DataController::inst().getArea();
        std::int64_t valueHere = 0;
        for (const Goods& g : held)
            valueHere += static_cast<std::int64_t>(g.Num) * std::max<std::int64_t>(shop.GetGoodsPrice(g.Id), g.Price);
        for (std::int32_t v = 0; v < EnumValue(AreaName::None); ++v) {
            const auto area = static_cast<AreaName>(v);
            if (area == here) continue;
            std::int64_t valueThere = 0;
            for (const Goods& g : held) valueThere += static_cast<std::int64_t>(g.Num) * ExpectedPrice(g.Id, area);
            if (!world.Act(TradeActions::ChooseDestination(area))) continue;
            for (const auto* t : travel.TransportList) {
                if (!world.Act(TradeActions::ChooseTransport(t->Id))) continue;
                const std::int64_t fare = travel.GetTransCostCash();
                // A day on the road is a day of the goods' worth not turning over.
                const std::int64_t idle = valueHere * kJourneyDayPercent / 100 * travel.GetTransCostDay();
                const std::int64_t gain = valueThere - valueHere - 2 * fare - idle;
                if (gain > best.gain && fare <= Cash()) best = {area, t->Id, gain};
            }
        }
        return best;
    }

    void Travel(SimWorld& world) {
        if (world.Day() - lastJourney_ < kTravelPause) return;
        const Plan best = BestJourney(world);
        if (best.area == AreaName::None) return;
        const AreaName here = DataController::inst().getArea();
        world.Act(TradeActions::ChooseDestination(best.area));
        world.Act(TradeActions::ChooseTransport(best.transport));
        if (!world.Act(TradeActions::Travel())) return;
        lastJourney_ = world.Day();
        world.Journey(here, best.area);
    }

    std::map<std::int32_t, std::int32_t> heldSince_;
    std::int32_t lastJourney_ = -kTravelPause;
};

// The trader who also puts spare cash into projects and shares, and hires staff for its stalls.
class InvestorBot final : public TraderBot {
public:
    InvestorBot() : TraderBot({.staff = true, .investing = true}) {}

    void PlayDay(SimWorld& world) override {
        TraderBot::PlayDay(world);
        if (!ProjectManager::Instance().MyProject) return;
        Projects(world);
        if (world.Day() % 7 == 0) Shares(world);
    }

private:
    // Trading pays best while the capital is small: investing starts once the cash passes this, and then a
    // third of the cash stays out of the goods for projects and shares.
    static constexpr std::int64_t kInvestFrom = 50000;
    std::int64_t Budget() const override {
        const std::int64_t cash = Cash();
        return (cash < kInvestFrom ? cash : cash * 2 / 3) - kReserve;
    }
    static std::int64_t Spare() {
        const std::int64_t cash = Cash();
        return cash < kInvestFrom ? 0 : cash / 2 - kReserve;
    }

    void Projects(SimWorld& world) {
        auto& projects = ProjectManager::Instance();
        for (int guard = 0; guard < 8; ++guard) {
            std::optional<std::int32_t> finished;
            for (const auto& [slot, project] : *projects.MyProject)
                if (project && project->HasFinish) finished = slot;
            if (!finished || !world.Act(BusinessActions::CollectProject(*finished))) break;
        }
        if (BusinessActions::ProjectSearchDaysLeft() <= 0) world.Act(BusinessActions::SearchProjects());
        for (const auto* offer : {&projects.FirstProject, &projects.SecondProject}) {
            if (!*offer || (*offer)->HasInvert || !projects.HasEmptyProject()) continue;
            if ((*offer)->Price > Spare()) continue;
            world.Act(BusinessActions::InvestOffer((*offer)->Id));
        }
    }

    void Shares(SimWorld& world) {
        auto& companies = CompanyManager::Instance();
        if (!companies.CurrentAreaCompany || companies.CurrentAreaCompany->empty() || !companies.MyCompanyList) return;
        // The company whose price fell most since last week.
        const Company* pick = nullptr;
        double bestMove = 0;
        for (const Company& c : *companies.CurrentAreaCompany) {
            if (c.Price <= 0) continue;
            const double move = c.LastWeekPrice > 0 ? static_cast<double>(c.Price) / c.LastWeekPrice : 1.0;
            if (!pick || move < bestMove) pick = &c, bestMove = move;
        }
        if (!pick) return;
        const std::int32_t id = pick->Id;
        const std::int64_t price = pick->Price;
        const bool held = AnyOf(*companies.MyCompanyList, [id](const Company& c) { return c.Id == id; });
        const std::int64_t spare = Spare() / 2;
        if (!held) {
            if (price * 10000 <= spare) world.Act(BusinessActions::BuyFirstShares(id));
            return;
        }
        const std::int64_t num = std::min(BusinessActions::MaxBuyShares(id), spare / price);
        if (num > 0) world.Act(BusinessActions::BuyShares(id, num));
    }
};

// The trader who also takes everything the game gives away: the cash reward whenever its cooldown allows,
// the places visited with every point of power (the choice that befriends a legend person, else the first;
// a project offer declined), and one power reward a day when the power has run out. It keeps up with the
// legend persons it meets and brings them in as staff, and hires staff for its stalls. A measure of what the
// free rewards are worth next to trading; the visitor leaves out the cash reward, to tell what the visits
// alone are worth.
class FreebieBot final : public TraderBot {
public:
    explicit FreebieBot(bool cashReward) : TraderBot({.staff = true, .legends = true}), cashReward_(cashReward) {}

    void PlayDay(SimWorld& world) override {
        TraderBot::PlayDay(world);
        if (TransportManager::Instance().OnMoving) return;
        if (cashReward_ && RewardActions::CashCooldownLeft() == 0) world.Act(RewardActions::WatchCash());
        if (DataController::inst().getUserData().Power <= 0) world.Act(RewardActions::WatchPower());
        for (int visit = 0; visit < kVisitsPerDay && DataController::inst().getUserData().Power > 0; ++visit) {
            const auto place = static_cast<EventPlace>((world.Day() + visit) % kPlaces);
            if (!world.Act(PeopleActions::VisitPlace(place))) break;
            Answer(world);
            world.Act(PeopleActions::LeaveVisit());
        }
    }

private:
    static constexpr int kPlaces = 4;
    static constexpr int kVisitsPerDay = 5;
    bool cashReward_;

    static void Answer(SimWorld& world) {
        auto& visit = PeoplePages::Instance().CurrentVisit;
        if (!visit || visit->Page != PeoplePages::VisitPage::Choices) return;
        // the choice that befriends a legend person, else the first
        const auto& second = visit->Event->SecondResults.Rewards;
        const bool befriends = !second.empty() && second.front().Type == RewardType::Friend;
        if (world.Act(PeopleActions::ChooseResult(befriends ? 1 : 0)) && befriends) world.Count("legends befriended", 1);
        if (visit && visit->Page == PeoplePages::VisitPage::ProjectOffer) world.Act(PeopleActions::DeclineProjectOffer());
    }
};

}  // namespace

const std::vector<std::string>& SimBots::Names() {
    static const std::vector<std::string> names = {"idle", "trader", "investor", "freebie", "visitor"};
    return names;
}

std::unique_ptr<SimBot> SimBots::Make(const std::string& name) {
    if (name == "idle") return std::make_unique<IdleBot>();
    if (name == "trader") return std::make_unique<TraderBot>();
    if (name == "investor") return std::make_unique<InvestorBot>();
    if (name == "freebie") return std::make_unique<FreebieBot>(true);
    if (name == "visitor") return std::make_unique<FreebieBot>(false);
    return nullptr;
}
