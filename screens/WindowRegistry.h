#pragma once
// The one table of windows the game can open by class name: the rules ask for them through the popup
// queue's window factory ("UI_UINewsPaper", "UI_UIGuideShop", ...), buttons through WindowRegistry::Open.
//
// How to add a window: in your area's registration function (RegisterTradeWindows in
// screens/trade/TradeWindows.cpp, RegisterBusinessWindows in screens/business/BusinessWindows.cpp,
// RegisterPeopleWindows in screens/people/PeopleWindows.cpp, RegisterRewardWindows in
// screens/rewards/RewardWindows.cpp) add one line
//
//     windows.Add(UI_UINewsPaper::WindowClass, [](const UIWindowArgs&) -> GComponent* {
//         return SetUpWindow(UI_UINewsPaper::CreateInstance(), [](UI_UINewsPaper& w) { w.Init(); });
//     });
//
// (WindowClass, the class's own name, is emitted by the binding generator.)
//
// The builder creates the window and runs its set-up with the arguments in the order its Init takes
// them (a bool as 0/1, an enumeration as its integer value); it does not show it. Give the window its
// screen name there when other code finds it by name. An area that wraps its windows itself registers
// its factory once with AddArea(Create); it is asked for every class the table has no builder for. A
// class nobody builds is logged once by name and nothing opens: the game goes on.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/UIWindowFactory.h"

class GComponent;

// Runs a window's set-up; a set-up that throws disposes the window before the error goes on (to
// WindowRegistry::Create, which logs it), so a window that could not be set up leaves nothing behind.
template <class W, class SetUp>
W* SetUpWindow(W* window, SetUp&& setUp) {
    try {
        setUp(*window);
    } catch (...) {
        window->Dispose();
        throw;
    }
    return window;
}

class WindowRegistry {
public:
    using Builder = std::function<GComponent*(const UIWindowArgs& args)>;
    // An area's own factory: null for a class that is not one of its windows.
    using AreaFactory = std::function<std::shared_ptr<UIWindow>(const std::string& windowClass, const UIWindowArgs& args)>;

    // The game's table, filled by every area's registration function on first use.
    static WindowRegistry& Game();

    void Add(const std::string& windowClass, Builder builder);
    void AddArea(AreaFactory factory);
    // Whether the table itself has a builder (an area's factory may still build the class).
    [[nodiscard]] bool Has(const std::string& windowClass) const;
    // The classes the table itself has builders for, in name order.
    [[nodiscard]] std::vector<std::string> Classes() const;

    // Builds and sets up the window, not yet shown; null (logged once per class) when nobody builds the
    // class or its set-up failed.
    std::shared_ptr<UIWindow> Create(const std::string& windowClass, const UIWindowArgs& args = {});
    // Builds the window and shows it full-screen (a button that opens a window); false as for Create.
    bool Open(const std::string& windowClass, const UIWindowArgs& args = {});
    // A component shown, removed and read through the window interface; disposed when dropped unshown.
    static std::shared_ptr<UIWindow> Wrap(GComponent* window);

    // The factory the popup queue asks; it builds from this table.
    std::shared_ptr<UIWindowFactory> MakeFactory();

private:
    void Missing(const std::string& windowClass, const std::string& why);

    std::map<std::string, Builder> builders_;
    std::vector<AreaFactory> areas_;
    std::set<std::string> reported_;
};

// The areas' registration functions, one per area, each in its own file.
void RegisterMainWindows(WindowRegistry& windows);      // screens/main, screens/start
void RegisterTradeWindows(WindowRegistry& windows);     // screens/trade/TradeWindows.cpp
void RegisterBusinessWindows(WindowRegistry& windows);  // screens/business/BusinessWindows.cpp
void RegisterPeopleWindows(WindowRegistry& windows);    // screens/people/PeopleWindows.cpp
void RegisterRewardWindows(WindowRegistry& windows);    // screens/rewards/RewardWindows.cpp
