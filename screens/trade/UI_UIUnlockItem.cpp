/*
 * Pauses, shows the item's config and waits for its one button, which reports the closing to
 * UIEventCenter rather than calling Release itself.
 */
#include "screens/trade/UI_UIUnlockItem.h"

#include "data/UIEventCenter.h"
#include "data/ConfigManager.h"
#include "screens/trade/TradeKit.h"
#include "ui/GButton.h"
#include "ui/GLoader.h"
#include "ui/GTextField.h"

void UI_UIUnlockItem::Init(std::int32_t itemId) {
    TradeKit::Pause();
    const ItemConfig& config = ConfigManager::GetItemConfig(itemId);
    m_n70->SetUrl(config.SpritePath);
    m_n71->SetText(config.Name);
    m_n72->SetText(config.Describe);
    m_n73->SetText(config.BuffDescribe + config.BuffEffectDescribe);
    m_n76->onClick.Add([this](EventContext&) {
        // Removed first, so the callback runs after this window has been taken down.
        RemoveUI();
        UIEventCenter::Instance().CloseWindowCallBack(UIWindowType::UnlockItem);
    });
}
