/*
 * Moves a whole saved game between the SQLite store and a single file. Export flushes pending
 * writes, then has SQLite copy the store through a second, read-only connection. Import takes two
 * calls: Check turns a file into Rows or throws ImportRefused, and Replace writes those Rows over
 * the current store. Replace tests nothing itself, so it must be given what Check returned.
 * RecordProblem ties each record key to the type that decodes it.
 */
#include "data/SaveFile.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <string_view>

#include "core/Error.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "core/Text.h"
#include "data/DateTime.h"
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
#include "data/ProjectData.h"
#include "data/RecordCodec.h"
#include "data/ReportData.h"
#include "data/ResearchData.h"
#include "data/RumorData.h"
#include "data/SettleData.h"
#include "data/StaffData.h"
#include "data/UserData.h"
#include "data/SaveFormat.h"
#include "platform/rules/Prefs.h"
#include "platform/rules/PrefsStore.h"

namespace {

// sqlite3_close will not close a connection that still has unfinalized statements, so finalize
// each statement before its Db goes out of scope.
struct DbClose {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Db = std::unique_ptr<sqlite3, DbClose>;

Db OpenDb(const std::filesystem::path& file, int flags) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    // SQLite usually hands back a handle even when opening fails. Owning it before the test closes
    // it on the throw, after its message has been copied; a null handle leaves only the code to
    // describe.
    Db owned(db);
    if (rc != SQLITE_OK)
        throw PlainError(TrFormat("store.open_failed", fmt::arg("file", file.string()),
                                  fmt::arg("error", db ? sqlite3_errmsg(db) : sqlite3_errstr(rc))));
    return owned;
}

}  // namespace

// An empty result means the text decoded. Empty text is answered before the key is looked at.
std::string SaveFile::RecordProblem(std::string_view key, const std::string& text) {
    // As the game reads a stored record: every field this version always writes must be there.
    if (text.empty()) return Tr("store.reason.missing");
    if (key == Prefs::UserDataKey) return RecordCodec::Problem<UserData>(text);
    if (key == Prefs::GoodsDataKey) return RecordCodec::Problem<GoodsData>(text);
    if (key == Prefs::ProjectDataKey) return RecordCodec::Problem<ProjectData>(text);
    if (key == Prefs::CompanyDataKey) return RecordCodec::Problem<CompanyData>(text);
    if (key == Prefs::StaffDataKey) return RecordCodec::Problem<StaffData>(text);
    if (key == Prefs::FriendDataKey) return RecordCodec::Problem<FriendData>(text);
    if (key == Prefs::InviteDataKey) return RecordCodec::Problem<InviteData>(text);
    if (key == Prefs::ResearchDataKey) return RecordCodec::Problem<ResearchData>(text);
    if (key == Prefs::ReportDataKey) return RecordCodec::Problem<ReportData>(text);
    if (key == Prefs::ItemDataKey) return RecordCodec::Problem<ItemData>(text);
    if (key == Prefs::EventDataKey) return RecordCodec::Problem<EventData>(text);
    if (key == Prefs::PersonDataKey) return RecordCodec::Problem<PersonData>(text);
    if (key == Prefs::SettleDataKey) return RecordCodec::Problem<SettleData>(text);
    if (key == Prefs::RumorDataKey) return RecordCodec::Problem<RumorData>(text);
    if (key == Prefs::AdsDataKey) return RecordCodec::Problem<AdsData>(text);
    if (key == Prefs::GuideDataKey) return RecordCodec::Problem<GuideData>(text);
    if (key == Prefs::AchievementDataKey) return RecordCodec::Problem<AchievementData>(text);
    // A key with no line above gives the same answer as a readable record, so a new record type
    // needs its own line here or Check will accept its text undecoded.
    return {};
}

namespace {

std::string RefusalText(const std::filesystem::path& file, const std::string& reason, const std::string& detail) {
    // The missing file is recognised by its translated text, so the thrower must build the reason
    // from this same key.
    if (reason == Tr("store.reason.no_such_file")) return TrFormat("store.import.no_file", fmt::arg("file", file.string()));
    if (detail.empty()) return TrFormat("store.import.refused", fmt::arg("file", file.string()), fmt::arg("reason", reason));
    return TrFormat("store.import.refused_detail", fmt::arg("file", file.string()), fmt::arg("reason", reason),
                    fmt::arg("detail", detail));
}

}  // namespace

// The base class is initialised before the members, so RefusalText reads the arguments before they
// are moved from.
SaveFile::ImportRefused::ImportRefused(std::filesystem::path file_, std::string reason_, std::string detail_)
    : PlainError(RefusalText(file_, reason_, detail_)), file(std::move(file_)), reason(std::move(reason_)), detail(std::move(detail_)) {}

std::string SaveFile::ImportRefused::Notice() const {
    return TrFormat("store.import.notice", fmt::arg("file", file.filename().string()), fmt::arg("reason", reason));
}

// Nothing is created or reserved here. With the plain name and "-2" both taken, n reaches 3 and
// the result ends in "-3.sav".
std::filesystem::path SaveFile::NewName(const std::filesystem::path& folder, const DeviceTime& now) {
    const DateTime local = DateTime::FromDevice(now);
    const std::string stem = fmt::format("veltrane-{:04}-{:02}-{:02}", local.Year, local.Month, local.Day);
    std::error_code ec;
    for (int n = 1;; ++n) {
        const auto candidate = folder / (n == 1 ? stem + ".sav" : fmt::format("{}-{}.sav", stem, n));
        // exists follows links and reports false for a dangling one, hence the second test. A
        // lookup error also counts as free, which keeps the loop from running forever.
        if (!std::filesystem::exists(candidate, ec) && !std::filesystem::is_symlink(candidate, ec)) return candidate;
    }
}

void SaveFile::Export(const std::filesystem::path& target) {
    // The connection opened below sees only committed data, so pending writes have to go first.
    Prefs::Flush();
    std::error_code ec;
    if (std::filesystem::exists(target, ec) || std::filesystem::is_symlink(target, ec))
        throw PlainError(TrFormat("store.export.exists", fmt::arg("file", target.string())));
    const Db db = OpenDb(Paths::DataFolder() / Prefs::StoreFileName, SQLITE_OPEN_READONLY);
    // VACUUM INTO writes a new, compact database holding everything committed, whatever the write-ahead
    // log still holds; it refuses a target that exists.
    sqlite3_stmt* vacuum = nullptr;
    if (sqlite3_prepare_v2(db.get(), "VACUUM INTO ?1", -1, &vacuum, nullptr) != SQLITE_OK)
        throw PlainError(TrFormat("store.export.cannot", fmt::arg("error", sqlite3_errmsg(db.get()))));
    // Binding the path as a parameter means quotes in a file name need no escaping.
    sqlite3_bind_text(vacuum, 1, target.c_str(), -1, SQLITE_TRANSIENT);
    const int rc = sqlite3_step(vacuum);
    // Finalized before the throw so that the connection can close; it still holds the failed
    // step's message.
    sqlite3_finalize(vacuum);
    if (rc != SQLITE_DONE)
        throw PlainError(TrFormat("store.export.cannot_to", fmt::arg("file", target.string()),
                                  fmt::arg("error", sqlite3_errmsg(db.get()))));
}

// The tests run from the file inwards: SQLite integrity, the table, number ranges, the format
// version, then each record. Later steps rely on the earlier ones, and the rows come back sorted
// by key.
SaveFile::Rows SaveFile::Check(const std::filesystem::path& source) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(source, ec)) throw ImportRefused(source, Tr("store.reason.no_such_file"));
    const auto refuse = [&](const std::string& reason, const std::string& detail = {}) {
        return ImportRefused(source, reason, detail);
    };
    sqlite3* opened = nullptr;
    // SQLite reads the header lazily, so a file that is no database can open without error and
    // fail only at the first query.
    const int openCode = sqlite3_open_v2(source.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    const Db db(opened);
    if (openCode != SQLITE_OK) throw refuse(Tr("store.reason.unreadable"), opened ? sqlite3_errmsg(opened) : sqlite3_errstr(openCode));
    std::string verdict;
    auto take = [](void* out, int, char** values, char**) {
        // Each row overwrites the one before, so of several faults the last is kept. Returning 0
        // lets the query go on.
        if (values[0]) *static_cast<std::string*>(out) = values[0];
        return 0;
    };
    // SQLite's own words go along as the detail; the player reads what they mean.
    const auto failed = [&](const std::string& meaning) {
        // The low byte is the primary code: the extended code 267 becomes 11, SQLITE_CORRUPT.
        const int code = sqlite3_errcode(db.get()) & 0xFF;
        return refuse(code == SQLITE_NOTADB   ? Tr("store.reason.not_a_save")
                      : code == SQLITE_CORRUPT ? Tr("store.reason.damaged")
                                               : meaning,
                      sqlite3_errmsg(db.get()));
    };
    if (sqlite3_exec(db.get(), "PRAGMA integrity_check", take, &verdict, nullptr) != SQLITE_OK)
        throw failed(Tr("store.reason.unreadable"));
    if (verdict != "ok") throw refuse(Tr("store.reason.damaged"), verdict);
    sqlite3_stmt* select = nullptr;
    // Preparing resolves names against the schema, so a sound database without this table or its
    // columns fails here.
    if (sqlite3_prepare_v2(db.get(), "SELECT key, value FROM prefs ORDER BY key", -1, &select, nullptr) != SQLITE_OK)
        throw failed(Tr("store.reason.no_game"));
    Rows rows;
    // Remembered and thrown after the loop, so that the statement is finalized first. With several
    // such keys the last one is named.
    std::string outOfRange;
    while (sqlite3_step(select) == SQLITE_ROW) {
        Row row;
        if (const unsigned char* key = sqlite3_column_text(select, 0)) row.key = reinterpret_cast<const char*>(key);
        // The type has to be read before sqlite3_column_text, which may convert the value.
        row.whole = sqlite3_column_type(select, 1) == SQLITE_INTEGER;
        if (row.whole) {
            const sqlite3_int64 number = sqlite3_column_int64(select, 1);
            // 2147483647 passes and 2147483648 does not; the narrowed number below never leaves
            // this function in the second case.
            if (number < INT32_MIN || number > INT32_MAX) outOfRange = TrFormat("store.reason.out_of_range_detail", fmt::arg("key", row.key), fmt::arg("n", number));
            row.number = static_cast<std::int32_t>(number);
        } else if (const unsigned char* text = sqlite3_column_text(select, 1)) {
            // SQLite's buffer lasts only until the next step, so the text is copied. A NULL value
            // leaves it empty.
            row.text = reinterpret_cast<const char*>(text);
        }
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(select);
    if (!outOfRange.empty()) throw refuse(Tr("store.reason.out_of_range"), outOfRange);
    // A save from a newer game would be refused at the next launch, after it had replaced this one.
    const auto version = std::find_if(rows.begin(), rows.end(), [](const Row& r) { return r.key == Prefs::SaveFormatKey; });
    // With Current at 6, stamps 0 to 6 pass while 7 and -1 are refused. A file without a stamp
    // passes too, as an older save.
    if (version != rows.end() && version->whole && (version->number > SaveFormat::Current || version->number < 0))
        throw refuse(Tr("store.reason.too_new"), TrFormat("store.reason.too_new_detail", fmt::arg("version", version->number),
                                                           fmt::arg("current", SaveFormat::Current)));
    for (std::string_view key : Prefs::RecordKeys) {
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.key == key; });
        if (row == rows.end()) continue;  // a game not that far yet: the record starts afresh, as at launch
        // A record stored as an integer has empty text here, so it is refused as missing.
        if (const std::string problem = RecordProblem(key, row->text); !problem.empty())
            throw refuse(TrFormat("store.reason.bad_record", fmt::arg("key", key)), problem);
    }
    return rows;
}

void SaveFile::Replace(const Rows& rows) {
    PrefsStore& store = PrefsStore::Current();
    // Deleting and rewriting share one group, so the store is never committed half replaced.
    // Clearing first keeps old keys that the file lacks from mixing with the imported game.
    store.BeginGroup();
    for (const std::string& key : store.Keys()) store.DeleteKey(key);
    for (const Row& row : rows) {
        if (row.whole) store.SetInt(row.key, row.number);
        else store.SetString(row.key, row.text);
    }
    store.EndGroup();
    // Has to follow EndGroup, since the group's writes are committed only when it ends.
    Prefs::Flush();
}
