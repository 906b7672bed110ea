// The trading player's commands: the market with the storeroom and the sale slots, buying, putting on
// and taking off sale, travel, items and research. Each starts the saved game as the app does, makes one
// player action through TradeActions (the windows' own path), prints what changed and saves as on quit.
// A refused action prints the window's notice ("你当前的现金不足") and exits with code 2.
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "core/Error.h"
#include "data/ExtensionFunction.h"
#include "core/NoticeText.h"
#include "data/TimeController.h"
#include "data/UIEventCenter.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "tools/cli/Cli.h"
#include "trade/ItemManager.h"
#include "trade/ResearchManager.h"
#include "trade/ShopManager.h"
#include "trade/TradeActions.h"
#include "trade/TransportManager.h"

namespace {

constexpr int kRefused = 2;

// ---- the run around one command -----------------------------------------------------------------------

// What the app does when it quits: the save pass.
void EndRun() { DataController::inst().OnApplicationQuit(); }

int Refused(const ActionResult& result) {
    fmt::print(stderr, "{}\n", result.notice);
    EndRun();
    return kRefused;
}

std::int64_t Cash() { return DataController::inst().getUserData().Cash; }

// ---- reading the arguments ------------------------------------------------------------------------------

bool IsNumber(const std::string& s) {
    return !s.empty() && std::all_of(s.begin() + (s[0] == '-' ? 1 : 0), s.end(), [](unsigned char c) {
        return std::isdigit(c) != 0;
    }) && s != "-";
}

// A goods, item or research by its id or its name.
template <class Row>
std::int32_t FindRow(const std::vector<Row>& rows, const std::string& text, const char* what) {
    if (IsNumber(text)) {
        const auto id = static_cast<std::int32_t>(std::stol(text));
        if (std::ranges::any_of(rows, [&](const Row& r) { return r.Id == id; })) return id;
    } else {
        for (const Row& r : rows)
            if (r.Name == text) return r.Id;
    }
    throw PlainError(fmt::format("there is no {} \"{}\" in the configuration", what, text));
}

std::int32_t GoodsArg(const std::string& text) {
    return FindRow(ConfigManager::Instance().config.GoodsConfigs, text, "goods");
}
std::int32_t ItemArg(const std::string& text) {
    return FindRow(ConfigManager::Instance().config.ItemConfigs, text, "item");
}
std::int32_t ResearchArg(const std::string& text) {
    return FindRow(ConfigManager::Instance().config.ReserchConfigs, text, "research");
}

AreaName AreaArg(const std::string& text) {
    for (std::int32_t v = 0; v < EnumValue(AreaName::None); ++v) {
        const auto area = static_cast<AreaName>(v);
        if (text == EnumName(area) || text == ExtensionFunction::GetAreaTypeName(area) || text == std::to_string(v))
            return area;
    }
    throw PlainError(fmt::format("\"{}\" is not an area (East, South, North, Middle, NorthWest, NorthEast, "
                                 "SouthWest)",
                                 text));
}

const std::string& GoodsName(std::int32_t id) { return ConfigManager::GetGoodsConfig(id).Name; }

// ---- market ---------------------------------------------------------------------------------------------

void PrintHeader() {
    const UserData user = DataController::inst().getUserData();
    fmt::print("{} {}  cash {}  time sand {}\n", ExtensionFunction::GetAreaTypeName(user.CurrentArea),
               TimeController::Instance().CurrentTime.ToString(), user.Cash, user.TimeSand);
}

int Market(const Cli& cli) {
    cli.StartRun();
    auto& shop = ShopManager::Instance();
    PrintHeader();
    fmt::print("market (id name category price buy-price stock heat):\n");
    const auto offer = std::min<std::size_t>(1 + static_cast<std::size_t>(shop.GoodsKind), shop.CurrentShopGoods->size());
    for (std::size_t i = 0; i < offer; ++i) {
        const Goods& g = shop.CurrentShopGoods->EntryAt(i).second;
        fmt::print("  {} {} {} {} {} {} {}{}\n", g.Id, GoodsName(g.Id),
                   ExtensionFunction::GetGoodsTypeName(ConfigManager::GetGoodsType(g.Id)), g.Price,
                   shop.GetBuyPrice(g.Id), g.Num, g.Reddegree, i == 0 ? " (speciality)" : "");
    }
    fmt::print("storeroom (id name units cost local-price):\n");
    if (shop.StoreRoomGoods->empty()) fmt::print("  (empty)\n");
    const auto storeroom = *shop.StoreRoomGoods;  // local prices may add listings
    for (const Goods& g : storeroom)
        fmt::print("  {} {} {} {} {}\n", g.Id, GoodsName(g.Id), g.Num, g.Price, shop.GetGoodsPrice(g.Id));
    fmt::print("sale slots (slot id name units cost sell-price heat):\n");
    for (std::size_t i = 0; i < shop.OnSellGoods->size(); ++i) {
        const auto slot = (*shop.OnSellGoods)[i];
        if (!slot) {
            fmt::print("  {} (empty)\n", i + 1);
            continue;
        }
        const bool doubled = std::ranges::find(*shop.DoublePriceGoods, slot->Id) != shop.DoublePriceGoods->end();
        fmt::print("  {} {} {} {} {} {} {} {}{}\n", i + 1, slot->Id, GoodsName(slot->Id), slot->Num, slot->Price,
                   shop.GetFinalPrice(slot->Id, static_cast<std::int32_t>(i) + 1), shop.GetGoodsReddegree(slot->Id),
                   ExtensionFunction::GetGoodsReddegreeDescribe(shop.GetGoodsReddegree(slot->Id)),
                   doubled ? " (double price)" : "");
    }
    fmt::print("sold out {} times\n", shop.SellNums);
    EndRun();
    return 0;
}

int Buy(const Cli& cli, const std::string& goods, int num) {
    cli.StartRun();
    const std::int32_t id = GoodsArg(goods);
    const std::int64_t before = Cash();
    const auto result = TradeActions::BuyGoods(id, num);
    if (!result) return Refused(result);
    const Goods* held = ShopManager::Instance().GetStoreRoomGoods(id);
    if (!held) {
        const auto slot = ShopManager::Instance().GetSlotOf(id);
        held = &*ShopManager::Instance().OnSellGoods->at(static_cast<std::size_t>(slot));
    }
    fmt::print("bought {} {} for {}; cash {} -> {}; holding {} at an average cost of {}\n", num, GoodsName(id),
               before - Cash(), before, Cash(), held->Num, held->Price);
    EndRun();
    return 0;
}

int PutOnSale(const Cli& cli, const std::string& goods, bool doubled) {
    cli.StartRun();
    const std::int32_t id = GoodsArg(goods);
    const auto result = doubled ? TradeActions::PutOnDoubleSale(id) : TradeActions::PutOnSale(id);
    if (!result) return Refused(result);
    auto& shop = ShopManager::Instance();
    const std::int32_t slot = shop.GetSlotOf(id);
    const Goods& placed = *shop.OnSellGoods->at(static_cast<std::size_t>(slot));
    fmt::print("{} {} on sale in slot {}{}, selling at {} each, {} a day\n", placed.Num, GoodsName(id), slot + 1,
               doubled ? " at double price" : "", shop.GetFinalPrice(id, slot + 1), shop.GetGoodsReddegree(id));
    EndRun();
    return 0;
}

int TakeOffSale(const Cli& cli, const std::string& goods) {
    cli.StartRun();
    const std::int32_t id = GoodsArg(goods);
    const std::int32_t slot = ShopManager::Instance().GetSlotOf(id);
    const auto result = TradeActions::TakeOffSale(id);
    if (!result) return Refused(result);
    fmt::print("{} {} back in the storeroom from slot {}\n", ShopManager::Instance().GetStoreRoomGoods(id)->Num,
               GoodsName(id), slot + 1);
    EndRun();
    return 0;
}

// ---- travel ---------------------------------------------------------------------------------------------

int Transports(const Cli& cli) {
    cli.StartRun();
    auto& travel = TransportManager::Instance();
    PrintHeader();
    const AreaName here = DataController::inst().getArea();
    for (const auto* t : travel.TransportList) {
        travel.ChangeTransport(t->Id);
        fmt::print("{} {}:", t->Id, t->Name);
        for (std::int32_t v = 0; v < EnumValue(AreaName::None); ++v) {
            const auto area = static_cast<AreaName>(v);
            if (area == here) continue;
            travel.Destination = area;
            fmt::print(" {} {}天/{}", ExtensionFunction::GetAreaTypeName(area), travel.GetTransCostDay(),
                       travel.GetTransCostCash());
        }
        fmt::print("\n");
    }
    travel.Destination = AreaName::None;
    EndRun();
    return 0;
}

int Travel(const Cli& cli, const std::string& areaText, int transport) {
    const AreaName destination = AreaArg(areaText);
    cli.StartRun();
    auto& travel = TransportManager::Instance();
    auto& clock = TimeController::Instance();
    if (transport != 0)
        if (const auto r = TradeActions::ChooseTransport(transport); !r) return Refused(r);
    if (const auto r = TradeActions::ChooseDestination(destination); !r) return Refused(r);
    const AreaName from = DataController::inst().getArea();
    const std::int32_t days = travel.GetTransCostDay();
    const std::int32_t fare = travel.GetTransCostCash();
    const std::int64_t before = Cash();
    const std::string by = travel.SelectTransport ? travel.SelectTransport->Name : "";
    if (const auto r = TradeActions::Travel(); !r) return Refused(r);
    // The journey window: its days pass on the sped-up clock, one per frame at the journey's rate, and the
    // daily sales go on where the player set off.
    for (std::int32_t day = 0; day < days; ++day) clock.Update(1.0f / clock.SpeedUpFold);
    if (const auto r = TradeActions::FinishJourney(); !r) return Refused(r);
    if (const auto r = TradeActions::CloseJourney(); !r) return Refused(r);
    fmt::print("travelled {} -> {} by {} in {} days for a fare of {}; cash {} -> {} (with the sales on the way); "
               "now {}\n",
               ExtensionFunction::GetAreaTypeName(from), ExtensionFunction::GetAreaTypeName(destination), by, days,
               fare, before, Cash(), clock.CurrentTime.ToString());
    EndRun();
    return 0;
}

// ---- items and research ---------------------------------------------------------------------------------

int Items(const Cli& cli) {
    cli.StartRun();
    PrintHeader();
    const auto& items = *ItemManager::Instance().ItemList;
    fmt::print("items (id name price bonus):\n");
    if (items.empty()) fmt::print("  (none)\n");
    for (const Item& item : items) {
        const ItemConfig& c = ConfigManager::GetItemConfig(item.Id);
        fmt::print("  {} {} {} {} {}{}\n", c.Id, c.Name, c.Price, EnumName(c.buffType), c.BuffEffect,
                   c.BuffDescribe.empty() ? "" : " (" + c.BuffDescribe + ")");
    }
    EndRun();
    return 0;
}

int SellItem(const Cli& cli, const std::string& itemText) {
    cli.StartRun();
    const std::int32_t id = ItemArg(itemText);
    const std::int64_t before = Cash();
    const auto result = TradeActions::SellItem(id);
    if (!result) return Refused(result);
    fmt::print("sold {} for {}; cash {} -> {}\n", ConfigManager::GetItemConfig(id).Name, Cash() - before, before,
               Cash());
    EndRun();
    return 0;
}

int ListResearch(const Cli& cli) {
    cli.StartRun();
    auto& research = ResearchManager::Instance();
    fmt::print("time sand {}\n", DataController::inst().getUserData().TimeSand);
    fmt::print("available (id name cost):\n");
    for (std::int32_t i = 0; i < research.GetLockReserchNum(); ++i) {
        const ResearchConfig& r = ConfigManager::GetResearchConfig(research.GetLockResearchFromIndex(i));
        fmt::print("  {} {} {}{}\n", r.Id, r.Name, r.CostTimeSand,
                   research.IsCanResearch(r.Id) ? "" : " (after the grade before it)");
    }
    fmt::print("researched (id name bonus):\n");
    if (research.ResearchList->empty()) fmt::print("  (none)\n");
    for (const std::int32_t id : *research.ResearchList) {
        const ResearchConfig& r = ConfigManager::GetResearchConfig(id);
        fmt::print("  {} {} {} {}\n", r.Id, r.Name, EnumName(r.buffType), r.BuffResult);
    }
    EndRun();
    return 0;
}

int DoResearch(const Cli& cli, const std::string& researchText) {
    cli.StartRun();
    const std::int32_t id = ResearchArg(researchText);
    const std::int32_t before = DataController::inst().getUserData().TimeSand;
    const auto result = TradeActions::Research(id);
    if (!result) return Refused(result);
    fmt::print("researched {}; time sand {} -> {}; its bonus counts from the next start\n",
               ConfigManager::GetResearchConfig(id).Name, before, DataController::inst().getUserData().TimeSand);
    EndRun();
    return 0;
}

// ---- registration ---------------------------------------------------------------------------------------

void Install(Cli& cli) {
    const std::string refused = " A refused action prints the notice and exits with code 2.";
    cli.AddCommand("market", "list the current market, the storeroom and the sale slots",
                   [&cli] { return Market(cli); });

    static std::string buyGoods;
    static int buyNum = 0;
    auto* buy = cli.AddCommand("buy", "buy NUM units of GOODS (id or name) in the current market." + refused,
                               [&cli] { return Buy(cli, buyGoods, buyNum); });
    buy->add_option("GOODS", buyGoods, "goods id or name")->required();
    buy->add_option("NUM", buyNum, "units")->required();

    static std::string saleGoods;
    static bool doubled = false;
    auto* sale = cli.AddCommand("put-on-sale", "move GOODS from the storeroom into an empty sale slot." + refused,
                                [&cli] { return PutOnSale(cli, saleGoods, doubled); });
    sale->add_option("GOODS", saleGoods, "goods id or name")->required();
    sale->add_flag("--double", doubled, "at double price, as after the rewarded advertisement (when offered)");

    static std::string offGoods;
    auto* off = cli.AddCommand("take-off-sale", "take GOODS back from its sale slot into the storeroom." + refused,
                               [&cli] { return TakeOffSale(cli, offGoods); });
    off->add_option("GOODS", offGoods, "goods id or name")->required();

    cli.AddCommand("transports", "list the available transports with the days and cash to every other area",
                   [&cli] { return Transports(cli); });

    static std::string area;
    static int transport = 0;
    auto* travel = cli.AddCommand(
        "travel", "travel to AREA, passing the journey's days (the slots sell on the way)." + refused,
        [&cli] { return Travel(cli, area, transport); });
    travel->add_option("AREA", area, "East, South, North, Middle, NorthWest, NorthEast or SouthWest")->required();
    travel->add_option("--transport", transport, "transport id (default: the first available)");
    cli.AddSeedOption(travel);

    cli.AddCommand("items", "list the owned items", [&cli] { return Items(cli); });
    static std::string item;
    auto* sellItem = cli.AddCommand("sell-item", "sell ITEM (id or name) for its price." + refused,
                                    [&cli] { return SellItem(cli, item); });
    sellItem->add_option("ITEM", item, "item id or name")->required();

    cli.AddCommand("research", "list the available and the researched research", [&cli] { return ListResearch(cli); });
    static std::string research;
    auto* doResearch = cli.AddCommand("do-research", "research RESEARCH (id or name) for its time sand." + refused,
                                      [&cli] { return DoResearch(cli, research); });
    doResearch->add_option("RESEARCH", research, "research id or name")->required();
}

}  // namespace

void CliCommands::Trade(Cli& cli) { Install(cli); }
