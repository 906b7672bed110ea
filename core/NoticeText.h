#pragma once
// Notice texts shared by several windows and by the player actions that refuse with them.
namespace NoticeText {
inline constexpr const char* SelectArea = "请选择出生地";
inline constexpr const char* SelectHeadPortarit = "请选择头像";
inline constexpr const char* MaxProjectNum = "项目数已达到上限";
inline constexpr const char* InsufficientBalance = "你当前的现金不足";
inline constexpr const char* NoSellSlot = "售卖槽位已满";
}  // namespace NoticeText
