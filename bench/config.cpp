// What the configuration costs: parsing a document (the game does it once, at first use) and the queries
// the rules run every day and month (linear scans over lists of tens of rows).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/Error.h"
#include "core/Random.h"
#include "core/Singleton.h"
#include "data/ConfigJson.h"
#include "data/ConfigLoader.h"
#include "data/ConfigManager.h"
#include "data/ConfigTexts.h"
#include "data/DataController.h"
#include "data/UserData.h"

namespace {

const std::filesystem::path kFixture = std::filesystem::path(VELTRANE_TEST_DATA) / "config" / "Config.json";

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The fixture with every list repeated `times` times: about the size of a full game document at 20.
std::string ScaledDocument(int times) {
    const Config fixture = ConfigLoader::LoadConfigOrThrow(kFixture);
    auto doc = ConfigJson::Write(fixture);
    for (auto& [key, list] : doc.items()) {
        const auto rows = list;
        for (int i = 1; i < times; ++i)
            for (const auto& row : rows) list.push_back(row);
    }
    return doc.dump(1);
}

void BM_ReadDocument(benchmark::State& state) {
    const std::string text = state.range(0) == 1 ? ReadText(kFixture) : ScaledDocument(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto loaded = ConfigLoader::ReadConfig(text, "Config.json");
        if (!loaded.Ok()) throw PlainError(loaded.Message());
        benchmark::DoNotOptimize(loaded.Value.GoodsConfigs.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReadDocument)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

// The content's English: reading the shipped companion, taking the shipped document's texts in hand with
// it (what a fresh ConfigManager does after the parse) and switching every text between the languages.
std::filesystem::path Shipped() { return ConfigLoader::ConfigFile(); }

void BM_ReadCompanion(benchmark::State& state) {
    const std::string text = ReadText(ConfigTexts::CompanionFile(Shipped()));
    for (auto _ : state) {
        auto read = ConfigTexts::ReadCompanion(text, "Config.en.json");
        if (!read.Issues.empty()) throw PlainError(read.Issues.front().Text());
        benchmark::DoNotOptimize(read.Value.Entries.data());
    }
    state.counters["entries"] = static_cast<double>(ConfigTexts::ReadCompanion(text, "").Value.Entries.size());
}
BENCHMARK(BM_ReadCompanion)->Unit(benchmark::kMillisecond);

void BM_ShippedConfigManager(benchmark::State& state) {
    (void)ConfigManager::Instance();  // the document and its companion are parsed once per process
    for (auto _ : state) {
        Singletons::ResetAll();
        benchmark::DoNotOptimize(&ConfigManager::Instance());
    }
}
BENCHMARK(BM_ShippedConfigManager)->Unit(benchmark::kMillisecond);

void BM_ApplyLanguage(benchmark::State& state) {
    Singletons::ResetAll();
    (void)ConfigManager::Instance();
    bool english = false;
    for (auto _ : state) ConfigManager::ApplyLanguage((english = !english) ? Lang::En : Lang::Zh);
    ConfigManager::ApplyLanguage(Lang::Zh);
}
BENCHMARK(BM_ApplyLanguage)->Unit(benchmark::kMicrosecond);

void UseFixture() {
    ConfigManager::UseConfigFile(kFixture);
    DataController::inst().setUserData(UserData{});  // in the private in-memory store
    DataController::inst().setArea(AreaName::East);
    Random::Seed(42);
}

void BM_GetGoodsConfigLastRow(benchmark::State& state) {
    UseFixture();
    for (auto _ : state) benchmark::DoNotOptimize(&ConfigManager::GetGoodsConfig(7));
}
BENCHMARK(BM_GetGoodsConfigLastRow);

void BM_GetPriceFluctuationRate(benchmark::State& state) {
    UseFixture();
    for (auto _ : state) benchmark::DoNotOptimize(ConfigManager::GetPriceFluctuationRate(7));
}
BENCHMARK(BM_GetPriceFluctuationRate);

void BM_GetProjectFormType(benchmark::State& state) {
    UseFixture();
    for (auto _ : state) benchmark::DoNotOptimize(&ConfigManager::GetProjectFormType());
}
BENCHMARK(BM_GetProjectFormType);

void BM_GetInterActionConfig(benchmark::State& state) {
    UseFixture();
    for (auto _ : state) benchmark::DoNotOptimize(&ConfigManager::GetInterActionConfig(200, ActionType::Chat, 30));
}
BENCHMARK(BM_GetInterActionConfig);

}  // namespace
