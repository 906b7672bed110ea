#pragma once
// The seven tutorial guide windows share one behaviour: the page switch c1 shows the guide's page, and a
// tap anywhere on the window passes it. The shop guide lets taps through to the screen below (its pages
// are passed by doing what they point at) and catches them only on its last page. A guide may name pages
// whose ring lets a tap through to the control it circles, whose own action then passes the page.
#include <map>

#include "people/GuideManager.h"
#include "screens/main/UI_UINotice.h"
#include "ui/Controller.h"
#include "ui/GObject.h"

template <class Base>
class GuideWindow : public Base {
public:
    // Above the windows its page leads into (a buy window, the arrival of a journey) as they open.
    static constexpr int SortingOrder = 1000;
    static_assert(UI_UINotice::kSortingOrder > SortingOrder, "a notice answering the player shows over the guide");

    void Init(int index) {
        this->SetSortingOrder(SortingOrder);
        this->m_c1->SetSelectedIndex(index);
        const bool last = index >= this->m_c1->PageCount() - 1;
        if (passedByActions_ && !last) return;
        this->opaque = true;
        this->onClick.Add([](EventContext&) { GuideManager::Instance().NextGuide(); });
    }

    GObject* HitTest(Vec2 local) override {
        if (const auto it = throughRings_.find(this->m_c1->SelectedIndex()); it != throughRings_.end()) {
            const GObject* ring = it->second;
            if (local.x >= ring->X() && local.y >= ring->Y() && local.x < ring->X() + ring->Width() &&
                local.y < ring->Y() + ring->Height())
                return nullptr;
        }
        return Base::HitTest(local);
    }

protected:
    bool passedByActions_ = false;
    std::map<int, const GObject*> throughRings_;  // page -> the ring whose inside lets taps through
};
