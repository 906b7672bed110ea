#pragma once
// The CJK font, found through fontconfig at run time (Noto Sans CJK SC from fonts-noto-cjk), or the
// regular and bold files a program ships and names with UseFontFiles (a build without fontconfig), opened with SDL2_ttf once per face and resized to each pixel size drawn or measured.
// Runs of text are measured as SDL2_ttf draws them (kerning, shaping), and the answers are kept.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "ui/Renderer.h"

typedef struct _TTF_Font TTF_Font;

class SdlFontLibrary : public FontMetrics {
public:
    SdlFontLibrary();
    ~SdlFontLibrary() override;
    SdlFontLibrary(const SdlFontLibrary&) = delete;
    SdlFontLibrary& operator=(const SdlFontLibrary&) = delete;

    // Every library made after this call opens these files instead of asking fontconfig (an empty bold:
    // bold text is drawn with the regular face). A program that ships its fonts calls it before its first
    // window; Reset drops it.
    static void UseFontFiles(std::string regular, std::string bold);
    static void ResetFontFiles();

    [[nodiscard]] bool Ok() const { return !regular_.file.empty(); }
    // The face, set to this pixel size until another size of it is asked for (one font object per face).
    TTF_Font* Font(int pixelSize, bool bold);
    float Advance(char32_t cp, float size, bool bold) override;
    float LineHeight(float size) override;
    float Measure(std::string_view utf8, float size, bool bold) override;
    // How far below the top of a line's box a drawn run (as high as the font) starts.
    float DrawOffset(int pixelSize, bool bold);
    [[nodiscard]] const std::string& FontFile() const { return regular_.file; }
    // Whether the bold face has every character of the text. A shipped bold face may hold fewer characters
    // than the regular one (those of the game's own texts): text it lacks is measured and drawn regular.
    bool BoldCovers(std::string_view utf8);
    bool BoldHas(char32_t cp);
    // Font files opened so far (one per face, whatever the number of sizes).
    [[nodiscard]] int FontsOpened() const { return opened_; }

private:
    struct Face {
        std::string file;
        int index = 0;
        TTF_Font* font = nullptr;
        int size = 0;  // the pixel size the font is set to
        bool failed = false;  // the file would not open: measured with fixed proportions, not drawn
    };
    static TTF_Font* Open(const Face& face, int px);
    struct SizeMetrics {
        float lineSkip = 0, height = 0;
    };
    void FindFaces();
    Face& FaceFor(bool bold) { return bold && !boldIsRegular_ ? bold_ : regular_; }
    const SizeMetrics& Metrics(int px, bool bold);

    Face regular_, bold_;
    bool boldIsRegular_ = false;
    bool boldMayLack_ = false;  // shipped faces: the bold one may hold fewer characters (the system's: all)
    int opened_ = 0;
    std::unordered_map<std::uint64_t, float> advances_;
    std::unordered_map<int, SizeMetrics> metrics_;  // key: size * 2 + bold
    std::unordered_map<std::string, float> measures_;
    std::unordered_map<char32_t, bool> boldHas_;
};
