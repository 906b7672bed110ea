#include <unistd.h>

#include "data/ConfigChecker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/ConfigLoader.h"
#include "data/ContentTextRules.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// These are the real game assets, not a fixture, so editing the shipped content can change what
// the cases below find and which numbers their messages contain.
const std::filesystem::path kAssets = std::filesystem::path(VELTRANE_SOURCE_ASSETS);

// The document is read once, on the first call, and shared from then on. It is const, so a test
// that wants to change something has to copy it first. If loading throws, the static stays
// uninitialised and the next call tries again.
const Config& Shipped() {
    static const Config config = ConfigLoader::LoadConfigOrThrow(kAssets / "config" / "Config.json");
    return config;
}

// One line per issue in a single string lets a test look for a message without knowing its
// position in the list, and prints the full list when an expectation fails.
std::string Lines(const std::vector<ConfigIssue>& issues) {
    std::string text;
    for (const auto& issue : issues) text += issue.Text() + "\n";
    return text;
}

// Leaves Options::Assets unset, so the result depends on the document's contents alone and not on
// the picture files. PicturesMustExistUnderImages sets that folder instead.
std::vector<ConfigIssue> CheckWithoutPictures(const Config& config) {
    ConfigChecker::Options options;
    options.File = "Config.json";
    return ConfigChecker::Check(config, options);
}

TEST(ConfigCheckerTest, TheShippedDocumentsPassWithTheirPictures) {
    const auto issues = ConfigChecker::CheckFiles(kAssets / "config" / "Config.json",
                                                  kAssets / "config" / "NameConfig.json", kAssets);
    EXPECT_TRUE(issues.empty()) << Lines(issues);
}

// The first choice result that grants a reward of the kind, and the first dated news event.
TriggerEventResult& ChoiceWith(Config& c, RewardType kind) {
    // Returns a reference into c, so the caller's edit reaches the document being checked. Results
    // with several rewards are passed over, which leaves the text and a single reward to be
    // compared with each other.
    for (auto& e : c.TriggerEventConfigs)
        for (TriggerEventResult* r : {&e.FirstResults, &e.SecondResults})
            if (e.HasAction && r->Rewards.size() == 1 && r->Rewards.front().Type == kind) return *r;
    // Thrown when the shipped content no longer offers anything to break. The case could not test
    // its rule then, and a silent skip would hide that.
    throw std::logic_error("the shipped document has no such choice");
}

// Also returns a reference into c. The date cases overwrite the year, month and text as needed, so
// it does not matter which dated event comes first.
EventConfig& DatedEvent(Config& c) {
    for (auto& e : c.EventConfigs)
        if (e.Type == EventType::Time) return e;
    throw std::logic_error("the shipped document has no dated event");
}

// One broken document per rule: the shipped one with a single change, and the line that must name it.
struct BrokenCase {
    // Plain pointers are enough for name and expected because they point to string literals, which
    // live as long as the program.
    const char* name;
    std::function<void(Config&)> breakIt;
    const char* expected;
};

std::vector<BrokenCase> Cases() {
    return {
        {"missing area", [](Config& c) { c.AreaConfigs.pop_back(); }, "AreaConfigs: no row for area SouthWest (6)"},
        {"project weights over 100", [](Config& c) { c.AreaConfigs[0].Food_ProjectReflashRate = 90; },
         "AreaConfigs[0]: the Food to Network project weights add up to"},
        {"asymmetric distance", [](Config& c) { c.AreaDisConfigs[1].DistanceList[4] = 9; },
         "AreaDisConfigs[1]: the distance to NorthWest (4) is 9 but the way back is"},
        {"distance to itself", [](Config& c) { c.AreaDisConfigs[2].DistanceList[2] = 1; },
         "AreaDisConfigs[2]: the distance of an area to itself must be 0"},
        {"short distance row", [](Config& c) { c.AreaDisConfigs[3].DistanceList.pop_back(); },
         "AreaDisConfigs[3]: DistanceList has 6 entries"},
        {"no company of a drawn type",
         [](Config& c) {
             std::erase_if(c.CompanyConfigs, [](const auto& co) { return co.Type == ProjectType::Network; });
         },
         "can draw companies of type Network (4), but CompanyConfigs has none"},
        {"company id on a slot number", [](Config& c) { c.CompanyConfigs[0].Id = 12; },
         "Id 12 is also the management number of a sale slot"},
        {"share price that never moves",
         [](Config& c) {
             auto& co = c.CompanyConfigs[0];
             co.BasePrice = 5, co.MinFloatingRate = 2, co.MaxFloatingRate = 8;
         },
         "the price never moves: the largest monthly move, 8 % of BasePrice 5, is less than one unit"},
        {"share price that stands still on its smallest draws",
         [](Config& c) {
             auto& co = c.CompanyConfigs[0];
             co.BasePrice = 30, co.MinFloatingRate = 2, co.MaxFloatingRate = 8;
         },
         "a monthly draw of 2 % of BasePrice 30 is less than one unit"},
        {"company news too small to move a share",
         [](Config& c) {
             for (auto& co : c.CompanyConfigs) co.BasePrice = 20, co.MinFloatingRate = 5, co.MaxFloatingRate = 9;
         },
         "moves it by 4 % of BasePrice 20, less than one unit: it does not move"},
        {"choice fame kept where a filler keeps it",
         [](Config& c) {
             for (auto& e : c.TriggerEventConfigs)
                 if (e.HasAction) {
                     e.SecondResults.Rewards = {EventReward{RewardType::Fame, 3, 0}};
                     break;
                 }
         },
         "RewardNum is 0, so this fame reward pays nothing (a choice reward keeps its amount in RewardNum; RewardId 3 is not read)"},
        {"undated news naming a festival",
         [](Config& c) {
             for (auto& e : c.EventConfigs)
                 if (e.Type == EventType::Daily) {
                     e.EventText = "中秋临近，月饼礼盒走俏。";
                     break;
                 }
         },
         "names \"中秋\", but a Daily event has no date: the monthly draw can pick it in any month"},
        {"filler cash without its amount",
         [](Config& c) {
             for (auto& e : c.TriggerEventConfigs)
                 if (!e.HasAction && e.Reward.Type == RewardType::Cash) {
                     e.EventText = "你在集市上赚了一笔钱。";
                     break;
                 }
         },
         "EventText does not name the amount"},
        {"place event choice naming the year's end",
         [](Config& c) {
             for (auto& e : c.TriggerEventConfigs)
                 if (e.HasAction) {
                     e.SecondResults.TriggerResultText = "年底了，老客户来给你拜个早年。";
                     break;
                 }
         },
         "a choice text names \"年底\", but a place event has no month: a visit can meet it in any month"},
        {"description promising fewer misfortunes",
         [](Config& c) {
             for (auto& it : c.ItemConfigs)
                 if (it.buffType == BuffType::Reduce_NegativeProbality && it.BuffEffect > 0) {
                     it.Describe = "戴上它，倒霉事少一些。";
                     break;
                 }
         },
         "promises fewer misfortunes (\"倒霉\"), but its bonus kind Reduce_NegativeProbality (53) lowers the chance"},
        {"research grades of a kind with sizes of both signs",
         [](Config& c) {
             for (auto& r : c.ReserchConfigs)
                 if (r.buffType == BuffType::Reduce_NegativeProbality) {
                     r.BuffResult = -r.BuffResult;
                     break;
                 }
         },
         "(Id 7032): BuffResult -30 is not above the lower grade 7031 (15)"},
        {"effect text against its bonus kind",
         [](Config& c) {
             for (auto& it : c.ItemConfigs)
                 if (it.buffType == BuffType::Reduce_BuyPrice) {
                     it.BuffEffectDescribe = "提升10%";
                     break;
                 }
         },
         "BuffEffectDescribe \"提升10%\" goes the other way from its bonus kind Reduce_BuyPrice (12)"},
        {"research text against its bonus kind",
         [](Config& c) {
             for (auto& r : c.ReserchConfigs)
                 if (r.buffType == BuffType::Reduce_TransportTime) {
                     r.Describe = "熟悉每一条路，旅行时间增加10%。";
                     break;
                 }
         },
         "Describe \"熟悉每一条路，旅行时间增加10%。\" goes the other way from its bonus kind Reduce_TransportTime (54)"},
        {"too few projects for an area",
         [](Config& c) {
             std::erase_if(c.ProjectConfigs, [](const auto& p) { return p.Level <= 3; });
         },
         "at prestige level 1 only 0 ordinary projects can be offered here"},
        {"ordinary and special ids overlap",
         [](Config& c) { c.SpecialProjectConfigs[0].Id = c.ProjectConfigs[0].Id; },
         "also names an ordinary project; ordinary and special projects share one id space"},
        {"no risk event for a level",
         [](Config& c) {
             std::erase_if(c.ProjectRiskEventConfigs, [](const auto& r) { return r.Level == 4; });
         },
         "no risk event for level 4, which running projects of that level draw from (special projects count"},
        {"risk text with a name placeholder", [](Config& c) { c.ProjectRiskEventConfigs[0].Describe = "xx损失了x元"; },
         "ProjectRiskEventConfigs[0]: Describe has \"xx\", but this text takes \"x\""},
        {"level odds not 100", [](Config& c) { c.ProjectProbabilityConfigs[1].LevelProbality[0] += 1; },
         "ProjectProbabilityConfigs[1] (Level 2): the level weights add up to 101, not 100"},
        {"no odds for a prestige level", [](Config& c) { c.ProjectProbabilityConfigs.pop_back(); },
         "ProjectProbabilityConfigs: no row for prestige level 11"},
        {"prestige out of order", [](Config& c) { std::swap(c.PrestigeConfigs[2], c.PrestigeConfigs[3]); },
         "PrestigeConfigs[2] (Level 4): row 2 must be level 3"},
        {"goods id off its position", [](Config& c) { c.GoodsConfigs[5].Id = 6; },
         "GoodsConfigs[5] (Id 6): Id must equal the row's position, 5"},
        {"price bands out of order",
         [](Config& c) { std::swap(c.GoodsConfigs[0].PriceFluctuationRates[0], c.GoodsConfigs[0].PriceFluctuationRates[4]); },
         "price band 1 starts below band 0"},
        {"goods category without goods",
         [](Config& c) {
             std::erase_if(c.GoodsConfigs, [](const auto& g) { return g.Type == GoodsType::House; });
         },
         "no goods of category House (7), which markets draw with weight 5"},
        {"nothing to travel with",
         [](Config& c) {
             for (auto& t : c.TransportConfigs) t.Unlock = false;
         },
         "TransportConfigs: no means of transport has Unlock"},
        {"transport unlock codes that clash",
         [](Config& c) {
             auto item = c.ItemConfigs.front();
             item.Id = 999;
             item.buffType = BuffType::UnLockTransport;
             item.BuffEffect = 2;
             c.ItemConfigs.push_back(item);
         },
         "together give UnLockTransport code 8, which adds transports 8 instead of what each adds alone"},
        {"unlock code naming a missing transport",
         [](Config& c) {
             std::erase_if(c.TransportConfigs, [](const auto& t) { return t.Id == 8; });
         },
         "which adds transport 8; no transport has that id"},
        {"no first candidate",
         [](Config& c) {
             std::erase_if(c.PersonConfigs, [](const auto& p) { return p.Id == 53; });
         },
         "no person with Id 53, the first candidate every new player is offered"},
        {"person and legend share an id", [](Config& c) { c.PersonConfigs[0].Id = c.LegendPersonConfigs[0].Id; },
         "is also a legend person's; persons and legend persons share one id space"},
        {"no refusal for an action",
         [](Config& c) {
             std::erase_if(c.InterActionConfigs,
                           [](const auto& o) { return o.ActionType == ActionType::Invite && !o.HasReward; });
         },
         "no refusal outcome (HasReward false) for Invite (5)"},
        {"outcome weights not 100", [](Config& c) { c.InterActionConfigs[0].Probability += 5; },
         "outcomes of person 201 at relationship 0 add up to 105 percent, not 100"},
        {"research outcome below the top level",
         [](Config& c) {
             for (auto& o : c.InterActionConfigs)
                 if (o.RewardType == ActionRewardType::Research) {
                     o.MinRelationShipLimit = 60;
                     break;
                 }
         },
         "research id lifts it to 100; keep such outcomes at the top relationship level (90)"},
        {"refused gift that takes the item",
         [](Config& c) {
             for (auto& o : c.InterActionConfigs)
                 if (o.ActionType == ActionType::Gift && !o.HasReward) {
                     o.Reward = 3;
                     break;
                 }
         },
         "a refused gift keeps the item only when Reward is 1; with Reward 3 the item is taken"},
        {"interaction for an unknown person", [](Config& c) { c.InterActionConfigs[3].LengendPersonId = 77; },
         "LengendPersonId 77 is not in LegendPersonConfigs"},
        {"special project outcome that does not exist",
         [](Config& c) {
             for (auto& o : c.InterActionConfigs)
                 if (o.RewardType == ActionRewardType::SpecialProject) {
                     o.Reward = 4242;
                     break;
                 }
         },
         "Reward (special project) 4242 is not in SpecialProjectConfigs"},
        {"favourite item missing", [](Config& c) { c.LegendPersonConfigs[1].FavouriteItemId = 1; },
         "FavouriteItemId 1 is not in ItemConfigs"},
        {"relationship levels not ascending",
         [](Config& c) { std::swap(c.RelationShipConfigs[1], c.RelationShipConfigs[2]); },
         "does not rise above the row before; the rows are ascending"},
        {"six training options", [](Config& c) { c.PersonGrowUpConfigs.pop_back(); },
         "PersonGrowUpConfigs: has 6 rows; the training window steps through exactly 7"},
        {"settle rows not ascending", [](Config& c) { std::swap(c.SettleConfigs[0], c.SettleConfigs[1]); },
         "SettleConfigs[1]: TargetCash 10000 does not rise above the row before"},
        {"name placeholder in a money line", [](Config& c) { c.SettlementConfigs[0].Text = "年，xx发财了"; },
         "SettlementConfigs[0]: Text has \"xx\", which this text does not take as a placeholder"},
        {"personal pool not 100", [](Config& c) {
             for (auto& e : c.EventConfigs)
                 if (e.Type == EventType::Personal && e.LoopTrigger) {
                     e.Probability += 1;
                     break;
                 }
         },
         "the positive (LoopTrigger true) Personal events' Probability values add up to 101, not 100"},
        {"two dated events in one month",
         [](Config& c) {
             EventConfig copy;
             for (const auto& e : c.EventConfigs)
                 if (e.Type == EventType::Time) copy = e;
             copy.Id = 9999;
             c.EventConfigs.push_back(copy);
         },
         "(Id 9999): never starts:"},
        {"event naming a missing research",
         [](Config& c) {
             for (auto& e : c.EventConfigs)
                 for (auto& r : e.Results)
                     if (r.Type == ResultType::Research) r.ResultId = 1;
         },
         "ResultId (research) 1 is not in ReserchConfigs"},
        {"loss that gains", [](Config& c) {
             for (auto& e : c.EventConfigs)
                 for (auto& r : e.Results)
                     if (r.Type == ResultType::LossGoods) r.ResultNum = 10;
         },
         "LossGoods takes a negative percentage"},
        {"filler after a choice",
         [](Config& c) { std::rotate(c.TriggerEventConfigs.begin(), c.TriggerEventConfigs.begin() + 1,
                                     c.TriggerEventConfigs.end()); },
         "is never offered: the search for filler events stops at the first event with a choice"},
        {"filler weights not 100", [](Config& c) { c.TriggerEventConfigs[0].EventProbability += 10; },
         "at the CoffeeHouse (0) in East (0) with cash 0 the weights of the filler events add up to 110, not 100"},
        {"friend filler with another id",
         [](Config& c) {
             for (auto& e : c.TriggerEventConfigs)
                 if (e.Id == 20) e.Id = 99;
         },
         "a filler that rewards a random friend must be the one with Id 20"},
        {"choice without a second reward",
         [](Config& c) {
             for (auto& e : c.TriggerEventConfigs)
                 if (e.HasAction) {
                     e.SecondResults.Rewards.clear();
                     break;
                 }
         },
         ".SecondResults: has no reward; the selection reads its first one"},
        {"power as a choice reward",
         [](Config& c) {
             for (auto& e : c.TriggerEventConfigs)
                 if (e.HasAction) {
                     e.FirstResults.Rewards = {EventReward{RewardType::Power, 1, 1}};
                     break;
                 }
         },
         "Type 10 has no effect as the reward of a choice"},
        {"special project reward that is not special",
         [](Config& c) {
             for (auto& e : c.TriggerEventConfigs)
                 for (auto& w : e.FirstResults.Rewards)
                     if (w.Type == RewardType::SpecialProject) w.RewardId = 1001;
         },
         "RewardId 1001 is not a special project; the offer would be a level-3 Business project instead"},
        {"amount placeholder in a choice text",
         [](Config& c) {
             for (auto& e : c.TriggerEventConfigs)
                 if (e.HasAction) {
                     e.EventText = "你赚了x元";
                     break;
                 }
         },
         "EventText has \"x\", which this text does not take as a placeholder"},
        {"legend without a rumor", [](Config& c) { c.RumorConfigs.erase(c.RumorConfigs.begin()); },
         "leads to legend person 201, who has no rumor in RumorConfigs"},
        {"rumor with two lines", [](Config& c) { c.RumorConfigs[0].RumorText.resize(2); },
         "RumorConfigs[0] (RumorID 201): has 2 lines; the rumor window shows line 0 and line 2"},
        {"no wage item",
         [](Config& c) {
             std::erase_if(c.ItemConfigs, [](const auto& i) { return i.Id == 409; });
         },
         "ItemConfigs: no item with Id 409"},
        {"too many sale slots",
         [](Config& c) {
             c.ItemConfigs[0].buffType = BuffType::Increase_SellSlot;
             c.ItemConfigs[0].BuffEffect = 1;
         },
         "open up to 4 sale slots; the trade page shows 3"},
        {"research grades with a gap",
         [](Config& c) {
             for (auto& r : c.ReserchConfigs)
                 if (r.Id == 7003) r.Id = 7099;
         },
         "must have consecutive ids; the grade below is 7002"},
        {"research grades falling", [](Config& c) { std::swap(c.ReserchConfigs[0].BuffResult, c.ReserchConfigs[1].BuffResult); },
         "BuffResult 5 is not above the lower grade 7001 (10)"},
        {"duplicate goods name empty", [](Config& c) { c.GoodsConfigs[3].Name.clear(); },
         "GoodsConfigs[3] (Id 3): Name is empty; it is shown to the player"},
        // texts read against what goes with them
        {"refused talk showing its points",
         [](Config& c) {
             for (auto& o : c.InterActionConfigs)
                 if (o.ActionType == ActionType::Chat && o.Reward == 0) {
                     o.Text = "xx没说几句就走了，关系只增加了z。";
                     break;
                 }
         },
         "Text shows the points gained (\"z\"), which are Reward 0 plus the bonus"},
        {"points in a project talk",
         [](Config& c) {
             for (auto& o : c.InterActionConfigs)
                 if (o.ActionType == ActionType::Project && o.HasReward) {
                     o.Text = "xx答应了，关系提升z。";
                     break;
                 }
         },
         "a project talk or an invitation adds no relationship points"},
        {"choice naming another amount",
         [](Config& c) {
             for (auto& w : ChoiceWith(c, RewardType::Cash).Rewards) w.RewardNum = 2000;
             ChoiceWith(c, RewardType::Cash).RewardText = "你得到了三千元。";
         },
         "RewardText \"你得到了三千元。\" names 3000 yuan, but the rewards pay 2000"},
        {"choice naming goods it does not give",
         [](Config& c) { ChoiceWith(c, RewardType::Goods).RewardText = "你得到了一批奶粉。"; },
         "RewardText \"你得到了一批奶粉。\" does not name the goods it gives"},
        {"choice naming an item it does not give",
         [](Config& c) { ChoiceWith(c, RewardType::Item).RewardText = "你得到了一块金表。"; },
         "does not name the item it gives"},
        {"choice saying fame rises while it falls",
         [](Config& c) {
             auto& r = ChoiceWith(c, RewardType::Fame);
             for (auto& w : r.Rewards) w.RewardNum = -1;
             r.RewardText = "你的名声提升了。";
         },
         "says fame rises, but the reward lowers it by 1"},
        {"choice naming more staff than it recruits",
         [](Config& c) {
             auto& r = ChoiceWith(c, RewardType::Staff);
             for (auto& w : r.Rewards) w.RewardNum = 1;
             r.RewardText = "两位员工加入了你的公司。";
         },
         "names 2 staff, but the reward recruits 1"},
        {"choice promising time sand it does not give",
         [](Config& c) { ChoiceWith(c, RewardType::Cash).RewardText = "你得到了5时之砂。"; },
         "promises time sand, but no reward gives any"},
        {"settlement line naming another count",
         [](Config& c) {
             for (auto& s : c.SettlementConfigs)
                 if (s.Type == SettleType::Friend && s.TargetNum == 3) s.Text = "年，你已有五位传奇朋友。";
         },
         "names 5, but the line is recorded at TargetNum 3"},
        {"prestige line naming another title",
         [](Config& c) {
             for (auto& s : c.SettlementConfigs)
                 if (s.Type == SettleType::PerstigeLive) {
                     s.Text = "年，你成了大富翁。";
                     break;
                 }
         },
         "does not name the title of prestige level"},
        {"Spring Festival news after the festival",
         [](Config& c) {
             auto& e = DatedEvent(c);
             e.TrigerYear = 1998, e.TrigerMonth = 1, e.EventText = "戊寅年春节临近，家家户户忙着办年货。";
         },
         "names the Spring Festival as near, but its newspaper of the end of 1998-01 comes out after every Spring Festival"},
        {"Spring Festival of another lunar year",
         [](Config& c) {
             auto& e = DatedEvent(c);
             e.TrigerYear = 1997, e.TrigerMonth = 12, e.EventText = "丁丑年春节临近，家家户户忙着办年货。";
         },
         "names the lunar year 丁丑, but the Spring Festival after its newspaper of the end of 1997-12 opens the year 戊寅"},
        {"festival news in the wrong month",
         [](Config& c) {
             auto& e = DatedEvent(c);
             e.TrigerMonth = 3, e.EventText = "中秋到了，月饼礼盒走俏。";
         },
         "names \"中秋\", but its newspaper comes out at the end of month 3"},
        {"a word from after the year a text is read",
         [](Config& c) {
             for (auto& e : c.TriggerEventConfigs)
                 if (e.HasAction && e.Conditions.size() == 1) {
                     e.FirstResults.TriggerResultText = "老板让你扫一扫他的微信。";
                     break;
                 }
         },
         "TriggerResultText names \"微信\", which fits a text from 2011 on, but this one can be read in 1997"},
        {"hometown produce drawn from every goods",
         [](Config& c) {
             for (auto& e : c.EventConfigs)
                 for (auto& r : e.Results)
                     if (r.Type == ResultType::FreeGoods && e.EventText.find("家乡") != std::string::npos) r.ResultId = 8;
         },
         "promises 家乡 goods (category 0), but the reward draws from every goods"},
        {"daily goods worth more than the words promise",
         [](Config& c) {
             for (auto& e : c.TriggerEventConfigs)
                 if (!e.HasAction && e.Reward.Type == RewardType::Goods && e.EventText.find("日用") != std::string::npos)
                     e.Reward.RewardId = 500;
         },
         "gives 500 units of goods worth up to 24000, more than the 3000 its words promise"},
        {"free goods of no category",
         [](Config& c) {
             for (auto& e : c.EventConfigs)
                 for (auto& r : e.Results)
                     if (r.Type == ResultType::FreeGoods) r.ResultId = 9;
         },
         "is not a goods category (0 to 8) for the goods it gives"},
        {"fame called by the prestige level's word",
         [](Config& c) { ChoiceWith(c, RewardType::Fame).RewardText = "你的声望提升了。"; },
         "RewardText \"你的声望提升了。\" says 声望, the word of the prestige level; fame is 名声"},
        {"a rumor waiting for prestige where the condition is fame",
         [](Config& c) { c.RumorConfigs[0].RumorText[0] = "等你声望到了30，他自然会来找你。"; },
         "RumorText[0] \"等你声望到了30，他自然会来找你。\" says 声望"},
        {"time sand without its amount",
         [](Config& c) { ChoiceWith(c, RewardType::TimeSand).RewardText = "你得到了时之砂。"; },
         "gives time sand without saying how much"},
        {"time sand of another amount",
         [](Config& c) {
             auto& r = ChoiceWith(c, RewardType::TimeSand);
             for (auto& w : r.Rewards) w.RewardNum = 7;
             r.RewardText = "你得到了9时之砂。";
         },
         "names 9 time sand, but the rewards give 7"},
        {"a failed talk saying nothing moved",
         [](Config& c) {
             for (auto& o : c.InterActionConfigs)
                 if (o.ActionType == ActionType::Chat && !o.HasReward) {
                     o.Text = "xx没说几句就走了，关系没有什么进展。";
                     break;
                 }
         },
         "says the relationship did not move, but a talk or dinner adds its bonus points whatever the outcome"},
        {"a company listed after the last year of a run",
         [](Config& c) { c.CompanyConfigs[0].ListYear = 2030; },
         "CompanyConfigs[0] (Id 101): ListYear 2030 is not a year of a run"},
        {"too few companies listed in the first year",
         [](Config& c) {
             for (auto& co : c.CompanyConfigs) co.ListYear = co.Type == ProjectType::Food ? 0 : 2001;
         },
         "in 1997 only 6 companies of the types this area draws are listed, but 14 can be offered across the areas"},
        {"no Spring Festival in a year of the run",
         [](Config& c) { std::erase_if(c.EventConfigs, [](const EventConfig& e) { return e.Name == "己卯年春节"; }); },
         "no dated newspaper announces the Spring Festival of 1999"},
        {"National Day's paper a month late",
         [](Config& c) {
             for (auto& e : c.EventConfigs)
                 if (e.Name == "国庆五十周年") e.TrigerMonth = 10;
         },
         "names National Day, but its newspaper of the end of 1999-10 comes out after the festival"},
        {"mid-autumn paper after the full moon",
         [](Config& c) {
             for (auto& e : c.EventConfigs)
                 if (e.Name == "庚辰年中秋") e.TrigerMonth = 9;
         },
         "names the mid-autumn festival, but its newspaper of the end of 2000-09 comes out after the festival"},
        {"a gain of nothing written out", [](Config& c) { c.ItemConfigs[0].BuffEffectDescribe = "增加0"; },
         "ItemConfigs[0] (Id 401): BuffEffectDescribe \"增加0\" writes out a gain of 0"},
    };
}

TEST(ConfigCheckerTest, EachBrokenRuleIsNamedWithItsListAndEntry) {
    // Without this check a case could pass because the shipped document already contained the
    // expected issue. ASSERT ends the test here, as the results below would mean nothing.
    ASSERT_TRUE(CheckWithoutPictures(Shipped()).empty());
    for (const auto& c : Cases()) {
        // Each case starts from its own copy. An edit left in place would add issues to later
        // cases and might remove the rows they want to change.
        Config config = Shipped();
        c.breakIt(config);
        const std::string lines = Lines(CheckWithoutPictures(config));
        EXPECT_THAT(lines, HasSubstr(c.expected)) << "case: " << c.name;
    }
}

TEST(ConfigCheckerTest, PicturesMustExistUnderImages) {
    Config config = Shipped();
    config.GoodsConfigs[0].SpritePath = "images/goods/nothing.svg";
    // The path climbs out of the assets folder. It is turned down for its form, with a message
    // that differs from the one for a file that is merely absent.
    config.ItemConfigs[0].SpritePath = "../secret.svg";
    config.HeadPortraitConfigs[0].Path.clear();
    ConfigChecker::Options options;
    // Setting the folder is what turns the picture rules on; the same document goes through the
    // remaining rules as before.
    options.Assets = kAssets;
    const std::string lines = Lines(ConfigChecker::Check(config, options));
    EXPECT_THAT(lines, HasSubstr("GoodsConfigs[0] (Id 0): SpritePath \"images/goods/nothing.svg\" names a picture that "
                                 "does not exist"));
    EXPECT_THAT(lines, HasSubstr("SpritePath \"../secret.svg\" must be a path under images/"));
    EXPECT_THAT(lines, HasSubstr("HeadPortraitConfigs[0]: Path names no picture"));
}

TEST(ConfigCheckerTest, FacesFollowTheGenderAndNoTwoShareAPicture) {
    Config config = Shipped();
    config.PersonConfigs[1].SpritePath = "images/people/man01.svg";          // a woman given a man's face
    config.PersonConfigs[2].SpritePath = config.PersonConfigs[0].SpritePath;  // two men, one face
    config.PersonGenderConfigs.erase(config.PersonGenderConfigs.begin() + 3);
    config.ItemConfigs[1].SpritePath = config.ItemConfigs[0].SpritePath;
    config.HeadPortraitConfigs[0].Path = "images/people/staff01.svg";  // a saved game's old staff face, as a player's
    config.HeadPortraitConfigs[1].Path = "images/people/staff02.svg";
    config.PrestigeConfigs[1].SpritePath = "images/prestige/level01.svg";
    ConfigChecker::Options options;
    options.Assets = kAssets;
    const std::string lines = Lines(ConfigChecker::Check(config, options));
    EXPECT_THAT(lines, HasSubstr("PersonConfigs[1] (Id 2): a woman, but the picture \"images/people/man01.svg\" is not "
                                 "named woman.."));
    EXPECT_THAT(lines, HasSubstr("PersonConfigs[3] (Id 4): has no gender in PersonGenderConfigs"));
    EXPECT_THAT(lines, HasSubstr("PersonConfigs[2] (Id 3): shares the picture \"images/people/man01.svg\" with "
                                 "PersonConfigs[0] (Id 1)"));
    EXPECT_THAT(lines, HasSubstr("ItemConfigs[1] (Id 402): shares the picture"));
    EXPECT_THAT(lines, HasSubstr("PrestigeConfigs[1]: shares the picture"));
    EXPECT_THAT(lines, Not(HasSubstr("HeadPortraitConfigs[1]: the picture")));  // two different drawings

    // the same drawing under two names
    const auto dir = std::filesystem::temp_directory_path() / ("veltrane-faces-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "images" / "portraits");
    std::filesystem::copy(kAssets / "images", dir / "images", std::filesystem::copy_options::recursive |
                                                                  std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(kAssets / "images/people/man01.svg", dir / "images/portraits/player02.svg",
                               std::filesystem::copy_options::overwrite_existing);
    options.Assets = dir;
    const std::string copied = Lines(ConfigChecker::Check(Shipped(), options));
    EXPECT_THAT(copied, HasSubstr("HeadPortraitConfigs[1]: the picture \"images/portraits/player02.svg\" is the same "
                                  "drawing as PersonConfigs[0] (Id 1)'s"));
    std::filesystem::remove_all(dir);
}

TEST(ConfigCheckerTest, AnUnreadableDocumentReportsTheLoaderAndStops) {
    // The process id keeps test processes that run at the same time from writing to, or deleting,
    // each other's files in the shared temporary directory.
    const auto dir = std::filesystem::temp_directory_path() / ("veltrane-checker-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        std::ofstream(dir / "Config.json") << R"({"GoodsConfigs": [{"Id": "one"}]})";
        std::ofstream(dir / "NameConfig.json") << R"({"NameList": []})";
    }
    const std::string lines = Lines(ConfigChecker::CheckFiles(dir / "Config.json", dir / "NameConfig.json", std::nullopt));
    EXPECT_THAT(lines, HasSubstr("GoodsConfigs[0].Id"));
    // With the document unreadable, the content rules must not run on an empty Config; they would
    // report rows such as the areas as missing and bury the real cause.
    EXPECT_THAT(lines, Not(HasSubstr("no row for area")));
    // The name list is still checked, so a failure in one document does not hide the state of the
    // other.
    EXPECT_THAT(lines, HasSubstr("NameList: is empty"));
    std::filesystem::remove_all(dir);
}

TEST(ConfigCheckerTest, NumbersAreReadFromChineseNumeralsAndDigits) {
    // UTF-32 keeps one code point per element, so a numeral is read character by character. 一百万 is
    // 100 times 10000, 万 alone counts as one 万, and a text without a number, empty or not, gives
    // -1.
    const std::vector<std::pair<std::u32string, long long>> cases = {
        {U"二十五", 25}, {U"十二", 12}, {U"两千", 2000}, {U"三千", 3000}, {U"十万", 100000}, {U"一百万", 1000000},
        {U"一千万", 10000000}, {U"一亿", 100000000}, {U"万", 10000}, {U"3000", 3000}, {U"", -1}, {U"元", -1}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ContentTextRules::ParseNumber(text), value) << value;
}

TEST(ConfigCheckerTest, TransportCodesFollowTheTravelTable) {
    bool known = true;
    // A single code can stand for several transports: 21 is 6 + 7 + 8 and 14 is 6 + 8, while 4
    // names just transport 4.
    EXPECT_EQ(ConfigChecker::TransportsOfCode(21, known), (std::vector<int>{6, 7, 8}));
    EXPECT_EQ(ConfigChecker::TransportsOfCode(14, known), (std::vector<int>{6, 8}));
    EXPECT_EQ(ConfigChecker::TransportsOfCode(4, known), (std::vector<int>{4}));
    // The flag is still true after three codes that exist, so a successful call does not clear it.
    EXPECT_TRUE(known);
    // 12 could be read as 4 + 8, but the table has no such entry. Codes are thus looked up and not
    // split into sums, and the flag, not the empty list alone, tells that the code is unknown.
    EXPECT_TRUE(ConfigChecker::TransportsOfCode(12, known).empty());
    EXPECT_FALSE(known);
}

}  // namespace
