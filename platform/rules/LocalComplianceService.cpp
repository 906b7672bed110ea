/*
 * Plays the compliance service inside the process: Init stores the callback and Startup calls it
 * before returning, with the code chosen at construction. Init must therefore come first, and the
 * caller must be ready for the answer during Startup.
 */
#include "platform/rules/LocalComplianceService.h"

#include "core/Error.h"
#include "core/Log.h"

void LocalComplianceService::Init(const ComplianceConfig& config, ResultCallback callback) {
    if (!callback) throw PlainError("the compliance service needs a result callback");
    Log::Info("local compliance service for game {} (store login {}, account switch {})", config.gameId,
              config.storeLogin ? "on" : "off", config.switchAccount ? "on" : "off");
    callback_ = std::move(callback);
}

void LocalComplianceService::Startup(const std::string& userId) {
    if (!callback_) throw PlainError("the compliance service was started before it was initialised");
    // Stored before the callback runs, so a callback that asks for UserId already gets the new
    // one.
    userId_ = userId;
    callback_(answer_, answer_ == kLetIn ? "local compliance: the player may play"
                       : answer_ == kQuit ? "local compliance: play time is over, the game must exit"
                                          : "local compliance: answer set on the command line");
}

void LocalComplianceService::EnterGame() { entered_ = true; }
void LocalComplianceService::Exit() { exited_ = true; }
