#pragma once
// Fixed texts of the build. They are not secrets (the store and the analytics service see them in every
// request); a build for a store account overrides them with -D on the compiler command line.

#ifndef VELTRANE_COMPLIANCE_GAME_ID
#define VELTRANE_COMPLIANCE_GAME_ID "vt7k2m9q4x8c1n5b3z"  // 18 lowercase letters and digits
#endif
#ifndef VELTRANE_DISPLAY_NAME
#define VELTRANE_DISPLAY_NAME "Veltrane 1997"  // 13 characters
#endif

namespace BuildSettings {
inline constexpr const char* kComplianceGameId = VELTRANE_COMPLIANCE_GAME_ID;
inline constexpr const char* kDisplayName = VELTRANE_DISPLAY_NAME;
}  // namespace BuildSettings
