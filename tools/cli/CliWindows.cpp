#include "tools/cli/CliWindows.h"

#include <algorithm>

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

std::vector<std::string>& Lines() {
    static std::vector<std::string> lines;
    return lines;
}

void Say(std::string line) { Lines().push_back(std::move(line)); }

// Overwrites the file in place and then cuts it to the text's length: emptying a file that still has
// unwritten pages makes the file system write them out when it closes, once a quarter in a long run.
void Keep(const char* file, const std::string& text) {
    const auto path = Paths::DataFolder() / file;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    bool written = fd >= 0;
    for (std::size_t done = 0; written && done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        written = n > 0;
        if (written) done += static_cast<std::size_t>(n);
    }
    written = written && ::ftruncate(fd, static_cast<off_t>(text.size())) == 0;
    if (fd >= 0 && ::close(fd) != 0) written = false;
    // Not a fault of the day's rules: the day goes on, and the command ends as not saved (Cli::Main).
    if (!written) {
        Log::Error("the report could not be written to {}", path.string());
        auto& failed = UnsavedFiles();
        if (std::find(failed.begin(), failed.end(), path.string()) == failed.end()) failed.push_back(path.string());
    }
}

// The quarter the report being compiled covers, named as the report window names it: a report of
// 1 January is the fourth quarter of the year before.
std::string ReportedQuarter() { return QuarterHistory::Label(QuarterHistory::Reported(CurrentGameDate())); }

std::string QuarterReportText() {
    const auto& report = QuarterReportManager::Instance();
    std::string text = fmt::format("{}\n", ReportedQuarter());
    for (const auto& line : report.QuarterText) text += "  " + CliOut::Plain(line) + "\n";
    text += fmt::format("总资产 {} (上季度 {}, 变化 {})\n", report.TotalAssets, report.LastTotalAssets,
                        report.TotalAssets - report.LastTotalAssets);
    return text;
}

std::string SettlementText(std::int32_t reward) {
    auto& settle = SettleManager::Instance();
    const auto user = DataController::inst().getUserData();
    std::string text = fmt::format("结算 {}\n", user.CurrentTime.ToString());
    if (settle.SettleText)
        for (const auto& line : *settle.SettleText) text += "  " + ContentText::Show(line) + "\n";
    text += fmt::format("总资产 {}\n时之砂奖励 {}\n声望 {}\n", QuarterReportManager::Instance().GetTotalAssets(), reward,
                        ConfigManager::GetPrestigeConfigName(user.PrestigeLevel));
    return text;
}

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
        case ResultType::Item: return "物品 " + ConfigManager::GetItemConfig(r.ResultId).Name;
        case ResultType::Fame: return "名声 " + CliOut::Signed(r.ResultNum);
        case ResultType::Cash: return "现金 " + CliOut::Signed(r.ResultNum);
        default: return {};
    }
}

class SilentWindow final : public UIWindow {
public:
    void ShowUI() override {}
};

using Args = UIWindowArgs;

class Windows final : public UIWindowFactory {
public:
    std::shared_ptr<UIWindow> Create(const std::string& windowClass, const UIWindowArgs& args) override {
        const auto arg = [&](std::size_t i) { return i < args.size() ? args[i] : 0; };
        if (windowClass == "UI_UINewsPaper") {
            for (auto& line : NewspaperLines()) Say(std::move(line));
        } else if (windowClass == "UI_UIQuarterReport") {
            const std::string text = QuarterReportText();
            Keep(ReportFile, text);
            Say(fmt::format("季度报告：{}，总资产 {}（veltrane-cli report 查看全文）",
                            ReportedQuarter(),
                            QuarterReportManager::Instance().TotalAssets));
        } else if (windowClass == "UI_UIPrestigeLevelUp") {
            BusinessActions::PrestigeLevelUpShown(arg(0));
            Say(fmt::format("声望提升：{}", ConfigManager::GetPrestigeConfigName(arg(0))));
        } else if (windowClass == "UI_UIUnlockItem" || windowClass == "UI_UIADSGetItem") {
            Say("获得物品：" + ConfigManager::GetItemConfig(arg(0)).Name);
        } else if (windowClass == "UI_UIUnlockResearch") {
            Say("可以研究：" + ConfigManager::GetResearchConfig(arg(0)).Name);
        } else if (windowClass == "UI_UIReappearItemOrResearch") {
            // What the window pays when it opens: an item or research gained again turns into time sand.
            (void)TradeActions::GainedAgain();
            const std::string name =
                arg(1) ? ConfigManager::GetItemConfig(arg(0)).Name : ConfigManager::GetResearchConfig(arg(0)).Name;
            Say(fmt::format("再次获得{}：时之砂 +{}", name, TradeActions::GainedAgainTimeSand));
        } else if (windowClass == "UI_UIGetFreeFriend") {
            std::int32_t id = 0;
            if (PeopleActions::ClaimFreeFriend(&id)) {
                const auto* person = ConfigManager::GetLegendPersonConfig(id);
                Say("名声传开了，结识了：" + (person ? person->Name : std::to_string(id)));
            }
        } else if (windowClass == "UI_UIGetNewFriends") {
            const auto* person = ConfigManager::GetLegendPersonConfig(arg(0));
            Say("结识了：" + (person ? person->Name : std::to_string(arg(0))));
        } else if (windowClass == "UI_UISettleNotice") {
            Say(fmt::format("这一世只剩 {} 年了", arg(0)));
        } else if (windowClass == "UI_UIExtendTime") {
            BusinessActions::ExtendTimeOffered();
            Cli::PendingDecision() = Cli::WaitingDecision();
        } else if (windowClass == "UI_UISettlement") {
            const std::string text = SettlementText(arg(0));
            Keep(SettlementFile, text);
            ExtensionAnswer::Forget();
            std::istringstream lines(text);
            for (std::string line; std::getline(lines, line);) Say(line);
            Cli::PendingDecision() = "这一世已结算：veltrane-cli advance --days 0 --area 地区 开始下一世";
        }
        return std::make_shared<SilentWindow>();
    }
};

}  // namespace

void Install() { UIEventCenter::Instance().SetWindowFactory(std::make_shared<Windows>()); }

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
    lines.push_back(fmt::format("报纸 第{}期", Time::SubMonth(Time::StartTime(), date)));
    const char* kinds[] = {"时事", "日常", "个人"};
    for (std::size_t i = 0; i < events.CurrentEvent->size() && i < 3; ++i) {
        const auto& e = (*events.CurrentEvent)[i];
        if (!e) {
            lines.push_back(fmt::format("  {}：（无）", kinds[i]));
            continue;
        }
        lines.push_back(fmt::format("  {}：{}", kinds[i], CliOut::Plain(ContentText::Show(e->EventText))));
        if (i == 2)
            for (const Result& r : e->Results)
                if (const auto line = ResultLine(r); !line.empty()) lines.push_back("    " + line);
    }
    std::string effect = "  正在生效：";
    if (!events.EffectiveEvent || events.EffectiveEvent->empty()) effect += "（无）";
    else
        for (std::size_t i = 0; i < events.EffectiveEvent->size(); ++i) {
            const auto& e = (*events.EffectiveEvent)[i];
            effect += fmt::format("{}{}（{}个月）", i ? "、" : "", ContentText::Show(e.Name), e.DurationTime);
        }
    lines.push_back(effect);
    return lines;
}

std::string Kept(const char* file) {
    std::ifstream in(Paths::DataFolder() / file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace CliWindows

std::vector<std::string>& CliWindows::UnsavedFiles() {
    static std::vector<std::string> files;
    return files;
}
