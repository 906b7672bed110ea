#pragma once
// The seven tutorial guide windows share one behaviour: the page switch c1 shows the guide's page, and a
// tap anywhere on the window passes it. The shop guide lets taps through to the screen below (its pages
// are passed by doing what they point at) and catches them only on its last page.
#include "people/GuideManager.h"
#include "ui/Controller.h"

template <class Base>
class GuideWindow : public Base {
public:
    // Above the windows its page leads into (a buy window, the arrival of a journey) as they open.
    static constexpr int SortingOrder = 1000;

    void Init(int index) {
        this->SetSortingOrder(SortingOrder);
        this->m_c1->SetSelectedIndex(index);
        const bool last = index >= this->m_c1->PageCount() - 1;
        if (passedByActions_ && !last) return;
        this->opaque = true;
        this->onClick.Add([](EventContext&) { GuideManager::Instance().NextGuide(); });
    }

protected:
    bool passedByActions_ = false;
};
