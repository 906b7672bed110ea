// The saved records as a designer or an engineer looks at them: check that every record reads, and show
// one record with its JSON laid out. Both only read: a broken record is reported, never mended here (the
// game mends it at its next launch, keeping the text aside). And the saved game carried as one file:
// export writes it out, import puts a checked file in its place.
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "core/Error.h"
#include "core/Text.h"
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
    if (!raw) return Tr("cli.records.missing");
    return TrFormat("cli.records.not_json", fmt::arg("kind", raw->kind), fmt::arg("bytes", raw->bytes.size()));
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
        const std::string problem = raw ? TrFormat("cli.records.init_value", fmt::arg("kind", raw->kind),
                                                   fmt::arg("value", raw->bytes.substr(0, 40)))
                                        : Tr("cli.records.missing");
        fmt::print("{:<12} {}\n", Prefs::InitStateKey, TrFormat("cli.records.init_state", fmt::arg("problem", problem)));
    }
    for (std::string_view key : Prefs::RecordKeys) {
        const std::string problem = Problem(key);
        if (problem.empty()) {
            fmt::print("{:<12} {}\n", key, TrFormat("cli.records.ok", fmt::arg("bytes", Prefs::GetText(key).size())));
        } else {
            ++broken;
            fmt::print("{:<12} {}\n", key, problem);
        }
    }
    // Beside the records: the journey under way (a broken one cannot be landed) and the quarter history,
    // which starts again on purpose when it does not read (only the report's picture depends on it).
    if (Prefs::HasKey(Journey::Key)) {
        if (const std::string problem = Journey::Problem(); problem.empty()) {
            fmt::print("{:<12} {}\n", Journey::Key, TrFormat("cli.records.ok", fmt::arg("bytes", Prefs::GetText(Journey::Key).size())));
        } else {
            ++broken;
            fmt::print("{:<12} {}\n", Journey::Key, problem);
        }
    }
    if (Prefs::HasKey(QuarterHistory::Key)) {
        if (const std::string problem = QuarterHistory::Problem(); problem.empty())
            fmt::print("{} {}\n", QuarterHistory::Key, TrFormat("cli.records.ok", fmt::arg("bytes", Prefs::GetText(QuarterHistory::Key).size())));
        else
            fmt::print("{} {}\n", QuarterHistory::Key, TrFormat("cli.records.history_restarts", fmt::arg("problem", problem)));
    }
    for (const auto& key : PrefsStore::Current().Keys())
        if (key.find(".broken-") != std::string::npos)
            fmt::print("{}\n", TrFormat("cli.records.copy", fmt::arg("key", key), fmt::arg("bytes", Prefs::GetText(key).size())));
    if (const int version = SaveFormat::StoredVersion(); version == SaveFormat::Current)
        fmt::print("{}\n", TrFormat("cli.records.format", fmt::arg("version", version)));
    else
        fmt::print("{}\n", TrFormat("cli.records.format_old", fmt::arg("version", version), fmt::arg("current", SaveFormat::Current)));
    return broken ? 1 : 0;
}

// records-show KEY: the stored JSON of one record (or a kept-aside copy), indented.
int Show(const Cli& cli, const std::string& key) {
    cli.OpenGame(Cli::Store::MustExist);
    if (!Prefs::HasKey(key)) throw PlainError(TrFormat("cli.store.no_key", fmt::arg("key", key)));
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
    fmt::print("{}\n", TrFormat("cli.records.exported", fmt::arg("file", target)));
    return 0;
}

// import FILE: the file, once it has passed the checks a store passes at launch and every saved record in
// it reads, takes the place of the saved game, in one commit.
int Import(const Cli& cli, const std::string& source) {
    const SaveFile::Rows rows = SaveFile::Check(source);
    cli.OpenGame(Cli::Store::CreateWhenMissing);
    SaveFile::Replace(rows);
    fmt::print("{}\n", TrFormat("cli.records.imported", fmt::arg("file", source), fmt::arg("n", rows.size())));
    return 0;
}

void Install(Cli& cli) {
    cli.AddCommand(Cli::Group::Records, "records-check", Tr("cli.help.records_check"), [&cli] { return Check(cli); });
    static std::string key;
    auto* show = cli.AddCommand(Cli::Group::Records, "records-show", Tr("cli.help.records_show"), [&cli] { return Show(cli, key); });
    show->add_option("KEY", key, Tr("cli.opt.record_key"))->required();
    static std::string exportFile, importFile;
    auto* out = cli.AddCommand(Cli::Group::Records, "export", Tr("cli.help.export"), [&cli] { return Export(cli, exportFile); });
    out->add_option("FILE", exportFile, Tr("cli.opt.export_file"))->required();
    auto* in = cli.AddCommand(Cli::Group::Records, "import", Tr("cli.help.import"), [&cli] { return Import(cli, importFile); });
    in->add_option("FILE", importFile, Tr("cli.opt.import_file"))->required();
}

}  // namespace

void CliCommands::Save(Cli& cli) { Install(cli); }
