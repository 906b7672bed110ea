// The trading player's commands: the market with the storeroom and the sale slots, buying, putting on
// and taking off sale, travel, items and research. Each starts the saved game as the app does, makes one
// player action through TradeActions (the windows' own path), prints what changed and saves as on quit.
// A refused action prints the window's notice ("你当前的现金不足") and exits with code 2.
#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/Error.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "data/ExtensionFunction.h"
#include "data/TimeController.h"
#include "tools/cli/Cli.h"
#include "tools/cli/CliOutput.h"
#include "trade/ItemManager.h"
#include "trade/ResearchManager.h"
#include "trade/ShopManager.h"
#include "trade/TradeActions.h"
#include "trade/TransportManager.h"
#include "core/Algorithm.h"

namespace {

using CliOut::Json;

std::int64_t Cash() { return DataController::inst().getUserData().Cash; }

// ---- reading the arguments ------------------------------------------------------------------------------

// A goods, item or research by its id or its name.
template <class Row>
std::int32_t FindRow(const std::vector<Row>& rows, const std::string& text, const char* what) {
    if (CliOut::IsNumber(text)) {
        const auto id = static_cast<std::int32_t>(std::stol(text));
        if (AnyOf(rows, [&](const Row& r) { return r.Id == id; })) return id;
    } else {
        for (const Row& r : rows)
            if (r.Name == text) return r.Id;
    }
    throw CliOut::UsageError(fmt::format("配置里没有{}“{}”", what, text));
}

std::int32_t GoodsArg(const std::string& text) {
    return FindRow(ConfigManager::Instance().config.GoodsConfigs, text, "商品");
}
std::int32_t ItemArg(const std::string& text) {
    return FindRow(ConfigManager::Instance().config.ItemConfigs, text, "物品");
}
std::int32_t ResearchArg(const std::string& text) {
    return FindRow(ConfigManager::Instance().config.ReserchConfigs, text, "研究");
}

const std::string& GoodsName(std::int32_t id) { return ConfigManager::GetGoodsConfig(id).Name; }

// ---- market ---------------------------------------------------------------------------------------------

void PrintHeader() {
    const UserData user = DataController::inst().getUserData();
    fmt::print("{} {}  现金 {}  时之砂 {}\n", ExtensionFunction::GetAreaTypeName(user.CurrentArea),
               TimeController::Instance().CurrentTime.ToString(), user.Cash, user.TimeSand);
}

int Market(const Cli& cli) {
    cli.StartRun();
    auto& shop = ShopManager::Instance();
    Json offerJson = Json::array(), storeJson = Json::array(), slotsJson = Json::array();
    CliOut::Table offer({"编号", "商品", "类别", "市价", "买价", "存货", "热度", ""},
                        {true, false, false, true, true, true, true, false});
    const auto offered = std::min<std::size_t>(1 + static_cast<std::size_t>(shop.GoodsKind), shop.CurrentShopGoods->size());
    for (std::size_t i = 0; i < offered; ++i) {
        const Goods& g = shop.CurrentShopGoods->EntryAt(i).second;
        const std::string kind = ExtensionFunction::GetGoodsTypeName(ConfigManager::GetGoodsType(g.Id));
        offer.Row({std::to_string(g.Id), GoodsName(g.Id), kind, std::to_string(g.Price),
                   std::to_string(shop.GetBuyPrice(g.Id)), std::to_string(g.Num), std::to_string(g.Reddegree),
                   i == 0 ? "特产" : ""});
        offerJson.push_back({{"id", g.Id}, {"name", GoodsName(g.Id)}, {"category", kind}, {"price", g.Price},
                             {"buyPrice", shop.GetBuyPrice(g.Id)}, {"stock", g.Num}, {"heat", g.Reddegree},
                             {"speciality", i == 0}});
    }
    CliOut::Table store({"编号", "商品", "数量", "成本", "本地价"}, {true, false, true, true, true});
    const auto storeroom = *shop.StoreRoomGoods;  // local prices may add listings
    for (const Goods& g : storeroom) {
        const auto local = shop.GetGoodsPrice(g.Id);
        store.Row({std::to_string(g.Id), GoodsName(g.Id), std::to_string(g.Num), std::to_string(g.Price), std::to_string(local)});
        storeJson.push_back({{"id", g.Id}, {"name", GoodsName(g.Id)}, {"units", g.Num}, {"cost", g.Price}, {"localPrice", local}});
    }
    CliOut::Table slots({"槽位", "编号", "商品", "数量", "成本", "售价", "每天", "热度", ""},
                        {true, true, false, true, true, true, true, false, false});
    for (std::size_t i = 0; i < shop.OnSellGoods->size(); ++i) {
        const auto slot = (*shop.OnSellGoods)[i];
        if (!slot) {
            slots.Row({std::to_string(i + 1), "", "（空）"});
            slotsJson.push_back({{"slot", i + 1}, {"empty", true}});
            continue;
        }
        const bool doubled = Contains(*shop.DoublePriceGoods, slot->Id);
        const auto price = shop.GetFinalPrice(slot->Id, static_cast<std::int32_t>(i) + 1);
        const auto heat = shop.GetGoodsReddegree(slot->Id);
        slots.Row({std::to_string(i + 1), std::to_string(slot->Id), GoodsName(slot->Id), std::to_string(slot->Num),
                   std::to_string(slot->Price), std::to_string(price), std::to_string(heat),
                   ExtensionFunction::GetGoodsHeatDescribe(heat, ConfigManager::GetGoodsConfig(slot->Id).Reddegree),
                   doubled ? "双倍价格" : ""});
        slotsJson.push_back({{"slot", i + 1}, {"id", slot->Id}, {"name", GoodsName(slot->Id)}, {"units", slot->Num},
                             {"cost", slot->Price}, {"sellPrice", price}, {"perDay", heat}, {"doublePrice", doubled}});
    }
    if (cli.common().json) {
        const UserData user = DataController::inst().getUserData();
        CliOut::PrintJson(Json{{"area", CliOut::AreaText(user.CurrentArea)}, {"areaId", EnumName(user.CurrentArea)},
                               {"date", user.CurrentTime.ToString()}, {"dateIso", CliOut::IsoDate(user.CurrentTime)},
                               {"cash", user.Cash}, {"market", offerJson}, {"storeroom", storeJson},
                               {"slots", slotsJson}, {"soldOut", shop.SellNums}});
        return Cli::Finish();
    }
    PrintHeader();
    fmt::print("市场（buy 商品 数量）：\n");
    offer.Print();
    fmt::print("仓库（put-on-sale 商品）：\n");
    store.Print("  ", "（空）");
    fmt::print("售卖槽位（take-off-sale 商品）：\n");
    slots.Print();
    fmt::print("已售完 {} 次\n", shop.SellNums);
    return Cli::Finish();
}

int Buy(const Cli& cli, const std::string& goods, int num) {
    cli.StartRun();
    const std::int32_t id = GoodsArg(goods);
    const std::int64_t before = Cash();
    const auto result = TradeActions::BuyGoods(id, num);
    if (!result) return Cli::Refuse(result);
    const Goods* held = ShopManager::Instance().GetStoreRoomGoods(id);
    if (!held) {
        const auto slot = ShopManager::Instance().GetSlotOf(id);
        held = &*ShopManager::Instance().OnSellGoods->at(static_cast<std::size_t>(slot));
    }
    fmt::print("买入 {} {}件，花费 {}；现金 {} → {}；共持有 {}件，平均成本 {}\n", GoodsName(id), num, before - Cash(), before,
               Cash(), held->Num, held->Price);
    return Cli::Finish();
}

int PutOnSale(const Cli& cli, const std::string& goods, bool doubled) {
    cli.StartRun();
    const std::int32_t id = GoodsArg(goods);
    const auto result = doubled ? TradeActions::PutOnDoubleSale(id) : TradeActions::PutOnSale(id);
    if (!result) return Cli::Refuse(result);
    auto& shop = ShopManager::Instance();
    const std::int32_t slot = shop.GetSlotOf(id);
    const Goods& placed = *shop.OnSellGoods->at(static_cast<std::size_t>(slot));
    fmt::print("{} {}件放进{}号售卖槽位{}，每件卖 {}，每天卖 {}件\n", GoodsName(id), placed.Num, slot + 1,
               doubled ? "（双倍价格）" : "", shop.GetFinalPrice(id, slot + 1), shop.GetGoodsReddegree(id));
    return Cli::Finish();
}

int TakeOffSale(const Cli& cli, const std::string& goods) {
    cli.StartRun();
    const std::int32_t id = GoodsArg(goods);
    const std::int32_t slot = ShopManager::Instance().GetSlotOf(id);
    const auto result = TradeActions::TakeOffSale(id);
    if (!result) return Cli::Refuse(result);
    fmt::print("{} {}件从{}号售卖槽位收回仓库\n", GoodsName(id), ShopManager::Instance().GetStoreRoomGoods(id)->Num, slot + 1);
    return Cli::Finish();
}

// ---- travel ---------------------------------------------------------------------------------------------

int Transports(const Cli& cli) {
    cli.StartRun();
    auto& travel = TransportManager::Instance();
    const AreaName here = DataController::inst().getArea();
    std::vector<std::string> header{"编号", "交通工具"};
    std::vector<bool> numeric{true, false};
    for (std::int32_t v = 0; v < EnumValue(AreaName::None); ++v)
        if (static_cast<AreaName>(v) != here) {
            header.push_back(CliOut::AreaText(static_cast<AreaName>(v)));
            numeric.push_back(true);
        }
    CliOut::Table table(header, numeric);
    Json list = Json::array();
    for (const auto* t : travel.TransportList) {
        travel.ChangeTransport(t->Id);
        std::vector<std::string> row{std::to_string(t->Id), t->Name};
        Json to = Json::object();
        for (std::int32_t v = 0; v < EnumValue(AreaName::None); ++v) {
            const auto area = static_cast<AreaName>(v);
            if (area == here) continue;
            travel.Destination = area;
            row.push_back(fmt::format("{}天/{}", travel.GetTransCostDay(), travel.GetTransCostCash()));
            to[CliOut::AreaText(area)] = {{"areaId", EnumName(area)}, {"days", travel.GetTransCostDay()},
                                          {"fare", travel.GetTransCostCash()}};
        }
        table.Row(row);
        list.push_back({{"id", t->Id}, {"name", t->Name}, {"to", to}});
    }
    travel.Destination = AreaName::None;
    if (cli.common().json) {
        CliOut::PrintJson(Json{{"here", CliOut::AreaText(here)}, {"hereId", EnumName(here)}, {"transports", list}});
        return Cli::Finish();
    }
    PrintHeader();
    fmt::print("交通工具（travel 地区 --transport 编号）：天数/路费\n");
    table.Print();
    return Cli::Finish();
}

// A transport of the configuration by its id, or a usage error naming the ids there are. One that is
// there but not yet usable is the rules' to refuse.
void CheckTransportArg(std::int64_t id) {
    const auto& all = ConfigManager::Instance().config.TransportConfigs;
    if (std::ranges::any_of(all, [&](const auto& t) { return t.Id == id; })) return;
    std::int32_t low = INT32_MAX, high = INT32_MIN;
    for (const auto& t : all) low = std::min(low, t.Id), high = std::max(high, t.Id);
    throw CliOut::UsageError(fmt::format("交通工具是 {} 到 {} 的编号，没有 {}（transports 列出可用的）", low, high, id));
}

int Travel(const Cli& cli, const std::string& areaText, std::optional<std::int64_t> transport) {
    const AreaName destination = CliOut::AreaArg(areaText);
    cli.StartRun();
    auto& travel = TransportManager::Instance();
    auto& clock = TimeController::Instance();
    if (destination == DataController::inst().getArea())
        throw CliOut::Refusal(fmt::format("你已经在{}了", CliOut::AreaText(destination)));
    if (transport) {
        CheckTransportArg(*transport);
        if (const auto r = TradeActions::ChooseTransport(static_cast<std::int32_t>(*transport)); !r) return Cli::Refuse(r);
    }
    if (const auto r = TradeActions::ChooseDestination(destination); !r) return Cli::Refuse(r);
    const AreaName from = DataController::inst().getArea();
    const std::int32_t days = travel.GetTransCostDay();
    const std::int32_t fare = travel.GetTransCostCash();
    const std::int64_t before = Cash();
    const std::string by = travel.SelectTransport ? travel.SelectTransport->Name : "";
    if (const auto r = TradeActions::Travel(); !r) return Cli::Refuse(r);
    // The journey window: its days pass on the sped-up clock, one per frame at the journey's rate, and the
    // daily sales go on where the player set off.
    for (std::int32_t day = 0; day < days; ++day) clock.Update(1.0f / clock.SpeedUpFold);
    if (const auto r = TradeActions::FinishJourney(); !r) return Cli::Refuse(r);
    if (const auto r = TradeActions::CloseJourney(); !r) return Cli::Refuse(r);
    if (cli.common().json) {
        CliOut::PrintJson(Json{{"transport", by},
                               {"from", CliOut::AreaText(from)},
                               {"fromId", EnumName(from)},
                               {"to", CliOut::AreaText(destination)},
                               {"toId", EnumName(destination)},
                               {"days", days},
                               {"fare", fare},
                               {"cashBefore", before},
                               {"cash", Cash()},
                               {"date", clock.CurrentTime.ToString()},
                               {"dateIso", CliOut::IsoDate(clock.CurrentTime)}});
        return Cli::Finish();
    }
    fmt::print("乘{}从{}到{}，用了{}天，路费 {}；现金 {} → {}（含路上的销售）；现在是{}\n", by, CliOut::AreaText(from),
               CliOut::AreaText(destination), days, fare, before, Cash(), clock.CurrentTime.ToString());
    return Cli::Finish();
}

// ---- items and research ---------------------------------------------------------------------------------

int Items(const Cli& cli) {
    cli.StartRun();
    const auto& items = *ItemManager::Instance().ItemList;
    CliOut::Table table({"编号", "物品", "售价", "效果"}, {true, false, true, false});
    Json list = Json::array();
    for (const Item& item : items) {
        const ItemConfig& c = ConfigManager::GetItemConfig(item.Id);
        table.Row({std::to_string(c.Id), c.Name, std::to_string(c.Price), c.BuffDescribe});
        list.push_back({{"id", c.Id}, {"name", c.Name}, {"price", c.Price}, {"bonus", EnumName(c.buffType)},
                        {"effect", c.BuffEffect}, {"describe", c.BuffDescribe}});
    }
    if (cli.common().json) {
        CliOut::PrintJson(Json{{"items", list}});
        return Cli::Finish();
    }
    PrintHeader();
    fmt::print("物品（sell-item 物品）：\n");
    table.Print("  ", "（没有物品）");
    return Cli::Finish();
}

int SellItem(const Cli& cli, const std::string& itemText) {
    cli.StartRun();
    const std::int32_t id = ItemArg(itemText);
    const std::int64_t before = Cash();
    const auto result = TradeActions::SellItem(id);
    if (!result) return Cli::Refuse(result);
    fmt::print("卖出{}，得 {}；现金 {} → {}\n", ConfigManager::GetItemConfig(id).Name, Cash() - before, before, Cash());
    return Cli::Finish();
}

// Research is bought on the start screen too, between two runs: no run is needed.
int ListResearch(const Cli& cli) {
    (void)cli.StartRunOrBetween();
    auto& research = ResearchManager::Instance();
    CliOut::Table open({"编号", "研究", "时之砂", ""}, {true, false, true, false});
    Json openJson = Json::array(), doneJson = Json::array();
    for (std::int32_t i = 0; i < research.GetLockReserchNum(); ++i) {
        const ResearchConfig& r = ConfigManager::GetResearchConfig(research.GetLockResearchFromIndex(i));
        const bool can = research.IsCanResearch(r.Id);
        open.Row({std::to_string(r.Id), r.Name, std::to_string(r.CostTimeSand), can ? "" : "须先研究前一级"});
        openJson.push_back({{"id", r.Id}, {"name", r.Name}, {"cost", r.CostTimeSand}, {"available", can}});
    }
    CliOut::Table done({"编号", "研究", "效果"}, {true, false, true});
    for (const std::int32_t id : *research.ResearchList) {
        const ResearchConfig& r = ConfigManager::GetResearchConfig(id);
        done.Row({std::to_string(r.Id), r.Name, std::to_string(r.BuffResult)});
        doneJson.push_back({{"id", r.Id}, {"name", r.Name}, {"bonus", EnumName(r.buffType)}, {"effect", r.BuffResult}});
    }
    const std::int32_t sand = DataController::inst().getUserData().TimeSand;
    if (cli.common().json) {
        CliOut::PrintJson(Json{{"timeSand", sand}, {"available", openJson}, {"researched", doneJson}});
        return Cli::Finish();
    }
    fmt::print("时之砂 {}\n", sand);
    fmt::print("可以研究（do-research 研究）：\n");
    open.Print("  ", "（没有）");
    fmt::print("已研究：\n");
    done.Print("  ", "（没有）");
    return Cli::Finish();
}

int DoResearch(const Cli& cli, const std::string& researchText) {
    (void)cli.StartRunOrBetween();
    const std::int32_t id = ResearchArg(researchText);
    const std::int32_t before = DataController::inst().getUserData().TimeSand;
    const auto result = TradeActions::Research(id);
    if (!result) return Cli::Refuse(result);
    fmt::print("研究了{}；时之砂 {} → {}；效果从下一世开始\n", ConfigManager::GetResearchConfig(id).Name, before,
               DataController::inst().getUserData().TimeSand);
    return Cli::Finish();
}

// ---- registration ---------------------------------------------------------------------------------------

void Install(Cli& cli) {
    using G = Cli::Group;
    cli.AddJsonFlag(cli.AddCommand(G::Market, "market", "本地市场、仓库和售卖槽位", [&cli] { return Market(cli); }));

    static std::string buyGoods;
    static int buyNum = 0;
    auto* buy = cli.AddCommand(G::Market, "buy", "在本地市场买入 NUM 件 GOODS（编号或名称）",
                               [&cli] { return Buy(cli, buyGoods, buyNum); });
    buy->add_option("GOODS", buyGoods, "商品编号或名称")->required();
    buy->add_option("NUM", buyNum, "件数")->required()->check(Cli::Whole(0));

    static std::string saleGoods;
    static bool doubled = false;
    auto* sale = cli.AddCommand(G::Market, "put-on-sale", "把仓库里的 GOODS 放进空的售卖槽位",
                                [&cli] { return PutOnSale(cli, saleGoods, doubled); });
    sale->add_option("GOODS", saleGoods, "商品编号或名称")->required();
    sale->add_flag("--double", doubled, "以双倍价格（看完奖励广告后，有此机会时）");

    static std::string offGoods;
    auto* off = cli.AddCommand(G::Market, "take-off-sale", "把 GOODS 从售卖槽位收回仓库",
                               [&cli] { return TakeOffSale(cli, offGoods); });
    off->add_option("GOODS", offGoods, "商品编号或名称")->required();

    cli.AddJsonFlag(cli.AddCommand(G::Travel, "transports", "可用的交通工具，到各地区的天数和路费",
                                   [&cli] { return Transports(cli); }));

    static std::string area;
    static std::int64_t transport = 0;
    static CLI::Option* transportGiven = nullptr;
    auto* travel = cli.AddCommand(G::Travel, "travel", "去 AREA，路上的日子照样售卖", [&cli] {
        return Travel(cli, area, transportGiven->count() ? std::optional(transport) : std::nullopt);
    });
    travel->add_option("AREA", area, CliOut::AreaChoices())->required();
    transportGiven = travel->add_option("--transport", transport, "交通工具编号（默认第一个可用的）");
    cli.AddSeedOption(travel);
    cli.AddJsonFlag(travel);

    cli.AddJsonFlag(cli.AddCommand(G::Travel, "items", "拥有的物品", [&cli] { return Items(cli); }));
    static std::string item;
    auto* sellItem = cli.AddCommand(G::Travel, "sell-item", "按售价卖出物品 ITEM（编号或名称）",
                                    [&cli] { return SellItem(cli, item); });
    sellItem->add_option("ITEM", item, "物品编号或名称")->required();

    cli.AddJsonFlag(cli.AddCommand(G::Rewards, "research", "可以研究的和已研究的", [&cli] { return ListResearch(cli); }));
    static std::string research;
    auto* doResearch = cli.AddCommand(G::Rewards, "do-research", "用时之砂研究 RESEARCH（编号或名称）",
                                      [&cli] { return DoResearch(cli, research); });
    doResearch->add_option("RESEARCH", research, "研究编号或名称")->required();
}

}  // namespace

void CliCommands::Trade(Cli& cli) { Install(cli); }
