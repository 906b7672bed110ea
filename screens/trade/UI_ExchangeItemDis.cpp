/*
 * Shows one sale slot with the manager in charge of it, and lets the player assign or remove that
 * manager. Init stores the position, and the click handlers, added once at construction, read it
 * at the moment of the tap, so a later Init can point the same component at another slot. The
 * handlers do not redraw the component themselves; Init does that.
 */
#include "screens/trade/UI_ExchangeItemDis.h"

#include <string>

#include "core/Text.h"
#include "business/BusinessActions.h"
#include "business/DistrubuteType.h"
#include "business/StaffManager.h"
#include "data/ContentText.h"
#include "data/ExtensionFunction.h"
#include "data/ConfigManager.h"
#include "screens/trade/TradeKit.h"
#include "trade/ShopManager.h"
#include "ui/GButton.h"
#include "ui/GLoader.h"
#include "ui/GTextField.h"

namespace {
// The sale slot at position k is managed under number k + 1.
int ManagementNumber(int position) { return position + 1; }
}  // namespace

void UI_ExchangeItemDis::ConstructFromXML(const ComponentDef& xml) {
    UI_ExchangeItemDisBase::ConstructFromXML(xml);
    m_n271->m_n273->onClick.Add([this](EventContext&) {
        // The chooser opens only for a slot without a manager; a negative Position means no slot,
        // and the tap is ignored.
        if (Position < 0 || StaffManager::Instance().GetManagerStaff(ManagementNumber(Position))) return;
        TradeKit::OpenOther("UI_UIStaffInfo", {ManagementNumber(Position), static_cast<std::int32_t>(DistrubuteType::Shop)});
    });
    m_n271->m_n268->onClick.Add([this](EventContext&) {
        if (Position < 0) return;
        if (auto r = BusinessActions::RemoveManager(ManagementNumber(Position)); !r) TradeKit::ShowNotice(r.notice);
    });
}

void UI_ExchangeItemDis::Init(int position) {
    Position = position;
    const auto& slots = ShopManager::Instance().OnSellGoods;
    // A missing list, a position past its end and an empty entry all count as a vacant stall.
    const bool occupied = slots && position < static_cast<int>(slots->size()) && (*slots)[static_cast<std::size_t>(position)];
    if (occupied) {
        const GoodsConfig& config = ConfigManager::GetGoodsConfig((*slots)[static_cast<std::size_t>(position)]->Id);
        m_n259->SetUrl(config.SpritePath);
        m_n260->SetText(config.Name);
        m_c1->SetSelectedIndex(0);
    } else {
        m_c1->SetSelectedIndex(1);
        m_n272->SetText(TrFormat("trade.stall", fmt::arg("n", ExtensionFunction::GetChineseWord(position + 1))));
        // Cleared because an earlier Init may have left the picture and name of other goods here.
        m_n259->SetUrl("");
        m_n260->SetText("");
    }

    const auto& staffs = StaffManager::Instance();
    // Looked up whether or not goods are on sale, so a vacant stall can still show its manager.
    const Staff* manager = staffs.GetManagerStaff(ManagementNumber(position));
    auto* box = m_n271;
    if (!manager) {
        box->m_n265->SetText("");
        box->m_n267->SetText("+0%");
        box->m_c1->SetSelectedIndex(0);
        return;
    }
    // Whole-number division drops the remainder: a Mind of 50 gives +12%, or +25% while
    // OnStruggleBuff is set.
    const int bonus = staffs.OnStruggleBuff ? manager->Mind / 2 : manager->Mind / 4;
    box->m_n265->SetText(std::to_string(manager->Mind));
    box->m_n267->SetText("+" + std::to_string(bonus) + "%");
    box->m_c1->SetSelectedIndex(1);
    box->m_n269->SetText(ContentText::Show(manager->Name.value_or("")));
}
