#pragma once
// The quarter report: the lines of the quarter just ended, the total assets before and now with the
// change, and a small chart of cash and total assets per quarter of the run so far. Queued; tells the
// queue when it closes.
#include <vector>

#include "VeltranePackage/UI_UIQuarterReportBase.h"
#include "business/QuarterHistory.h"

class UI_UIQuarterReport : public UI_UIQuarterReportBase {
public:
    void Init();
    // Draws the chart of these quarters (oldest first).
    void ShowChart(const std::vector<QuarterAssets>& quarters);

private:
    std::vector<std::string> lines_;
};
