#include "screens/business/UI_UISettlement.h"

#include <algorithm>

#include "core/Text.h"
#include "VeltranePackage/UI_SettleItem.h"
#include "business/BusinessActions.h"
#include "business/QuarterReportManager.h"
#include "business/SettleManager.h"
#include "data/ConfigManager.h"
#include "data/ContentText.h"
#include "data/DataController.h"
#include "people/FairRewards.h"
#include "platform/rules/adController.h"
#include "screens/business/BusinessUi.h"
#include "screens/main/FGUIManager.h"
#include "screens/main/UI_UIMain.h"
#include "screens/start/UI_UIStart.h"

namespace {
// The badge of a prestige level; the first level's for a level the configuration has no row for.
std::string BadgeOf(std::int32_t level) {
    const auto& rows = ConfigManager::Instance().config.PrestigeConfigs;
    const auto it = std::find_if(rows.begin(), rows.end(), [level](const PrestigeConfig& p) { return p.Level == level; });
    if (it != rows.end()) return it->SpritePath;
    return rows.empty() ? std::string() : rows.front().SpritePath;
}
}  // namespace

void UI_UISettlement::Init(std::int32_t timeSand) {
    name = ScreenName;
    TimeSand = timeSand;
    BusinessUi::Center().OnShowingUI = true;
    BusinessUi::Hold();
    m_n98->SetUrl(BadgeOf(DataController::inst().getUserData().PrestigeLevel));
    if (const auto& lines = SettleManager::Instance().SettleText) chronicle_ = *lines;
    m_n104->itemRenderer = [this](int index, GObject* obj) {
        auto* item = dynamic_cast<UI_SettleItem*>(obj);
        if (item && index >= 0 && index < static_cast<int>(chronicle_.size()))
            item->m_n0->SetVar("Text", ContentText::Show(chronicle_[static_cast<std::size_t>(index)]));
    };
    m_n104->SetNumItems(static_cast<int>(chronicle_.size()));
    m_n120->SetVisible(chronicle_.empty());  // a run ended early may have no line to show
    m_n114->SetText(NumberText::Cash(QuarterReportManager::Instance().GetTotalAssets()));
    m_n115->SetText(NumberText::Grouped(TimeSand));
    // A run that earned no time sand has nothing to double: the offer stays grey and takes no tap.
    m_n119->SetGrayed(TimeSand <= 0);
    m_n119->SetTouchable(TimeSand > 0);
    m_n121->SetVisible(TimeSand <= 0);  // and says why, above it
    m_n122->SetText(Tr(FairRewards::Fair() ? "business.settlement.fair" : "business.settlement.default"));
    m_n119->onClick.Add([this](EventContext&) {
        if (doubled_ || TimeSand <= 0) return;
        auto twice = [this] {
            if (doubled_) return;
            doubled_ = true;
            BusinessActions::DoubleSettleReward(TimeSand);
            m_n115->SetText(NumberText::Grouped(2 * static_cast<std::int64_t>(TimeSand)));
            m_c1->SetSelectedIndex(1);
        };
        if (adController::instance) adController::instance->request_jili(twice);
        else twice();
    });
    m_n107->onClick.Add([this](EventContext&) {
        RemoveUI();
        BusinessUi::Center().ClearAll();
        BusinessUi::Center().OnShowingUI = false;
        if (auto* main = UI_UIMain::Find()) main->RemoveUI();
        // The clock stays held: the next run lets it go when its birth area is chosen.
        UI_UIStart::Open();
    });
    m_t0->Play();
}
