#include "data/UIEventCenter.h"

#include <algorithm>
#include <utility>

#include "core/Log.h"
#include "data/TimeController.h"

UIEventCenter::~UIEventCenter() {
    if (pendingStep_ != 0 && Scheduler::Exists()) Scheduler::Instance().Cancel(pendingStep_);
}

std::shared_ptr<UIWindow> UIEventCenter::OpenWindow(const std::string& windowClass, const UIWindowArgs& args) {
    if (!factory_) return nullptr;
    auto window = factory_->Create(windowClass, args);
    if (window) window->ShowUI();
    return window;
}

// ---- queue requests ----------------------------------------------------------------------------------

void UIEventCenter::Queue(UIWindowType type, const std::string& windowClass, const UIWindowArgs& args) {
    if (!factory_) {
        Log::Info("no window factory: {} is not queued", windowClass);
        return;
    }
    auto window = factory_->Create(windowClass, args);
    if (!window) {
        Log::Warn("the window {} could not be built; nothing is queued", windowClass);
        return;
    }
    AddWindow(type, std::move(window));
    PrepareToShow();
}

void UIEventCenter::ShowSettleNotice(std::int32_t RemainYear) {
    Queue(UIWindowType::SettleNotice, "UI_UISettleNotice", {RemainYear});
}
void UIEventCenter::ShowNewsPaper() { Queue(UIWindowType::NewPaper, "UI_UINewsPaper", {}); }
void UIEventCenter::ShowReappearGet(std::int32_t Id, bool IsItem) {
    Queue(UIWindowType::ReappearGet, "UI_UIReappearItemOrResearch", {Id, IsItem ? 1 : 0});
}
void UIEventCenter::ShowUnlockItem(std::int32_t Id) { Queue(UIWindowType::UnlockItem, "UI_UIUnlockItem", {Id}); }
void UIEventCenter::ShowAddResearch(std::int32_t Id) {
    Queue(UIWindowType::AddResearch, "UI_UIUnlockResearch", {Id});
}
void UIEventCenter::ShowQuarterReport() { Queue(UIWindowType::QuarterReport, "UI_UIQuarterReport", {}); }
void UIEventCenter::ShowPrestigeLevelUp(std::int32_t Level) {
    Queue(UIWindowType::PrestigeLevelUp, "UI_UIPrestigeLevelUp", {Level});
}
void UIEventCenter::ShowFreeFriend() { Queue(UIWindowType::FreeFriend, "UI_UIGetFreeFriend", {}); }

namespace {

const char* GuideWindowClass(GuideType Type) {
    switch (Type) {
        case GuideType::Shop: return "UI_UIGuideShop";
        case GuideType::Project: return "UI_UIGuideProject";
        case GuideType::Company: return "UI_UIGuideCompany";
        case GuideType::Invite: return "UI_UIGuideInvite";
        case GuideType::Distrubute: return "UI_UIGuideDistrubute";
        case GuideType::Friend: return "UI_UIGuideFriend";
        case GuideType::Research: return "UI_UIGuideResearch";
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<UIWindow> UIEventCenter::ShowGuideUI(GuideType Type, std::int32_t Index) {
    const char* windowClass = GuideWindowClass(Type);
    if (!windowClass || !factory_) return nullptr;
    auto window = factory_->Create(windowClass, {Index});
    if (!window) return nullptr;
    AddWindow(UIWindowType::GuideUI, window);
    PrepareToShow();
    return window;
}

std::shared_ptr<UIWindow> UIEventCenter::RebuildGuideUI(GuideType Type, std::int32_t Index,
                                                        const std::shared_ptr<UIWindow>& old) {
    const char* windowClass = GuideWindowClass(Type);
    if (!windowClass || !factory_ || !old) return nullptr;
    auto& queued = WindowDic[UIWindowType::GuideUI];
    const auto at = std::find(queued.begin(), queued.end(), old);
    if (at == queued.end()) return nullptr;
    auto window = factory_->Create(windowClass, {Index});
    if (!window) return nullptr;
    *at = window;
    if (onScreen_ == old) {
        old->RemoveUI();
        onScreen_ = window;
        window->ShowUI();
    }
    return window;
}

// ---- queue mechanics -------------------------------------------------------------------------------------

void UIEventCenter::AddWindow(UIWindowType Type, std::shared_ptr<UIWindow> Window) {
    WindowDic[Type].push_back(std::move(Window));
    PrepareToShow();
}

void UIEventCenter::PrepareToShow() {
    if (ReadyToShow) return;  // the running cycle will reach the new window
    ReadyToShow = true;
    pendingStep_ = Scheduler::Instance().After(50, [] {
        auto& center = UIEventCenter::Instance();
        center.pendingStep_ = 0;
        center.ShowWindow();
    });
}

void UIEventCenter::PollLater() {
    pendingStep_ = Scheduler::Instance().After(500, [] {
        auto& center = UIEventCenter::Instance();
        center.pendingStep_ = 0;
        center.ShowWindow();
    });
}

void UIEventCenter::ShowWindow() {
    // A step called directly (a window was closed) takes over from one still waiting, so that one display
    // chain runs at a time and a window is never shown twice.
    if (pendingStep_ != 0) {
        Scheduler::Instance().Cancel(pendingStep_);
        pendingStep_ = 0;
    }
    // A window that holds the queue (a journey) holds back what would cover it, but not the guide page that
    // leads the player through it: the shop guide's page on the arrival's close button.
    if (OnShowingUI && !GuidePageNext()) {
        PollLater();
        return;
    }
    if (!HasNextUIToShow()) {
        // Only ClearAll empties the queue under a running cycle (a new run is starting). End the cycle so
        // that the next run's windows start one; the clock's pause is left to whoever set it.
        ReadyToShow = false;
        return;
    }
    for (auto& [type, windows] : WindowDic) {  // std::map: ascending type, the queue's priority
        if (windows.empty()) continue;
        HoldClockFor(type);
        if (windows.front() != onScreen_) {
            onScreen_ = windows.front();
            onScreen_->ShowUI();
        }
        return;
    }
}

void UIEventCenter::CloseWindowCallBack(UIWindowType Type) {
    if (auto it = WindowDic.find(Type); it != WindowDic.end() && !it->second.empty()) {
        if (it->second.front() == onScreen_) onScreen_.reset();
        it->second.erase(it->second.begin());
    }
    if (HasNextUIToShow()) {
        ShowWindow();
        return;
    }
    ReadyToShow = false;
    heldInShopGuide_ = false;
    if (!GuideRunning(GuideType::Research)) TimeController::Instance().TempPause = false;
}

void UIEventCenter::HoldClockFor(UIWindowType type) {
    auto& clock = TimeController::Instance();
    if (!GuideRunning(GuideType::Shop)) {
        clock.TempPause = true;
        return;
    }
    // The shop guide lets the days pass under its own pages, so that the first sales happen while the
    // player follows it. A newspaper or report that comes up meanwhile holds the clock like at any other
    // time (the days would otherwise run on while the player reads it), and the guide page shown again
    // after it lets them pass once more.
    if (type != UIWindowType::GuideUI) {
        clock.TempPause = true;
        heldInShopGuide_ = true;
    } else if (heldInShopGuide_) {
        clock.TempPause = false;
        heldInShopGuide_ = false;
    }
}

bool UIEventCenter::GuidePageNext() const {
    for (const auto& [type, windows] : WindowDic)
        if (!windows.empty()) return type == UIWindowType::GuideUI;
    return false;
}

bool UIEventCenter::GuideRunning(GuideType Type) const { return IsOnGuiding && IsOnGuiding(Type); }

bool UIEventCenter::HasNextUIToShow() const {
    for (const auto& [type, windows] : WindowDic)
        if (!windows.empty()) return true;
    return false;
}

void UIEventCenter::ClearAll() {
    for (auto* s : {&ShowCurrentArea, &ShowDestination, &ReflahsAsset, &ReflashShopGoods, &ReflashShopMyGoods,
                    &ReflashShop, &ReflashCompany, &ReflashProject, &ReflashSerachProjectBtn, &ReflashDistrubute,
                    &ReflashFriend, &ReflashPlace, &ReflashPersonalInfo, &ReflashTime, &ReflashUserInfo,
                    &ReflashUserResource, &ReflashPower, &CheckRedPoint, &ReflashMoveMap, &ReflashTransportFunction,
                    &ReflashItem, &OnTimeStateChange})
        s->Clear();
    ReflashActionResult.Clear();
    WindowDic.clear();
    onScreen_.reset();
}

// ---- clock link ------------------------------------------------------------------------------------------

void UIEventCenter::Init() {
    // From now on the queue answers the clock (game/GameSetup.cpp lists its answers, after the rules').
    HasBlendTimeEvent = true;
}

void UIEventCenter::TimeStateChange() { OnTimeStateChange.Raise(); }

void UIEventCenter::SpendOneDay() {
    ReflashTime.Raise();
    ReflashShopMyGoods.Raise();
    ReflashSerachProjectBtn.Raise();
    ReflashDistrubute.Raise();
    ReflahsAsset.Raise();
    ReflashPlace.Raise();
    ReflashUserResource.Raise();
}

void UIEventCenter::SpendOnWeek() {}

void UIEventCenter::SpendOneMonth() {
    ReflashShopGoods.Raise();
    ReflashShopMyGoods.Raise();
    ReflashCompany.Raise();
}

void UIEventCenter::SpendOneYear() {
    ReflashPersonalInfo.Raise();
    ReflashUserInfo.Raise();
}
