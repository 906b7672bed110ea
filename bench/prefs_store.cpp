// What one write to the preferences store costs, on a real file, under each way of committing it: the
// numbers behind the store's choice (each set is its own un-synced commit, the log is synced once a frame).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/rules/SqlitePrefsStore.h"

namespace {
struct TempFile {
    std::filesystem::path dir;
    TempFile() {
        dir = std::filesystem::temp_directory_path() / ("veltrane-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    ~TempFile() { std::filesystem::remove_all(dir); }
    std::filesystem::path File() const { return dir / "preferences.db"; }
};

// A player record of typical size (a few hundred bytes).
const std::string kRecord =
    R"({"Name":"张三","HeadProtarit":"ui://Head/3","PrestigeLevel":3,"Age":21,"Cash":1234567,"MaxCash":2345678,)"
    R"("Fame":420,"TimeSand":35,"BornArea":2,"CurrentArea":4,"CurrentTime":{"Year":2000,"Month":7,"Day":14,)"
    R"("WeekDay":3,"WeekNum":1},"Power":4})";

void Write(benchmark::State& state, SqlitePrefsStore::Durability durability, bool flushEach) {
    TempFile tmp;
    auto store = SqlitePrefsStore::OpenFile(tmp.File(), durability);
    int i = 0;
    for (auto _ : state) {
        store->SetString("UserData", kRecord + std::to_string(i++ & 7));
        if (flushEach) store->Flush();
    }
}

void BM_Write_Unsynced(benchmark::State& state) { Write(state, SqlitePrefsStore::Durability::SyncEachFrame, false); }
void BM_Write_ThenFlush(benchmark::State& state) { Write(state, SqlitePrefsStore::Durability::SyncEachFrame, true); }
void BM_Write_SyncEachWrite(benchmark::State& state) { Write(state, SqlitePrefsStore::Durability::SyncEachWrite, false); }

// A whole save pass: thirteen records written in one group, then the frame's flush.
void BM_SavePassOf13_Grouped(benchmark::State& state) {
    TempFile tmp;
    auto store = SqlitePrefsStore::OpenFile(tmp.File());
    const std::string big(4000, 'x');
    for (auto _ : state) {
        store->BeginGroup();
        for (int k = 0; k < 13; ++k) store->SetString("Record" + std::to_string(k), big);
        store->EndGroup();
        store->Flush();
    }
}

// One game day as the frame loop sees it: the day's records commit in one group, then the frame ends.
// EndFrame hands the sync to the background thread; Flush is the old way, the frame waiting for the disk.
void DayFrame(benchmark::State& state, bool frameWaitsForTheDisk) {
    TempFile tmp;
    auto store = SqlitePrefsStore::OpenFile(tmp.File());
    const std::string goods(6000, 'g'), report(1500, 'r');
    int i = 0;
    for (auto _ : state) {
        store->BeginGroup();
        store->SetString("UserData", kRecord + std::to_string(i++ & 7));
        store->SetString("GoodsData", goods);
        store->SetString("ReportData", report);
        store->EndGroup();
        if (frameWaitsForTheDisk) {
            store->Flush();
        } else {
            store->EndFrame();
        }
    }
}

void BM_DayFrame_EndFrame(benchmark::State& state) { DayFrame(state, false); }
void BM_DayFrame_WaitForTheDisk(benchmark::State& state) { DayFrame(state, true); }

void BM_Read(benchmark::State& state) {
    TempFile tmp;
    auto store = SqlitePrefsStore::OpenFile(tmp.File());
    store->SetString("UserData", kRecord);
    for (auto _ : state) benchmark::DoNotOptimize(store->GetString("UserData", ""));
}

// A first launch's store: a new file opened (made, switched to WAL, the table created), the new game's
// records committed as one group, and the whole made durable and closed, as a first launch that quits does.
// OpenOnly: what the launch waits for before its first frame (the syncs run on the worker meanwhile).
void CreateStore(benchmark::State& state, bool closeDurably) {
    TempFile tmp;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(tmp.dir);
        std::filesystem::create_directories(tmp.dir);
        state.ResumeTiming();
        auto store = SqlitePrefsStore::OpenFile(tmp.File());
        store->BeginGroup();
        for (int i = 0; i < 18; ++i) store->SetString("Record" + std::to_string(i), kRecord);
        store->EndGroup();
        if (!closeDurably) state.PauseTiming();
        store.reset();
        if (!closeDurably) state.ResumeTiming();
    }
}
void BM_CreateStore_OpenOnly(benchmark::State& state) { CreateStore(state, false); }
void BM_CreateStore_UntilClosed(benchmark::State& state) { CreateStore(state, true); }

void BM_Write_InMemory(benchmark::State& state) {
    auto store = SqlitePrefsStore::OpenInMemory();
    for (auto _ : state) store->SetString("UserData", kRecord);
}
}  // namespace

BENCHMARK(BM_Write_Unsynced);
BENCHMARK(BM_Write_ThenFlush);
BENCHMARK(BM_Write_SyncEachWrite);
BENCHMARK(BM_SavePassOf13_Grouped);
BENCHMARK(BM_DayFrame_EndFrame);
BENCHMARK(BM_DayFrame_WaitForTheDisk);
BENCHMARK(BM_Read);
BENCHMARK(BM_Write_InMemory);
BENCHMARK(BM_CreateStore_OpenOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreateStore_UntilClosed)->Unit(benchmark::kMillisecond);
