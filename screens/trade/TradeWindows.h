#pragma once
// The trade, travel, item and research windows that the rules and other screens open by class name: the
// popup queue's item-gained, research-added and gained-again windows, the research and training screens
// of the start screen, and the dialogs of the trade and travel pages.
#include <memory>
#include <string>

#include "core/UIWindowFactory.h"

namespace TradeWindows {
// Null when windowClass is not one of these windows. Arguments, in order: UI_UIUnlockItem {item},
// UI_UIUnlockResearch {research}, UI_UIReappearItemOrResearch {id, 1 item / 0 research},
// UI_UIExchangeBuy {goods}, UI_UINeedOnSaleExchange {storeroom position or -1}, UI_UISellItem and
// UI_UISaleOrNot {item}, UI_UIOnTransport {transport}, UI_UIComfirmResearch {research}; UI_UIResearch
// and UI_UIResearch2 none.
std::shared_ptr<UIWindow> Create(const std::string& windowClass, const UIWindowArgs& args);
}  // namespace TradeWindows
