/*
 * A plain record of figures, passed field by field to a visitor and compared as a whole.
 */
#pragma once
// This quarter's share trading and dividends of one company.
#include <cstdint>

struct CompanyReport {
    std::int32_t CompanyId = 0;
    std::int32_t BuyNum = 0;
    std::int32_t BuyPrice = 0;
    std::int32_t SellNum = 0;
    std::int32_t SellPrice = 0;
    std::int64_t Dividends = 0;

    CompanyReport() = default;
    // The other figures stay 0; explicit keeps a bare number from silently turning into a report.
    explicit CompanyReport(std::int32_t companyId) : CompanyId(companyId) {}

    template <class Self, class V>
    static void VisitFields(Self& s, V&& v) {
        v("CompanyId", s.CompanyId);
        v("BuyNum", s.BuyNum);
        v("BuyPrice", s.BuyPrice);
        v("SellNum", s.SellNum);
        v("SellPrice", s.SellPrice);
        v("Dividends", s.Dividends);
    }
    bool operator==(const CompanyReport&) const = default;
};
