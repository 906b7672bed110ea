#pragma once
// The store's sign-in and minors' play-time compliance service, as the game uses it: initialise with a
// game id and a result callback, start for a user id, report entering and leaving the game. The service
// answers through the callback on the main thread: 500 lets the player in, 9002 asks the game to quit.
#include <functional>
#include <string>

struct ComplianceConfig {
    bool storeLogin = false;      // the store's own login window
    bool switchAccount = false;   // the account-switch button
    std::string gameId;
};

class ComplianceService {
public:
    using ResultCallback = std::function<void(int code, const std::string& message)>;

    virtual ~ComplianceService() = default;
    virtual void Init(const ComplianceConfig& config, ResultCallback callback) = 0;
    virtual void Startup(const std::string& userId) = 0;
    virtual void EnterGame() = 0;
    virtual void Exit() = 0;

    static constexpr int kLetIn = 500;
    static constexpr int kQuit = 9002;
};
