#pragma once
// What every people window does the same way: hold and release the clock while it is open, show a
// refusal in the shared notice window, put itself on the screen under its fixed name, and the pictures of
// the player and of legend persons.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/ActionResult.h"
#include "core/UIWindowFactory.h"

class GComponent;
class GObject;

namespace PeopleUi {
// Modal windows hold the game clock (TempPause) while they are open.
void PauseClock();
void ResumeClock();

// The refusal's notice in UI_UINotice; true when the action went through.
bool Report(const ActionResult& result);
void ShowNotice(std::string_view text);

// Names a window "m_UI_" + its component and puts it on the screen root at full size.
void Show(GComponent* window, std::string_view componentName);

// The player's portrait (the stored one, or the first of the configuration when none was chosen).
[[nodiscard]] std::string PlayerPortrait();
// A legend person's portrait; empty for an id that is no legend person.
[[nodiscard]] std::string LegendPortrait(std::int32_t personId);
[[nodiscard]] std::string LegendName(std::int32_t personId);

// A window for the rules' queue: shows, removes and reads the page switch of a component it does not
// outlive. The component notes its own end in `GObject::data`, so a window that closed itself is never
// touched again, and a window queued but never shown is disposed with its handle.
std::shared_ptr<UIWindow> Wrap(GComponent* window, std::string_view componentName);
}  // namespace PeopleUi

#include <functional>
#include <vector>

#include "core/Signal.h"

namespace PeopleUi {
// The handlers a window adds to long-lived signals, taken off again when the window goes (a page that
// outlives them would otherwise call into a freed window).
class Listening {
public:
    Listening() = default;
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;
    ~Listening() { Off(); }

    template <class... Args, class F>
    void On(Signal<Args...>& signal, F handler) {
        const auto id = signal.Add(std::move(handler));
        offs_.push_back([&signal, id] { signal.Remove(id); });
    }
    void Off() {
        for (auto& off : offs_) off();
        offs_.clear();
    }

private:
    std::vector<std::function<void()>> offs_;
};

// Selects a page of the main screen (its page switch c1), when the main screen is up.
void ShowMainPage(int page);
}  // namespace PeopleUi
