#pragma once
// Starts the store's sign-in and play-time compliance service once the logo is done, with the
// per-installation user id; lets the game go on (analytics, advertisement loading) when the service
// answers 500 and quits the app when it answers 9002.
#include <memory>
#include <string>

#include "platform/rules/ComplianceService.h"
#include "platform/rules/LongLived.h"

class taptapController : public LongLived<taptapController> {
public:
    // Without a service, a LocalComplianceService answering 500.
    explicit taptapController(std::unique_ptr<ComplianceService> service = nullptr);

    // An error in any step is logged and raised again: the launch does not go on past it.
    void TapTapLogin();
    // The service's answer.
    void OnComplianceResult(int code, const std::string& message);

    [[nodiscard]] ComplianceService& Service() { return *service_; }
    [[nodiscard]] bool LetIn() const { return letIn_; }

private:
    std::string UserId();

    std::unique_ptr<ComplianceService> service_;
    bool letIn_ = false;
};
