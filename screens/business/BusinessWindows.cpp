// The windows of this area that the rules queue or buttons open, registered by class name (see
// screens/WindowRegistry.h for how to add one): the quarter report, the prestige rise, the end-of-run
// notice, the extension offer, the settlement and the investment confirmation, which the rules open; the
// staff chooser, the wages owed, recruitment, the business menu and the achievements, which other areas'
// buttons open. The windows this area's own pages open are made where they are opened.
#include "screens/WindowRegistry.h"

#include "screens/business/BusinessUi.h"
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

std::int32_t Arg(const UIWindowArgs& args, std::size_t i) { return i < args.size() ? args[i] : 0; }

// Creates the window under its screen name and sets it up.
template <class W, class... A>
GComponent* Build(A... a) {
    return SetUpWindow(BusinessUi::Create<W>(), [&](W& w) { w.Init(a...); });
}

}  // namespace

void RegisterBusinessWindows(WindowRegistry& windows) {
    const std::pair<const char*, WindowRegistry::Builder> builders[] = {
        {UI_UIQuarterReport::WindowClass, [](const UIWindowArgs&) { return Build<UI_UIQuarterReport>(); }},
        {UI_UIPrestigeLevelUp::WindowClass, [](const UIWindowArgs& a) { return Build<UI_UIPrestigeLevelUp>(Arg(a, 0)); }},
        {UI_UISettleNotice::WindowClass, [](const UIWindowArgs& a) { return Build<UI_UISettleNotice>(Arg(a, 0)); }},
        {UI_UIExtendTime::WindowClass, [](const UIWindowArgs&) { return Build<UI_UIExtendTime>(); }},
        {UI_UISettlement::WindowClass, [](const UIWindowArgs& a) { return Build<UI_UISettlement>(Arg(a, 0)); }},
        {UI_UISuccessInverst::WindowClass, [](const UIWindowArgs&) { return Build<UI_UISuccessInverst>(); }},
        // Opened by other areas' buttons: the staff page, the places page, the main and start screens.
        {UI_UIStaffInfo::WindowClass,
         [](const UIWindowArgs& a) {
             return Build<UI_UIStaffInfo>(Arg(a, 0), static_cast<DistrubuteType>(Arg(a, 1)));
         }},
        {UI_UIContinuePayWages::WindowClass, [](const UIWindowArgs&) { return Build<UI_UIContinuePayWages>(); }},
        {UI_UIInviteStaff::WindowClass, [](const UIWindowArgs& a) { return Build<UI_UIInviteStaff>(static_cast<InviteType>(Arg(a, 0))); }},
        {UI_UIChoseStaff::WindowClass, [](const UIWindowArgs& a) { return Build<UI_UIChoseStaff>(static_cast<InviteType>(Arg(a, 0))); }},
        {UI_UIBusinesses::WindowClass, [](const UIWindowArgs&) { return Build<UI_UIBusinesses>(); }},
        {UI_UIAchievement::WindowClass, [](const UIWindowArgs&) { return Build<UI_UIAchievement>(); }},
    };
    for (const auto& [windowClass, builder] : builders) windows.Add(windowClass, builder);
}
