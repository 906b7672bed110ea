// The saved records as a designer or an engineer looks at them: check that every record reads, and show
// one record with its JSON laid out. Both only read: a broken record is reported, never mended here (the
// game mends it at its next launch, keeping the text aside). And the saved game carried as one file:
// export writes it out, import puts a checked file in its place.
#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/Paths.h"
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

// The problem with a record's stored text, or an empty text when it reads.
std::string Problem(std::string_view key, const std::string& text) {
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
        const std::string problem = Problem(key, Prefs::GetText(key));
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

struct DbClose {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Db = std::unique_ptr<sqlite3, DbClose>;

Db OpenDb(const std::filesystem::path& file, int flags) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    Db owned(db);
    if (rc != SQLITE_OK) throw PlainError(fmt::format("无法打开“{}”：{}", file.string(), db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
    return owned;
}

// export FILE: the saved game as it stands, one self-contained database file (a new file: an existing one
// is not overwritten).
int Export(const Cli& cli, const std::string& target) {
    cli.OpenGame(Cli::Store::MustExist);
    Cli::FlushGame();
    std::error_code ec;
    if (std::filesystem::exists(target, ec)) throw PlainError(fmt::format("“{}”已存在，不会覆盖它", target));
    const Db db = OpenDb(Paths::DataFolder() / Prefs::StoreFileName, SQLITE_OPEN_READONLY);
    sqlite3_stmt* vacuum = nullptr;
    if (sqlite3_prepare_v2(db.get(), "VACUUM INTO ?1", -1, &vacuum, nullptr) != SQLITE_OK)
        throw PlainError(fmt::format("无法导出存档：{}", sqlite3_errmsg(db.get())));
    sqlite3_bind_text(vacuum, 1, target.c_str(), -1, SQLITE_TRANSIENT);
    const int rc = sqlite3_step(vacuum);
    sqlite3_finalize(vacuum);
    if (rc != SQLITE_DONE) throw PlainError(fmt::format("无法导出存档到“{}”：{}", target, sqlite3_errmsg(db.get())));
    fmt::print("存档已导出到 {}\n", target);
    return 0;
}

struct Row {
    std::string key;
    bool whole = false;
    std::int64_t number = 0;
    std::string text;
};

// The rows of an exported file, once it has passed the checks a store passes at launch (a database that
// passes SQLite's integrity check, with the store's table) and every saved record in it reads.
std::vector<Row> CheckedRows(const std::string& source) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(source, ec)) throw PlainError(fmt::format("没有文件“{}”", source));
    const Db db = OpenDb(source, SQLITE_OPEN_READONLY);
    const auto refuse = [&](const std::string& why) {
        return PlainError(fmt::format("“{}”不是可以导入的存档（{}），当前存档未改动", source, why));
    };
    std::string verdict;
    auto take = [](void* out, int, char** values, char**) {
        if (values[0]) *static_cast<std::string*>(out) = values[0];
        return 0;
    };
    if (sqlite3_exec(db.get(), "PRAGMA integrity_check", take, &verdict, nullptr) != SQLITE_OK) throw refuse(sqlite3_errmsg(db.get()));
    if (verdict != "ok") throw refuse("文件已损坏：" + verdict);
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db.get(), "SELECT key, value FROM prefs ORDER BY key", -1, &select, nullptr) != SQLITE_OK)
        throw refuse(sqlite3_errmsg(db.get()));
    std::vector<Row> rows;
    while (sqlite3_step(select) == SQLITE_ROW) {
        Row row;
        row.key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        row.whole = sqlite3_column_type(select, 1) == SQLITE_INTEGER;
        if (row.whole) row.number = sqlite3_column_int64(select, 1);
        else if (const unsigned char* text = sqlite3_column_text(select, 1)) row.text = reinterpret_cast<const char*>(text);
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(select);
    for (const Row& row : rows)
        if (row.whole && (row.number < INT32_MIN || row.number > INT32_MAX))
            throw refuse(fmt::format("{}：{} 超出范围", row.key, row.number));
    for (std::string_view key : Prefs::RecordKeys) {
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.key == key; });
        if (row == rows.end()) continue;  // a game not that far yet: the record starts afresh, as at launch
        if (const std::string problem = Problem(key, row->text); !problem.empty())
            throw refuse(fmt::format("{}：{}", key, problem));
    }
    return rows;
}

// import FILE: the checked file's records take the place of the saved game's, in one commit.
int Import(const Cli& cli, const std::string& source) {
    const std::vector<Row> rows = CheckedRows(source);
    cli.OpenGame(Cli::Store::CreateWhenMissing);
    PrefsStore& store = PrefsStore::Current();
    store.BeginGroup();
    for (const std::string& key : store.Keys()) store.DeleteKey(key);
    for (const Row& row : rows) {
        if (row.whole) store.SetInt(row.key, static_cast<std::int32_t>(row.number));
        else store.SetString(row.key, row.text);
    }
    store.EndGroup();
    Cli::FlushGame();
    fmt::print("已导入 {}（{} 项）\n", source, rows.size());
    return 0;
}

void Install(Cli& cli) {
    cli.AddCommand(Cli::Group::Records, "records-check", "检查每份存档记录能否读取；列出损坏记录留下的副本",
                   [&cli] { return Check(cli); });
    static std::string key;
    auto* show = cli.AddCommand(Cli::Group::Records, "records-show", "以缩进的 JSON 打印 KEY 下的存档记录",
                                [&cli] { return Show(cli, key); });
    show->add_option("KEY", key, "UserData、GoodsData …… Achievement，或留下的副本")->required();
    static std::string exportFile, importFile;
    auto* out = cli.AddCommand(Cli::Group::Records, "export", "把存档导出为一个文件 FILE（可在另一台设备上导入）",
                               [&cli] { return Export(cli, exportFile); });
    out->add_option("FILE", exportFile, "新文件的路径")->required();
    auto* in = cli.AddCommand(Cli::Group::Records, "import", "用导出的文件 FILE 替换当前存档（先检查文件；损坏则不改动）",
                              [&cli] { return Import(cli, importFile); });
    in->add_option("FILE", importFile, "导出的存档文件")->required();
}

}  // namespace

void CliCommands::Save(Cli& cli) { Install(cli); }
