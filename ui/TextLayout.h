#pragma once
// Breaking rich text into lines: Chinese breaks between any two characters (but a closing
// punctuation mark never starts a line and an opening one never ends it), Latin words break at spaces,
// over-long words anywhere. Overflow is cut with "…".
#include <string>
#include <vector>

#include "core/Utf8.h"
#include "ui/Renderer.h"
#include "ui/RichText.h"

struct TextStyle {
    float size = 26;
    Color color = Color::Black();
    bool bold = false;
    float lineGap = 0;
};

struct LaidRun {
    std::string text;
    Color color;
    bool bold = false;
    float x = 0, w = 0;
};

struct LaidLine {
    float y = 0, width = 0;
    std::vector<LaidRun> runs;
};

struct TextLayoutResult {
    std::vector<LaidLine> lines;
    float width = 0, height = 0, lineHeight = 0, fontSize = 0;
    bool truncated = false;
    bool brokeWord = false;  // a Latin word was too long for the line and was broken inside
};

// maxWidth <= 0: no width limit; wrap=false keeps one line per "\n" and cuts it with "…" when ellipsis
// is on. maxHeight <= 0: no height limit.
TextLayoutResult LayoutText(const std::vector<TextSpan>& spans, const TextStyle& style, float maxWidth, float maxHeight,
                            bool wrap, bool ellipsis, FontMetrics& fonts);

// Fixed proportions (a Chinese character is one em, Latin about half), for tests and the null back end.
class NullFontMetrics : public FontMetrics {
public:
    float Advance(char32_t cp, float size, bool bold) override;
    float LineHeight(float size) override { return size * 1.4f; }
};

// The metrics layout uses: the SDL back end installs its fonts; otherwise NullFontMetrics.
FontMetrics& UIFonts();
void SetUIFonts(FontMetrics* fonts);

bool IsCjk(char32_t cp);
