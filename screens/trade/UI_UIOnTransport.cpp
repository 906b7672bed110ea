#include "screens/trade/UI_UIOnTransport.h"

#include "core/Text.h"
#include "data/ExtensionFunction.h"
#include "screens/trade/TradeKit.h"
#include "trade/TradeActions.h"
#include "trade/TransportManager.h"
#include "ui/GButton.h"
#include "ui/GProgressBar.h"
#include "ui/GTextField.h"
#include "ui/GTween.h"

void UI_UIOnTransport::Init(std::int32_t TransportId) {
    UIEventCenter::Instance().OnShowingUI = true;
    const AreaName destination = TransportManager::Instance().Destination;
    m_n94->SetText(destination == AreaName::None
                      ? Tr("trade.travel.arrived_nowhere")
                      : TrFormat("trade.travel.arrived", fmt::arg("area", ExtensionFunction::GetAreaTypeName(destination))));

    // Transport ids 1 to 8 have their page and their vehicle, at child position id - 1 of the strip.
    const bool known = TransportId >= 1 && TransportId < m_c1->PageCount() && TransportId < m_n79->m_c1->PageCount();
    m_c1->SetSelectedIndex(known ? TransportId : 0);
    m_n79->m_c1->SetSelectedIndex(known ? TransportId : 0);
    if (known)
        if (auto* vehicle = dynamic_cast<GComponent*>(m_n79->GetChildAt(TransportId - 1)))
            if (Transition* t0 = vehicle->GetTransition("t0")) t0->Play();

    m_c2->SetSelectedIndex(0);
    m_n71->SetValue(0);
    m_n71->TweenValue(100, TransportManager::JourneySeconds)->OnComplete([this] { Arrive(); });
    m_n93->onClick.Add([this](EventContext&) { Close(); });
    // Setting off passes the shop guide's page that points at the departure; its next one points at the
    // arrival's close button.
    TradeKit::GuideStep(GuideType::Shop);
}

void UI_UIOnTransport::Arrive() {
    (void)TradeActions::FinishJourney();
    m_c2->SetSelectedIndex(1);
}

void UI_UIOnTransport::Close() {
    (void)TradeActions::CloseJourney();
    RemoveUI();
    TradeKit::GuideStep(GuideType::Shop);
}
