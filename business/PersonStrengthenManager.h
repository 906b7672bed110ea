#pragma once
// The growth records of legend persons: their trained abilities, kept across runs, and the training
// with time sand.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/Singleton.h"
#include "data/Config.h"
#include "data/StrengthenPerson.h"

class PersonStrengthenManager : public Singleton<PersonStrengthenManager> {
public:
    static constexpr std::int32_t MaxAbility = 200;

    // In the order the persons were first befriended; at most one record per id. Missing until Init.
    std::optional<std::vector<::StrengthenPerson>> LegendPersonList;

    void Init();
    [[nodiscard]] bool IsPersonExit(std::int32_t Id) const;
    void AddPerson(std::int32_t Id);
    ::StrengthenPerson* GetPerson(std::int32_t Id);
    void StrengthenPerson(std::int32_t Id, const PersonGrowUpConfig& config);
    [[nodiscard]] static bool IsPersonMax(const ::StrengthenPerson& person);
    void SaveData() const;

    // The time sand the next training of this record costs with this training kind.
    [[nodiscard]] static std::int32_t TrainingCost(const ::StrengthenPerson& person, const PersonGrowUpConfig& config);
};
