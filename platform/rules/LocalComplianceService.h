#pragma once
// A stand-in for the store's compliance service on desktop builds: it answers at once with a fixed code,
// 500 (the player may play) unless told otherwise (9002 makes the game quit, to exercise that path).
#include "platform/rules/ComplianceService.h"

class LocalComplianceService final : public ComplianceService {
public:
    explicit LocalComplianceService(int answer = kLetIn) : answer_(answer) {}

    void Init(const ComplianceConfig& config, ResultCallback callback) override;
    void Startup(const std::string& userId) override;
    void EnterGame() override;
    void Exit() override;

    [[nodiscard]] bool Entered() const { return entered_; }
    [[nodiscard]] bool Exited() const { return exited_; }
    [[nodiscard]] const std::string& UserId() const { return userId_; }

private:
    int answer_;
    ResultCallback callback_;
    std::string userId_;
    bool entered_ = false;
    bool exited_ = false;
};
