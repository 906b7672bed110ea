#pragma once
// The command line has no windows. Its stand-ins do at their creation what the real windows do (the
// prestige window chronicles the level, the extension offer marks itself as made, a gained-again item
// pays its time sand) and say in a line what the window would have shown: the newspaper, an unlock, the
// quarter report, the settlement. The reports are kept in the data folder too, where `report` and
// `settlement` read them back.
#include <string>
#include <vector>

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
// A kept report's text; empty when there is none.
std::string Kept(const char* file);
// The report files that could not be written in this process (a full disk): the game is not wholly saved.
std::vector<std::string>& UnsavedFiles();

}  // namespace CliWindows
