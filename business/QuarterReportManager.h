#pragma once
// The quarter report: what the player bought, sold, invested, earned and lost during the quarter,
// compiled into report lines at its end with the valuation of the assets, and the prestige check.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "data/CompanyReport.h"
#include "data/GoodsReport.h"
#include "data/OrderedDict.h"
#include "data/ProjectReport.h"

class QuarterReportManager : public Singleton<QuarterReportManager> {
public:
    std::vector<std::string> QuarterText;  // the lines of the last compiled report; not saved
    // This quarter's records, in order of first recording. Missing until Init (and after Settle).
    std::optional<OrderedDict<std::int32_t, GoodsReport>> GoodsReports;
    std::optional<OrderedDict<std::int32_t, CompanyReport>> CompanyReports;
    std::optional<OrderedDict<std::int32_t, ProjectReport>> ProjectReports;
    std::int32_t TransportCash = 0;
    std::int32_t PayWages = 0;
    std::int32_t InviteCost = 0;
    std::int32_t RiskReduceCash = 0;
    std::int32_t RiskReduceFame = 0;
    std::int32_t RiskRudeceEarnings = 0;
    std::int32_t RiskIncreaseRemainDay = 0;
    std::int64_t TotalAssets = 0;
    std::int64_t LastTotalAssets = 0;

    void Init();

    // ---- recording (each creates the item's record on first use) -----------------------------------
    void BuyGoods(std::int32_t GoodsId, std::int32_t GoodsNum, std::int32_t Price);
    void SellGoods(std::int32_t GoodsId, std::int32_t GoodsNum, std::int32_t Price);
    void InvestCompany(std::int32_t CompanyId, std::int32_t Num, std::int32_t Price);
    void SellCompany(std::int32_t CompanyId, std::int32_t Num, std::int32_t Price);
    void CompanyDividends(std::int32_t CompanyId, std::int64_t Dicidends);
    void InvestProject(std::int32_t ProjectId, std::int32_t Price);
    void FinishProject(std::int32_t ProjectId, std::int32_t Price);
    void ProjectRisk(std::int32_t ProjectId, const std::string& RiskDescribe);
    void ProjectCashRisk(std::int32_t ProjectId, const std::string& RiskDescribe, std::int32_t amount);
    void ProjectFameRisk(std::int32_t ProjectId, const std::string& RiskDescribe, std::int32_t amount);
    void ProjectEarningsRisk(std::int32_t ProjectId, const std::string& RiskDescribe, std::int32_t amount);
    void ProjectDayRisk(std::int32_t ProjectId, const std::string& RiskDescribe, std::int32_t amount);
    void AddTransCash(std::int32_t Price);
    void AddPayWages(std::int32_t Price);
    void AddInviteCost(std::int32_t Price);

    // ---- the report -----------------------------------------------------------------------------------
    void GetReportText();
    // The values are summed wide: a storeroom of houses or a few large projects can pass 2^31.
    [[nodiscard]] std::int64_t GetAllGoodsPrice() const;
    [[nodiscard]] std::int64_t GetAllProjectPrice() const;
    [[nodiscard]] std::int64_t GetAllCompanyPrice() const;
    [[nodiscard]] std::int64_t GetTotalAssets() const;
    void CheckUserPrestigeLive();
    void Settle();
    void SaveData() const;

    [[nodiscard]] bool IsLoaded() const { return GoodsReports && CompanyReports && ProjectReports; }
};
