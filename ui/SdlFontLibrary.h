#pragma once
// The CJK font, found through fontconfig at run time (Noto Sans CJK SC from fonts-noto-cjk; nothing
// is shipped), opened with SDL2_ttf at each pixel size used, and its advances for layout.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "ui/Renderer.h"

typedef struct _TTF_Font TTF_Font;

class SdlFontLibrary : public FontMetrics {
public:
    SdlFontLibrary();
    ~SdlFontLibrary() override;
    SdlFontLibrary(const SdlFontLibrary&) = delete;
    SdlFontLibrary& operator=(const SdlFontLibrary&) = delete;

    [[nodiscard]] bool Ok() const { return !regular_.file.empty(); }
    TTF_Font* Font(int pixelSize, bool bold);
    float Advance(char32_t cp, float size, bool bold) override;
    float LineHeight(float size) override;
    [[nodiscard]] const std::string& FontFile() const { return regular_.file; }

private:
    struct Face {
        std::string file;
        int index = 0;
    };
    static Face Find(const char* family, bool bold);
    Face regular_, bold_;
    std::unordered_map<int, TTF_Font*> fonts_;  // key: size * 2 + bold
    std::unordered_map<std::uint64_t, float> advances_;
    std::unordered_map<int, float> lineHeights_;
};
