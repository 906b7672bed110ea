#pragma once
// The hub between the managers and the screens. Managers raise the refresh signals below when something
// changed so that open screens redraw; the clock's day, month and year steps are passed on as refreshes.
// Popups that game events produce (newspaper, quarter report, unlocks, guides ...) are queued here and
// shown one at a time, lowest UIWindowType first, with the clock held until the queue is empty.
//
// The waits of the queue (50 ms before a display cycle, 500 ms polls while a window that must not be
// covered is open) are timers on the main-thread Scheduler.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Scheduler.h"
#include "core/Signal.h"
#include "core/Singleton.h"
#include "core/UIWindowFactory.h"
#include "core/UIWindowType.h"
#include "data/GuideType.h"

class UIEventCenter : public Singleton<UIEventCenter> {
public:
    // ---- refresh signals ----------------------------------------------------------------------------
    Signal<> ShowCurrentArea;
    Signal<> ShowDestination;
    Signal<> ReflahsAsset;
    Signal<> ReflashShopGoods;
    Signal<> ReflashShopMyGoods;
    Signal<> ReflashShop;
    Signal<> ReflashCompany;
    Signal<> ReflashProject;
    Signal<> ReflashSerachProjectBtn;
    Signal<> ReflashDistrubute;
    Signal<> ReflashFriend;
    Signal<> ReflashPlace;
    Signal<std::string, std::string> ReflashActionResult;
    Signal<> ReflashPersonalInfo;
    Signal<> ReflashTime;
    Signal<> ReflashUserInfo;
    Signal<> ReflashUserResource;
    Signal<> ReflashPower;
    Signal<> CheckRedPoint;
    Signal<> ReflashMoveMap;
    Signal<> ReflashTransportFunction;
    Signal<> ReflashItem;
    Signal<> OnTimeStateChange;

    bool OnShowingUI = false;  // a window that must not be covered is open: queued windows wait
    bool HasBlendTimeEvent = false;
    // Pending windows per type, each list in arrival order; the first entry is on screen or next.
    std::map<UIWindowType, std::vector<std::shared_ptr<UIWindow>>> WindowDic;
    bool ReadyToShow = false;  // a display cycle is running
    // Whether the guide of a type is running (the guides keep the clock as they need it while the queue
    // shows and closes windows). Installed by the composition layer; without it no guide is running.
    std::function<bool(GuideType)> IsOnGuiding;

    UIEventCenter() = default;
    ~UIEventCenter();
    UIEventCenter(const UIEventCenter&) = delete;
    UIEventCenter& operator=(const UIEventCenter&) = delete;

    // ---- windows --------------------------------------------------------------------------------------
    // The screens register their factory at start-up. Without one (the command line, rule tests that do
    // not look at windows) the rules run as usual and no window is made or queued.
    void SetWindowFactory(std::shared_ptr<UIWindowFactory> factory) { factory_ = std::move(factory); }
    [[nodiscard]] bool HasWindowFactory() const { return factory_ != nullptr; }
    // Builds a window outside the queue and shows it at once (windows the rules open directly).
    std::shared_ptr<UIWindow> OpenWindow(const std::string& windowClass, const UIWindowArgs& args = {});

    // ---- queue requests: build the window now, queue it, start a display cycle ------------------------
    void ShowSettleNotice(std::int32_t RemainYear);
    void ShowNewsPaper();
    void ShowReappearGet(std::int32_t Id, bool IsItem);
    void ShowUnlockItem(std::int32_t Id);
    void ShowAddResearch(std::int32_t Id);
    void ShowQuarterReport();
    void ShowPrestigeLevelUp(std::int32_t Level);
    void ShowFreeFriend();
    // The guide step window of Type; null (and nothing queued) for a type without a guide window.
    std::shared_ptr<UIWindow> ShowGuideUI(GuideType Type, std::int32_t Index);
    // The guide step window `old` built again (the interface language changed): page Index of Type's
    // guide takes its place in the queue, on screen if it was; nothing else of the queue or the clock
    // changes. Null, with `old` left as it is, when `old` is not queued or the window cannot be built.
    std::shared_ptr<UIWindow> RebuildGuideUI(GuideType Type, std::int32_t Index, const std::shared_ptr<UIWindow>& old);

    // ---- queue mechanics -------------------------------------------------------------------------------
    void AddWindow(UIWindowType Type, std::shared_ptr<UIWindow> Window);
    void PrepareToShow();
    void ShowWindow();
    // Every queued window reports its closing with its own type.
    void CloseWindowCallBack(UIWindowType Type);
    [[nodiscard]] bool HasNextUIToShow() const;
    // Drops every listener of the refresh signals and every pending window (a new run's screens attach
    // theirs again). The flags stay as they are.
    void ClearAll();

    // ---- clock link --------------------------------------------------------------------------------------
    void Init();
    void TimeStateChange();
    void SpendOneDay();
    void SpendOnWeek();
    void SpendOneMonth();
    void SpendOneYear();

private:
    void Queue(UIWindowType type, const std::string& windowClass, const UIWindowArgs& args);
    void PollLater();
    // Sets or releases the clock's pause for a queued window of this type about to be on screen.
    void HoldClockFor(UIWindowType type);
    [[nodiscard]] bool GuideRunning(GuideType Type) const;
    // The first window the queue would show is a guide page.
    [[nodiscard]] bool GuidePageNext() const;

    std::shared_ptr<UIWindowFactory> factory_;
    std::shared_ptr<UIWindow> onScreen_;  // the queued window currently shown, so it is not shown twice
    bool heldInShopGuide_ = false;  // the clock is held for a window other than a page of the shop guide
    Scheduler::TimerId pendingStep_ = 0;  // the one waiting display step, 0 when none
};
