/*
 * Draws the assignment page straight from the staff, shop, project and company managers, without
 * keeping copies. Init sets the list renderers and handlers once; Reflash sets the counts, which
 * makes the lists draw, and runs at the end of Init and on each refresh event. ResetPos touches
 * only the tab and the scroll positions.
 */
#include "screens/trade/UI_Distrubute_8.h"

#include "business/CompanyManager.h"
#include "business/ProjectManager.h"
#include "business/StaffManager.h"
#include "screens/UIHandle.h"
#include "screens/business/UI_CompanyItemDis.h"
#include "screens/business/UI_ProjectItemDis.h"
#include "screens/business/UI_StaffIcon.h"
#include "screens/trade/TradeKit.h"
#include "screens/trade/UI_ExchangeItemDis.h"
#include "trade/ShopManager.h"
#include "ui/GButton.h"
#include "ui/GList.h"
#include "ui/GTextField.h"
#include "ui/ScrollPane.h"

namespace {
template <class T>
int CountOf(const std::optional<std::vector<T>>& list) {
    // A list that does not exist counts as empty, so callers need no check of their own.
    return list ? static_cast<int>(list->size()) : 0;
}
}  // namespace

void UI_Distrubute_8::Init() {
    // A click on any of the three tabs moves a running assignment guide on by one step.
    for (GButton* tab : {static_cast<GButton*>(m_n250), static_cast<GButton*>(m_n251), static_cast<GButton*>(m_n252)})
        tab->onClick.Add([](EventContext&) { TradeKit::GuideStep(GuideType::Distrubute); });
    m_n258->itemRenderer = [](int i, GObject* obj) {
        if (auto* card = dynamic_cast<UI_ExchangeItemDis*>(obj)) card->Init(i);
    };
    // The staff, the project slots and the holdings: their cards are the business area's.
    m_n257->itemRenderer = [](int i, GObject* obj) {
        const auto& staff = StaffManager::Instance().MyStaff;
        // The index is checked against the staff as they are at drawing time; one past the end
        // leaves the icon as it was.
        if (auto* icon = dynamic_cast<UI_StaffIcon*>(obj); icon && i < CountOf(staff)) icon->Fill((*staff)[static_cast<std::size_t>(i)]);
    };
    m_n260->itemRenderer = [](int i, GObject* obj) {
        if (auto* slot = dynamic_cast<UI_ProjectItemDis*>(obj)) slot->Fill(i);
    };
    m_n261->itemRenderer = [](int i, GObject* obj) {
        const auto& held = CompanyManager::Instance().MyCompanyList;
        if (auto* card = dynamic_cast<UI_CompanyItemDis*>(obj); card && i < CountOf(held)) card->Fill((*held)[static_cast<std::size_t>(i)]);
    };
    m_n266->onClick.Add([](EventContext&) { TradeKit::OpenOther("UI_UIContinuePayWages"); });
    m_n267->onClick.Add([](EventContext&) { TradeKit::OpenOther("UI_UIADSUnlockStruggleBuff"); });
    ListenWhileAlive(this, UIEventCenter::Instance().ReflashDistrubute, [](UI_Distrubute_8& p) { p.Reflash(); });
    Reflash();
}

void UI_Distrubute_8::Reflash() {
    const auto& staff = StaffManager::Instance();
    m_n257->SetNumItems(CountOf(staff.MyStaff));
    // Counts slots, not goods: an empty slot still gets a card, which shows its name.
    m_n258->SetNumItems(CountOf(ShopManager::Instance().OnSellGoods));
    // The number of slots, so positions without a project are listed too.
    m_n260->SetNumItems(ProjectManager::Instance().MaxProjectNum);
    const int held = CountOf(CompanyManager::Instance().MyCompanyList);
    m_n261->SetNumItems(held);

    m_c2->SetSelectedIndex(staff.Unpaid ? 1 : 0);
    if (CountOf(staff.MyStaff) > 0) {
        m_HasStaff->SetSelectedIndex(0);
        // Page 0 during the struggle period, 1 outside it. Without staff this controller is left
        // alone.
        m_c3->SetSelectedIndex(staff.OnStruggleBuff ? 0 : 1);
    } else {
        m_HasStaff->SetSelectedIndex(1);
    }
    // Shown only while the player holds no company.
    m_n271->SetVisible(held == 0);
}

void UI_Distrubute_8::ResetPos() {
    m_c1->SetSelectedIndex(0);
    for (GList* list : {m_n257, m_n258, m_n260, m_n261})
        if (ScrollPane* pane = list->GetScrollPane()) pane->ScrollTop();
}
