/*
 * Guards the numeric values and the names of the configuration enumerations. The static assertions
 * stop the build when a value that documents or other rules depend on moves, and the tests then
 * walk each enumeration from its first to its last value, converting to a name and back. A new
 * enumeration needs its own call in the round-trip test, because nothing lists the types
 * automatically.
 */
#include "data/ConfigEnums.h"

#include <gtest/gtest.h>

// The values are part of the configuration and saved formats; pin the ones other rules compute from.
static_assert(EnumValue(AreaName::None) == 7);
// None follows the real members, so adding a goods type moves it and stops the build here until
// the dependent offsets have been looked at.
static_assert(EnumValue(GoodsType::None) == 8);
static_assert(EnumValue(ProjectType::None) == 6);
static_assert(EnumValue(BuffType::Increase_GameTime) == 56 && EnumValue(BuffType::None) == 57);
// A sell-price buff is found by adding 1 to the goods type. Checking both Food and House fixes the
// two ends of the run, so a member inserted between them in only one enumeration is noticed.
static_assert(EnumValue(BuffType::Increase_SellFoodPrice) == 1 + EnumValue(GoodsType::Food));
static_assert(EnumValue(BuffType::Increase_SellHousePrice) == 1 + EnumValue(GoodsType::House));
// The buy-price buffs follow the same pattern from 13, again held at both ends.
static_assert(EnumValue(BuffType::Reduce_BuyFoodPrice) == 13 + EnumValue(GoodsType::Food));
static_assert(EnumValue(BuffType::Reduce_BuyHousePrice) == 13 + EnumValue(GoodsType::House));
// Project buffs are reached by adding the project type to 22 for earnings, 29 for risk and 35 for
// time.
static_assert(EnumValue(BuffType::Increase_ElectronicsProjectEarnings) == 22 + EnumValue(ProjectType::Electronics));
static_assert(EnumValue(BuffType::Reduce_ElectronicsProjectRisk) == 29 + EnumValue(ProjectType::Electronics));
static_assert(EnumValue(BuffType::Reduce_ElectronicsProjectTime) == 35 + EnumValue(ProjectType::Electronics));
static_assert(EnumValue(BuffType::AbsoluteInterActionSuccess) == 50);
// Actions start at 1, so a zeroed field matches no action.
static_assert(EnumValue(ActionType::Chat) == 1 && EnumValue(ActionType::Invite) == 5);
static_assert(EnumValue(ResultType::Cash) == 15);
static_assert(EnumValue(TriggerType::Cash) == 13);
static_assert(EnumValue(RewardType::ProjectRisk) == 12);
static_assert(EnumValue(InviteType::Advitise) == 1);
static_assert(EnumValue(SettleType::TimeSand) == 6);
static_assert(EnumValue(EventPlace::Fair) == 3);
static_assert(EnumValue(ActionRewardType::NoReward) == 6);
static_assert(EnumValue(ProjectRiskEventType::Fame) == 3);
static_assert(EnumValue(EventType::Time) == 2);

namespace {

// Every member's name maps back to the member, and every value in range has a name.
template <class E>
void ExpectRoundTrip() {
    // Counting in integers visits each value between the two ends, so a gap in the numbering would
    // fail as a value without a name.
    for (std::int32_t v = EnumFirst<E>(); v <= EnumLast<E>(); ++v) {
        const auto e = static_cast<E>(v);
        const auto name = EnumName(e);
        // ASSERT leaves only this helper, so the remaining enumerations are still checked after a
        // failure.
        ASSERT_FALSE(name.empty()) << EnumTypeName<E>() << " " << v;
        EXPECT_EQ(EnumFromName<E>(name), e) << name;
        // The result is compared with the member itself, since a member whose value is 0 is still
        // a valid find.
        EXPECT_EQ(EnumFromValue<E>(v), e);
    }
    // One step past either end must give an empty name and not read outside the name list.
    EXPECT_EQ(EnumName(static_cast<E>(EnumLast<E>() + 1)), "");
    EXPECT_EQ(EnumName(static_cast<E>(EnumFirst<E>() - 1)), "");
    EXPECT_FALSE(EnumFromValue<E>(EnumLast<E>() + 1));
    // For ActionType this tries 0, which must be refused because its first member is 1.
    EXPECT_FALSE(EnumFromValue<E>(EnumFirst<E>() - 1));
    // The empty text is what unnamed values return, so it must not lead back to a member.
    EXPECT_FALSE(EnumFromName<E>(""));
}

}  // namespace

TEST(ConfigEnums, NamesAndValuesRoundTrip) {
    ExpectRoundTrip<AreaName>();
    ExpectRoundTrip<GoodsType>();
    ExpectRoundTrip<ProjectType>();
    ExpectRoundTrip<ProjectRiskEventType>();
    ExpectRoundTrip<InviteType>();
    ExpectRoundTrip<ActionType>();
    ExpectRoundTrip<ActionRewardType>();
    ExpectRoundTrip<EventType>();
    ExpectRoundTrip<ResultType>();
    ExpectRoundTrip<TriggerType>();
    ExpectRoundTrip<EventPlace>();
    ExpectRoundTrip<RewardType>();
    ExpectRoundTrip<SettleType>();
    ExpectRoundTrip<BuffType>();
}

TEST(ConfigEnums, NamesAreTheMemberNames) {
    // The unusual spellings are deliberate expectations: documents may give members by name, so
    // respelling one would make such documents fail to load.
    struct Case {
        std::string_view got, want;
    } cases[] = {
        {EnumName(AreaName::SouthWest), "SouthWest"},
        {EnumName(GoodsType::HouseholdAppliance), "HouseholdAppliance"},
        {EnumName(ProjectType::Industy), "Industy"},
        {EnumName(BuffType::Increase_SellPrice), "Increase_SellPrice"},
        {EnumName(BuffType::Reduce_NegativeProbality), "Reduce_NegativeProbality"},
        {EnumName(BuffType::None), "None"},
        {EnumName(ActionType::Chat), "Chat"},
        {EnumName(TriggerType::NagativeEventNum), "NagativeEventNum"},
        {EnumName(SettleType::PerstigeLive), "PerstigeLive"},
        {EnumName(InviteType::Advitise), "Advitise"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
    EXPECT_EQ(EnumFromName<BuffType>("Increase_GameTime"), BuffType::Increase_GameTime);
    EXPECT_FALSE(EnumFromName<AreaName>("east"));  // names are case-sensitive
    // A number in quotes is taken as a name and never converted to a value.
    EXPECT_FALSE(EnumFromName<ActionType>("0"));
}
