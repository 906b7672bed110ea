/*
 * Fills the quarter report from QuarterReportManager and draws the chart from QuarterHistory. Init
 * copies the text lines for the list, colours the change in assets and passes the history to
 * ShowChart, which puts both series on one scale.
 */
#include "screens/business/UI_UIQuarterReport.h"

#include <algorithm>

#include "VeltranePackage/UI_QuarterTextItem.h"
#include "business/BusinessDate.h"
#include "business/QuarterReportManager.h"
#include "screens/business/BusinessUi.h"

namespace {
constexpr Color kCashLine{0xE8, 0xA9, 0x3A, 0xFF};    // the legend's gold
constexpr Color kAssetsLine{0x1E, 0x7A, 0x7F, 0xFF};  // the legend's teal
constexpr Color kFallBand{0xE4, 0xF4, 0xEA, 0xFF};  // green: a fall
constexpr float kAssetsWidth = 5, kCashWidth = 3;  // the cash line is drawn over the assets line
}  // namespace

void UI_UIQuarterReport::Init() {
    const auto& report = QuarterReportManager::Instance();
    m_n69->SetText(QuarterHistory::Label(QuarterHistory::Reported(CurrentGameDate())));
    // Kept as a member because the item renderer reads the lines whenever the list draws an item.
    lines_ = report.QuarterText;
    m_n70->itemRenderer = [this](int index, GObject* obj) {
        auto* item = dynamic_cast<UI_QuarterTextItem*>(obj);
        if (item && index >= 0 && index < static_cast<int>(lines_.size())) item->m_n0->SetText(lines_[static_cast<std::size_t>(index)]);
    };
    m_n70->SetNumItems(static_cast<int>(lines_.size()));
    if (!lines_.empty()) m_n70->ScrollToView(static_cast<int>(lines_.size()) - 1);  // the assets line

    const std::int64_t change = report.TotalAssets - report.LastTotalAssets;
    m_n74->SetText(BusinessUi::SignedChange(change));
    // No change counts as a rise. Only a fall recolours the band m_n71; otherwise it keeps the
    // colour it came with.
    if (change < 0) {
        m_n74->SetColor(BusinessUi::Fall);
        m_n72->SetColor(BusinessUi::Fall);
        m_n71->SetColor(kFallBand);
    } else {
        m_n74->SetColor(BusinessUi::Rise);
        m_n72->SetColor(BusinessUi::Rise);
    }
    m_n75->SetText(NumberText::Cash(report.LastTotalAssets));
    m_n76->SetText(NumberText::Cash(report.TotalAssets));
    ShowChart(QuarterHistory::Read());
    m_n68->onClick.Add([this](EventContext&) {
        RemoveUI();
        BusinessUi::Center().CloseWindowCallBack(UIWindowType::QuarterReport);
    });
}

// Can be called again with other quarters, as it sets the lines, labels and their visibility each
// time.
void UI_UIQuarterReport::ShowChart(const std::vector<QuarterAssets>& quarters) {
    const bool any = !quarters.empty();
    for (GObject* o : std::initializer_list<GObject*>{m_n86, m_n87, m_n88, m_n89}) o->SetVisible(any);
    if (!any) {
        // Empty point lists replace whatever was drawn before.
        m_n84->DrawPolyline(kCashWidth, kCashLine, {});
        m_n85->DrawPolyline(kAssetsWidth, kAssetsLine, {});
        return;
    }
    // Starting from 0 keeps zero within the scale: values of 50 and 200 give 0 to 200, and a debt
    // of 30 lowers the bottom to -30.
    std::int64_t low = 0, high = 0;
    for (const auto& q : quarters) {
        low = std::min({low, q.Cash, q.TotalAssets});
        high = std::max({high, q.Cash, q.TotalAssets});
    }
    // When every value is 0 the range would be empty and the share below would divide by zero.
    if (high == low) high = low + 1;
    // Both lines take their points from the size of m_n84, so m_n85 has to match it for them to
    // line up.
    const float w = m_n84->Width(), h = m_n84->Height();
    // The wider line keeps inside the box at its top and bottom.
    const float top = kAssetsWidth, usable = h - 2 * kAssetsWidth;
    auto series = [&](auto value) {
        std::vector<Vec2> points;
        const std::size_t n = quarters.size();
        for (std::size_t i = 0; i < n; ++i) {
            // Three quarters on a width of 200 stand at 0, 100 and 200; a single one stands in the
            // middle, which also avoids dividing by zero.
            const float x = n == 1 ? w / 2 : w * static_cast<float>(i) / static_cast<float>(n - 1);
            // The difference is taken in whole numbers and divided as double, which keeps large
            // sums precise.
            const double share = static_cast<double>(value(quarters[i]) - low) / static_cast<double>(high - low);
            // The y axis points down, hence the 1 - share. With a height of 110 and a scale of 0
            // to 200, a value of 50 has share 0.25 and lands at 5 + 100 * 0.75 = 80.
            points.push_back({x, top + usable * static_cast<float>(1.0 - share)});
        }
        return points;
    };
    // A lone quarter is a dot, drawn large enough to see.
    const float dot = quarters.size() == 1 ? 4.f : 1.f;
    m_n84->DrawPolyline(dot * kCashWidth, kCashLine, series([](const QuarterAssets& q) { return q.Cash; }));
    m_n85->DrawPolyline(dot * kAssetsWidth, kAssetsLine, series([](const QuarterAssets& q) { return q.TotalAssets; }));
    m_n86->SetText(NumberText::Cash(high));
    m_n87->SetText(NumberText::Cash(low));
    m_n88->SetText(QuarterHistory::Label({quarters.front().Year, quarters.front().Quarter}));
    m_n89->SetText(QuarterHistory::Label({quarters.back().Year, quarters.back().Quarter}));
    // With one quarter both labels would be the same, so the last one is hidden.
    m_n89->SetVisible(quarters.size() > 1);
}
