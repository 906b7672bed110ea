#pragma once
// How the rules open a window without knowing the UI: the screens register a factory at start-up that
// builds a window class from the UI package and runs its set-up; the rules keep the handle, show it when
// its turn comes and forget it when it is closed. Tests register a recording factory.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A window built and set up by the factory, not yet necessarily on screen.
class UIWindow {
public:
    virtual ~UIWindow() = default;
    // Puts the window on the screen root at full size.
    virtual void ShowUI() = 0;
    // Takes the window off the screen and disposes of it (a window the rules close themselves, such as a
    // guide page).
    virtual void RemoveUI() {}

    // A page switch of the window ("c1"): how many pages it has and which one is selected.
    struct Pages {
        int count = 0;
        int selected = 0;
    };
    // Nothing when the window has no switch of that name.
    [[nodiscard]] virtual std::optional<Pages> PageSwitch(std::string_view /*name*/) const { return std::nullopt; }
};

// The set-up arguments of a window, in the order its Init takes them (a bool as 0 or 1, an enumeration
// as its integer value): UI_UISettleNotice {RemainYear}, UI_UIReappearItemOrResearch {Id, IsItem}, ...
using UIWindowArgs = std::vector<std::int32_t>;

class UIWindowFactory {
public:
    virtual ~UIWindowFactory() = default;
    // Builds the window class windowClass ("UI_UINewsPaper") and runs its set-up with args. May return
    // null when the class cannot be built; the queue then shows nothing for it.
    virtual std::shared_ptr<UIWindow> Create(const std::string& windowClass, const UIWindowArgs& args) = 0;
};
