#pragma once
// The game's saved store for one benchmark: a fresh SQLite file in a temporary folder of this process,
// installed as the preferences store with every singleton reset and the game wired up (GameSetup), and
// removed again afterwards.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/Singleton.h"
#include "game/GameSetup.h"
#include "platform/rules/Prefs.h"
#include "platform/rules/PrefsStore.h"
#include "platform/rules/SqlitePrefsStore.h"

class BenchStore {
public:
    explicit BenchStore(const std::string& name)
        : dir_(std::filesystem::temp_directory_path() / ("veltrane-bench-" + name + "-" + std::to_string(::getpid()))) {
        Singletons::ResetAll();
        std::filesystem::create_directories(dir_);
        PrefsStore::Use(SqlitePrefsStore::OpenFile(dir_ / Prefs::StoreFileName));
        GameSetup::Install();
    }
    ~BenchStore() {
        PrefsStore::Use(nullptr);
        Singletons::ResetAll();
        std::filesystem::remove_all(dir_);
    }
    BenchStore(const BenchStore&) = delete;
    BenchStore& operator=(const BenchStore&) = delete;

private:
    std::filesystem::path dir_;
};
