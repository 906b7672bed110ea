#pragma once
// The command line has no windows. Its stand-ins do at their creation what the real windows do (the
// prestige window chronicles the level, the extension offer marks itself as made, a gained-again item
// pays its time sand) and say in a line what the window would have shown: the newspaper, an unlock, the
// quarter report, the settlement. The reports are kept in the data folder too, where `report` and
// `settlement` read them back.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "business/QuarterHistory.h"
#include "core/Text.h"

namespace CliWindows {

// Registers the stand-ins as the window factory of the popup queue.
void Install();

// The lines the windows said since the last Take, in the order they opened.
std::vector<std::string> Take();
// Prints what the windows said (each line indented by `indent`) and forgets it.
void PrintSaid(const char* indent = "");

// The newspaper as the window shows it: the issue, the three events and what is in effect.
std::vector<std::string> NewspaperLines();

inline constexpr const char* ReportFile = "quarter-report.txt";
inline constexpr const char* SettlementFile = "settlement.txt";
// A kept report's text; empty when there is none. The kept texts are in Chinese, whatever the language
// of the launch that kept them; Shown… give them in the interface's language.
std::string Kept(const char* file);
std::string ShownReport(const std::string& kept);
std::string ShownSettlement(const std::string& kept);

// A kept text read back as fields: its heading, its indented lines, and the "名称 数目" lines after them.
struct KeptText {
    std::string heading;
    std::vector<std::string> lines;
    std::vector<std::pair<std::string, std::string>> totals;  // in order, each "name value..." split at the first space
    // The value of the total named `name` ("总资产"); empty when there is none.
    [[nodiscard]] std::string Total(std::string_view name) const;
};
KeptText ReadKept(const std::string& text);
// The kept report's total assets, last quarter's and the change ("总资产 12000 (上季度 9000, 变化 3000)").
std::optional<std::array<long long, 3>> KeptReportFigures(const KeptText& kept);
// The date of a kept settlement's heading ("结算 2002年1月1日"): year, month, day.
std::optional<std::array<int, 3>> KeptDate(const std::string& heading);
// The report files that could not be written in this process (a full disk): the game is not wholly saved.
std::vector<std::string>& UnsavedFiles();

}  // namespace CliWindows
