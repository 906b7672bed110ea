/*
 * Fixes the integer values of the enumerations and provides compile-time conversion between a
 * member, its stored integer and its name. Each enumeration has an EnumInfo specialisation holding
 * a first value and a name table, and the function templates at the end work from those two alone,
 * so one implementation serves all of them. Names and numbers are linked only by position: table
 * index plus First gives the value. The compiler does not compare a table with its enumeration, so
 * a new member has to be entered in both, at the same position. Incoming integers and names are
 * looked up through functions that return an empty optional when nothing matches.
 */
#pragma once
// The enumerations shared by the configuration document, the saved records and the rules. Documents store
// them as their 32-bit integer values; saved dictionaries keyed by an enumeration use the member names,
// hence the name tables below (EnumName / EnumFromName). The values are part of both file formats: never
// renumber a member.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

// None is an ordinary member with the value 7, so EnumFromValue accepts 7 and a loop from
// EnumFirst to EnumLast visits it. Code that needs a real area must exclude it itself. A further
// area would have to follow None, because inserting it earlier would change the stored value of
// None.
enum class AreaName : std::int32_t { East, South, North, Middle, NorthWest, NorthEast, SouthWest, None };

// These values are also offsets into BuffType. Food (0) leads to sell bonus 1 and buy discount 13,
// House (7) to 8 and 20. None (8) must be kept out of that arithmetic: 1 + 8 is 9,
// Increase_GoodsReflashNum, and 13 + 8 is 21, Increase_FoodReddegree, both unrelated to a category
// discount or price bonus.
enum class GoodsType : std::int32_t {
    Food, Electronic, DailyUse, HouseholdAppliance, Cloth, Antique, Transport, House, None
};

// Also an offset into BuffType, with six real types. None (6) must not be used there, since each
// sum runs into the member after the run: 22 + 6 is Reduce_ProjectRisk, 29 + 6 is
// Reduce_FoodProjectTime and 35 + 6 is Increase_FameGetValue.
enum class ProjectType : std::int32_t { Food, Business, Industy, Cultural, Network, Electronics, None };

// Several member names recur in other enumerations with other values: Cash is 2 here, 15 in
// ResultType, 13 in TriggerType and 1 in RewardType. Convert between such types member by member,
// never by casting the integer.
enum class ProjectRiskEventType : std::int32_t { Earnings, Time, Cash, Fame };

enum class InviteType : std::int32_t { Net, Advitise };

// Actions towards a legend person; there is no value 0.
enum class ActionType : std::int32_t { Chat = 1, Gift, Dinner, Project, Invite };

// NoReward is a real member with the value 6, so a stored 6 converts successfully and is distinct
// from a value that fails to convert.
enum class ActionRewardType : std::int32_t {
    GoodWill, Research, Item, SpecialProject, NormalProject, Staff, NoReward
};

enum class EventType : std::int32_t { Daily, Personal, Time };

enum class ResultType : std::int32_t {
    GoodsPrice, GoodsReddegree, FreeGoods, LossGoods, CompanyPrice, ProjectRisk, ProjectTime, ProjectEarnings,
    Research, Item, LoseItem, GoodWill, TransportTime, TimeSand, Fame, Cash
};

enum class TriggerType : std::int32_t {
    Place, Area, Time, Fame, SellGoodsNum, Item, ItemNum, CompanyNum, StaffNum, LegendStaffNum, FinishProjectNum,
    NagativeEventNum, ProjectRisk, Cash
};

enum class EventPlace : std::int32_t { CoffeeHouse, Office, RecruitmentMarket, Fair };

// Overlaps with ResultType in names but not in order: Fame is 0 here and 14 there, although
// GoodWill happens to be 11 in both.
enum class RewardType : std::int32_t {
    Fame, Cash, TimeSand, Project, SpecialProject, Research, Item, Goods, Staff, Friend, Power, GoodWill,
    ProjectRisk
};

enum class SettleType : std::int32_t { Money, Friend, Project, Company, Item, PerstigeLive, TimeSand };

// The per-category runs are laid out so that a goods category's sell bonus is 1 + its GoodsType value,
// its buy discount 13 + the value, and a project type's earnings, risk and time bonuses 22, 29 and 35 + its
// ProjectType value; the rules compute those members from the category.
enum class BuffType : std::int32_t {
    Increase_SellPrice,                    // 0
    Increase_SellFoodPrice,
    Increase_SellElectronicPrice,
    Increase_SellDailyUsePrice,
    Increase_SellHouseholdAppliancePrice,
    Increase_SellClothPrice,
    Increase_SellAntiquePrice,
    Increase_SellTransportPrice,
    Increase_SellHousePrice,               // 8
    Increase_GoodsReflashNum,
    Increase_SellSlot,                     // 10
    Increase_SellReddegree,
    Reduce_BuyPrice,
    Reduce_BuyFoodPrice,                   // 13
    Reduce_BuyElectronicPrice,
    Reduce_BuyDailyUsePrice,
    Reduce_BuyHouseholdAppliancePrice,
    Reduce_BuyClothPrice,
    Reduce_BuyAntiquePrice,
    Reduce_BuyTransportPrice,
    Reduce_BuyHousePrice,                  // 20
    Increase_FoodReddegree,
    Increase_FoodProjectEarnings,          // 22
    Increase_BusinessProjectEarnings,
    Increase_IndustyProjectEarnings,
    Increase_CulturalProjectEarnings,
    Increase_NetworkProjectEarnings,
    Increase_ElectronicsProjectEarnings,
    // The general risk member sits directly before the per-type risk run, as Increase_SellPrice
    // and Reduce_BuyPrice do before theirs. It fills the slot between the earnings run, which ends
    // at 27, and the risk run, which starts at 29.
    Reduce_ProjectRisk,                    // 28
    Reduce_FoodProjectRisk,                // 29
    Reduce_BusinessProjectRisk,
    Reduce_IndustyProjectRisk,
    Reduce_CulturalProjectRisk,
    Reduce_NetworkProjectRisk,
    Reduce_ElectronicsProjectRisk,
    // The risk run ends at 34 and this one follows without a gap. For example, ProjectType Network
    // is 4, which gives earnings 26, risk 33 and time 39. Adding a project type would therefore
    // need room in three runs and would shift stored values.
    Reduce_FoodProjectTime,                // 35
    Reduce_BusinessProjectTime,
    Reduce_IndustyProjectTime,
    Reduce_CulturalProjectTime,
    Reduce_NetworkProjectTime,
    Reduce_ElectronicsProjectTime,         // 40
    Increase_FameGetValue,
    Increase_CompanyPrice,
    Increase_CompanyMax,
    Reduce_StaffWages,
    Increase_InviteStaffNum,
    Increase_FriendInitRelationShip,
    Increase_TalkRelationShip,
    Increase_GiftRelationShip,
    Increase_DinnerRelationShip,
    AbsoluteInterActionSuccess,            // 50
    UnLockTransport,
    AbsolutePersonalEventHapen,
    Reduce_NegativeProbality,
    Reduce_TransportTime,
    Increase_OffLineEarnings,
    Increase_GameTime,                     // 56
    None                                   // 57
};

// ---- member names -------------------------------------------------------------------------------------

// One specialisation per enumeration: its name, its first value and its member names in value order
// (every enumeration here is a gap-free run of values).
template <class E>
struct EnumInfo;

// The primary template is only declared, so using the helpers with an enumeration that has no
// specialisation fails to compile instead of yielding an empty table.
template <>
struct EnumInfo<AreaName> {
    static constexpr std::string_view TypeName = "AreaName";
    static constexpr std::int32_t First = 0;
    // The array size is written out by hand. Too many names is a compile error, but too few
    // compiles and leaves empty views at the end, which EnumName would return as if the value were
    // unknown.
    static constexpr std::array<std::string_view, 8> Names = {
        "East", "South", "North", "Middle", "NorthWest", "NorthEast", "SouthWest", "None"};
};

template <>
struct EnumInfo<GoodsType> {
    static constexpr std::string_view TypeName = "GoodsType";
    static constexpr std::int32_t First = 0;
    static constexpr std::array<std::string_view, 9> Names = {
        "Food", "Electronic", "DailyUse", "HouseholdAppliance", "Cloth", "Antique", "Transport", "House", "None"};
};

template <>
struct EnumInfo<ProjectType> {
    static constexpr std::string_view TypeName = "ProjectType";
    static constexpr std::int32_t First = 0;
    // The spelling of these strings matters as much as their order: where a saved dictionary is
    // keyed by name, changing a string makes EnumFromName find nothing for keys already written.
    static constexpr std::array<std::string_view, 7> Names = {
        "Food", "Business", "Industy", "Cultural", "Network", "Electronics", "None"};
};

template <>
struct EnumInfo<ProjectRiskEventType> {
    static constexpr std::string_view TypeName = "ProjectRiskEventType";
    static constexpr std::int32_t First = 0;
    static constexpr std::array<std::string_view, 4> Names = {"Earnings", "Time", "Cash", "Fame"};
};

template <>
struct EnumInfo<InviteType> {
    static constexpr std::string_view TypeName = "InviteType";
    static constexpr std::int32_t First = 0;
    static constexpr std::array<std::string_view, 2> Names = {"Net", "Advitise"};
};

template <>
struct EnumInfo<ActionType> {
    static constexpr std::string_view TypeName = "ActionType";
    // The one table here that does not start at 0. Index 0 is Chat with value 1, so code that maps
    // between index and value has to go through First.
    static constexpr std::int32_t First = 1;
    static constexpr std::array<std::string_view, 5> Names = {"Chat", "Gift", "Dinner", "Project", "Invite"};
};

template <>
struct EnumInfo<ActionRewardType> {
    static constexpr std::string_view TypeName = "ActionRewardType";
    static constexpr std::int32_t First = 0;
    static constexpr std::array<std::string_view, 7> Names = {
        "GoodWill", "Research", "Item", "SpecialProject", "NormalProject", "Staff", "NoReward"};
};

template <>
struct EnumInfo<EventType> {
    static constexpr std::string_view TypeName = "EventType";
    static constexpr std::int32_t First = 0;
    static constexpr std::array<std::string_view, 3> Names = {"Daily", "Personal", "Time"};
};

template <>
struct EnumInfo<ResultType> {
    static constexpr std::string_view TypeName = "ResultType";
    static constexpr std::int32_t First = 0;
    static constexpr std::array<std::string_view, 16> Names = {
        "GoodsPrice", "GoodsReddegree", "FreeGoods",    "LossGoods",     "CompanyPrice", "ProjectRisk",
        "ProjectTime", "ProjectEarnings", "Research",   "Item",          "LoseItem",     "GoodWill",
        "TransportTime", "TimeSand",      "Fame",       "Cash"};
};

template <>
struct EnumInfo<TriggerType> {
    static constexpr std::string_view TypeName = "TriggerType";
    static constexpr std::int32_t First = 0;
    static constexpr std::array<std::string_view, 14> Names = {
        "Place",    "Area",           "Time",             "Fame",
        "SellGoodsNum", "Item",       "ItemNum",          "CompanyNum",
        "StaffNum", "LegendStaffNum", "FinishProjectNum", "NagativeEventNum",
        "ProjectRisk", "Cash"};
};

template <>
struct EnumInfo<EventPlace> {
    static constexpr std::string_view TypeName = "EventPlace";
    static constexpr std::int32_t First = 0;
    static constexpr std::array<std::string_view, 4> Names = {"CoffeeHouse", "Office", "RecruitmentMarket", "Fair"};
};

template <>
struct EnumInfo<RewardType> {
    static constexpr std::string_view TypeName = "RewardType";
    static constexpr std::int32_t First = 0;
    static constexpr std::array<std::string_view, 13> Names = {
        "Fame",  "Cash",  "TimeSand", "Project", "SpecialProject", "Research", "Item",
        "Goods", "Staff", "Friend",   "Power",   "GoodWill",       "ProjectRisk"};
};

template <>
struct EnumInfo<SettleType> {
    static constexpr std::string_view TypeName = "SettleType";
    static constexpr std::int32_t First = 0;
    static constexpr std::array<std::string_view, 7> Names = {
        "Money", "Friend", "Project", "Company", "Item", "PerstigeLive", "TimeSand"};
};

template <>
struct EnumInfo<BuffType> {
    static constexpr std::string_view TypeName = "BuffType";
    static constexpr std::int32_t First = 0;
    // The 58 entries cover values 0 to 57, None included. Swapping two lines would still compile
    // but would give both values the wrong name.
    static constexpr std::array<std::string_view, 58> Names = {
        "Increase_SellPrice",
        "Increase_SellFoodPrice",
        "Increase_SellElectronicPrice",
        "Increase_SellDailyUsePrice",
        "Increase_SellHouseholdAppliancePrice",
        "Increase_SellClothPrice",
        "Increase_SellAntiquePrice",
        "Increase_SellTransportPrice",
        "Increase_SellHousePrice",
        "Increase_GoodsReflashNum",
        "Increase_SellSlot",
        "Increase_SellReddegree",
        "Reduce_BuyPrice",
        "Reduce_BuyFoodPrice",
        "Reduce_BuyElectronicPrice",
        "Reduce_BuyDailyUsePrice",
        "Reduce_BuyHouseholdAppliancePrice",
        "Reduce_BuyClothPrice",
        "Reduce_BuyAntiquePrice",
        "Reduce_BuyTransportPrice",
        "Reduce_BuyHousePrice",
        "Increase_FoodReddegree",
        "Increase_FoodProjectEarnings",
        "Increase_BusinessProjectEarnings",
        "Increase_IndustyProjectEarnings",
        "Increase_CulturalProjectEarnings",
        "Increase_NetworkProjectEarnings",
        "Increase_ElectronicsProjectEarnings",
        "Reduce_ProjectRisk",
        "Reduce_FoodProjectRisk",
        "Reduce_BusinessProjectRisk",
        "Reduce_IndustyProjectRisk",
        "Reduce_CulturalProjectRisk",
        "Reduce_NetworkProjectRisk",
        "Reduce_ElectronicsProjectRisk",
        "Reduce_FoodProjectTime",
        "Reduce_BusinessProjectTime",
        "Reduce_IndustyProjectTime",
        "Reduce_CulturalProjectTime",
        "Reduce_NetworkProjectTime",
        "Reduce_ElectronicsProjectTime",
        "Increase_FameGetValue",
        "Increase_CompanyPrice",
        "Increase_CompanyMax",
        "Reduce_StaffWages",
        "Increase_InviteStaffNum",
        "Increase_FriendInitRelationShip",
        "Increase_TalkRelationShip",
        "Increase_GiftRelationShip",
        "Increase_DinnerRelationShip",
        "AbsoluteInterActionSuccess",
        "UnLockTransport",
        "AbsolutePersonalEventHapen",
        "Reduce_NegativeProbality",
        "Reduce_TransportTime",
        "Increase_OffLineEarnings",
        "Increase_GameTime",
        "None"};
};

// Number of members, and the lowest and highest value.
template <class E>
constexpr std::int32_t EnumCount() {
    // The count comes from the name table, not from the enumeration, so a member missing from the
    // table is also outside the range that EnumLast reports. The signed result lets callers
    // compare it with a possibly negative index.
    return static_cast<std::int32_t>(EnumInfo<E>::Names.size());
}
template <class E>
constexpr std::int32_t EnumFirst() {
    return EnumInfo<E>::First;
}
template <class E>
constexpr std::int32_t EnumLast() {
    // Inclusive upper bound: ActionType gives 1 + 5 - 1 = 5, BuffType 0 + 58 - 1 = 57. Loops over
    // the values need <= here.
    return EnumInfo<E>::First + EnumCount<E>() - 1;
}

// The member name of a value; an empty view for a value that names no member (a cast from a bad integer).
template <class E>
constexpr std::string_view EnumName(E value) {
    // Widening to 64 bits before subtracting keeps the lowest 32-bit value from overflowing when
    // First is 1. ActionType Gift is 2, so its index is 1; a cast from 0 gives -1 and is rejected
    // below.
    const auto index = static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(value)) - EnumInfo<E>::First;
    if (index < 0 || index >= EnumCount<E>()) return {};
    // The view refers to a string literal, so it stays valid for the whole program and can be kept
    // without copying.
    return EnumInfo<E>::Names[static_cast<std::size_t>(index)];
}

// The member with this exact (case-sensitive) name.
template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    // Linear search, with the index shifted by First to get the value: "Dinner" is found at index
    // 2 of ActionType and becomes 1 + 2 = 3.
    for (std::size_t i = 0; i < EnumInfo<E>::Names.size(); ++i)
        if (EnumInfo<E>::Names[i] == name) return static_cast<E>(EnumInfo<E>::First + static_cast<std::int32_t>(i));
    return std::nullopt;
}

// The member with this stored integer value, if there is one.
template <class E>
constexpr std::optional<E> EnumFromValue(std::int64_t value) {
    // The check is made on the 64-bit value before it is narrowed. Narrowing first could turn
    // 4294967297 into 1 and pass it off as a valid member.
    if (value < EnumFirst<E>() || value > EnumLast<E>()) return std::nullopt;
    return static_cast<E>(static_cast<std::int32_t>(value));
}

template <class E>
constexpr std::int32_t EnumValue(E value) {
    // No range check is made: a value cast from a bad integer comes back unchanged.
    return static_cast<std::int32_t>(value);
}

template <class E>
constexpr std::string_view EnumTypeName() {
    return EnumInfo<E>::TypeName;
}
