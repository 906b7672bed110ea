#include "screens/business/UI_UIExtendTime.h"

#include <exception>

#include "business/BusinessActions.h"
#include "business/ExtensionAnswer.h"
#include "core/Log.h"
#include "platform/rules/adController.h"
#include "screens/business/BusinessUi.h"

void UI_UIExtendTime::Init() {
    BusinessUi::Center().OnShowingUI = true;
    BusinessUi::Hold();
    BusinessActions::ExtendTimeOffered();
    m_n92->onClick.Add([this](EventContext& e) {
        e.StopPropagation();
        auto extend = [this] {
            if (!BusinessUi::Report(BusinessActions::AcceptExtension())) return;
            try {
                ExtensionAnswer::Record();
            } catch (const std::exception& e) {
                // The year is bought for this session; only a restart would forget it.
                Log::Warn("the bought year is not kept for a restart: {}", e.what());
            }
            RemoveUI();
            BusinessUi::Release();
            BusinessUi::Center().OnShowingUI = false;
        };
        if (adController::instance) adController::instance->request_jili(extend);
        else extend();
    });
    m_n50->onClick.Add([this](EventContext&) {
        RemoveUI();
        BusinessUi::Center().OnShowingUI = false;
        // Settles the run now: the settlement window takes over the screen and the clock.
        BusinessUi::Report(BusinessActions::DeclineExtension());
    });
}
