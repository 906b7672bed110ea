#include "app/SystemLocale.h"

#include <SDL.h>

#include "game/Language.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace SystemLocale {

namespace {

#ifdef __EMSCRIPTEN__
// The browser's language. SDL reads navigator.languages too, but fails where there is no navigator at
// all (the headless build run by node): then the answer is nothing.
EM_JS(void, BrowserLanguage, (char* out, int size), {
    const lang = (typeof navigator !== "undefined" && (navigator.language || (navigator.languages || [])[0])) || "";
    stringToUTF8(String(lang), out, size);
});
#endif

std::string FromPlatform() {
#ifdef __EMSCRIPTEN__
    char lang[64] = {};
    BrowserLanguage(lang, sizeof lang);
    return lang;
#elif SDL_VERSION_ATLEAST(2, 0, 14)
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return {};
    std::string name;
    if (locales[0].language) {
        name = locales[0].language;
        if (locales[0].country) name += std::string("_") + locales[0].country;
    }
    SDL_free(locales);
    return name;
#else
    return {};
#endif
}

}  // namespace

std::string Preferred() {
    if (std::string system = FromPlatform(); !system.empty()) return system;
    return GameLanguage::EnvironmentLocale();
}

}  // namespace SystemLocale
