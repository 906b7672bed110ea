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
#include "people/PeopleActions.h"
#include "people/PeoplePages.h"
#include "people/RewardActions.h"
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

class IdleBot final : public SimBot {
public:
    void PlayDay(SimWorld&) override {}
};

class TraderBot : public SimBot {
public:
    void PlayDay(SimWorld& world) override {
        auto& shop = ShopManager::Instance();
        if (!shop.IsLoaded() || TransportManager::Instance().OnMoving) return;
        Remember(world);
        Sell(world);
        Buy(world);
        Sell(world);
        Travel(world);
    }

protected:
    // Cash kept out of purchases (and investments): a journey's fare and a little more.
    static constexpr std::int64_t kReserve = 1000;
    static constexpr double kSellMargin = 1.05;  // a local price this much over the cost is worth selling at
    static constexpr std::int32_t kGiveUpDays = 45;  // held this long, the goods go on sale at any price
    static constexpr std::int32_t kTravelPause = 5;  // days between journeys
    static constexpr std::int64_t kJourneyDayPercent = 1;  // what a journey day costs, of the goods' worth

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
        const std::vector<Goods> held = *shop.StoreRoomGoods;  // local prices may add listings
        for (const Goods& g : held) {
            if (g.Num <= 0) continue;
            const double local = shop.GetGoodsPrice(g.Id);
            const double cost = std::max(1, g.Price);
            const bool stale = world.Day() - heldSince_[g.Id] >= kGiveUpDays;
            if (local >= cost * kSellMargin || stale) candidates.push_back({g.Id, local / cost});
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
        for (std::size_t i = 0; i < offer; ++i) {
            const Goods& g = shop.CurrentShopGoods->EntryAt(i).second;
            if (g.Num <= 0) continue;
            const std::int64_t price = shop.GetBuyPrice(g.Id);
            const std::int64_t base = ConfigManager::GetGoodsConfig(g.Id).Price;
            if (price <= 0 || base <= 0) continue;
            const double ratio = static_cast<double>(price) / static_cast<double>(base);
            if (ratio < bestRatio) best = g.Id, bestRatio = ratio, bestPrice = price;
        }
        if (!best) return;
        const std::int64_t budget = Budget();
        const std::int64_t stock = shop.GetListing(*best)->Num;
        const std::int64_t units = std::min<std::int64_t>({stock, budget / bestPrice, std::numeric_limits<std::int32_t>::max()});
        if (units <= 0) return;
        world.Act(TradeActions::BuyGoods(*best, static_cast<std::int32_t>(units)));
    }

    // The cash the trader may spend on goods today.
    virtual std::int64_t Budget() const { return Cash() - kReserve; }

    // Goes where the storeroom's goods are expected to sell dearest, when the difference pays the fare twice.
    void Travel(SimWorld& world) {
        if (world.Day() - lastJourney_ < kTravelPause) return;
        auto& shop = ShopManager::Instance();
        auto& travel = TransportManager::Instance();
        const std::vector<Goods> held = *shop.StoreRoomGoods;
        if (held.empty() || travel.TransportList.empty()) return;
        const AreaName here = DataController::inst().getArea();
        std::int64_t valueHere = 0;
        for (const Goods& g : held)
            valueHere += static_cast<std::int64_t>(g.Num) * std::max<std::int64_t>(shop.GetGoodsPrice(g.Id), g.Price);

        struct Plan {
            AreaName area = AreaName::None;
            std::int32_t transport = 0;
            std::int64_t gain = 0;
        } best;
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
        if (best.area == AreaName::None) return;
        world.Act(TradeActions::ChooseDestination(best.area));
        world.Act(TradeActions::ChooseTransport(best.transport));
        if (!world.Act(TradeActions::Travel())) return;
        lastJourney_ = world.Day();
        world.Journey(here, best.area);
    }

    std::map<std::int32_t, std::int32_t> heldSince_;
    std::int32_t lastJourney_ = -kTravelPause;
};

// The trader who also puts spare cash into projects and shares.
class InvestorBot final : public TraderBot {
public:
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
// the places visited with every point of power (the first choice taken, a project offer declined), and one
// power reward a day when the power has run out. A measure of what the free rewards are worth next to
// trading; the visitor leaves out the cash reward, to tell what the visits alone are worth.
class FreebieBot final : public TraderBot {
public:
    explicit FreebieBot(bool cashReward) : cashReward_(cashReward) {}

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
        world.Act(PeopleActions::ChooseResult(0));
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
