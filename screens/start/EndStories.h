#pragma once
// What both end stories do when they are done: the settlement window under them plays its entrance.
namespace EndStories {
inline constexpr const char* SettlementName = "m_UI_UISettlement";
void PlaySettlementEntrance();
}  // namespace EndStories
