/*
 * Lets the player pick one of their items and give it to a friend. Init holds the clock, fills the
 * list from ItemManager's ItemList and wires the buttons; a row click only records an index in
 * selected_, and Give later turns that index into an item id. Cancelling or an attempted gift
 * resumes the clock and removes the window, and a successful gift goes on to the friend-action
 * window.
 */
#include "screens/people/UI_UIPeopleGift.h"

#include "core/Text.h"
#include "VeltranePackage/UI_GiftItem.h"
#include "data/ConfigManager.h"
#include "people/PeopleActions.h"
#include "people/PeoplePages.h"
#include "screens/people/PeopleUi.h"
#include "screens/people/UI_UIFriendAction.h"
#include "trade/ItemManager.h"
#include "ui/GList.h"
#include "ui/GLoader.h"

namespace {

// Falls back to one static empty vector while ItemList is null, so callers can take the size and
// index without a null test, and the returned reference stays valid.
const std::vector<Item>& Items() {
    static const std::vector<Item> none;
    const auto& items = ItemManager::Instance().ItemList;
    return items ? *items : none;
}

}  // namespace

UI_UIPeopleGift* UI_UIPeopleGift::Open(std::int32_t friendId) {
    auto* window = CreateInstance();
    window->Init(friendId);
    PeopleUi::Show(window, ComponentName);
    return window;
}

void UI_UIPeopleGift::Init(std::int32_t friendId) {
    friendId_ = friendId;
    PeopleUi::PauseClock();
    m_n135->itemRenderer = [this](int index, GObject* obj) {
        auto* entry = dynamic_cast<UI_GiftItem*>(obj);
        if (!entry || index >= static_cast<int>(Items().size())) return;
        entry->m_icon->SetUrl(ConfigManager::GetItemConfig(Items()[static_cast<std::size_t>(index)].Id).SpritePath);
        entry->m_c1->SetSelectedIndex(index == selected_ ? 1 : 0);
        // The row carries its own index, because the click handler receives just the row object.
        // It must stay an int: the any_cast there yields null for another type and the click is
        // ignored.
        entry->data = index;
    };
    m_n135->onClickItem.Add([this](GObject* obj) {
        const auto* index = std::any_cast<int>(&obj->data);
        if (!index) return;
        selected_ = *index;
        // Redraws the rows so the highlight moves: with selected_ at 3, row 3 gets page 1 and the
        // others page 0.
        m_n135->RefreshVirtualList();
    });
    m_n135->SetNumItems(static_cast<int>(Items().size()));
    m_n136->onClick.Add([this](EventContext&) { Give(); });
    m_n137->onClick.Add([this](EventContext&) {
        PeopleUi::ResumeClock();
        RemoveUI();
    });
}

void UI_UIPeopleGift::Give() {
    // 送出 with nothing chosen says what is missing instead of doing nothing.
    if (selected_ < 0 || selected_ >= static_cast<int>(Items().size())) {
        PeopleUi::ShowNotice(Tr(Items().empty() ? "people.gift.nothing_to_give" : "people.gift.choose"));
        return;
    }
    // Both ids are copied before the action and RemoveUI, so nothing after them reads the window's
    // fields or the item list again.
    const std::int32_t itemId = Items()[static_cast<std::size_t>(selected_)].Id;
    const std::int32_t friendId = friendId_;
    const auto done = PeopleActions::GiveGift(friendId, itemId);
    PeopleUi::ResumeClock();
    RemoveUI();
    if (PeopleUi::Report(done)) UI_UIFriendAction::Open(friendId, *PeoplePages::Instance().LastOutcome, {});
}
