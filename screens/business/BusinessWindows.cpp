#include "screens/business/BusinessWindows.h"

#include <functional>
#include <map>

#include "screens/business/UI_UIAchievement.h"
#include "screens/business/UI_UIBusinesses.h"
#include "screens/business/UI_UIChoseStaff.h"
#include "screens/business/UI_UIContinuePayWages.h"
#include "screens/business/UI_UIExtendTime.h"
#include "screens/business/UI_UIInviteStaff.h"
#include "screens/business/UI_UIPrestigeLevelUp.h"
#include "screens/business/UI_UIQuarterReport.h"
#include "screens/business/UI_UISettleNotice.h"
#include "screens/business/UI_UISettlement.h"
#include "screens/business/UI_UIStaffInfo.h"
#include "screens/business/UI_UISuccessInverst.h"

namespace {

// A window built for the rules. The rules keep the handle until the window is closed; the window removes
// itself, so the handle only shows it.
class BuiltWindow final : public UIWindow {
public:
    explicit BuiltWindow(GComponent* window) : window_(window) {}
    // A window the queue dropped before its turn (the end of a run empties the queue) is freed unseen.
    ~BuiltWindow() override {
        if (!shown_) window_->Dispose();
    }
    BuiltWindow(const BuiltWindow&) = delete;
    BuiltWindow& operator=(const BuiltWindow&) = delete;
    void ShowUI() override {
        if (!shown_) window_->ShowUI();
        shown_ = true;
    }

private:
    GComponent* window_;
    bool shown_ = false;
};

std::int32_t Arg(const UIWindowArgs& args, std::size_t i) { return i < args.size() ? args[i] : 0; }

template <class W, class... A>
GComponent* Build(A... a) {
    W* w = W::CreateInstance();
    w->Init(a...);
    return w;
}

// The same, named for the code that finds the window by its screen name.
template <class W, class... A>
GComponent* BuildNamed(const char* screenName, A... a) {
    W* w = W::CreateInstance();
    w->name = screenName;
    w->Init(a...);
    return w;
}

using Maker = std::function<GComponent*(const UIWindowArgs&)>;

const std::map<std::string, Maker>& Makers() {
    static const std::map<std::string, Maker> makers{
        {"UI_UIQuarterReport", [](const UIWindowArgs&) { return Build<UI_UIQuarterReport>(); }},
        {"UI_UIPrestigeLevelUp", [](const UIWindowArgs& a) { return Build<UI_UIPrestigeLevelUp>(Arg(a, 0)); }},
        {"UI_UISettleNotice", [](const UIWindowArgs& a) { return Build<UI_UISettleNotice>(Arg(a, 0)); }},
        {"UI_UIExtendTime", [](const UIWindowArgs&) { return Build<UI_UIExtendTime>(); }},
        {"UI_UISettlement", [](const UIWindowArgs& a) { return Build<UI_UISettlement>(Arg(a, 0)); }},
        {"UI_UISuccessInverst", [](const UIWindowArgs&) { return Build<UI_UISuccessInverst>(); }},
        // Opened by other areas' buttons: the staff page, the places page, the main and start screens.
        {"UI_UIStaffInfo",
         [](const UIWindowArgs& a) {
             return BuildNamed<UI_UIStaffInfo>(UI_UIStaffInfo::ScreenName, Arg(a, 0), static_cast<DistrubuteType>(Arg(a, 1)));
         }},
        {"UI_UIContinuePayWages", [](const UIWindowArgs&) { return Build<UI_UIContinuePayWages>(); }},
        {"UI_UIInviteStaff", [](const UIWindowArgs& a) { return Build<UI_UIInviteStaff>(static_cast<InviteType>(Arg(a, 0))); }},
        {"UI_UIChoseStaff", [](const UIWindowArgs& a) { return Build<UI_UIChoseStaff>(static_cast<InviteType>(Arg(a, 0))); }},
        {"UI_UIBusinesses", [](const UIWindowArgs&) { return BuildNamed<UI_UIBusinesses>("m_UI_UIBusinesses"); }},
        {"UI_UIAchievement", [](const UIWindowArgs&) { return Build<UI_UIAchievement>(); }},
    };
    return makers;
}

}  // namespace

std::shared_ptr<UIWindow> MakeBusinessWindow(const std::string& windowClass, const UIWindowArgs& args) {
    const auto it = Makers().find(windowClass);
    if (it == Makers().end()) return nullptr;
    return std::make_shared<BuiltWindow>(it->second(args));
}
