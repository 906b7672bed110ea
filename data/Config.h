/*
 * Defines the records that mirror the two content documents, as plain data with no rules of their
 * own. Config holds one list per table, and some rows nest further records, as TriggerEventConfig
 * does with its conditions, choices and rewards. A visitor handed to Config::VisitFields receives
 * each table whole and has to walk the elements itself, calling their own VisitFields in turn.
 * Rows refer to one another by Id, by enumeration value or by position, and these records do not
 * check such references, so the document has to keep them consistent.
 */
#pragma once
// The records of the configuration document ("Config") and of the random-name document ("NameConfig").
// Plain records of public fields named exactly like the document's keys; the fresh values are the
// defaults a document leaves when it omits a key. Each record lists its fields once, in document order,
// in VisitFields(self, visit): the loader, the writer and the saved-record codecs all walk that list, so a
// field added here is read and written everywhere. Enumeration fields are 0 when absent, like every number
// (ActionType has no member 0: such an outcome belongs to no action).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/ConfigEnums.h"

// One row per area. The goods and project figures are flat columns, not arrays keyed by type, so
// code that holds a GoodsType or ProjectType has to choose the matching column itself. A further
// category needs a new member, a new line in VisitFields and a new branch wherever a column is
// chosen.
struct AreaConfig {
    std::int32_t Id = 0;
    AreaName Type{};
    GoodsType SpecialGoods{};
    std::string Describe;
    std::string Describe2;
    // Eight goods prefixes follow, each with a _PriceFluctuationRate and a _Reddegree column; keep
    // the two together when adding a prefix.
    std::int32_t Food_PriceFluctuationRate = 0;
    std::int32_t Food_Reddegree = 0;
    std::int32_t Electronic_PriceFluctuationRate = 0;
    std::int32_t Electronic_Reddegree = 0;
    std::int32_t DailyUse_PriceFluctuationRate = 0;
    std::int32_t DailyUse_Reddegree = 0;
    std::int32_t HouseholdAppliance_PriceFluctuationRate = 0;
    std::int32_t HouseholdAppliance_Reddegree = 0;
    std::int32_t Cloth_PriceFluctuationRate = 0;
    std::int32_t Cloth_Reddegree = 0;
    std::int32_t Antique_PriceFluctuationRate = 0;
    std::int32_t Antique_Reddegree = 0;
    std::int32_t Transport_PriceFluctuationRate = 0;
    std::int32_t Transport_Reddegree = 0;
    std::int32_t House_PriceFluctuationRate = 0;
    std::int32_t House_Reddegree = 0;
    // The project columns have their own prefixes, which do not line up with the goods ones:
    // Electronics_ here stands beside Electronic_ above, and Food_ appears in both groups.
    std::int32_t Food_ProjectReflashRate = 0;
    std::int32_t Business_ProjectReflashRate = 0;
    std::int32_t Industy_ProjectReflashRate = 0;
    std::int32_t Cultural_ProjectReflashRate = 0;
    std::int32_t Network_ProjectReflashRate = 0;
    std::int32_t Electronics_ProjectReflashRate = 0;

    // Self is deduced as const or non-const, so the same list serves a writer that only reads the
    // record and a loader that fills it through references. The visitor is called once per field
    // with the key and the field, and must accept the type of each field it meets. It is used as
    // an lvalue throughout, because forwarding it into the first call could leave it moved-from
    // for the next. A member missing from this list still compiles but silently keeps its default
    // after loading.
    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("Id", s.Id);
        v("Type", s.Type);
        v("SpecialGoods", s.SpecialGoods);
        v("Describe", s.Describe);
        v("Describe2", s.Describe2);
        v("Food_PriceFluctuationRate", s.Food_PriceFluctuationRate);
        v("Food_Reddegree", s.Food_Reddegree);
        v("Electronic_PriceFluctuationRate", s.Electronic_PriceFluctuationRate);
        v("Electronic_Reddegree", s.Electronic_Reddegree);
        v("DailyUse_PriceFluctuationRate", s.DailyUse_PriceFluctuationRate);
        v("DailyUse_Reddegree", s.DailyUse_Reddegree);
        v("HouseholdAppliance_PriceFluctuationRate", s.HouseholdAppliance_PriceFluctuationRate);
        v("HouseholdAppliance_Reddegree", s.HouseholdAppliance_Reddegree);
        v("Cloth_PriceFluctuationRate", s.Cloth_PriceFluctuationRate);
        v("Cloth_Reddegree", s.Cloth_Reddegree);
        v("Antique_PriceFluctuationRate", s.Antique_PriceFluctuationRate);
        v("Antique_Reddegree", s.Antique_Reddegree);
        v("Transport_PriceFluctuationRate", s.Transport_PriceFluctuationRate);
        v("Transport_Reddegree", s.Transport_Reddegree);
        v("House_PriceFluctuationRate", s.House_PriceFluctuationRate);
        v("House_Reddegree", s.House_Reddegree);
        v("Food_ProjectReflashRate", s.Food_ProjectReflashRate);
        v("Business_ProjectReflashRate", s.Business_ProjectReflashRate);
        // The string, not the member name, is what a visitor sees, so the spelling here has to
        // stay equal to the document's key even where it looks odd.
        v("Industy_ProjectReflashRate", s.Industy_ProjectReflashRate);
        v("Cultural_ProjectReflashRate", s.Cultural_ProjectReflashRate);
        v("Network_ProjectReflashRate", s.Network_ProjectReflashRate);
        v("Electronics_ProjectReflashRate", s.Electronics_ProjectReflashRate);
    }
};

// One row of a square distance table, with both directions addressed by AreaName value. The
// distance from the area with value 2 to the one with value 5 is
// AreaDisConfigs[2].DistanceList[5]. Reordering the enumeration therefore means reordering both
// the rows and the numbers within each row.
struct AreaDisConfig {
    AreaName Type{};
    // A vector rather than a fixed array, so its length is whatever the document gives; an index
    // has to be checked against it or known to be covered.
    std::vector<std::int32_t> DistanceList;  // indexed by AreaName value

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("Type", s.Type);
        v("DistanceList", s.DistanceList);
    }
};

// Ties a picture path to an Id. The pictures in NormalPersonIconConfigs, by contrast, are bare
// strings without an Id.
struct HeadPortraitConfig {
    std::int32_t Id = 0;
    std::string Path;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("Id", s.Id);
        v("Path", s.Path);
    }
};

// The fixed description of a company. The changing side, such as the current price and the shares
// held, lives in the Company record of the run, which has an Id of its own and repeats none of
// these texts or rates.
struct CompanyConfig {
    std::int32_t Id = 0;
    ProjectType Type{};
    std::string Name;
    std::int32_t BasePrice = 0;
    std::int32_t UpRate = 0;
    std::int32_t MinFloatingRate = 0;
    std::int32_t MaxFloatingRate = 0;
    std::int32_t Dividend = 0;
    std::int32_t Max = 0;
    std::string SpritePath;
    // The first year its shares can be offered; 0 (absent): from the start of a run.
    std::int32_t ListYear = 0;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("Id", s.Id);
        v("Type", s.Type);
        v("Name", s.Name);
        v("BasePrice", s.BasePrice);
        v("UpRate", s.UpRate);
        v("MinFloatingRate", s.MinFloatingRate);
        v("MaxFloatingRate", s.MaxFloatingRate);
        v("Dividend", s.Dividend);
        v("Max", s.Max);
        v("SpritePath", s.SpritePath);
        v("ListYear", s.ListYear);
    }
};

// An ordinary project. Because the ids are shared, a new row must avoid the numbers used in
// SpecialProjectConfigs as well as those in its own table; otherwise a bare project id would no
// longer say which table it belongs to.
struct ProjectConfig {
    std::int32_t Id = 0;  // shares one id space with SpecialProjectConfig
    ProjectType Type{};
    std::string Name;
    // The price is given only as a Min and Max rate here, while SpecialProjectConfig carries a
    // BasePrice and no rates.
    std::int32_t MinPriceFluctuationRate = 0;
    std::int32_t MaxPriceFluctuationRate = 0;
    std::string SpritePath;
    std::int32_t Earnings = 0;
    std::int32_t Risk = 0;
    std::int32_t SpendTime = 0;
    std::string Describe;
    std::int32_t Level = 0;
    std::string Effect;
    std::int32_t Fame = 0;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("Id", s.Id);
        v("Type", s.Type);
        v("Name", s.Name);
        v("MinPriceFluctuationRate", s.MinPriceFluctuationRate);
        v("MaxPriceFluctuationRate", s.MaxPriceFluctuationRate);
        v("SpritePath", s.SpritePath);
        v("Earnings", s.Earnings);
        v("Risk", s.Risk);
        v("SpendTime", s.SpendTime);
        v("Describe", s.Describe);
        v("Level", s.Level);
        v("Effect", s.Effect);
        v("Fame", s.Fame);
    }
};

// A leaner project record: it has no Level, Fame, Describe or SpritePath, so code that handles
// both kinds cannot read those from here. Its duration key is Time, where ProjectConfig uses
// SpendTime.
struct SpecialProjectConfig {
    std::int32_t Id = 0;
    ProjectType Type{};
    std::string Name;
    std::int32_t BasePrice = 0;
    std::int32_t Earnings = 0;
    std::int32_t Risk = 0;
    std::int32_t Time = 0;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("Id", s.Id);
        v("Type", s.Type);
        v("Name", s.Name);
        v("BasePrice", s.BasePrice);
        v("Earnings", s.Earnings);
        v("Risk", s.Risk);
        v("Time", s.Time);
    }
};

// The Describe text carries a letter marker that is filled in at run time. TextPairs counts such
// markers, so an English version must keep the x as a separate word; "lost x yuan" matches, while
// an x joined to other letters or digits does not.
struct ProjectRiskEventConfig {
    ProjectRiskEventType Type{};
    std::string Describe;  // "x" is replaced by the amount lost
    std::int32_t MinInflunce = 0;
    std::int32_t MaxInflunce = 0;
    std::int32_t Level = 0;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("Type", s.Type);
        v("Describe", s.Describe);
        v("MinInflunce", s.MinInflunce);
        v("MaxInflunce", s.MaxInflunce);
        v("Level", s.Level);
    }
};

// Holds one set of chances for one Level.
struct ProjectProbability {
    std::int32_t Level = 0;
    // Index is project level minus one: in {50, 30, 15, 5, 0} level 1 has 50 percent and level 5
    // can never come up. The size is fixed at five, so a sixth project level needs a change here
    // as well as in the document. Entries default to 0.
    std::array<std::int32_t, 5> LevelProbality{};  // percent chance of project levels 1 to 5

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("Level", s.Level);
        v("LevelProbality", s.LevelProbality);
    }
};

// One prestige step with its two goals, fame and cash.
struct PrestigeConfig {
    std::int32_t Level = 0;
    std::int32_t TargetFame = 0;
    // 64 bits wide, unlike the prices and costs in these records. A 32-bit integer ends at
    // 2,147,483,647, so copying this into one would cut off larger goals.
    std::int64_t TargetCash = 0;
    std::string Name;
    std::string SpritePath;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("Level", s.Level);
        v("TargetFame", s.TargetFame);
        v("TargetCash", s.TargetCash);
        v("Name", s.Name);
        v("SpritePath", s.SpritePath);
    }
};

// One price band of a goods row; GoodsConfig holds five of them.
struct PriceFluctuationRate {
    std::int32_t Min = 0;
    // The capital X is part of the document's key. Renaming the member alone is harmless to
    // loading, but changing the string in VisitFields would leave this at 0.
    std::int32_t MaX = 0;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("Min", s.Min);
        v("MaX", s.MaX);
    }
};

// One tradable article. Since Id equals the position, code can index GoodsConfigs directly with an
// Id, and that breaks if a row is inserted in the middle, removed or sorted. New goods belong at
// the end of the list.
struct GoodsConfig {
    std::int32_t Id = 0;  // equals the row's position in GoodsConfigs
    GoodsType Type{};
    std::string Name;
    std::int32_t Price = 0;
    std::string SpritePath;
    // Always five elements, with index 0 the cheapest band; a band the document leaves out would
    // stay at Min 0 and MaX 0. The order carries meaning, so the bands must not be rearranged.
    std::array<PriceFluctuationRate, 5> PriceFluctuationRates{};  // cheapest band first
    std::int32_t Reddegree = 0;
    std::int32_t MinNum = 0;
    std::int32_t MaxNum = 0;
    std::string Describe;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("Id", s.Id);
        v("Type", s.Type);
        v("Name", s.Name);
        v("Price", s.Price);
        v("SpritePath", s.SpritePath);
        v("PriceFluctuationRates", s.PriceFluctuationRates);
        v("Reddegree", s.Reddegree);
        v("MinNum", s.MinNum);
        v("MaxNum", s.MaxNum);
        v("Describe", s.Describe);
    }
};

// One way of travelling, with its cost in days and in cash.
struct TransportConfig {
    std::int32_t Id = 0;
    std::string Name;
    // False when the key is omitted, so a means of transport that is to be available from the
    // start has to say so.
    bool Unlock = false;
    std::int32_t CostDay = 0;
    std::int32_t CostCash = 0;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("Id", s.Id);
        v("Name", s.Name);
        v("Unlock", s.Unlock);
        v("CostDay", s.CostDay);
        v("CostCash", s.CostCash);
    }
};

// A recruitment channel, identified by its Type instead of an Id, so two rows with the same Type
// could not be told apart by it.
struct InviteConfig {
    InviteType Type{};
    std::string Name;
    std::int32_t CostCash = 0;
    std::int32_t CostDay = 0;
    std::int32_t AttributeImpact = 0;  // percent change of each attribute of every candidate found

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("Type", s.Type);
        v("Name", s.Name);
        v("CostCash", s.CostCash);
        v("CostDay", s.CostDay);
        v("AttributeImpact", s.AttributeImpact);
    }
};

// An ordinary person as a template: Mind, WillPower and Management are each given as a Min and Max
// pair, where LegendPersonConfig has one fixed number. The saved invitation record copies this
// struct, so a field added here also enters saved games.
struct PersonConfig {
    std::int32_t Id = 0;
    std::string Name;
    std::string SpritePath;
    std::int32_t MinMind = 0;
    std::int32_t MaxMind = 0;
    std::int32_t MinWillPower = 0;
    std::int32_t MaxWillPower = 0;
    std::int32_t MinManagement = 0;
    std::int32_t MaxManagement = 0;
    std::string Position;
    std::int32_t Salary = 0;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("Id", s.Id);
        v("Name", s.Name);
        v("SpritePath", s.SpritePath);
        v("MinMind", s.MinMind);
        v("MaxMind", s.MaxMind);
        v("MinWillPower", s.MinWillPower);
        v("MaxWillPower", s.MaxWillPower);
        v("MinManagement", s.MinManagement);
        v("MaxManagement", s.MaxManagement);
        v("Position", s.Position);
        v("Salary", s.Salary);
    }
    // Compares all fields, texts included, so two records with the same Id but different salaries
    // are unequal.
    bool operator==(const PersonConfig&) const = default;
};

// The gender of an ordinary person, for the checker and the portraits (no rule reads it): kept beside the
// persons rather than in PersonConfig, which the saved invitation record copies.
struct PersonGenderConfig {
    std::int32_t Id = 0;      // the person (PersonConfig.Id)
    std::int32_t Gender = 0;  // 0 a man, 1 a woman: the person's picture is named man.. or woman..

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("Id", s.Id);
        v("Gender", s.Gender);
    }
};

// The separate random-name document.
struct NameConfig {
    std::vector<std::string> NameList;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("NameList", s.NameList);
    }
};

// One possible outcome of an action towards a legend person. LengendPersonId names the person, and
// several rows may share the same person and action with different probabilities.
struct InterActionConfig {
    std::int32_t Id = 0;
    // The next member has the same name as its type. The leading :: makes the compiler look the
    // type up outside the struct; without it the name would change meaning inside the class and
    // the declaration would be rejected.
    std::int32_t LengendPersonId = 0;
    ::ActionType ActionType{};
    std::int32_t MinRelationShipLimit = 0;
    std::string Text;  // "xx" person name, "yy" gift name, "z" relationship points gained
    std::int32_t Probability = 0;
    // An omitted key counts as a refusal, so an outcome that does give something has to state true
    // explicitly.
    bool HasReward = false;  // false marks a refusal outcome
    ActionRewardType RewardType{};
    std::int32_t Reward = 0;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("Id", s.Id);
        v("LengendPersonId", s.LengendPersonId);
        v("ActionType", s.ActionType);
        v("MinRelationShipLimit", s.MinRelationShipLimit);
        v("Text", s.Text);
        v("Probability", s.Probability);
        v("HasReward", s.HasReward);
        v("RewardType", s.RewardType);
        v("Reward", s.Reward);
    }
};

// A named person with fixed attributes. Because the id space is shared with PersonConfigs, a new
// Id must be unused in both lists. RumorConfig.RumorID points here, so renumbering a person also
// means changing the rumors about them.
struct LegendPersonConfig {
    std::int32_t Id = 0;  // shares the id space of persons
    std::string Name;
    std::string SpritePath;
    std::int32_t Mind = 0;
    std::int32_t WillPower = 0;
    std::int32_t Management = 0;
    std::string Position;
    std::int32_t Salary = 0;
    std::int32_t SalaryIncrease = 0;
    std::int32_t TiggerEventId = 0;
    std::int32_t FavouriteItemId = 0;
    // Uses the same ProjectType as projects and companies, so a change to that enumeration reaches
    // this table too.
    ProjectType IncreaseType{};
    std::string Describe;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("Id", s.Id);
        v("Name", s.Name);
        v("SpritePath", s.SpritePath);
        v("Mind", s.Mind);
        v("WillPower", s.WillPower);
        v("Management", s.Management);
        v("Position", s.Position);
        v("Salary", s.Salary);
        v("SalaryIncrease", s.SalaryIncrease);
        v("TiggerEventId", s.TiggerEventId);
        v("FavouriteItemId", s.FavouriteItemId);
        v("IncreaseType", s.IncreaseType);
        v("Describe", s.Describe);
    }
};

// One relationship level, the points at which it begins, and five switches for what it permits.
// The switches are independent of one another and of the level below, so each row must list
// everything it allows; an omitted one is false.
struct RelationShipConfig {
    std::string Describe;
    std::int32_t Level = 0;
    std::int32_t RelationShipMin = 0;
    bool Chat = false;
    bool Gift = false;
    bool Dinner = false;
    bool Project = false;
    bool Invite = false;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("Describe", s.Describe);
        v("Level", s.Level);
        v("RelationShipMin", s.RelationShipMin);
        v("Chat", s.Chat);
        v("Gift", s.Gift);
        v("Dinner", s.Dinner);
        v("Project", s.Project);
        v("Invite", s.Invite);
    }
};

// A growth option with its price and three Min and Max pairs for the gains.
struct PersonGrowUpConfig {
    std::int32_t Id = 0;
    std::string GrowUpName;
    std::string Describe;
    std::int32_t TimeSandCost = 0;
    std::int32_t MinWillPowerGrow = 0;
    std::int32_t MaxWillPowerGrow = 0;
    // For Management the Max comes before the Min, unlike the other two pairs. Matching is by key,
    // so this does no harm to loading, but a positional initializer written from habit would swap
    // the two.
    std::int32_t MaxManagementGrow = 0;
    std::int32_t MinManagementGrow = 0;
    std::int32_t MinMindGrow = 0;
    std::int32_t MaxMindGrow = 0;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("Id", s.Id);
        v("GrowUpName", s.GrowUpName);
        v("Describe", s.Describe);
        v("TimeSandCost", s.TimeSandCost);
        v("MinWillPowerGrow", s.MinWillPowerGrow);
        v("MaxWillPowerGrow", s.MaxWillPowerGrow);
        v("MaxManagementGrow", s.MaxManagementGrow);
        v("MinManagementGrow", s.MinManagementGrow);
        v("MinMindGrow", s.MinMindGrow);
        v("MaxMindGrow", s.MaxMindGrow);
    }
};

// Pairs a cash goal with an amount of time sand. The goal is 64 bits wide like PrestigeConfig's,
// while the amount is 32 bits.
struct SettleConfig {
    std::int64_t TargetCash = 0;
    std::int32_t TimeSand = 0;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("TargetCash", s.TargetCash);
        v("TimeSand", s.TimeSand);
    }
};

// A line of the settlement with its kind, its goal number and its text. The text's xx is a marker
// TextPairs also counts, so a translation has to keep it as a separate word.
struct SettlementConfig {
    SettleType Type{};
    std::int32_t TargetNum = 0;
    std::string Text;  // "xx" is replaced by the name that completed the line

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("Type", s.Type);
        v("TargetNum", s.TargetNum);
        v("Text", s.Text);
    }
    bool operator==(const SettlementConfig&) const = default;
};

// A kind, an id and a number, used as the elements of EventConfig.Results. It is separate from
// EventReward, which has the same shape but is typed by RewardType, so the two cannot be
// exchanged.
struct Result {
    ResultType Type{};
    std::int32_t ResultId = 0;
    std::int32_t ResultNum = 0;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("Type", s.Type);
        v("ResultId", s.ResultId);
        v("ResultNum", s.ResultNum);
    }
    // Needed by EventConfig: its defaulted comparison covers a vector of Result, and would be
    // deleted if Result could not be compared.
    bool operator==(const Result&) const = default;
};

// An event that applies to a list of areas for some months, with any number of results.
struct EventConfig {
    std::int32_t Id = 0;
    std::string Name;
    EventType Type{};
    // A test for one area has to look for None as well as for the area itself. An empty list is a
    // different thing from a list holding None: it names no area at all.
    std::vector<AreaName> AreaList;  // AreaName::None in the list means every area
    std::string EventText;
    std::int32_t DurationTime = 0;  // months
    std::int32_t Probability = 0;
    std::vector<Result> Results;
    std::int32_t TrigerYear = 0;
    std::int32_t TrigerMonth = 0;
    bool LoopTrigger = false;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("Id", s.Id);
        v("Name", s.Name);
        v("Type", s.Type);
        v("AreaList", s.AreaList);
        v("EventText", s.EventText);
        v("DurationTime", s.DurationTime);
        v("Probability", s.Probability);
        v("Results", s.Results);
        v("TrigerYear", s.TrigerYear);
        v("TrigerMonth", s.TrigerMonth);
        v("LoopTrigger", s.LoopTrigger);
    }
    // Compares the area and result lists element by element, so the same entries in another order
    // count as a different event.
    bool operator==(const EventConfig&) const = default;
};

// One condition of a trigger event; TriggerEventConfig holds a list of them.
struct TriggerCondition {
    TriggerType Type{};
    std::int32_t TriggerTargetID = 0;
    std::int32_t TrigerNum = 0;
    // The comparison direction is false when omitted, so a condition that wants the "less" form
    // has to set it.
    bool IsLess = false;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("Type", s.Type);
        v("TriggerTargetID", s.TriggerTargetID);
        v("TrigerNum", s.TrigerNum);
        v("IsLess", s.IsLess);
    }
};

// A kind, an id and a number, typed by RewardType. It is used both in the list of a choice and
// singly on the event itself.
struct EventReward {
    RewardType Type{};
    std::int32_t RewardId = 0;
    std::int32_t RewardNum = 0;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("Type", s.Type);
        v("RewardId", s.RewardId);
        v("RewardNum", s.RewardNum);
    }
};

// Everything that belongs to one choice of a trigger event: the texts around it and the rewards it
// gives. Rewards may be empty, which is also what an omitted key leaves.
struct TriggerEventResult {
    std::string TriggerSelectText;
    std::string TriggerResultText;
    std::string RewardText;
    std::string RefuseText;
    std::vector<EventReward> Rewards;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("TriggerSelectText", s.TriggerSelectText);
        v("TriggerResultText", s.TriggerResultText);
        v("RewardText", s.RewardText);
        v("RefuseText", s.RefuseText);
        v("Rewards", s.Rewards);
    }
};

// An event with conditions and up to two choices. Both choices are held by value, so they exist
// even for an event without any; check HasAction before using them, since their texts may simply
// be empty.
struct TriggerEventConfig {
    std::int32_t Id = 0;
    std::vector<TriggerCondition> Conditions;
    std::int32_t EventProbability = 0;
    std::string EventText;
    std::string SpritePath;
    TriggerEventResult FirstResults;
    TriggerEventResult SecondResults;
    // A single reward outside the two choices. When the key is omitted it still exists, with Type,
    // RewardId and RewardNum all 0.
    EventReward Reward;
    // An omitted key makes the event a filler, even if both results are filled in.
    bool HasAction = false;  // true: two choices; false: a filler event

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("Id", s.Id);
        v("Conditions", s.Conditions);
        v("EventProbability", s.EventProbability);
        v("EventText", s.EventText);
        v("SpritePath", s.SpritePath);
        v("FirstResults", s.FirstResults);
        v("SecondResults", s.SecondResults);
        v("Reward", s.Reward);
        v("HasAction", s.HasAction);
    }
};

// An item with its price, its texts and one buff, given as a kind and a strength.
struct ItemConfig {
    std::int32_t Id = 0;
    std::string SpritePath;
    std::string Name;
    std::string Describe;
    std::string BuffDescribe;
    std::string BuffEffectDescribe;
    std::int32_t Price = 0;
    // The lower-case first letter keeps the member distinct from its type and is also the
    // document's key; ResearchConfig spells it the same way.
    BuffType buffType{};
    std::int32_t BuffEffect = 0;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("Id", s.Id);
        v("SpritePath", s.SpritePath);
        v("Name", s.Name);
        v("Describe", s.Describe);
        v("BuffDescribe", s.BuffDescribe);
        v("BuffEffectDescribe", s.BuffEffectDescribe);
        v("Price", s.Price);
        v("buffType", s.buffType);
        v("BuffEffect", s.BuffEffect);
    }
};

// A research entry that costs time sand and yields one buff. Since Id ranks the grades within a
// buffType, a better grade must get a higher Id than the existing ones, whatever its place in the
// list; grades 3 and 7 of one kind need not be neighbours.
struct ResearchConfig {
    std::int32_t Id = 0;  // among entries of one buffType a higher Id is a higher grade
    std::string Name;
    std::string Describe;
    bool CanResearch = false;
    std::int32_t CostTimeSand = 0;
    BuffType buffType{};
    std::int32_t BuffResult = 0;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("Id", s.Id);
        v("Name", s.Name);
        v("Describe", s.Describe);
        v("CanResearch", s.CanResearch);
        v("CostTimeSand", s.CostTimeSand);
        v("buffType", s.buffType);
        v("BuffResult", s.BuffResult);
    }
};

// Keeps all the rumor texts for one legend person in a single row, so RumorID works as the key of
// this table as well as the link to LegendPersonConfigs.
struct RumorConfig {
    std::int32_t RumorID = 0;  // the legend person the rumor points to
    std::vector<std::string> RumorText;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("RumorID", s.RumorID);
        v("RumorText", s.RumorText);
    }
    bool operator==(const RumorConfig&) const = default;
};

// The fair-rewards mode's limit of one reward kind ("Cash", "Power", "TimeSand", "RandomItem",
// "LegendPerson", "Rumor"): real seconds between two claims, and claims per real day (0: no limit).
struct RewardLimitConfig {
    std::string Kind;
    std::int32_t CooldownSeconds = 0;
    // An omitted key therefore means unlimited claims per day, not none.
    std::int32_t DailyLimit = 0;

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("Kind", s.Kind);
        v("CooldownSeconds", s.CooldownSeconds);
        v("DailyLimit", s.DailyLimit);
    }
    bool operator==(const RewardLimitConfig&) const = default;
};

// The whole configuration document.
struct Config {
    std::vector<AreaConfig> AreaConfigs;
    // Looking a row up by position ignores its own Type field, so the two must agree.
    std::vector<AreaDisConfig> AreaDisConfigs;  // row i belongs to the area whose AreaName value is i
    std::vector<HeadPortraitConfig> HeadPortraitConfigs;
    std::vector<CompanyConfig> CompanyConfigs;
    std::vector<ProjectConfig> ProjectConfigs;
    std::vector<SpecialProjectConfig> SpecialProjectConfigs;
    std::vector<ProjectRiskEventConfig> ProjectRiskEventConfigs;
    std::vector<ProjectProbability> ProjectProbabilityConfigs;
    std::vector<PrestigeConfig> PrestigeConfigs;
    // Order matters here as well, because a goods Id doubles as the index.
    std::vector<GoodsConfig> GoodsConfigs;
    std::vector<TransportConfig> TransportConfigs;
    // Do not keep pointers or references to its rows across such a lookup, as rebuilding the list
    // invalidates them.
    std::vector<InviteConfig> InviteConfigs;  // rebuilt at every recruitment-channel lookup
    std::vector<PersonConfig> PersonConfigs;
    std::vector<std::string> NormalPersonIconConfigs;
    std::vector<PersonGenderConfig> PersonGenderConfigs;  // beyond the 25 lists the game reads
    std::vector<InterActionConfig> InterActionConfigs;
    std::vector<LegendPersonConfig> LegendPersonConfigs;
    std::vector<RelationShipConfig> RelationShipConfigs;
    std::vector<PersonGrowUpConfig> PersonGrowUpConfigs;
    std::vector<SettleConfig> SettleConfigs;
    std::vector<SettlementConfig> SettlementConfigs;
    std::vector<EventConfig> EventConfigs;
    std::vector<TriggerEventConfig> TriggerEventConfigs;
    std::vector<ItemConfig> ItemConfigs;
    // The key is spelled differently from the row type ResearchConfig. The type's name never
    // reaches a visitor and may change freely, but this string has to match the document.
    std::vector<ResearchConfig> ReserchConfigs;
    std::vector<RumorConfig> RumorConfigs;
    std::vector<RewardLimitConfig> RewardLimitConfigs;  // the fair-rewards mode; a document without it has none

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        // Tables are visited in the order they are declared, so a writer that emits as it goes
        // produces the same order each time; add a new table at the same place in both lists.
        v("AreaConfigs", s.AreaConfigs);
        v("AreaDisConfigs", s.AreaDisConfigs);
        v("HeadPortraitConfigs", s.HeadPortraitConfigs);
        v("CompanyConfigs", s.CompanyConfigs);
        v("ProjectConfigs", s.ProjectConfigs);
        v("SpecialProjectConfigs", s.SpecialProjectConfigs);
        v("ProjectRiskEventConfigs", s.ProjectRiskEventConfigs);
        v("ProjectProbabilityConfigs", s.ProjectProbabilityConfigs);
        v("PrestigeConfigs", s.PrestigeConfigs);
        v("GoodsConfigs", s.GoodsConfigs);
        v("TransportConfigs", s.TransportConfigs);
        v("InviteConfigs", s.InviteConfigs);
        v("PersonConfigs", s.PersonConfigs);
        v("NormalPersonIconConfigs", s.NormalPersonIconConfigs);
        v("PersonGenderConfigs", s.PersonGenderConfigs);
        v("InterActionConfigs", s.InterActionConfigs);
        v("LegendPersonConfigs", s.LegendPersonConfigs);
        v("RelationShipConfigs", s.RelationShipConfigs);
        v("PersonGrowUpConfigs", s.PersonGrowUpConfigs);
        v("SettleConfigs", s.SettleConfigs);
        v("SettlementConfigs", s.SettlementConfigs);
        v("EventConfigs", s.EventConfigs);
        v("TriggerEventConfigs", s.TriggerEventConfigs);
        v("ItemConfigs", s.ItemConfigs);
        v("ReserchConfigs", s.ReserchConfigs);
        v("RumorConfigs", s.RumorConfigs);
        v("RewardLimitConfigs", s.RewardLimitConfigs);
    }
};
