#pragma once
// The clock's calls into classes that are still being written. Each owner replaces its line in
// TimeController (Start / Init) with the real call and deletes its hook here; until then a hook does
// nothing, or answers what a fresh game would. The managers that exist already are the hooks' defaults, so
// that a test can still watch the order.
#include <functional>

#include "business/CompanyManager.h"
#include "business/PersonStrengthenManager.h"
#include "business/ProjectManager.h"
#include "business/QuarterReportManager.h"
#include "business/SettleManager.h"
#include "business/StaffManager.h"
#include "data/ConfigEnums.h"
#include "people/EventManager.h"
#include "people/FriendManager.h"
#include "people/GuideManager.h"
#include "people/InviteManager.h"
#include "people/RumorManager.h"
#include "trade/BuffManager.h"
#include "trade/ItemManager.h"
#include "trade/ResearchManager.h"
#include "trade/ShopManager.h"
#include "trade/TransportManager.h"

namespace ClockHooks {
// Start-up, in this order.
inline std::function<void()> ResearchManagerInit = [] { ResearchManager::Instance().Init(); };
inline std::function<void()> PersonStrengthenManagerInit = [] { PersonStrengthenManager::Instance().Init(); };
inline std::function<void()> GuideManagerInit = [] { GuideManager::Instance().Init(); };

// Init, in this order.
inline std::function<void()> EventManagerInit = [] { EventManager::Instance().Init(); };
inline std::function<void()> BuffManagerInit = [] { BuffManager::Instance().Init(); };
inline std::function<void()> SettleManagerInit = [] { SettleManager::Instance().Init(); };
inline std::function<void()> ItemManagerInit = [] { ItemManager::Instance().Init(); };
inline std::function<int(BuffType)> GetBuffEffect = [](BuffType t) { return BuffManager::Instance().GetBuffEffect(t); };
inline std::function<void()> FriendManagerInit = [] { FriendManager::Instance().Init(); };
inline std::function<void()> StaffManagerInit = [] { StaffManager::Instance().Init(); };
inline std::function<void()> InviteManagerInit = [] { InviteManager::Instance().Init(); };
inline std::function<void()> ProjectManagerInit = [] { ProjectManager::Instance().Init(); };
inline std::function<void()> ShopManagerInit = [] { ShopManager::Instance().Init(); };
inline std::function<void()> CompanyManagerInit = [] { CompanyManager::Instance().Init(); };
inline std::function<void()> RumorManagerInit = [] { RumorManager::Instance().Init(); };
inline std::function<void()> TransportManagerInit = [] { TransportManager::Instance().Init(); };
inline std::function<void()> QuarterReportManagerInit = [] { QuarterReportManager::Instance().Init(); };
}  // namespace ClockHooks
