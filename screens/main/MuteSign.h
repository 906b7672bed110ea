#pragma once
// The sign on screen while the sound is switched off with the M key, so that a silent game says why.
namespace MuteSign {
inline constexpr const char* ScreenName = "m_UI_MuteSign";
inline constexpr int kSortingOrder = 1150;  // over the guides and notices, under the save notice
// Shows the sign while muted, removes it otherwise.
void Reflash(bool muted);
}  // namespace MuteSign
