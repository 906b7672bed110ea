#pragma once
// The share market: the companies listed in every visited area, their monthly price moves and
// dividends, and the player's holdings.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/Singleton.h"
#include "data/Company.h"
#include "data/Config.h"
#include "data/ConfigEnums.h"
#include "data/OrderedDict.h"

class CompanyManager : public Singleton<CompanyManager> {
public:
    using AreaCompanies = OrderedDict<AreaName, std::vector<Company>>;

    // Listed companies per visited area, in the order the areas were first visited. Missing until Init.
    std::optional<AreaCompanies> AllAreaCompany;
    // The list of the player's current area (its entry in AllAreaCompany), or null.
    std::vector<Company>* CurrentAreaCompany = nullptr;
    // Holdings, in order of first purchase; each its own object, apart from the listed company.
    std::optional<std::vector<Company>> MyCompanyList;

    static constexpr std::int32_t FirstPurchase = 10000;  // shares of the first block of a company

    static Company MakeCompany(const CompanyConfig& config);

    void Init();
    void ChangetArea();
    void ReflashCompany();
    void GetDividends();
    [[nodiscard]] bool IsCompanyExits(std::int32_t Id) const;
    [[nodiscard]] static std::int32_t GetAreaMaxCompanyNum(AreaName area);
    void AddCompanyBuff(Company& company, AreaName area);
    [[nodiscard]] std::int32_t GetUpRate(const Company& company) const;
    [[nodiscard]] static std::int32_t GetCompanyBuffEffect();
    Company* GetCompanyInAllArea(std::int32_t Id);
    Company* GetCompanyInCurrentArea(std::int32_t Id) { return GetCompanyInAllArea(Id); }
    [[nodiscard]] bool IsCompanyInMyList(std::int32_t Id) const;
    Company* GetCompanyInMyList(std::int32_t Id);
    [[nodiscard]] std::int32_t GetComanyNum(AreaName area) const;
    void InvestCompany(std::int32_t Id, std::int64_t Num);
    void SellCompany(std::int32_t Id, std::int64_t Num);
    [[nodiscard]] std::int32_t GetTypeOfCompanyNum(ProjectType Type) const;
    void Settle();
    void SaveData() const;

    // Most shares of this company the player may hold: Max plus Max for every unit of Increase_CompanyMax.
    [[nodiscard]] static std::int64_t GetHoldLimit(std::int32_t Id);

private:
    Company NewRandomCompany(const std::vector<Company>* beingFilled) const;
    void MakeCurrentList();
    bool Exists(std::int32_t Id, const std::vector<Company>* beingFilled) const;
};
