#pragma once
// Floors measured in the same run as the steps they bound, and the ratios printed against them, so that a
// figure says how far a step is from the cheapest thing of its kind on this machine at this moment (quiet
// or under load) rather than a number of microseconds that means little elsewhere.
//
// A program that prints ratios defines its own main:
//     int main(int argc, char** argv) {
//         return BenchFloors::Main(argc, argv, {{"BM_DayStep_ThreeSlotsSelling", "BM_Floor_OneRecordTransaction", 3.0}});
//     }
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "core/Singleton.h"
#include "platform/rules/SqlitePrefsStore.h"

namespace BenchFloors {

// A player record of the size the game writes (a few hundred bytes).
inline const std::string kPlayerRecord =
    R"({"Name":"张三","HeadProtarit":"ui://VeltranePackage/head3","PrestigeLevel":3,"Age":21,"Cash":1234567,)"
    R"("MaxCash":2345678,"Fame":420,"TimeSand":35,"BornArea":2,"CurrentArea":4,"CurrentTime":{"Year":2000,)"
    R"("Month":7,"Day":14,"WeekDay":3,"WeekNum":1},"Power":4})";

// A store file of the game's kind (WAL, synced once a frame) in a temporary folder of its own.
class FloorStore {
public:
    explicit FloorStore(const std::string& name)
        : dir_(std::filesystem::temp_directory_path() /
               ("veltrane-floor-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir_);
        store_ = SqlitePrefsStore::OpenFile(dir_ / "preferences.db");
    }
    ~FloorStore() {
        store_.reset();
        std::filesystem::remove_all(dir_);
    }
    SqlitePrefsStore& operator*() { return *store_; }
    SqlitePrefsStore* operator->() { return store_.get(); }
    [[nodiscard]] const std::filesystem::path& Folder() const { return dir_; }

private:
    std::filesystem::path dir_;
    std::unique_ptr<SqlitePrefsStore> store_;
};

// The floor under the store itself: SQLite alone with the game's settings (WAL, synchronous=NORMAL, one record
// upserted per transaction), no lock file, no sync worker, nothing of the game's.
class RawSqlite {
public:
    explicit RawSqlite(const std::string& name)
        : dir_(std::filesystem::temp_directory_path() / ("veltrane-raw-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir_);
        sqlite3_open((dir_ / "raw.db").string().c_str(), &db_);
        sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                          "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID",
                     nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(db_, "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2",
                           -1, &upsert_, nullptr);
    }
    ~RawSqlite() {
        sqlite3_finalize(upsert_);
        sqlite3_close(db_);
        std::filesystem::remove_all(dir_);
    }
    RawSqlite(const RawSqlite&) = delete;
    RawSqlite& operator=(const RawSqlite&) = delete;

    // One record in a transaction of its own.
    void Commit(const std::string& key, const std::string& value) {
        sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_bind_text(upsert_, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(upsert_, 2, value.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(upsert_);
        sqlite3_reset(upsert_);
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    }

private:
    std::filesystem::path dir_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};

inline void RawCommit(benchmark::State& state) {
    RawSqlite raw("commit");
    int i = 0;
    for (auto _ : state) raw.Commit("UserData", kPlayerRecord + std::to_string(i++ & 7));
}

// The floor of a day step: one record written as its own transaction, the least a step that saves can do.
inline void OneRecordTransaction(benchmark::State& state) {
    FloorStore store("one-record");
    int i = 0;
    for (auto _ : state) store->SetString("UserData", kPlayerRecord + std::to_string(i++ & 7));
}

struct Ratio {
    std::string step;   // benchmark function names (a repeated one counts by its median)
    std::string floor;
    double goal;        // the step should take at most goal times the floor
};

// A counter of a step (peak memory, say) against the same counter of its floor: at most goal above it.
struct Margin {
    std::string step, floor, counter;
    double goal;
    std::string unit;
};

// A counter of a step that is itself a ratio, measured pair by pair against its floor in turn: at most goal.
struct Bound {
    std::string step, counter;
    double goal;
};

// Remembers every reported time (in seconds) and counter while the console shows them.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& reports) override {
        ConsoleReporter::ReportRuns(reports);
        for (const Run& run : reports) {
            if (run.error_occurred) continue;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            seconds[run.run_name.function_name] =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            for (const auto& [name, counter] : run.counters) counters[run.run_name.function_name][name] = counter.value;
        }
    }
    std::map<std::string, double> seconds;  // by function name: the median when repeated
    std::map<std::string, std::map<std::string, double>> counters;
};

// Runs the benchmarks (with the usual flags), then prints each ratio (and margin) whose step and floor
// both ran.
inline int Main(int argc, char** argv, const std::vector<Ratio>& ratios, const std::vector<Margin>& margins = {},
                const std::vector<Bound>& bounds = {}) {
    const SingletonsTeardown teardown;  // the singletons the benchmarks used go in order before main returns
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    bool printed = false;
    for (const Ratio& r : ratios) {
        const auto step = reporter.seconds.find(r.step), floor = reporter.seconds.find(r.floor);
        if (step == reporter.seconds.end() || floor == reporter.seconds.end() || floor->second <= 0) continue;
        if (!printed) std::printf("\nratios against floors measured in this run (real time, medians):\n");
        printed = true;
        const double ratio = step->second / floor->second;
        std::printf("  %-40s %10.1f us = %5.2f x %-32s %8.1f us  (goal <= %.1f x: %s)\n", r.step.c_str(),
                    step->second * 1e6, ratio, r.floor.c_str(), floor->second * 1e6, r.goal,
                    ratio <= r.goal ? "met" : "NOT met");
    }
    printed = false;
    for (const Margin& m : margins) {
        const auto step = reporter.counters.find(m.step), floor = reporter.counters.find(m.floor);
        if (step == reporter.counters.end() || floor == reporter.counters.end() || !step->second.count(m.counter) ||
            !floor->second.count(m.counter))
            continue;
        if (!printed) std::printf("\ncounters against floors measured in this run:\n");
        printed = true;
        const double a = step->second.at(m.counter), b = floor->second.at(m.counter);
        std::printf("  %-40s %s %8.1f = %-32s %8.1f %+7.1f %s  (goal <= +%.0f %s: %s)\n", m.step.c_str(), m.counter.c_str(), a,
                    m.floor.c_str(), b, a - b, m.unit.c_str(), m.goal, m.unit.c_str(), a - b <= m.goal ? "met" : "NOT met");
    }
    printed = false;
    for (const Bound& b : bounds) {
        const auto step = reporter.counters.find(b.step);
        if (step == reporter.counters.end() || !step->second.count(b.counter)) continue;
        if (!printed) std::printf("\nratios measured pair by pair, step and floor in turn:\n");
        printed = true;
        const double v = step->second.at(b.counter);
        std::printf("  %-40s %s %5.2f x  (goal <= %.1f x: %s)\n", b.step.c_str(), b.counter.c_str(), v, b.goal,
                    v <= b.goal ? "met" : "NOT met");
    }
    return 0;
}

}  // namespace BenchFloors
