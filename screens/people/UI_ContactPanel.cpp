/*
 * Keeps the contact list in step with FriendManager. Init installs the renderer and the listeners
 * before its first Rebuild, which sets the page and the item count from the current friends;
 * ReflashFriend later runs the same Rebuild. The renderer hands each entry its friend, and the id
 * left in the entry's data leads a click to the interaction window.
 */
#include "screens/people/UI_ContactPanel.h"

#include <any>

#include "screens/people/UI_ContactItem.h"
#include "data/UIEventCenter.h"
#include "people/FriendManager.h"
#include "people/GuideManager.h"
#include "screens/people/UI_UIPeopleInteractive.h"
#include "ui/GList.h"
#include "ui/GTextField.h"

void UI_ContactPanel::Init() {
    m_n77->SetText("");
    m_n78->SetText("");
    m_c3->SetSelectedIndex(0);
    m_n79->itemRenderer = [](int index, GObject* item) {
        const auto& friends = *FriendManager::Instance().FriendList;
        if (auto* entry = dynamic_cast<UI_ContactItem*>(item); entry && index < static_cast<int>(friends.size()))
            entry->Init(friends[static_cast<std::size_t>(index)]);
    };
    m_n79->onClickItem.Add([](GObject* item) {
        // The pointer form of any_cast gives null unless the data holds exactly an int32_t, so an
        // entry without an id is ignored.
        const auto* id = std::any_cast<std::int32_t>(&item->data);
        if (!id) return;
        UI_UIPeopleInteractive::Open(*id);
        GuideManager::Instance().PassGuidePage(GuideType::Friend);
    });
    m_n76->onClick.Add([](EventContext&) { GuideManager::Instance().PassGuidePage(GuideType::Friend); });

    auto& center = UIEventCenter::Instance();
    listening_.On(center.ReflashFriend, [this] { Rebuild(); });
    listening_.On(center.ReflashActionResult, [this](const std::string& label, const std::string& text) {
        m_n77->SetText(label);
        m_n78->SetText(text);
        // An empty outcome text returns to page 0, the page Init starts on.
        m_c3->SetSelectedIndex(text.empty() ? 0 : 1);
    });
    Rebuild();
}

void UI_ContactPanel::Rebuild() {
    const auto& friends = FriendManager::Instance().FriendList;
    // A missing list counts as empty: with no items to draw, the renderer, which dereferences
    // FriendList, is not needed.
    const int count = friends ? static_cast<int>(friends->size()) : 0;
    m_c1->SetSelectedIndex(count == 0 ? 1 : 0);
    m_n79->SetNumItems(count);
}

void UI_ContactPanel::OnDispose() {
    // The handlers capture this, so they are dropped before the base is taken down.
    listening_.Off();
    UI_ContactPanelBase::OnDispose();
}
