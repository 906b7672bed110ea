/*
 * Shows the picture and name of the item won. It takes the clock's hold itself, whether or not the
 * opener left one, and releases it on the button.
 */
#include "screens/rewards/UI_UIADSGetItem.h"

#include "data/ConfigManager.h"
#include "screens/rewards/RewardKit.h"
#include "ui/GButton.h"
#include "ui/GLoader.h"
#include "ui/GTextField.h"

void UI_UIADSGetItem::Init(std::int32_t itemId) {
    RewardKit::Hold();
    const ItemConfig& item = ConfigManager::GetItemConfig(itemId);
    m_n66->SetUrl(item.SpritePath);
    m_n67->SetText(item.Name);
    m_n68->onClick.Add([this](EventContext&) {
        RemoveUI();
        RewardKit::Release();
    });
}
