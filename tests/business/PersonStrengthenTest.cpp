/*
 * Covers the training of legend persons: its price in time sand, the ability ceiling, the
 * refusals, and the record that is saved and later turned into staff. A person needs a growth
 * record from AddPerson before any training; Train then scripts the gains and goes through
 * BusinessActions, which charges the sand and updates that record.
 */
#include "business/BusinessActions.h"
#include "business/PersonStrengthenManager.h"
#include "business/StaffManager.h"
#include "tests/business/BusinessFixture.h"
#include "game/GameSetup.h"

namespace {

class StrengthenTest : public BusinessTest {
protected:
    void SetUp() override {
        BusinessTest::SetUp();
        GameSetup::RunStep("PersonStrengthenManager");
    }
    static PersonStrengthenManager& Growth() { return PersonStrengthenManager::Instance(); }
    // The fixture's training kinds gain 8 mind, 3 will power (the range 3 to 4 leaves 4 out) and 1 to 2
    // management; kind k costs 20 + 10 k.
    static void Train(std::int32_t id, int kind = 0, int management = 1) {
        // The draws are taken in the order mind, will power, management, so the script must keep
        // it. A failed assertion here leaves just this helper, and the calling test carries on.
        Random::Script({8, 3, static_cast<double>(management)});
        ASSERT_TRUE(BusinessActions::TrainLegendPerson(id, kind).ok);
    }
};

TEST_F(StrengthenTest, EachTrainingCostsFiveMoreThanTheOneBefore) {
    Growth().AddPerson(200);
    Data().setTimeSand(1000);
    Train(200);
    EXPECT_EQ(Data().getUserData().TimeSand, 1000 - 20);
    Train(200);
    EXPECT_EQ(Data().getUserData().TimeSand, 1000 - 20 - 25);
    // Trainings three to nine. The n-th costs 20 + 5 x (n - 1), so the tenth costs 20 + 45 = 65.
    for (int i = 2; i < 9; ++i) Train(200);
    const auto before = Data().getUserData().TimeSand;
    Train(200);  // the tenth
    EXPECT_EQ(before - Data().getUserData().TimeSand, 65);
    EXPECT_EQ(Growth().GetPerson(200)->StrengthenTimes, 10);
}

TEST_F(StrengthenTest, AbilitiesStopAtTwoHundred) {
    Growth().AddPerson(201);  // mind 195, will power 199, management 200
    Data().setTimeSand(100);
    // Raw sums would be 195 + 8 = 203, 199 + 3 = 202 and 200 + 2 = 202; each is cut to 200.
    Train(201, 0, 2);
    const StrengthenPerson* p = Growth().GetPerson(201);
    EXPECT_EQ(p->Mind, 200);
    EXPECT_EQ(p->WillPower, 200);
    EXPECT_EQ(p->Management, 200);
    EXPECT_TRUE(PersonStrengthenManager::IsPersonMax(*p));
    // 80 sand is left and the next training would cost 25, so the refusal comes from the ceiling
    // and not from the price.
    EXPECT_EQ(BusinessActions::TrainLegendPerson(201, 0).notice, BusinessActions::PersonAtMax);
}

TEST_F(StrengthenTest, TheWillPowerRangeLeavesItsMaximumOut) {
    Growth().AddPerson(200);
    Data().setTimeSand(100);
    // A copy, so narrowing the range does not change the shared configuration.
    auto config = ConfigManager::GetGrowUpConfig(0);
    config.MinWillPowerGrow = config.MaxWillPowerGrow = 3;
    Random::Script({8, 1});  // with min = max no draw is made for will power
    Growth().StrengthenPerson(200, config);
    // The fixed minimum of 3 is still gained without a draw: 80 becomes 83.
    EXPECT_EQ(Growth().GetPerson(200)->WillPower, 83);
    EXPECT_EQ(Growth().GetPerson(200)->Mind, 98);
    EXPECT_EQ(Random::ScriptedLeft(), 0u);
}

TEST_F(StrengthenTest, TrainingIsRefusedWithoutTheTimeSandOrTheRecord) {
    EXPECT_EQ(BusinessActions::TrainLegendPerson(200, 0).notice, BusinessActions::NoGrowthRecord);
    Growth().AddPerson(200);
    // Kind 1 costs 20 + 10 = 30, one more than there is.
    Data().setTimeSand(29);
    EXPECT_EQ(BusinessActions::TrainLegendPerson(200, 1).notice, BusinessActions::InsufficientTimeSand);
    EXPECT_FALSE(BusinessActions::TrainLegendPerson(200, 7).ok);
    // None of the refusals may count a training or take sand.
    EXPECT_EQ(Growth().GetPerson(200)->StrengthenTimes, 0);
    EXPECT_EQ(Data().getUserData().TimeSand, 29);
}

TEST_F(StrengthenTest, GrowthRecordsAreSavedAndJoinTheStaffWithTheirAbilities) {
    Growth().AddPerson(200);
    Growth().AddPerson(200);  // one record per person
    Data().setTimeSand(100);
    Train(200);
    Growth().SaveData();
    const auto saved = Data().GetPersonData().PersonList;
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].StrengthenTimes, 1);
    // Staff are built from the saved record, so the trained values must show, not the starting
    // ones.
    const auto staff = StaffManager::NewStaff(saved[0]);
    EXPECT_EQ(staff.Mind, 98);
    EXPECT_EQ(staff.WillPower, 83);
    EXPECT_EQ(staff.Salary, 5000);
}

}  // namespace
