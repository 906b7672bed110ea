#pragma once
// Calls from the command-line frame into the saved store, which is still being written. Replaced by the
// real calls once the store lands.
#include <filesystem>
#include <functional>

#include "platform/rules/umengController.h"

namespace CliHooks {
// Opens the store file in the data folder and makes it the game's store.
inline std::function<void(const std::filesystem::path&)> OpenStore = [](const std::filesystem::path&) {};
inline std::function<void()> FlushStore = [] {};
inline void StartAnalytics() { umengController::instance().umengLogin(); }
}  // namespace CliHooks
