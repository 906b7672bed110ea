// The saved records as a designer or an engineer looks at them: check that every record reads, and show
// one record with its JSON laid out. Both only read: a broken record is reported, never mended here (the
// game mends it at its next launch, keeping the text aside).
#include <fmt/format.h>

#include <string>

#include "core/Error.h"
#include "business/QuarterHistory.h"
#include "data/AchievementData.h"
#include "data/AdsData.h"
#include "data/CompanyData.h"
#include "data/EventData.h"
#include "data/FriendData.h"
#include "data/GoodsData.h"
#include "data/GuideData.h"
#include "data/InviteData.h"
#include "data/ItemData.h"
#include "data/PersonData.h"
#include "data/SaveFormat.h"
#include "platform/rules/Prefs.h"
#include "data/ProjectData.h"
#include "data/RecordCodec.h"
#include "data/ReportData.h"
#include "data/ResearchData.h"
#include "data/RumorData.h"
#include "data/SettleData.h"
#include "data/StaffData.h"
#include "data/UserData.h"
#include "platform/rules/PrefsStore.h"
#include "tools/cli/Cli.h"
#include "trade/Journey.h"

namespace {

// The problem with the record stored under key, or an empty text when it reads.
std::string Problem(std::string_view key) {
    const std::string text = Prefs::GetText(key);
    if (text.empty()) return "缺失";
    try {
        if (key == Prefs::UserDataKey) RecordCodec::Decode<UserData>(text);
        else if (key == Prefs::GoodsDataKey) RecordCodec::Decode<GoodsData>(text);
        else if (key == Prefs::ProjectDataKey) RecordCodec::Decode<ProjectData>(text);
        else if (key == Prefs::CompanyDataKey) RecordCodec::Decode<CompanyData>(text);
        else if (key == Prefs::StaffDataKey) RecordCodec::Decode<StaffData>(text);
        else if (key == Prefs::FriendDataKey) RecordCodec::Decode<FriendData>(text);
        else if (key == Prefs::InviteDataKey) RecordCodec::Decode<InviteData>(text);
        else if (key == Prefs::ResearchDataKey) RecordCodec::Decode<ResearchData>(text);
        else if (key == Prefs::ReportDataKey) RecordCodec::Decode<ReportData>(text);
        else if (key == Prefs::ItemDataKey) RecordCodec::Decode<ItemData>(text);
        else if (key == Prefs::EventDataKey) RecordCodec::Decode<EventData>(text);
        else if (key == Prefs::PersonDataKey) RecordCodec::Decode<PersonData>(text);
        else if (key == Prefs::SettleDataKey) RecordCodec::Decode<SettleData>(text);
        else if (key == Prefs::RumorDataKey) RecordCodec::Decode<RumorData>(text);
        else if (key == Prefs::AdsDataKey) RecordCodec::Decode<AdsData>(text);
        else if (key == Prefs::GuideDataKey) RecordCodec::Decode<GuideData>(text);
        else if (key == Prefs::AchievementDataKey) RecordCodec::Decode<AchievementData>(text);
    } catch (const PlainError& e) {
        return e.what();
    }
    return {};
}

// records-check: one line per record ("ok" and its size, or what is wrong), then the kept-aside copies of
// broken records. Exit status 1 when a record does not read.
int Check(const Cli& cli) {
    cli.OpenGame(Cli::Store::MustExist);
    int broken = 0;
    for (std::string_view key : Prefs::RecordKeys) {
        const std::string problem = Problem(key);
        if (problem.empty()) {
            fmt::print("{:<12} 正常（{} 字节）\n", key, Prefs::GetText(key).size());
        } else {
            ++broken;
            fmt::print("{:<12} {}\n", key, problem);
        }
    }
    // Beside the records: the journey under way (a broken one cannot be landed) and the quarter history,
    // which starts again on purpose when it does not read (only the report's picture depends on it).
    if (Prefs::HasKey(Journey::Key)) {
        if (const std::string problem = Journey::Problem(); problem.empty()) {
            fmt::print("{:<12} 正常（{} 字节）\n", Journey::Key, Prefs::GetText(Journey::Key).size());
        } else {
            ++broken;
            fmt::print("{:<12} {}\n", Journey::Key, problem);
        }
    }
    if (Prefs::HasKey(QuarterHistory::Key)) {
        if (const std::string problem = QuarterHistory::Problem(); problem.empty())
            fmt::print("{} 正常（{} 字节）\n", QuarterHistory::Key, Prefs::GetText(QuarterHistory::Key).size());
        else
            fmt::print("{} {}（下一份季报时重新开始）\n", QuarterHistory::Key, problem);
    }
    for (const auto& key : PrefsStore::Current().Keys())
        if (key.find(".broken-") != std::string::npos)
            fmt::print("留下的副本：{}（{} 字节）\n", key, Prefs::GetText(key).size());
    if (const int version = SaveFormat::StoredVersion(); version == SaveFormat::Current)
        fmt::print("存档格式：第{}版\n", version);
    else
        fmt::print("存档格式：第{}版（开始游戏时升级到第{}版）\n", version, SaveFormat::Current);
    return broken ? 1 : 0;
}

// records-show KEY: the stored JSON of one record (or a kept-aside copy), indented.
int Show(const Cli& cli, const std::string& key) {
    cli.OpenGame(Cli::Store::MustExist);
    if (!Prefs::HasKey(key)) throw PlainError(fmt::format("存档里没有“{}”", key));
    const std::string text = Prefs::GetText(key);
    try {
        fmt::print("{}\n", nlohmann::ordered_json::parse(text).dump(2, ' ', false,
                                                                     nlohmann::ordered_json::error_handler_t::replace));
    } catch (const nlohmann::ordered_json::parse_error&) {
        fmt::print("{}\n", text);  // not JSON: shown as stored
        return 1;
    }
    return 0;
}

void Install(Cli& cli) {
    cli.AddCommand(Cli::Group::Records, "records-check", "检查每份存档记录能否读取；列出损坏记录留下的副本",
                   [&cli] { return Check(cli); });
    static std::string key;
    auto* show = cli.AddCommand(Cli::Group::Records, "records-show", "以缩进的 JSON 打印 KEY 下的存档记录",
                                [&cli] { return Show(cli, key); });
    show->add_option("KEY", key, "UserData、GoodsData …… Achievement，或留下的副本")->required();
}

}  // namespace

void CliCommands::Save(Cli& cli) { Install(cli); }
