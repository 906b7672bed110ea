#pragma once
// The analytics bridge. Events go to a service that the play-time compliance answer starts
// (umengLogin); until then they go nowhere, as they would with an analytics service that was never
// started. The desktop build's service is a local sink: one JSON line per event (kind, event name,
// attributes, value, device time) appended to analytics.log in the state folder (Paths::StateFolder).
// Analytics must never cost the player anything, so a failed write is reported on the console and
// otherwise ignored.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Singleton.h"

class umengController : public Singleton<umengController> {
public:
    using Attributes = std::map<std::string, std::string>;

    static umengController& instance() { return Instance(); }

    // Starts the service: events from now on are recorded.
    void umengLogin();
    [[nodiscard]] bool IsStarted() const { return started_; }

    void UmengEvent(std::string_view key);
    void UmengEvent(std::string_view key, const Attributes& map);
    void UmengEvent(std::string_view key, const Attributes& map, int value);
    void StartLevel(std::string_view level);
    void FinishLevel(std::string_view level);
    void FailLevel(std::string_view level);
    void ItemEvent(std::string_view key);
    void AchievementGetNum(int num);
    // A store payment of money / 100 for one unit of itemKey.
    void Pay(int money, std::string_view itemKey);

    // The file the sink appends to: analytics.log in the state folder.
    [[nodiscard]] static std::filesystem::path LogFile();

private:
    void Record(std::string_view kind, std::string_view name, const Attributes* attributes,
                std::optional<double> value);
    void Write(std::string_view name, const std::string& text);

    bool started_ = false;
    bool lastWriteFailed_ = false;  // one console warning per run of failures, not one per event
};
