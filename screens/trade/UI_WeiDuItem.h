#pragma once
// A legend person on the training screen: the abilities (or, by a tap on the portrait, the profile) and
// the training options, stepped through one at a time, each costing more for every training before.
#include <cstdint>

#include "VeltranePackage/UI_WeiDuItemBase.h"
#include "data/StrengthenPerson.h"

class UI_WeiDuItem : public UI_WeiDuItemBase {
public:
    void ConstructFromXML(const ComponentDef& xml) override;
    void Init(const StrengthenPerson& person);
    // Shows the option at CurrrentGrowIndex with its price for a person trained Times times.
    void ChangeGrowUp(std::int32_t Times);
    // The option positions wrap: forward from the last is the first, back from the first the last.
    static std::int32_t StepOption(std::int32_t index, std::int32_t step, std::int32_t count);

    std::int32_t PersonId = 0;
    std::int32_t CurrrentGrowIndex = 0;

private:
    void Train();
    void ShowAbilities(const StrengthenPerson& person);
    std::int32_t shownMind_ = 0, shownWillPower_ = 0, shownManagement_ = 0;
};
