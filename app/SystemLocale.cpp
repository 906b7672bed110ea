#include "app/SystemLocale.h"

#include <SDL.h>

#include <cstdlib>

namespace SystemLocale {

namespace {

std::string FromSdl() {
#if SDL_VERSION_ATLEAST(2, 0, 14)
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

// The first of the variables that is set and names a language ("C" and "POSIX" name none).
std::string FromEnvironment() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (!value || !*value) continue;
        const std::string v = value;
        if (v == "C" || v == "POSIX" || v.starts_with("C.")) return {};
        return v;
    }
    return {};
}

}  // namespace

std::string Preferred() {
    if (std::string sdl = FromSdl(); !sdl.empty()) return sdl;
    return FromEnvironment();
}

}  // namespace SystemLocale
