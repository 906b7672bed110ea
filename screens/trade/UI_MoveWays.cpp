/*
 * Fills the travel panel and turns its two boxes and its button into TradeActions calls. The
 * chosen destination and transport are held by TransportManager, not here, so a choice made
 * elsewhere reaches the panel through the ShowDestination event. Both refreshes read that shared
 * state anew, and the departure acts on it rather than on what the boxes display.
 */
#include "screens/trade/UI_MoveWays.h"

#include <charconv>
#include <string>

#include "core/Text.h"
#include "business/CompanyManager.h"
#include "data/ExtensionFunction.h"
#include "screens/UIHandle.h"
#include "screens/main/NumberText.h"
#include "screens/trade/TradeKit.h"
#include "screens/trade/UI_UIOnTransport.h"
#include "trade/TradeActions.h"
#include "trade/TransportManager.h"
#include "ui/GButton.h"
#include "ui/GComboBox.h"
#include "ui/GTextField.h"

namespace {
std::int32_t ParseId(const std::string& text) {
    // from_chars leaves v untouched when the text does not start with a number, so an empty value
    // comes back as -1, while "12" gives 12.
    std::int32_t v = -1;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}
}  // namespace

void UI_MoveWays::Init() {
    m_n86->SetText("");
    m_n89->SetItems(TransportManager::GetAreaNameList());
    m_n89->SetValues(TransportManager::GetAreaIdList());
    ReflashTransport();
    m_n89->onChanged.Add([this] {
        const std::int32_t area = ParseId(m_n89->Value());
        // The range is checked before the cast: -1 from an unreadable value is dropped, and so is
        // None or anything above it. Whatever comes of the choice, the ReflashInfo that follows
        // shows the destination TransportManager holds.
        if (area >= 0 && area < static_cast<std::int32_t>(AreaName::None)) (void)TradeActions::ChooseDestination(static_cast<AreaName>(area));
        ReflashInfo();
    });
    m_n90->onChanged.Add([this] {
        (void)TradeActions::ChooseTransport(ParseId(m_n90->Value()));
        ReflashInfo();
    });
    m_n67->onClick.Add([this](EventContext&) { Depart(); });
    ListenWhileAlive(this, UIEventCenter::Instance().ReflashTransportFunction, [](UI_MoveWays& p) { p.ReflashTransport(); });
    ListenWhileAlive(this, UIEventCenter::Instance().ShowDestination, [](UI_MoveWays& p) { p.ReflashInfo(); });
    // Raised after the listener is added, because the panel's own first ReflashInfo comes from
    // this event.
    UIEventCenter::Instance().ShowDestination.Raise();
}

void UI_MoveWays::ReflashTransport() {
    const auto& travel = TransportManager::Instance();
    m_n90->SetItems(travel.GetTransportNameList());
    m_n90->SetValues(travel.GetTransportIdList());
    // The selection is restored by id, since a refilled list may hold the same transport at
    // another position.
    if (travel.SelectTransport) m_n90->SetValue(std::to_string(travel.SelectTransport->Id));
}

void UI_MoveWays::ReflashInfo() {
    const auto& travel = TransportManager::Instance();
    const AreaName destination = travel.Destination;
    if (destination == AreaName::None) {
        m_n89->SetSelectedIndex(-1);
        m_n89->SetText(Tr("trade.travel.choose"));  // the empty box asks for a choice
    } else {
        m_n89->SetValue(std::to_string(static_cast<int>(destination)));
    }
    if (travel.SelectTransport) m_n90->SetValue(std::to_string(travel.SelectTransport->Id));
    m_n86->SetText(TrFormat("trade.travel.cost", fmt::arg("amount", NumberText::Grouped(travel.GetTransCostCash()))));
    m_n87->SetText(TrCount("trade.travel.days", travel.GetTransCostDay()));
    m_n91->SetText(TrFormat("trade.travel.destination",
                            fmt::arg("area", destination == AreaName::None ? Tr("trade.travel.no_destination")
                                                                           : ExtensionFunction::GetAreaLabel(destination))));
    m_n94->SetText(TrFormat("trade.travel.companies", fmt::arg("n", CompanyManager::Instance().GetComanyNum(destination))));
}

void UI_MoveWays::Depart() {
    const auto& travel = TransportManager::Instance();
    // Without a destination or a transport the button does nothing.
    if (travel.Destination == AreaName::None || !travel.SelectTransport) return;
    // Read before Travel(), so the journey window gets the transport of this trip whatever
    // Travel() does to the selection.
    const std::int32_t transport = travel.SelectTransport->Id;
    // A refused journey ends in its notice and the journey window is not opened.
    if (auto r = TradeActions::Travel(); !r) {
        TradeKit::ShowNotice(r.notice);
        return;
    }
    TradeKit::Open<UI_UIOnTransport>("m_UI_UIOnTransport", transport);
}
