/*
 * Runs the sign-in and play-time check. TapTapLogin gives the service a callback and starts it
 * with the stored user id; answers come back through OnComplianceResult. A quit answer ends the
 * app, the first let-in answer starts analytics and advertisement loading and then enters the
 * game, and other codes are only logged.
 */
#include "platform/rules/taptapController.h"

#include <exception>

#include "core/Log.h"
#include "platform/rules/Prefs.h"
#include "platform/rules/BuildSettings.h"
#include "platform/rules/Guid.h"
#include "platform/rules/LocalComplianceService.h"
#include "platform/rules/PlatformHooks.h"
#include "platform/rules/adController.h"
#include "platform/rules/umengController.h"

taptapController::taptapController(std::unique_ptr<ComplianceService> service)
    : service_(service ? std::move(service) : std::make_unique<LocalComplianceService>()) {}

std::string taptapController::UserId() {
    std::string id = DataPrefs::userID();
    // An empty stored id gets a new Guid, saved before it is returned, so later calls give the
    // service the same id.
    if (id.empty()) {
        id = Guid::NewText();
        DataPrefs::SetUserID(id);
    }
    return id;
}

void taptapController::TapTapLogin() {
    Log::Info("sign-in and play-time compliance: starting");
    try {
        ComplianceConfig config;
        config.storeLogin = false;
        config.switchAccount = false;
        config.gameId = BuildSettings::kComplianceGameId;
        service_->Init(config, [this](int code, const std::string& message) { OnComplianceResult(code, message); });
        service_->Startup(UserId());
    } catch (const std::exception& e) {
        Log::Error("sign-in and play-time compliance failed to start: {}", e.what());
        throw;
    }
}

void taptapController::OnComplianceResult(int code, const std::string& message) {
    Log::Info("compliance answer {}: {}", code, message);
    if (code == ComplianceService::kQuit) {
        service_->Exit();
        PlatformHooks::Call(&PlatformHooks::QuitApp);
        return;
    }
    if (code == ComplianceService::kLetIn) {
        // The service may repeat its answer (a resumed session); the game starts its services once.
        if (letIn_) return;
        // Set before the calls below, so an answer repeated while they run is ignored too.
        letIn_ = true;
        // Analytics comes first because umengController drops events until umengLogin has run.
        umengController::instance().umengLogin();
        if (adController::instance) {
            adController::instance->request_loadAD();
            adController::instance->request_banner();
        }
        service_->EnterGame();
    }
}
