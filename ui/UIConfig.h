#pragma once
// Toolkit-wide defaults, set once at start-up.
#include <string>

#include "ui/Geometry.h"

struct UIConfig {
    // The package's font name; every name resolves to the system CJK sans (Noto Sans CJK SC).
    static inline std::string defaultFont = "UIFUIGame_p0v8d17h";
    static inline float defaultFontSize = 26;
    static inline Color defaultTextColor = {0x2B, 0x2B, 0x2B, 0xFF};
    static inline float designWidth = 720, designHeight = 1280;
    static inline Color modalLayerColor = {0x10, 0x14, 0x1C, 0x99};
    static inline float longPressSeconds = 0.5f;
    static inline float dragThreshold = 10;  // logical pixels before a press becomes a scroll drag
};
