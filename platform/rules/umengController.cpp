/*
 * Turns game events into JSON lines in a local log. The public event calls differ only in the
 * kind, name, attributes and value they hand to Record, which drops them until umengLogin has set
 * started_, then builds the line and passes it to Write. Both steps catch standard exceptions, so
 * a failed event does not stop the caller.
 */
#include "platform/rules/umengController.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>

#include "core/DeviceClock.h"
#include "core/Log.h"
#include "core/Paths.h"

namespace {

// ISO 8601 local time with milliseconds and UTC offset, e.g. 2021-03-04T10:11:12.345+08:00.
std::string DeviceTimeText(const DeviceTime& t) {
    using namespace std::chrono;
    // Adding the offset before splitting makes both date and clock local: 20:30 UTC at +480
    // minutes becomes 04:30 on the next day.
    const auto local = t.utc + minutes(t.utcOffsetMinutes);
    const auto day = floor<days>(local);
    const year_month_day ymd{day};
    const hh_mm_ss hms{floor<milliseconds>(local - day)};
    const int offset = t.utcOffsetMinutes;
    // The sign is printed separately, so the division works on the magnitude: -210 gives 210, then
    // 3 and 30, printed as -03:30.
    const int absOffset = offset < 0 ? -offset : offset;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}{}{:02}:{:02}", static_cast<int>(ymd.year()),
                       static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), hms.hours().count(),
                       hms.minutes().count(), hms.seconds().count(), hms.subseconds().count(),
                       offset < 0 ? '-' : '+', absOffset / 60, absOffset % 60);
}

// Closes the file when Write leaves by an exception; unique_ptr does not call it for a null
// pointer, so a failed fopen is fine.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

std::filesystem::path umengController::LogFile() { return Paths::StateFolder() / "analytics.log"; }

void umengController::umengLogin() {
    if (started_) return;
    started_ = true;
    Log::Info("analytics started, events go to {}", LogFile().string());
}

void umengController::UmengEvent(std::string_view key) { Record("event", key, nullptr, std::nullopt); }

void umengController::UmengEvent(std::string_view key, const Attributes& map) {
    Record("event", key, &map, std::nullopt);
}

void umengController::UmengEvent(std::string_view key, const Attributes& map, int value) {
    Record("event", key, &map, value);
}

void umengController::StartLevel(std::string_view level) { Record("level_start", level, nullptr, std::nullopt); }
void umengController::FinishLevel(std::string_view level) { Record("level_finish", level, nullptr, std::nullopt); }
void umengController::FailLevel(std::string_view level) { Record("level_fail", level, nullptr, std::nullopt); }
void umengController::ItemEvent(std::string_view key) { Record("event", key, nullptr, std::nullopt); }
void umengController::AchievementGetNum(int num) { Record("user_level", "", nullptr, num); }

void umengController::Pay(int money, std::string_view itemKey) {
    const Attributes attributes = {
        {"item", std::string(itemKey)}, {"number", "1"}, {"price", "0"}, {"source", "app store"}};
    // Dividing by 100.0 keeps the fraction: 650 is logged as 6.5, while 600 gives 6.0, which
    // Record writes as the whole number 6.
    Record("pay", "", &attributes, money / 100.0);
}

void umengController::Record(std::string_view kind, std::string_view name, const Attributes* attributes,
                             std::optional<double> value) {
    // A service that has not been started records nothing: the first launch's "Opening_number", sent
    // while the logo is still up, is not counted, and "Level1" on the first day step is the first event.
    if (!started_) return;
    std::string text;
    try {
        nlohmann::ordered_json line;
        line["time"] = DeviceTimeText(DeviceClock::Now());
        line["kind"] = kind;
        line["event"] = name;
        // Starts as an empty object, so an event without attributes still has the field, and as an
        // object rather than null.
        line["attributes"] = nlohmann::ordered_json::object();
        if (attributes)
            for (const auto& [k, v] : *attributes) line["attributes"][k] = v;
        line["value"] = nullptr;
        // Below 9e15 a double still holds every whole number exactly (the limit is 2^53, about
        // 9.007e15), so the cast loses nothing and cannot overflow.
        if (value && std::trunc(*value) == *value && std::abs(*value) < 9e15)
            line["value"] = static_cast<std::int64_t>(*value);  // counts stay whole numbers in the log
        else if (value)
            line["value"] = *value;
        // Texts come from the game, but a broken one must not cost the event: replace bad bytes.
        text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    } catch (const std::exception& e) {
        Log::Warn("analytics event {} not recorded: {}", name, e.what());
        return;
    }
    Write(name, text);
}

void umengController::Write(std::string_view name, const std::string& text) {
    try {
#ifndef NDEBUG
        // Leaves out the last character, the newline Record appended.
        Log::Info("analytics: {}", text.substr(0, text.size() - 1));
#endif
        const auto path = LogFile();
        // Append mode keeps earlier events. The file is opened and closed for each event, so no
        // handle stays open between them.
        std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "ab"));
        if (!file) throw std::runtime_error("cannot open " + path.string());
        if (std::fwrite(text.data(), 1, text.size(), file.get()) != text.size() || std::fflush(file.get()) != 0)
            throw std::runtime_error("cannot write " + path.string());
        // release() gives up ownership first, so FileCloser cannot close the file a second time.
        // The result is checked because closing can still report a write error.
        if (std::fclose(file.release()) != 0) throw std::runtime_error("cannot close " + path.string());
        lastWriteFailed_ = false;
    } catch (const std::exception& e) {
        if (!lastWriteFailed_) Log::Warn("analytics event {} not recorded: {}", name, e.what());
        lastWriteFailed_ = true;
    }
}
