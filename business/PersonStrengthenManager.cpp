/*
 * Keeps one growth record per legend person and raises its abilities in exchange for time sand.
 * AddPerson starts a record from the configured abilities, StrengthenPerson trains it, and the
 * changes stay in memory until SaveData hands the list to DataController.
 */
#include "business/PersonStrengthenManager.h"

#include <algorithm>
#include <string>

#include "core/Error.h"
#include "core/Random.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"

void PersonStrengthenManager::Init() {
    auto& data = DataController::inst();
    LegendPersonList = data.GetPersonData().PersonList;
}

bool PersonStrengthenManager::IsPersonExit(std::int32_t Id) const {
    return LegendPersonList && std::any_of(LegendPersonList->begin(), LegendPersonList->end(),
                                           [Id](const ::StrengthenPerson& p) { return p.Id == Id; });
}

void PersonStrengthenManager::AddPerson(std::int32_t Id) {
    const LegendPersonConfig* config = ConfigManager::GetLegendPersonConfig(Id);
    if (!config) throw PlainError("no legend person " + std::to_string(Id));
    // A person can be added before Init has run; the saved records are then loaded first, so that
    // the new one joins them.
    if (!LegendPersonList) LegendPersonList = DataController::inst().GetPersonData().PersonList;
    if (IsPersonExit(Id)) return;  // one record per person
    ::StrengthenPerson p;
    p.Id = Id;
    p.Mind = config->Mind;
    p.WillPower = config->WillPower;
    p.Management = config->Management;
    LegendPersonList->push_back(p);
}

::StrengthenPerson* PersonStrengthenManager::GetPerson(std::int32_t Id) {
    // The pointer leads into the vector, so a later AddPerson may invalidate it.
    if (!LegendPersonList) return nullptr;
    for (auto& p : *LegendPersonList)
        if (p.Id == Id) return &p;
    return nullptr;
}

std::int32_t PersonStrengthenManager::TrainingCost(const ::StrengthenPerson& person, const PersonGrowUpConfig& config) {
    return config.TimeSandCost + 5 * person.StrengthenTimes;
}

// Needs a record from AddPerson. The time sand balance is not checked here, so the caller compares
// it with TrainingCost first.
void PersonStrengthenManager::StrengthenPerson(std::int32_t Id, const PersonGrowUpConfig& config) {
    ::StrengthenPerson* p = GetPerson(Id);
    if (!p) throw PlainError("legend person " + std::to_string(Id) + " has no growth record");
    const std::int32_t gMind = Random::Range(config.MinMindGrow, config.MaxMindGrow + 1);
    // The will-power range leaves its maximum out, unlike the other two.
    const std::int32_t gWill = Random::Range(config.MinWillPowerGrow, config.MaxWillPowerGrow);
    const std::int32_t gMgmt = Random::Range(config.MinManagementGrow, config.MaxManagementGrow + 1);
    // Growth beyond the cap is lost: 195 + 10 ends at 200.
    p->WillPower = std::min(p->WillPower + gWill, MaxAbility);
    p->Mind = std::min(p->Mind + gMind, MaxAbility);
    p->Management = std::min(p->Management + gMgmt, MaxAbility);
    auto& data = DataController::inst();
    // The price is taken before StrengthenTimes goes up, so it matches what TrainingCost quoted.
    // With a TimeSandCost of 20 and 3 earlier trainings it is 20 + 5 * 3 = 35.
    data.setTimeSand(data.getUserData().TimeSand - TrainingCost(*p, config));
    p->StrengthenTimes += 1;
}

bool PersonStrengthenManager::IsPersonMax(const ::StrengthenPerson& person) {
    return person.Mind >= MaxAbility && person.WillPower >= MaxAbility && person.Management >= MaxAbility;
}

void PersonStrengthenManager::SaveData() const {
    if (!LegendPersonList) return;
    DataController::inst().SetPersonData(*LegendPersonList);
}
