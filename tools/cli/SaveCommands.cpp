// The saved records as a designer or an engineer looks at them: check that every record reads, and show
// one record with its JSON laid out. Both only read: a broken record is reported, never mended here (the
// game mends it at its next launch, keeping the text aside). And the saved game carried as one file:
// export writes it out, import puts a checked file in its place.
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "core/Error.h"
#include "business/QuarterHistory.h"
#include "data/SaveFile.h"
#include "data/SaveFormat.h"
#include "platform/rules/Prefs.h"
#include "platform/rules/PrefsStore.h"
#include "tools/cli/Cli.h"
#include "trade/Journey.h"

namespace {

// The problem with the record stored under key in the open store, read as the game reads it; a value that
// is no text (NULL, a number, a BLOB) named as such.
std::string Problem(std::string_view key) {
    const std::string text = Prefs::GetText(key);
    if (!text.empty()) return SaveFile::RecordProblem(key, text);
    const std::optional<RawValue> raw = PrefsStore::Current().GetRaw(key);
    if (!raw) return "缺失";
    return fmt::format("存的不是 JSON 文本，而是 {}（{} 字节）", raw->kind, raw->bytes.size());
}

// records-check: one line per record ("ok" and its size, or what is wrong), then the kept-aside copies of
// broken records. Exit status 1 when a record does not read.
int Check(const Cli& cli) {
    cli.OpenGame(Cli::Store::MustExist);
    int broken = 0;
    // A flag other than 1 beside records: the next start keeps the records and sets it again.
    if (!Prefs::InitState() && Prefs::HasAnyRecord()) {
        ++broken;
        const std::optional<RawValue> raw = PrefsStore::Current().GetRaw(Prefs::InitStateKey);
        fmt::print("{:<12} {}（开始游戏时保留记录，改回 1）\n", Prefs::InitStateKey,
                   raw ? fmt::format("是 {} “{}”，不是 1", raw->kind, raw->bytes.substr(0, 40)) : std::string("缺失"));
    }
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

// export FILE: the saved game as it stands, one self-contained database file (a new file: an existing one
// is not overwritten).
int Export(const Cli& cli, const std::string& target) {
    cli.OpenGame(Cli::Store::MustExist);
    SaveFile::Export(target);
    fmt::print("存档已导出到 {}\n", target);
    return 0;
}

// import FILE: the file, once it has passed the checks a store passes at launch and every saved record in
// it reads, takes the place of the saved game, in one commit.
int Import(const Cli& cli, const std::string& source) {
    const SaveFile::Rows rows = SaveFile::Check(source);
    cli.OpenGame(Cli::Store::CreateWhenMissing);
    SaveFile::Replace(rows);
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
