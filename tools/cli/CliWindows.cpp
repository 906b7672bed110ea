/*
 * Turns each popup the game opens into text: the window factory's Create runs the matching
 * window's rule effects, then adds lines to one process-wide buffer that Take empties and
 * PrintSaid prints. The quarter report and the settlement are also written to the data folder as
 * Chinese text with a fixed layout: a heading, lines indented by two spaces, then totals. ReadKept
 * parses that layout, and ShownReport and ShownSettlement rebuild it in the interface's language,
 * so the writing and reading halves must change together. Two of the windows also set
 * Cli::PendingDecision, which ends a run of game days.
 */
#include "tools/cli/CliWindows.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "business/BusinessActions.h"
#include "business/BusinessDate.h"
#include "business/ExtensionAnswer.h"
#include "business/QuarterHistory.h"
#include "business/QuarterReportManager.h"
#include "business/SettleManager.h"
#include "core/Error.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "data/ConfigManager.h"
#include "data/ContentText.h"
#include "data/DataController.h"
#include "data/TimeController.h"
#include "data/UIEventCenter.h"
#include "people/EventManager.h"
#include "people/PeopleActions.h"
#include "tools/cli/Cli.h"
#include "tools/cli/CliOutput.h"
#include "trade/TradeActions.h"

namespace CliWindows {

namespace {

// The one buffer behind Say and Take. As a function-local static it is built on first use, so it
// does not depend on the initialization order of other globals.
std::vector<std::string>& Lines() {
    static std::vector<std::string> lines;
    return lines;
}

void Say(std::string line) { Lines().push_back(std::move(line)); }

// Overwrites the file in place and then cuts it to the text's length: emptying a file that still has
// unwritten pages makes the file system write them out when it closes, once a quarter in a long run.
void Keep(const char* file, const std::string& text) {
    const auto path = Paths::DataFolder() / file;
    // No O_TRUNC here: the old content stays until the new bytes lie over it, and the ftruncate
    // below removes what is left of a longer text.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    bool written = fd >= 0;
    // write may take fewer bytes than it was offered, so the loop goes on from `done` until the
    // whole text is out. With a failed open `written` is already false and the loop is skipped.
    for (std::size_t done = 0; written && done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        // A signal that arrived before any byte was written is no failure; the same piece is tried
        // again.
        if (n < 0 && errno == EINTR) continue;
        // Zero bytes counts as a failure too; otherwise the loop could spin without getting on.
        written = n > 0;
        if (written) done += static_cast<std::size_t>(n);
    }
    // Cuts only after a complete write. If the old text had 300 bytes and the new one has 250, the
    // last 50 would otherwise remain and be read back as extra lines.
    written = written && ::ftruncate(fd, static_cast<off_t>(text.size())) == 0;
    // close can report a write error that was delayed until now, so its result counts as well. The
    // descriptor is closed on the failure paths too.
    if (fd >= 0 && ::close(fd) != 0) written = false;
    // Not a fault of the day's rules: the day goes on, and the command ends as not saved (Cli::Main).
    if (!written) {
        Log::Error("the report could not be written to {}", path.string());
        // The same file is rewritten every quarter, so a long run on a full disk may fail here
        // many times; the path is listed once.
        auto& failed = UnsavedFiles();
        if (std::find(failed.begin(), failed.end(), path.string()) == failed.end()) failed.push_back(path.string());
    }
}

// The quarter the report being compiled covers, named as the report window names it: a report of
// 1 January is the fourth quarter of the year before.
QuarterHistory::Quarter ReportedQuarter() { return QuarterHistory::Reported(CurrentGameDate()); }

// The kept texts are written in Chinese, the game's own language, whatever the interface speaks, so that
// a report kept by one launch reads back the same in the next; each is shown in the interface's language.
std::string QuarterReportText() {
    // Builds the layout ReadKept expects: heading, lines indented by two spaces, then one
    // unindented total. The indent is what tells the lines from the total.
    const auto& report = QuarterReportManager::Instance();
    std::string text = QuarterHistory::Label(ReportedQuarter(), Lang::Zh) + "\n";
    for (const auto& line : report.QuarterText) text += "  " + CliOut::Plain(line) + "\n";
    // Plain digits, not CliOut::Money, because ReportFigures reads them back with sscanf. Assets
    // of 12000 after 9000 give a change of 3000; a loss is written with its minus sign, which %lld
    // accepts.
    text += TrFormatIn(Lang::Zh, "cli.kept.report_total", fmt::arg("assets", std::to_string(report.TotalAssets)),
                       fmt::arg("last", std::to_string(report.LastTotalAssets)),
                       fmt::arg("change", std::to_string(report.TotalAssets - report.LastTotalAssets))) +
            "\n";
    return text;
}

// Same layout as the quarter report, with three totals. The heading must keep the form KeptDate
// scans, or the date can't be said again in another language.
std::string SettlementText(std::int32_t reward) {
    auto& settle = SettleManager::Instance();
    const auto user = DataController::inst().getUserData();
    const Time& on = user.CurrentTime;
    std::string text = TrFormatIn(Lang::Zh, "cli.kept.settlement_on", fmt::arg("date", CliOut::Date(on, Lang::Zh))) + "\n";
    if (settle.SettleText)
        for (const auto& line : *settle.SettleText) text += "  " + line + "\n";
    // "总资产 N", "时之砂奖励 N", "声望 小老板": read back by name (ReadKept)
    const std::pair<const char*, std::string> totals[] = {
        {"cli.kept.assets", std::to_string(QuarterReportManager::Instance().GetTotalAssets())},
        {"cli.kept.reward", std::to_string(reward)},
        {"cli.kept.prestige", ConfigManager::GetPrestigeConfigName(user.PrestigeLevel)}};
    // Name and value are parted by one space, and ReadKept splits at the first one. A name
    // containing a space would be cut short and no longer be found by Total; a value may contain
    // spaces.
    for (const auto& [id, value] : totals) text += Text::Get(id, Lang::Zh) + " " + value + "\n";
    return text;
}

// One line for one result of a personal event, or an empty string when there is nothing to tell,
// which NewspaperLines skips. For goods the id and number come from EventManager's record, not
// from `r`, so an unset record gives no line.
std::string ResultLine(const Result& r) {
    auto& events = EventManager::Instance();
    switch (r.Type) {
        case ResultType::FreeGoods:
            if (events.FreeGetGoods)
                return fmt::format("{} +{}", ConfigManager::GetGoodsConfig(events.FreeGetGoods->Id).Name,
                                   events.FreeGetGoods->Num);
            return {};
        case ResultType::LossGoods:
            if (events.LossGoods)
                return fmt::format("{} {}", ConfigManager::GetGoodsConfig(events.LossGoods->Id).Name, events.LossGoods->Num);
            return {};
        case ResultType::Item: return TrFormat("cli.news.item", fmt::arg("item", ConfigManager::GetItemConfig(r.ResultId).Name));
        case ResultType::Fame: return TrFormat("cli.news.fame", fmt::arg("change", CliOut::Signed(r.ResultNum)));
        case ResultType::Cash: return TrFormat("cli.news.cash", fmt::arg("change", CliOut::SignedMoney(r.ResultNum)));
        default: return {};
    }
}

// Create has to return a window, but its work is already done by then, so showing this one does
// nothing.
class SilentWindow final : public UIWindow {
public:
    void ShowUI() override {}
};

using Args = UIWindowArgs;

// Effects happen in Create, not in ShowUI, so creating a window twice would pay or claim twice.
class Windows final : public UIWindowFactory {
public:
    std::shared_ptr<UIWindow> Create(const std::string& windowClass, const UIWindowArgs& args) override {
        // A missing argument reads as 0, so a window opened with fewer arguments does not index
        // past the end.
        const auto arg = [&](std::size_t i) { return i < args.size() ? args[i] : 0; };
        if (windowClass == "UI_UINewsPaper") {
            for (auto& line : NewspaperLines()) Say(std::move(line));
        } else if (windowClass == "UI_UIQuarterReport") {
            const std::string text = QuarterReportText();
            Keep(ReportFile, text);
            Say(TrFormat("cli.window.report", fmt::arg("quarter", QuarterHistory::Label(ReportedQuarter(), Text::Current())),
                         fmt::arg("assets", CliOut::Money(QuarterReportManager::Instance().TotalAssets))));
        } else if (windowClass == "UI_UIPrestigeLevelUp") {
            BusinessActions::PrestigeLevelUpShown(arg(0));
            Say(TrFormat("cli.window.prestige_up", fmt::arg("title", ConfigManager::GetPrestigeConfigName(arg(0)))));
        } else if (windowClass == "UI_UIUnlockItem" || windowClass == "UI_UIADSGetItem") {
            Say(TrFormat("cli.window.item", fmt::arg("item", ConfigManager::GetItemConfig(arg(0)).Name)));
        } else if (windowClass == "UI_UIUnlockResearch") {
            Say(TrFormat("cli.window.research", fmt::arg("research", ConfigManager::GetResearchConfig(arg(0)).Name)));
        } else if (windowClass == "UI_UIReappearItemOrResearch") {
            // What the window pays when it opens: an item or research gained again turns into time sand.
            (void)TradeActions::GainedAgain();
            // The second argument chooses the table the id belongs to: nonzero means an item, zero
            // a piece of research.
            const std::string name =
                arg(1) ? ConfigManager::GetItemConfig(arg(0)).Name : ConfigManager::GetResearchConfig(arg(0)).Name;
            Say(TrFormat("cli.window.again", fmt::arg("name", name), fmt::arg("sand", TradeActions::GainedAgainTimeSand)));
        } else if (windowClass == "UI_UIGetFreeFriend") {
            std::int32_t id = 0;
            // The claim itself happens here and fills in `id`. When it is refused, no line is
            // said.
            if (PeopleActions::ClaimFreeFriend(&id)) {
                // The lookup may give null for an unknown id; the number is then shown in place of
                // the name.
                const auto* person = ConfigManager::GetLegendPersonConfig(id);
                Say(TrFormat("cli.window.free_friend", fmt::arg("person", person ? person->Name : std::to_string(id))));
            }
        } else if (windowClass == "UI_UIGetNewFriends") {
            const auto* person = ConfigManager::GetLegendPersonConfig(arg(0));
            Say(TrFormat("cli.window.new_friend", fmt::arg("person", person ? person->Name : std::to_string(arg(0)))));
        } else if (windowClass == "UI_UISettleNotice") {
            Say(TrFormat(CliOut::Counted("cli.window.years_left", arg(0)), fmt::arg("years", arg(0))));
        } else if (windowClass == "UI_UIExtendTime") {
            BusinessActions::ExtendTimeOffered();
            // A decision that is not empty stops the day loop of `advance` after the current day.
            Cli::PendingDecision() = Cli::WaitingDecision();
        } else if (windowClass == "UI_UISettlement") {
            const std::string text = SettlementText(arg(0));
            // The Chinese text is what goes to the file; the translated one below is only said.
            Keep(SettlementFile, text);
            ExtensionAnswer::Forget();
            // Said line by line, so that PrintSaid can put its indent before each one instead of
            // only before the first.
            std::istringstream lines(ShownSettlement(text));
            for (std::string line; std::getline(lines, line);) Say(line);
            Cli::PendingDecision() = Tr("cli.window.settled");
        }
        // Window classes not named above get a silent window as well, and say nothing.
        return std::make_shared<SilentWindow>();
    }
};

}  // namespace

void Install() { UIEventCenter::Instance().SetWindowFactory(std::make_shared<Windows>()); }

// Swaps an empty list in while handing the old one out, so each line is delivered once.
std::vector<std::string> Take() { return std::exchange(Lines(), {}); }

void PrintSaid(const char* indent) {
    for (const auto& line : Take()) fmt::print("{}{}\n", indent, line);
}

std::vector<std::string> NewspaperLines() {
    const auto& events = EventManager::Instance();
    std::vector<std::string> lines;
    if (!events.CurrentEvent) return lines;
    // the clock's date: the month's news comes while the player record still holds the month's last day
    const Time date = TimeController::Instance().CurrentTime;
    lines.push_back(TrFormat("cli.news.issue", fmt::arg("n", Time::SubMonth(Time::StartTime(), date))));
    constexpr TextRef kinds[] = {{"cli.news.world"}, {"cli.news.daily"}, {"cli.news.personal"}};
    // The position in CurrentEvent gives the kind, and `kinds` has three names, hence the bound of
    // 3. A null entry still gets its "none" line.
    for (std::size_t i = 0; i < events.CurrentEvent->size() && i < 3; ++i) {
        const auto& e = (*events.CurrentEvent)[i];
        if (!e) {
            lines.push_back(TrFormat("cli.news.none_of", fmt::arg("kind", kinds[i])));
            continue;
        }
        lines.push_back(TrFormat("cli.news.event", fmt::arg("kind", kinds[i]), fmt::arg("text", CliOut::Plain(ContentText::Show(e->EventText)))));
        // Index 2 is the personal event, the one whose results are listed beneath it.
        if (i == 2)
            for (const Result& r : e->Results)
                if (const auto line = ResultLine(r); !line.empty()) lines.push_back("    " + line);
    }
    std::string effect = Tr("cli.news.in_effect");
    if (!events.EffectiveEvent || events.EffectiveEvent->empty()) effect += Tr("cli.news.none");
    else
        for (std::size_t i = 0; i < events.EffectiveEvent->size(); ++i) {
            const auto& e = (*events.EffectiveEvent)[i];
            // All effects share one line: the first uses its own text, later ones the "next" form.
            effect += TrFormat(CliOut::Counted(i ? "cli.news.effect_next" : "cli.news.effect", e.DurationTime), fmt::arg("name", ContentText::Show(e.Name)),
                               fmt::arg("months", e.DurationTime));
        }
    lines.push_back(effect);
    return lines;
}

// For "H\n  a b\n总资产 12 (x)\n" the heading is "H", the lines are {"a b"} and the totals {"总资产",
// "12 (x)"}. Empty text gives an empty result.
KeptText ReadKept(const std::string& text) {
    KeptText kept;
    std::istringstream in(text);
    std::getline(in, kept.heading);
    for (std::string line; std::getline(in, line);) {
        // The indent is tested first, since an indented line contains spaces too and would
        // otherwise pass for a total. Unindented lines without a space are dropped.
        if (line.starts_with("  ")) kept.lines.push_back(line.substr(2));
        else if (const auto space = line.find(' '); space != std::string::npos)
            kept.totals.emplace_back(line.substr(0, space), line.substr(space + 1));
    }
    return kept;
}

std::string KeptText::Total(std::string_view name) const {
    for (const auto& [n, value] : totals)
        if (n == name) return value;
    return {};
}

namespace {
// A kept text in the interface's language: as kept in Chinese; else its heading and totals said again,
// the lines (the game's own texts) as they were kept. `heading` and `total` answer nothing for a line
// they do not know, which is then shown as kept.
std::string Shown(const std::string& text, const std::function<std::optional<std::string>(const std::string&)>& heading,
                  const std::function<std::optional<std::string>(const std::string&, const std::string&)>& total) {
    // Chinese text needs no conversion, and empty text must stay empty: going on would return a
    // lone line break, which no longer reads as "nothing kept".
    if (Text::Current() == Lang::Zh || text.empty()) return text;
    const KeptText kept = ReadKept(text);
    std::string shown = heading(kept.heading).value_or(kept.heading) + "\n";
    for (const auto& line : kept.lines) shown += "  " + line + "\n";
    for (const auto& [name, value] : kept.totals) shown += total(name, value).value_or(name + " " + value) + "\n";
    return shown;
}

// The number only if the entire text is one: "120" gives 120, while "", "12a" and a prestige title
// give nothing.
std::optional<std::int64_t> Whole(const std::string& text) {
    std::int64_t n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return n;
}
}  // namespace

namespace {
// "12000 (上季度 9000, 变化 3000)", the value of the kept report's total (cli.kept.report_total in Chinese).
std::optional<std::array<long long, 3>> ReportFigures(const std::string& value) {
    std::array<long long, 3> n{};
    // The pattern repeats the Chinese wording of cli.kept.report_total, so changing one requires
    // changing the other. Fewer than three numbers read means the value is not in this form.
    if (std::sscanf(value.c_str(), "%lld (上季度 %lld, 变化 %lld)", &n[0], &n[1], &n[2]) != 3) return std::nullopt;
    return n;
}
}  // namespace

std::optional<std::array<long long, 3>> KeptReportFigures(const KeptText& kept) {
    // Total answers an empty string when the name is absent, which fails the scan and so gives
    // nothing.
    return ReportFigures(kept.Total(Text::Get("cli.kept.assets", Lang::Zh)));
}

std::optional<std::array<int, 3>> KeptDate(const std::string& heading) {
    int y = 0, m = 0, d = 0;
    if (std::sscanf(heading.c_str(), "结算 %d年%d月%d日", &y, &m, &d) != 3) return std::nullopt;
    return std::array{y, m, d};
}

std::string ShownReport(const std::string& text) {
    return Shown(
        text,
        [](const std::string& heading) -> std::optional<std::string> {
            // The leading digits only propose a year. A heading is accepted when it equals one of
            // that year's four Chinese labels exactly; otherwise it is shown as kept.
            const int year = std::atoi(heading.c_str());
            for (int q = 1; q <= 4; ++q)
                if (heading == QuarterHistory::Label({year, q}, Lang::Zh)) return QuarterHistory::Label({year, q}, Text::Current());
            return std::nullopt;
        },
        [](const std::string& name, const std::string& value) -> std::optional<std::string> {
            if (name != Text::Get("cli.kept.assets", Lang::Zh)) return std::nullopt;
            const auto figures = ReportFigures(value);
            if (!figures) return std::nullopt;
            // This text replaces the whole line, name included, because the format carries its own
            // label.
            return TrFormat("cli.kept.report_total", fmt::arg("assets", CliOut::Money((*figures)[0])),
                            fmt::arg("last", CliOut::Money((*figures)[1])), fmt::arg("change", CliOut::SignedMoney((*figures)[2])));
        });
}

std::string ShownSettlement(const std::string& text) {
    return Shown(
        text,
        [](const std::string& heading) -> std::optional<std::string> {
            const auto date = KeptDate(heading);
            if (!date) return std::nullopt;
            return TrFormat("cli.kept.settlement_on", fmt::arg("date", CliOut::Date((*date)[0], (*date)[1], (*date)[2])));
        },
        [](const std::string& name, const std::string& value) -> std::optional<std::string> {
            // The stored Chinese name is matched back to its text id, which then gives the label
            // in the interface's language.
            for (const char* id : {"cli.kept.assets", "cli.kept.reward", "cli.kept.prestige"}) {
                if (name != Text::Get(id, Lang::Zh)) continue;
                const auto n = Whole(value);
                // Assets are shown as money and other whole numbers grouped. A value that isn't a
                // number, such as the prestige title, passes through unchanged.
                const std::string shown = !n ? value : id == std::string_view("cli.kept.assets") ? CliOut::Money(*n) : CliOut::Grouped(*n);
                return Tr(id) + " " + shown;
            }
            return std::nullopt;
        });
}

std::string Kept(const char* file) {
    std::ifstream in(Paths::DataFolder() / file);
    std::ostringstream text;
    // A file that did not open adds nothing here, so a missing report comes back as an empty
    // string.
    text << in.rdbuf();
    return text.str();
}

}  // namespace CliWindows

// Filled by Keep and held for the life of the process; a later successful write does not take a
// path off the list.
std::vector<std::string>& CliWindows::UnsavedFiles() {
    static std::vector<std::string> files;
    return files;
}
