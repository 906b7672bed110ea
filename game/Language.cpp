/*
 * Picks the starting language from the override, the stored choice or the system's locale, and
 * switches it in the texts and any loaded configuration before telling listeners.
 */
#include "game/Language.h"

#include <cstdlib>

#include "core/Log.h"
#include "data/ConfigManager.h"
#include "platform/rules/Prefs.h"
#include "platform/rules/PrefsStore.h"

namespace GameLanguage {

Lang Decide(std::optional<Lang> override, std::string_view systemLocale) {
    if (override) return *override;
    if (PrefsStore::HasCurrent()) {
        const std::string stored = Prefs::Language();
        if (const auto chosen = Text::Parse(stored)) return *chosen;
        if (!stored.empty()) Log::Warn("language: the stored choice \"{}\" is not one of zh, en; following the system", stored);
    }
    return Text::FromLocale(systemLocale);
}

std::string EnvironmentLocale() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (!value || !*value) continue;
        const std::string v = value;
        // The first non-empty variable decides: with LC_ALL=C.UTF-8 and LANG=en_GB.UTF-8 the
        // answer is empty, and LANG is not consulted.
        if (v == "C" || v == "POSIX" || v.starts_with("C.")) return {};
        return v;
    }
    return {};
}

void Use(Lang lang) {
    // Compared before SetCurrent, after which the two would be equal and Changed() would not be
    // raised.
    const bool changed = lang != Text::Current();
    Text::SetCurrent(lang);
    // A configuration not loaded yet takes the language when it loads.
    if (ConfigManager::Exists()) ConfigManager::ApplyLanguage(lang);
    if (changed) Changed().Raise(lang);
}

void Choose(Lang lang) {
    Use(lang);
    Prefs::SetLanguage(Text::Code(lang));
}

Signal<Lang>& Changed() {
    static Signal<Lang> signal;
    return signal;
}

}  // namespace GameLanguage
