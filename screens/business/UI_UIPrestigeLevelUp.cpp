#include "screens/business/UI_UIPrestigeLevelUp.h"

#include <algorithm>

#include "business/BusinessActions.h"
#include "screens/business/BusinessUi.h"
#include "ui/Controller.h"

void UI_UIPrestigeLevelUp::Init(std::int32_t level) {
    BusinessActions::PrestigeLevelUpShown(level);
    BusinessUi::Hold();
    // One page per level; a level past the last page shows the last one.
    m_c1->SetSelectedIndex(std::clamp(level, 0, m_c1->PageCount() - 1));
    m_n96->onClick.Add([this](EventContext&) {
        RemoveUI();
        BusinessUi::Center().CloseWindowCallBack(UIWindowType::PrestigeLevelUp);
    });
}
