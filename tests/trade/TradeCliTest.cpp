// A trading run scripted with veltrane-cli, one process per command on one temporary store: what each
// command changed is what the next one finds, and refusals give the windows' notices and exit code 2.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <sys/wait.h>

#include "tests/save/TempFolder.h"
#include "tests/CliProcess.h"

namespace {

struct CliRun {
    int code;
    std::string out;
    std::string err;
};

class TradeCli : public ::testing::Test {
protected:
    CliRun Cli(const std::string& args) const {
        const auto errFile = folder.File("stderr.txt");
        const std::string command = std::string("'") + VELTRANE_CLI + "' " + args + " --data-dir '" +
                                    folder.File("data").string() + "' --assets '" + VELTRANE_TEST_DATA +
                                    "/trade'";
        const CliProcess run = CliProcess::Run(command, errFile);
        return CliRun{run.code, run.out, run.err};
    }
    // A refusal's notice is the last line on stderr (warnings of the start-up may come before it), after
    // the program's name.
    static std::string LastLine(const std::string& text) {
        const std::string trimmed = text.substr(0, text.find_last_not_of('\n') + 1);
        const auto cut = trimmed.rfind('\n');
        return cut == std::string::npos ? trimmed : trimmed.substr(cut + 1);
    }
    nlohmann::json Record(const std::string& key) const { return nlohmann::json::parse(Cli("dump " + key).out); }
    struct Listing {
        std::string id;
        int buyPrice = 0;
        int heat = 0;
    };
    // The market's offer as the market command lists it, speciality first.
    std::vector<Listing> Offer() const {
        const auto market = Cli("market --json");
        const auto listed = nlohmann::json::parse(market.out);
        std::vector<Listing> offer;
        for (const auto& row : listed["market"])
            offer.push_back(Listing{std::to_string(row["id"].get<int>()), row["buyPrice"], row["heat"]});
        return offer;
    }

    TempFolder folder;
};

TEST_F(TradeCli, AScriptedTradingRunKeepsItsStateFromCommandToCommand) {
    ASSERT_EQ(Cli("advance --days 0 --area East --seed 3").code, 0);
    const auto offer = Offer();
    ASSERT_EQ(offer.size(), 4u);
    const std::string rice = offer[0].id;  // East's speciality is a food: 10 to 50 in stock, 50 to 150 a unit

    const auto tooMuch = Cli("buy " + rice + " 10000");
    EXPECT_EQ(tooMuch.code, 2);
    EXPECT_EQ(LastLine(tooMuch.err), "veltrane-cli: 你当前的现金不足");

    const auto bought = Cli("buy " + rice + " 10");
    ASSERT_EQ(bought.code, 0) << bought.err;
    EXPECT_EQ(bought.out.rfind("买入 ", 0), 0u) << bought.out;
    EXPECT_NE(bought.out.find(" 10件，花费 "), std::string::npos) << bought.out;
    const auto goods = Record("GoodsData");
    ASSERT_EQ(goods["StoreRoomGoods"].size(), 1u);
    EXPECT_EQ(goods["StoreRoomGoods"][0]["Num"], 10);
    const int cost = goods["StoreRoomGoods"][0]["Price"];
    EXPECT_EQ(Record("UserData")["Cash"], 5000 - 10 * cost);

    ASSERT_EQ(Cli("put-on-sale " + rice).code, 0);
    const auto cheapest = *std::min_element(offer.begin() + 1, offer.end(),
                                            [](const Listing& a, const Listing& b) { return a.buyPrice < b.buyPrice; });
    ASSERT_EQ(Cli("buy " + cheapest.id + " 1").code, 0);
    const auto full = Cli("put-on-sale " + cheapest.id);
    EXPECT_EQ(full.code, 2);
    EXPECT_EQ(LastLine(full.err), "veltrane-cli: 售卖槽位已满");

    // The slot sells the speciality's heat a day (East adds none) until the ten units are gone.
    ASSERT_GT(offer[0].heat, 0);
    const int days = (10 + offer[0].heat - 1) / offer[0].heat;
    const auto advanced = Cli("advance --days " + std::to_string(days));
    ASSERT_EQ(advanced.code, 0) << advanced.err;
    EXPECT_TRUE(advanced.out.ends_with("\n1997年1月" + std::to_string(1 + days) + "日\n")) << advanced.out;
    // the last day of the sales tells the slot, the goods and that it sold out
    EXPECT_NE(advanced.out.find("售出：1号售卖槽位 "), std::string::npos) << advanced.out;
    EXPECT_NE(advanced.out.find("（已售完）"), std::string::npos) << advanced.out;
    const auto afterSales = Record("GoodsData");
    EXPECT_EQ(afterSales["SellNums"], 1);
    EXPECT_TRUE(afterSales["OnSellGoods"][0].is_null());

    const auto travelled = Cli("travel 华北 --seed 5");  // an area by its Chinese name
    ASSERT_EQ(travelled.code, 0) << travelled.err;
    EXPECT_NE(travelled.out.find("用了10天，路费 200"), std::string::npos) << travelled.out;
    const auto user = Record("UserData");
    EXPECT_EQ(user["CurrentArea"], 2);
    EXPECT_EQ(user["CurrentTime"]["Day"], 1 + days + 10);
    const auto markets = Record("GoodsData")["AllAreaShopGoods"];
    EXPECT_TRUE(markets.contains("East"));
    EXPECT_TRUE(markets.contains("North"));

    const auto research = Cli("do-research 1001");
    EXPECT_EQ(research.code, 2);
    EXPECT_EQ(LastLine(research.err), "veltrane-cli: 时之砂不足");
    const auto notOwned = Cli("sell-item 401");
    EXPECT_EQ(notOwned.code, 2);
    const auto unknown = Cli("buy 99 1");
    EXPECT_EQ(unknown.code, 64);
    EXPECT_NE(unknown.err.find("配置里没有商品“99”"), std::string::npos) << unknown.err;

    for (const char* command : {"market", "transports", "items", "research"}) {
        const auto listed = Cli(command);
        EXPECT_EQ(listed.code, 0) << command << ": " << listed.err;
        EXPECT_FALSE(listed.out.empty()) << command;
    }
}

TEST_F(TradeCli, NothingToTradeBeforeARunHasStarted) {
    const auto none = Cli("market");
    EXPECT_EQ(none.code, 1);
    EXPECT_NE(none.err.find("里没有存档"), std::string::npos) << none.err;
    ASSERT_EQ(Cli("new-game").code, 0);
    const auto noArea = Cli("market");
    EXPECT_EQ(noArea.code, 2);  // the rules' refusal: no run to trade in
    EXPECT_NE(noArea.err.find("请选择出生地"), std::string::npos) << noArea.err;
}

}  // namespace
