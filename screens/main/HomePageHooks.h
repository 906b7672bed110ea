#pragma once
// What the main screen asks of the home page (page 9, the people area's page) without knowing its class:
// the home page's set-up fills these in.
#include <functional>

namespace HomePageHooks {
// The calendar's home button started the home page: its typewriter effect begins.
inline std::function<void()> StartTypewriter;
}  // namespace HomePageHooks
