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

// Read afresh on each call: a command that moves money calls it once before the action and again
// after it, and prints the difference.
std::int64_t Cash() { return DataController::inst().getUserData().Cash; }

// ---- reading the arguments ------------------------------------------------------------------------------

// A goods, item or research by its id or its name.
template <class Row>
std::int32_t FindRow(const std::vector<Row>& rows, const std::string& text, TextRef what) {
    // Text made of a number is tried as an id alone and never compared with the names, so a row
    // whose name were a number could be reached by its id only. A number that matches no id falls
    // through to the usage error below.
    if (CliOut::IsNumber(text)) {
        const auto id = static_cast<std::int32_t>(std::stol(text));
        if (AnyOf(rows, [&](const Row& r) { return r.Id == id; })) return id;
    } else {
        // Names must match exactly, and the first row wins if two share a name.
        for (const Row& r : rows)
            if (r.Name == text) return r.Id;
    }
    // Both failures end here, an unknown id and an unknown name. The caller's noun (goods, item or
    // research) goes into the message with the text as typed.
    throw CliOut::UsageError(TrFormat("cli.arg.no_row", fmt::arg("what", what), fmt::arg("text", text)));
}

// Looks through all configured goods, not just those on offer or in the storeroom. Whether the
// goods can be bought or sold at this moment is left to TradeActions, so an existing id can still
// be refused later.
std::int32_t GoodsArg(const std::string& text) {
    return FindRow(ConfigManager::Instance().config.GoodsConfigs, text, TextRef{"cli.what.goods"});
}
std::int32_t ItemArg(const std::string& text) {
    return FindRow(ConfigManager::Instance().config.ItemConfigs, text, TextRef{"cli.what.item"});
}
// Finds a research whether it is done, open or still waiting for an earlier one;
// TradeActions::Research decides whether it can be bought.
std::int32_t ResearchArg(const std::string& text) {
    return FindRow(ConfigManager::Instance().config.ReserchConfigs, text, TextRef{"cli.what.research"});
}

const std::string& GoodsName(std::int32_t id) { return ConfigManager::GetGoodsConfig(id).Name; }

// ---- market ---------------------------------------------------------------------------------------------

void PrintHeader() {
    // One copy of the user data serves area, cash and sand, while the date comes from the running
    // clock. Only the text output prints this header: the JSON branches return before reaching it.
    const UserData user = DataController::inst().getUserData();
    fmt::print("{}\n", TrFormat("cli.trade.header", fmt::arg("area", CliOut::AreaText(user.CurrentArea)),
                                fmt::arg("date", CliOut::Date(TimeController::Instance().CurrentTime)),
                                fmt::arg("cash", CliOut::Money(user.Cash)), fmt::arg("sand", CliOut::Grouped(user.TimeSand))));
}

// Fills the text tables and the JSON arrays in the same loops and prints one of the two at the
// end, so both forms show the same rows and values. A new column has to be added to the heading
// list, the alignment list, the row and, where scripts need it, the JSON object.
int Market(const Cli& cli) {
    cli.StartRun();
    auto& shop = ShopManager::Instance();
    Json offerJson = Json::array(), storeJson = Json::array(), slotsJson = Json::array();
    CliOut::Table offer({Tr("cli.col.id"), Tr("cli.col.goods"), Tr("cli.col.category"), Tr("cli.col.market_price"),
                         Tr("cli.col.buy_price"), Tr("cli.col.stock"), Tr("cli.col.heat"), ""},
                        {true, false, false, true, true, true, true, false});
    // The speciality comes first, then GoodsKind further goods: with GoodsKind 3 and ten entries
    // four are shown, with two entries just two. The minimum keeps EntryAt inside the list.
    const auto offered = std::min<std::size_t>(1 + static_cast<std::size_t>(shop.GoodsKind), shop.CurrentShopGoods->size());
    for (std::size_t i = 0; i < offered; ++i) {
        // Entries are taken by position, not by goods id, because position 0 is what marks the
        // speciality.
        const Goods& g = shop.CurrentShopGoods->EntryAt(i).second;
        const std::string kind = ExtensionFunction::GetGoodsTypeName(ConfigManager::GetGoodsType(g.Id));
        offer.Row({std::to_string(g.Id), GoodsName(g.Id), kind, CliOut::Money(g.Price), CliOut::Money(shop.GetBuyPrice(g.Id)),
                   CliOut::Grouped(g.Num), std::to_string(g.Reddegree), i == 0 ? Tr("cli.market.speciality") : ""});
        offerJson.push_back({{"id", g.Id}, {"name", GoodsName(g.Id)}, {"category", kind}, {"price", g.Price},
                             {"buyPrice", shop.GetBuyPrice(g.Id)}, {"stock", g.Num}, {"heat", g.Reddegree},
                             {"speciality", i == 0}});
    }
    CliOut::Table store({Tr("cli.col.id"), Tr("cli.col.goods"), Tr("cli.col.units"), Tr("cli.col.cost"), Tr("cli.col.local_price")},
                        {true, false, true, true, true});
    const auto storeroom = *shop.StoreRoomGoods;  // local prices may add listings
    for (const Goods& g : storeroom) {
        // Asked once and used for both the table and the JSON. A listing this call adds comes too
        // late for the market table, which is already filled.
        const auto local = shop.GetGoodsPrice(g.Id);
        store.Row({std::to_string(g.Id), GoodsName(g.Id), CliOut::Grouped(g.Num), CliOut::Money(g.Price), CliOut::Money(local)});
        storeJson.push_back({{"id", g.Id}, {"name", GoodsName(g.Id)}, {"units", g.Num}, {"cost", g.Price}, {"localPrice", local}});
    }
    CliOut::Table slots({Tr("cli.col.slot"), Tr("cli.col.id"), Tr("cli.col.goods"), Tr("cli.col.units"), Tr("cli.col.cost"),
                         Tr("cli.col.sell_price"), Tr("cli.col.per_day"), Tr("cli.col.heat"), ""},
                        {true, true, false, true, true, true, true, false, false});
    // Slots are stored from 0 but numbered from 1 for the player, so index 0 is printed as slot 1.
    for (std::size_t i = 0; i < shop.OnSellGoods->size(); ++i) {
        const auto slot = (*shop.OnSellGoods)[i];
        // An empty slot still gets a line, so the slot numbers stay continuous. Its JSON object
        // holds just the number and "empty", a key that filled slots lack: a script must test for
        // it before reading "id" or "units".
        if (!slot) {
            slots.Row({std::to_string(i + 1), "", Tr("cli.market.empty")});
            slotsJson.push_back({{"slot", i + 1}, {"empty", true}});
            continue;
        }
        // The double price is looked up by goods id in a separate list; the slot itself does not
        // carry it.
        const bool doubled = Contains(*shop.DoublePriceGoods, slot->Id);
        // GetFinalPrice takes the slot number counted from 1, hence the added one. Passing the
        // bare index would ask for the price in the neighbouring slot.
        const auto price = shop.GetFinalPrice(slot->Id, static_cast<std::int32_t>(i) + 1);
        // The goods' current heat is also the figure in the units-per-day column. The description
        // beside it is worked out from this value and the configured heat of the same goods.
        const auto heat = shop.GetGoodsReddegree(slot->Id);
        // slot->Price is what the units cost the player; price is what they sell for.
        slots.Row({std::to_string(i + 1), std::to_string(slot->Id), GoodsName(slot->Id), CliOut::Grouped(slot->Num),
                   CliOut::Money(slot->Price), CliOut::Money(price), std::to_string(heat),
                   ExtensionFunction::GetGoodsHeatDescribe(heat, ConfigManager::GetGoodsConfig(slot->Id).Reddegree),
                   doubled ? Tr("cli.market.double") : ""});
        slotsJson.push_back({{"slot", i + 1}, {"id", slot->Id}, {"name", GoodsName(slot->Id)}, {"units", slot->Num},
                             {"cost", slot->Price}, {"sellPrice", price}, {"perDay", heat}, {"doublePrice", doubled}});
    }
    // The JSON carries both a displayed area name and the enum name, and both a displayed date and
    // an ISO date, so a script can rely on the second of each pair whatever the wording of the
    // first.
    if (cli.common().json) {
        const UserData user = DataController::inst().getUserData();
        CliOut::PrintJson(Json{{"area", CliOut::AreaText(user.CurrentArea)}, {"areaId", EnumName(user.CurrentArea)},
                               {"date", user.CurrentTime.ToString()}, {"dateIso", CliOut::IsoDate(user.CurrentTime)},
                               {"cash", user.Cash}, {"market", offerJson}, {"storeroom", storeJson},
                               {"slots", slotsJson}, {"soldOut", shop.SellNums}});
        return Cli::Finish();
    }
    PrintHeader();
    fmt::print("{}\n", Tr("cli.market.title"));
    offer.Print();
    fmt::print("{}\n", Tr("cli.market.storeroom"));
    store.Print("  ", Tr("cli.market.empty"));
    fmt::print("{}\n", Tr("cli.market.slots"));
    slots.Print();
    // The same number goes in twice: to Counted, which picks the message for that count, and to
    // the message as the figure it prints.
    fmt::print("{}\n", TrFormat(CliOut::Counted("cli.market.sold_out", shop.SellNums), fmt::arg("n", shop.SellNums)));
    return Cli::Finish();
}

// The argument can only be resolved to an id once the run has started, and the cash has to be read
// before the purchase. A refusal returns before anything is reported as bought.
int Buy(const Cli& cli, const std::string& goods, int num) {
    cli.StartRun();
    const std::int32_t id = GoodsArg(goods);
    const std::int64_t before = Cash();
    const auto result = TradeActions::BuyGoods(id, num);
    if (!result) return Cli::Refuse(result);
    // Units bought may lie in the storeroom or, when the goods are already on sale, in their slot.
    // The storeroom is asked first and the slot is the fallback, so the held units and the cost
    // below come from wherever the goods are now.
    const Goods* held = ShopManager::Instance().GetStoreRoomGoods(id);
    if (!held) {
        const auto slot = ShopManager::Instance().GetSlotOf(id);
        held = &*ShopManager::Instance().OnSellGoods->at(static_cast<std::size_t>(slot));
    }
    // The amount spent is the real change in cash, not units times a price worked out here: 5000
    // before and 4200 after prints 800. Held units and cost are those after the purchase, earlier
    // stock included.
    fmt::print("{}\n", TrFormat("cli.trade.bought", fmt::arg("goods", GoodsName(id)), fmt::arg("units", CliOut::Grouped(num)),
                                fmt::arg("spent", CliOut::Money(before - Cash())), fmt::arg("before", CliOut::Money(before)),
                                fmt::arg("after", CliOut::Money(Cash())), fmt::arg("held", CliOut::Grouped(held->Num)),
                                fmt::arg("cost", CliOut::Money(held->Price))));
    return Cli::Finish();
}

int PutOnSale(const Cli& cli, const std::string& goods, bool doubled) {
    cli.StartRun();
    const std::int32_t id = GoodsArg(goods);
    // The two actions differ in the double price alone as far as this command goes; what follows
    // reads the result the same way for both.
    const auto result = doubled ? TradeActions::PutOnDoubleSale(id) : TradeActions::PutOnSale(id);
    if (!result) return Cli::Refuse(result);
    auto& shop = ShopManager::Instance();
    // Looked up after the action, since the caller names no slot and the action settles it. The
    // value counts from 0: it indexes OnSellGoods as it is, and gets one added for the message and
    // for GetFinalPrice.
    const std::int32_t slot = shop.GetSlotOf(id);
    const Goods& placed = *shop.OnSellGoods->at(static_cast<std::size_t>(slot));
    fmt::print("{}\n", TrFormat("cli.trade.on_sale", fmt::arg("goods", GoodsName(id)), fmt::arg("units", CliOut::Grouped(placed.Num)),
                                fmt::arg("slot", slot + 1), fmt::arg("double", doubled ? Tr("cli.trade.double") : std::string()),
                                fmt::arg("price", CliOut::Money(shop.GetFinalPrice(id, slot + 1))),
                                fmt::arg("per_day", shop.GetGoodsReddegree(id))));
    return Cli::Finish();
}

int TakeOffSale(const Cli& cli, const std::string& goods) {
    cli.StartRun();
    const std::int32_t id = GoodsArg(goods);
    // Has to be read before the action, because afterwards the goods are in no slot and the
    // message could not say which one was freed. When the goods are not on sale this value goes
    // unused, as the refusal returns first.
    const std::int32_t slot = ShopManager::Instance().GetSlotOf(id);
    const auto result = TradeActions::TakeOffSale(id);
    if (!result) return Cli::Refuse(result);
    // The units are read from the storeroom after the move, so they are what it now holds of these
    // goods.
    fmt::print("{}\n", TrFormat("cli.trade.off_sale", fmt::arg("goods", GoodsName(id)),
                                fmt::arg("units", CliOut::Grouped(ShopManager::Instance().GetStoreRoomGoods(id)->Num)),
                                fmt::arg("slot", slot + 1)));
    return Cli::Finish();
}

// ---- travel ---------------------------------------------------------------------------------------------

int Transports(const Cli& cli) {
    // Prices every trip by really selecting each transport and destination in TransportManager and
    // asking for days and fare, since those getters take no arguments and answer for the current
    // selection.
    cli.StartRun();
    auto& travel = TransportManager::Instance();
    const AreaName here = DataController::inst().getArea();
    std::vector<std::string> header{Tr("cli.col.id"), Tr("cli.col.transport")};
    std::vector<bool> numeric{true, false};
    // Areas are numbered from 0 and None stands just past the last, so it serves as the end of the
    // loop. Were None 6 and the player in area 2, the columns would be areas 0, 1, 3, 4 and 5.
    for (std::int32_t v = 0; v < EnumValue(AreaName::None); ++v)
        if (static_cast<AreaName>(v) != here) {
            header.push_back(CliOut::AreaText(static_cast<AreaName>(v)));
            numeric.push_back(true);
        }
    CliOut::Table table(header, numeric);
    Json list = Json::array();
    for (const auto* t : travel.TransportList) {
        // Must come before the inner loop: the costs read there are those of the selected
        // transport.
        travel.ChangeTransport(t->Id);
        std::vector<std::string> row{std::to_string(t->Id), t->Name};
        Json to = Json::object();
        // Runs in the same order and skips the same area as the loop that built the heading. If
        // the two differed, fares would stand under the wrong area.
        for (std::int32_t v = 0; v < EnumValue(AreaName::None); ++v) {
            const auto area = static_cast<AreaName>(v);
            if (area == here) continue;
            // Set before the two cost calls that follow, which would otherwise answer for the
            // previous area.
            travel.Destination = area;
            row.push_back(TrFormat("cli.transports.cell", fmt::arg("days", travel.GetTransCostDay()),
                                   fmt::arg("fare", CliOut::Money(travel.GetTransCostCash()))));
            // keyed by the area's Chinese name whatever the language, for the scripts that read it
            to[CliOut::AreaText(area, Lang::Zh)] = {{"areaId", EnumName(area)}, {"days", travel.GetTransCostDay()},
                                                    {"fare", travel.GetTransCostCash()}};
        }
        table.Row(row);
        list.push_back({{"id", t->Id}, {"name", t->Name}, {"to", to}});
    }
    // Clears the last area tried, so that listing the fares leaves no destination chosen.
    travel.Destination = AreaName::None;
    if (cli.common().json) {
        CliOut::PrintJson(Json{{"here", CliOut::AreaText(here)}, {"hereId", EnumName(here)}, {"transports", list}});
        return Cli::Finish();
    }
    PrintHeader();
    fmt::print("{}\n", Tr("cli.transports.title"));
    table.Print();
    return Cli::Finish();
}

// A transport of the configuration by its id, or a usage error naming the ids there are. One that is
// there but not yet usable is the rules' to refuse.
void CheckTransportArg(std::int64_t id) {
    const auto& all = ConfigManager::Instance().config.TransportConfigs;
    // Compared in 64 bits, before any narrowing. An id such as 4294967297 matches nothing here,
    // whereas cast to 32 bits first it would become 1 and pick a real transport.
    if (std::ranges::any_of(all, [&](const auto& t) { return t.Id == id; })) return;
    // The starting values are the wrong way round on purpose, so the first row replaces both. Ids
    // 1, 2 and 5 give low 1 and high 5; the message names these bounds, not the gaps between them.
    std::int32_t low = INT32_MAX, high = INT32_MIN;
    for (const auto& t : all) low = std::min(low, t.Id), high = std::max(high, t.Id);
    throw CliOut::UsageError(TrFormat("cli.transports.bad", fmt::arg("low", low), fmt::arg("high", high), fmt::arg("id", id)));
}

// Plays a whole journey in one call, in the order the windows do: choose transport and
// destination, set off, let the days pass, finish, close. Each step may refuse, and the later ones
// are then not tried.
int Travel(const Cli& cli, const std::string& areaText, std::optional<std::int64_t> transport) {
    // The area is read before the run starts, so a mistyped one is reported without starting the
    // saved game.
    const AreaName destination = CliOut::AreaArg(areaText);
    cli.StartRun();
    auto& travel = TransportManager::Instance();
    auto& clock = TimeController::Instance();
    // Checked before any choice is made, so a trip to the current area leaves transport and
    // destination as they were.
    if (destination == DataController::inst().getArea())
        throw CliOut::Refusal(TrFormat("cli.travel.already", fmt::arg("area", CliOut::AreaText(destination))));
    // Without the option the transport already selected is used. With it, an unknown id is a usage
    // error, while a known one that cannot be used yet is refused by ChooseTransport; after the
    // check the cast cannot change the value.
    if (transport) {
        CheckTransportArg(*transport);
        if (const auto r = TradeActions::ChooseTransport(static_cast<std::int32_t>(*transport)); !r) return Cli::Refuse(r);
    }
    if (const auto r = TradeActions::ChooseDestination(destination); !r) return Cli::Refuse(r);
    // Everything the report needs about the trip is noted before setting off: the place left, and
    // the days and fare, which depend on the selection made above. The days also set the number of
    // clock steps below.
    const AreaName from = DataController::inst().getArea();
    const std::int32_t days = travel.GetTransCostDay();
    const std::int32_t fare = travel.GetTransCostCash();
    const std::int64_t before = Cash();
    // SelectTransport is a pointer and may be null; the name is then left empty.
    const std::string by = travel.SelectTransport ? travel.SelectTransport->Name : "";
    if (const auto r = TradeActions::Travel(); !r) return Cli::Refuse(r);
    // The journey window: its days pass on the sped-up clock, one per frame at the journey's rate, and the
    // daily sales go on where the player set off.
    for (std::int32_t day = 0; day < days; ++day) clock.Update(1.0f / clock.SpeedUpFold);
    // Comes after all the days have passed on the clock, and before closing, as in the journey
    // window.
    if (const auto r = TradeActions::FinishJourney(); !r) return Cli::Refuse(r);
    if (const auto r = TradeActions::CloseJourney(); !r) return Cli::Refuse(r);
    // The fare has its own field because it cannot be worked out from the two cash figures, as
    // sales go on under way: 1000 before, a fare of 200 and sales of 350 end at 1150.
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
    fmt::print("{}\n", TrFormat(CliOut::Counted("cli.travel.done", days), fmt::arg("by", by), fmt::arg("from", CliOut::AreaText(from)),
                                fmt::arg("to", CliOut::AreaText(destination)), fmt::arg("days", days),
                                fmt::arg("fare", CliOut::Money(fare)), fmt::arg("before", CliOut::Money(before)),
                                fmt::arg("after", CliOut::Money(Cash())), fmt::arg("date", CliOut::Date(clock.CurrentTime))));
    return Cli::Finish();
}

// ---- items and research ---------------------------------------------------------------------------------

int Items(const Cli& cli) {
    cli.StartRun();
    // The owned list supplies only the ids; name, price and effect come from the configuration. An
    // item present twice in the list gets two lines.
    const auto& items = *ItemManager::Instance().ItemList;
    CliOut::Table table({Tr("cli.col.id"), Tr("cli.col.item"), Tr("cli.col.item_price"), Tr("cli.col.effect")},
                        {true, false, true, false});
    Json list = Json::array();
    for (const Item& item : items) {
        const ItemConfig& c = ConfigManager::GetItemConfig(item.Id);
        table.Row({std::to_string(c.Id), c.Name, CliOut::Money(c.Price), c.BuffDescribe});
        list.push_back({{"id", c.Id}, {"name", c.Name}, {"price", c.Price}, {"bonus", EnumName(c.buffType)},
                        {"effect", c.BuffEffect}, {"describe", c.BuffDescribe}});
    }
    if (cli.common().json) {
        CliOut::PrintJson(Json{{"items", list}});
        return Cli::Finish();
    }
    PrintHeader();
    fmt::print("{}\n", Tr("cli.items.title"));
    table.Print("  ", Tr("cli.items.none"));
    return Cli::Finish();
}

// Reports what the cash really rose by, not the configured price: 3000 before and 3450 after
// prints 450. The subtraction runs the other way round from the one in Buy, since here the cash
// grows.
int SellItem(const Cli& cli, const std::string& itemText) {
    cli.StartRun();
    const std::int32_t id = ItemArg(itemText);
    const std::int64_t before = Cash();
    const auto result = TradeActions::SellItem(id);
    if (!result) return Cli::Refuse(result);
    fmt::print("{}\n", TrFormat("cli.trade.item_sold", fmt::arg("item", ConfigManager::GetItemConfig(id).Name),
                                fmt::arg("got", CliOut::Money(Cash() - before)), fmt::arg("before", CliOut::Money(before)),
                                fmt::arg("after", CliOut::Money(Cash()))));
    return Cli::Finish();
}

// Research is bought on the start screen too, between two runs: no run is needed.
int ListResearch(const Cli& cli) {
    (void)cli.StartRunOrBetween();
    // Builds two lists: research not yet done, with its cost, and research done, with its effect.
    // Both are read-only here; DoResearch is what spends time sand.
    auto& research = ResearchManager::Instance();
    CliOut::Table open({Tr("cli.col.id"), Tr("cli.col.research"), Tr("cli.col.time_sand"), ""}, {true, false, true, false});
    Json openJson = Json::array(), doneJson = Json::array();
    // The index is a position among the research not yet done, not an id. GetLockResearchFromIndex
    // turns it into the id that the configuration is asked for.
    for (std::int32_t i = 0; i < research.GetLockReserchNum(); ++i) {
        const ResearchConfig& r = ConfigManager::GetResearchConfig(research.GetLockResearchFromIndex(i));
        // Research that cannot be bought yet stays in the list and is marked instead of left out,
        // so the player sees what comes later.
        const bool can = research.IsCanResearch(r.Id);
        open.Row({std::to_string(r.Id), r.Name, CliOut::Grouped(r.CostTimeSand), can ? "" : Tr("cli.research.needs_previous")});
        openJson.push_back({{"id", r.Id}, {"name", r.Name}, {"cost", r.CostTimeSand}, {"available", can}});
    }
    CliOut::Table done({Tr("cli.col.id"), Tr("cli.col.research"), Tr("cli.col.effect")}, {true, false, true});
    for (const std::int32_t id : *research.ResearchList) {
        const ResearchConfig& r = ConfigManager::GetResearchConfig(id);
        done.Row({std::to_string(r.Id), r.Name, std::to_string(r.BuffResult)});
        doneJson.push_back({{"id", r.Id}, {"name", r.Name}, {"bonus", EnumName(r.buffType)}, {"effect", r.BuffResult}});
    }
    const std::int32_t sand = DataController::inst().getUserData().TimeSand;
    if (cli.common().json) {
        // "available" occurs at two levels: here it is the list of all research not yet done, and
        // inside each entry it is a flag saying whether that one can be researched now.
        CliOut::PrintJson(Json{{"timeSand", sand}, {"available", openJson}, {"researched", doneJson}});
        return Cli::Finish();
    }
    // Prints the sand alone rather than the common header, whose area and date belong to a run,
    // and there may be none.
    fmt::print("{}\n", TrFormat("cli.research.sand", fmt::arg("sand", CliOut::Grouped(sand))));
    fmt::print("{}\n", Tr("cli.research.open"));
    open.Print("  ", Tr("cli.none"));
    fmt::print("{}\n", Tr("cli.research.done"));
    done.Print("  ", Tr("cli.none"));
    return Cli::Finish();
}

int DoResearch(const Cli& cli, const std::string& researchText) {
    (void)cli.StartRunOrBetween();
    const std::int32_t id = ResearchArg(researchText);
    // Noted before the action, because the message shows the sand on both sides of it; the second
    // figure is read anew once the research has gone through.
    const std::int32_t before = DataController::inst().getUserData().TimeSand;
    const auto result = TradeActions::Research(id);
    if (!result) return Cli::Refuse(result);
    fmt::print("{}\n", TrFormat("cli.research.researched", fmt::arg("research", ConfigManager::GetResearchConfig(id).Name),
                                fmt::arg("before", CliOut::Grouped(before)),
                                fmt::arg("after", CliOut::Grouped(DataController::inst().getUserData().TimeSand))));
    return Cli::Finish();
}

// ---- registration ---------------------------------------------------------------------------------------

void Install(Cli& cli) {
    using G = Cli::Group;
    // The JSON flag goes to the commands whose functions test cli.common().json: market,
    // transports, travel, items and research. A command given a JSON branch later needs the flag
    // here as well.
    cli.AddJsonFlag(cli.AddCommand(G::Market, "market", Tr("cli.help.market"), [&cli] { return Market(cli); }));

    // The option variables are static because the parser keeps a reference and writes to them
    // after Install has returned, and the command's function reads them later still. As plain
    // locals they would be gone by then. The lambdas capture just cli, which must outlive them
    // too.
    static std::string buyGoods;
    static int buyNum = 0;
    auto* buy = cli.AddCommand(G::Market, "buy", Tr("cli.help.buy"), [&cli] { return Buy(cli, buyGoods, buyNum); });
    buy->add_option("GOODS", buyGoods, Tr("cli.opt.goods"))->required();
    // The option is required and checked during parsing, so the initial 0 of buyNum is never what
    // Buy receives by default.
    buy->add_option("NUM", buyNum, Tr("cli.opt.units"))->required()->check(Cli::Whole(0));

    static std::string saleGoods;
    // Stays false when the flag is absent, which means an ordinary sale.
    static bool doubled = false;
    auto* sale = cli.AddCommand(G::Market, "put-on-sale", Tr("cli.help.put_on_sale"), [&cli] { return PutOnSale(cli, saleGoods, doubled); });
    sale->add_option("GOODS", saleGoods, Tr("cli.opt.goods"))->required();
    sale->add_flag("--double", doubled, Tr("cli.opt.double_price"));

    static std::string offGoods;
    auto* off = cli.AddCommand(G::Market, "take-off-sale", Tr("cli.help.take_off_sale"), [&cli] { return TakeOffSale(cli, offGoods); });
    off->add_option("GOODS", offGoods, Tr("cli.opt.goods"))->required();

    cli.AddJsonFlag(cli.AddCommand(G::Travel, "transports", Tr("cli.help.transports"), [&cli] { return Transports(cli); }));

    static std::string area;
    // Kept in 64 bits so that an oversized number still reaches CheckTransportArg, which answers
    // with the range of ids.
    static std::int64_t transport = 0;
    // Tells an option left out from one given as 0: the value is 0 in both cases, but count() is
    // zero only when it was left out. A typed 0 is thus checked as an id, and an absent option
    // keeps the current transport.
    static CLI::Option* transportGiven = nullptr;
    auto* travel = cli.AddCommand(G::Travel, "travel", Tr("cli.help.travel"), [&cli] {
        return Travel(cli, area, transportGiven->count() ? std::optional(transport) : std::nullopt);
    });
    travel->add_option("AREA", area, CliOut::AreaChoices())->required();
    // Filled in after the lambda above was created; that works because the lambda reads the static
    // pointer when the command runs, not when it is registered.
    transportGiven = travel->add_option("--transport", transport, Tr("cli.opt.transport"));
    cli.AddSeedOption(travel);
    cli.AddJsonFlag(travel);

    cli.AddJsonFlag(cli.AddCommand(G::Travel, "items", Tr("cli.help.items"), [&cli] { return Items(cli); }));
    static std::string item;
    auto* sellItem = cli.AddCommand(G::Travel, "sell-item", Tr("cli.help.sell_item"), [&cli] { return SellItem(cli, item); });
    sellItem->add_option("ITEM", item, Tr("cli.opt.item"))->required();

    cli.AddJsonFlag(cli.AddCommand(G::Rewards, "research", Tr("cli.help.research"), [&cli] { return ListResearch(cli); }));
    static std::string research;
    auto* doResearch = cli.AddCommand(G::Rewards, "do-research", Tr("cli.help.do_research"), [&cli] { return DoResearch(cli, research); });
    doResearch->add_option("RESEARCH", research, Tr("cli.opt.research"))->required();
}

}  // namespace

// The one function here visible to the rest of the program. Install sits in an unnamed namespace,
// so it does not clash with the function of the same name behind CliCommands::Save.
void CliCommands::Trade(Cli& cli) { Install(cli); }
