#pragma once
// The interface language of the game: decided at start (the command line's --lang, else the player's
// choice kept in the store, else the system's language), switched at once by the options window.
#include <optional>
#include <string>
#include <string_view>

#include "core/Signal.h"
#include "core/Text.h"

namespace GameLanguage {

// The language to start in. `systemLocale` is what the platform reports ("en_GB.UTF-8", "zh-CN"; empty
// when it reports nothing). Reads the store, so call it once the store is open.
[[nodiscard]] Lang Decide(std::optional<Lang> override, std::string_view systemLocale);

// The language the C library's locale variables ask for: the first of LC_ALL, LC_MESSAGES and LANG that is
// set, as a locale name ("en_GB.UTF-8"); empty when none is, or when it is "C" or "POSIX" (no language).
[[nodiscard]] std::string EnvironmentLocale();

// Makes `lang` the language of every text from now on: the interface's tables and the content's texts.
// Raises Changed() when it differs from the one in use.
void Use(Lang lang);

// The player's choice in the options: used at once and kept in the store for the next launch.
void Choose(Lang lang);

// Raised after the language changed, for what shows texts made before (windows rebuild themselves).
Signal<Lang>& Changed();

}  // namespace GameLanguage
