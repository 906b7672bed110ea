#pragma once
// The language the system asks for, as a locale name ("en_GB", "zh-CN"); empty when it says nothing.
// The desktop asks SDL (the desktop's preferred languages), then the C locale's variables LC_ALL,
// LC_MESSAGES and LANG; the browser build asks the browser (navigator.language).
#include <string>

namespace SystemLocale {
[[nodiscard]] std::string Preferred();
}  // namespace SystemLocale
