// Every way another program (or a failing disk) can leave a stored value that is not a record of this
// version: a value of another SQL type, valid JSON without the record's fields, text no record can be, a
// lost or broken "InitState". A launch keeps the bad value aside under "<key>.broken-1" byte for byte,
// records-check names it first (a quarter history cut short is named too, and starts again on purpose:
// only the report's picture depends on it), and every other value of the save stays as it was, byte for byte. None of
// them sets a new game up over the run.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "tests/CliProcess.h"
#include "tests/save/TempFolder.h"

namespace {

namespace fs = std::filesystem;

struct Raw {
    int type = SQLITE_NULL;
    std::string bytes;
    bool operator==(const Raw&) const = default;
};
using Values = std::map<std::string, Raw>;

CliProcess Cli(const fs::path& data, const std::string& args) {
    return CliProcess::Run(std::string("'") + VELTRANE_CLI + "' --data-dir '" + data.string() + "' --seed 5 " + args,
                           data.parent_path() / (data.filename().string() + "-stderr.txt"));
}

// The statement run on the store file as another program would, with one optional text or blob bound.
void Sql(const fs::path& data, const std::string& sql, const std::optional<std::string>& bound = std::nullopt,
         bool blob = false) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((data / "preferences.db").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    if (bound) {
        const auto n = static_cast<int>(bound->size());
        if (blob) sqlite3_bind_blob(stmt, 1, bound->data(), n, SQLITE_TRANSIENT);
        else sqlite3_bind_text(stmt, 1, bound->data(), n, SQLITE_TRANSIENT);
    }
    EXPECT_EQ(sqlite3_step(stmt), SQLITE_DONE) << sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

Values Read(const fs::path& data) {
    Values values;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((data / "preferences.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return values;
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        Raw raw{sqlite3_column_type(stmt, 1), {}};
        if (const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, 1)))
            raw.bytes.assign(bytes, static_cast<std::size_t>(sqlite3_column_bytes(stmt, 1)));
        values[reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))] = std::move(raw);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return values;
}

std::string Deep(int depth) { return "{\"a\":" + std::string(depth, '[') + std::string(depth, ']') + "}"; }

TEST(RecordFaults, ABadValueIsKeptAsideNamedAndTheRestOfTheSaveStaysByteForByte) {
    TempFolder folder;
    const fs::path prepared = folder.path() / "prepared";
    ASSERT_EQ(Cli(prepared, "advance --days 0 --area East").code, 0);
    ASSERT_EQ(Cli(prepared, "buy 18 50").code, 0);
    ASSERT_EQ(Cli(prepared, "advance --days 100").code, 0);  // past a quarter report
    const Values good = Read(prepared);
    nlohmann::ordered_json userWithoutCash = nlohmann::ordered_json::parse(good.at("UserData").bytes);
    userWithoutCash.erase("Cash");

    struct Case {
        const char* what;
        const char* key;
        const char* sql;  // sets the value (?1 bound to `value`)
        std::optional<std::string> value;
        bool blob = false;
        const char* named = nullptr;  // what records-check says of it, when not only that it is not 正常
        bool restarts = false;        // only a picture depends on it: named, and started again when next written
    };
    const Case cases[] = {
        {"a NULL", "GoodsData", "UPDATE prefs SET value = NULL WHERE key = 'GoodsData'", std::nullopt, false, "null"},
        {"a BLOB", "CompanyData", "UPDATE prefs SET value = ?1 WHERE key = 'CompanyData'", std::string("\x01\x02{}", 4), true, "blob"},
        {"a number", "ReportData", "UPDATE prefs SET value = 42 WHERE key = 'ReportData'", std::nullopt, false, "integer"},
        {"an empty text", "StaffData", "UPDATE prefs SET value = '' WHERE key = 'StaffData'", std::nullopt, false, "text"},
        {"an object of no field", "FriendData", "UPDATE prefs SET value = ?1 WHERE key = 'FriendData'", std::string("{\"a\":1}"), false, "is missing"},
        {"an empty object", "ItemData", "UPDATE prefs SET value = ?1 WHERE key = 'ItemData'", std::string("{}"), false, "is missing"},
        {"100,000-deep nesting", "EventData", "UPDATE prefs SET value = ?1 WHERE key = 'EventData'", Deep(100000), false, "is missing"},
        {"a 50 MB text", "PersonData", "UPDATE prefs SET value = ?1 WHERE key = 'PersonData'",
         "{\"a\":\"" + std::string(50u << 20, 'x') + "\"}", false, "is missing"},
        {"a field this version always writes missing", "UserData", "UPDATE prefs SET value = ?1 WHERE key = 'UserData'",
         userWithoutCash.dump(), false, "\"Cash\" is missing"},
        {"not JSON", "RumorData", "UPDATE prefs SET value = ?1 WHERE key = 'RumorData'", std::string("{\"Rumor\":"), false, "not valid JSON"},
        {"a broken InitState", "InitState", "UPDATE prefs SET value = 'x' WHERE key = 'InitState'", std::nullopt, false, "InitState"},
        {"InitState 0", "InitState", "UPDATE prefs SET value = 0 WHERE key = 'InitState'", std::nullopt, false, "InitState"},
        {"InitState missing", "InitState", "DELETE FROM prefs WHERE key = 'InitState'", std::nullopt, false, "InitState"},
        {"a broken journey", "Journey", "INSERT OR REPLACE INTO prefs VALUES ('Journey', ?1)",
         std::string("{\"OnMoving\":tru"), false, "not valid JSON"},
        {"a truncated quarter history", "QuarterHistory", "UPDATE prefs SET value = substr(value, 1, 20) WHERE key = 'QuarterHistory'",
         std::nullopt, false, "重新开始", true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path data = folder.path() / ("case-" + std::to_string(++n));
        fs::create_directories(data);
        fs::copy_file(prepared / "preferences.db", data / "preferences.db");
        Sql(data, c.sql, c.value, c.blob);
        const Values before = Read(data);
        const std::optional<Raw> bad = before.contains(c.key) ? std::optional(before.at(c.key)) : std::nullopt;

        const CliProcess check = Cli(data, "records-check");
        EXPECT_EQ(check.code, c.restarts ? 0 : 1) << check.out;
        const auto line = check.out.find(std::string(c.key) + " ");
        ASSERT_NE(line, std::string::npos) << check.out;
        const std::string said = check.out.substr(line, check.out.find('\n', line) - line);
        EXPECT_EQ(said.find("正常"), std::string::npos) << said;
        if (c.named) {
            EXPECT_NE(said.find(c.named), std::string::npos) << said;
        }
        EXPECT_EQ(Read(data), before) << "records-check changed the store";

        Cli(data, "status");  // the launch (a fresh player record has no area: status may refuse)
        const Values after = Read(data);
        const std::string aside = std::string(c.key) + ".broken-1";
        if (bad && !c.restarts) {
            ASSERT_TRUE(after.contains(aside)) << "the bad value was not kept aside";
            EXPECT_EQ(after.at(aside).bytes, bad->bytes) << "the kept copy differs from what was stored";
        }
        for (const auto& [key, value] : before) {
            if (key == c.key && !c.restarts) continue;
            ASSERT_TRUE(after.contains(key)) << key << " is gone";
            EXPECT_TRUE(after.at(key) == value) << key << " changed";
        }
        if (std::string(c.key) == "InitState") {
            EXPECT_EQ(after.at("InitState").type, SQLITE_INTEGER);
            EXPECT_EQ(after.at("InitState").bytes, "1");
            EXPECT_EQ(after.at("UserData"), good.at("UserData")) << "a new game was set up over the run";
        }
        if (bad && !c.restarts) {
            const CliProcess again = Cli(data, "records-check");
            EXPECT_NE(again.out.find("留下的副本：" + aside), std::string::npos) << again.out;
        }
    }
}

}  // namespace
