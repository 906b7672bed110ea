/*
 * Lets the player mark one portrait and saves the choice. The mark lives only in each item's m_c1
 * (page 1 chosen, page 0 not): rendering clears it, a click sets it, and Confirm reads it back
 * from the list.
 */
#include "screens/start/UI_UITouXiang.h"

#include "game/StartActions.h"

#include "core/NoticeText.h"
#include "data/UIEventCenter.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "screens/OpenScreen.h"
#include "screens/UIHandle.h"
#include "screens/main/UI_UINotice.h"
#include "ui/GList.h"
#include "ui/GLoader.h"
#include "VeltranePackage/UI_TouXiangKuangItem.h"

UI_UITouXiang* UI_UITouXiang::Open() { return OpenScreen<UI_UITouXiang>(ScreenName); }

void UI_UITouXiang::Init() {
    // Set before the item count, so that the renderer is in place when the list fills its items.
    m_n91->itemRenderer = [this](int index, GObject* obj) { ReadHeadPortrait(index, obj); };
    m_n91->SetNumItems(ConfigManager::GetHeadProtaritNum());
    // Clicking an item re-renders the list (every item back to unchosen), then chooses that one.
    m_n91->onClickItem.Add([this](GObject* obj) {
        m_n91->RefreshVirtualList();
        // Must follow the refresh, which would put this item back to page 0 too.
        if (auto* item = dynamic_cast<UI_TouXiangKuangItem*>(obj)) item->m_c1->SetSelectedIndex(1);
    });
    m_n89->onClick.Add([h = UIHandle<UI_UITouXiang>(this)](EventContext&) {
        if (auto* w = h.get()) w->Confirm();
    });
}

void UI_UITouXiang::ReadHeadPortrait(int index, GObject* obj) {
    auto* item = dynamic_cast<UI_TouXiangKuangItem*>(obj);
    if (!item) return;
    item->m_n94->SetUrl(ConfigManager::GetHeadPortraitPath(index));
    item->m_c1->SetSelectedIndex(0);
}

void UI_UITouXiang::Confirm() {
    // Stays -1 when nothing is marked; a refusal by SetPlayerPortrait leaves the window open for
    // another try. With the third item marked, 2 is sent.
    std::int32_t chosen = -1;
    for (int i = 0; i < m_n91->NumItems(); ++i) {
        auto* item = dynamic_cast<UI_TouXiangKuangItem*>(m_n91->GetChildAt(i));
        if (item && item->m_c1->SelectedIndex() == 1) chosen = i;
    }
    if (const auto r = StartActions::SetPlayerPortrait(chosen); !r) {
        UI_UINotice::Show(r.notice, false);
        return;
    }
    RemoveUI();
}
