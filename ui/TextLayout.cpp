#include "ui/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace {
FontMetrics* g_fonts = nullptr;

constexpr std::u32string_view kNoLineStart = U"，。、；：？！）》」』】〕…—,.;:?!)%～·";
constexpr std::u32string_view kNoLineEnd = U"（《「『【〔([";

struct Glyph {
    char32_t cp;
    std::size_t span;
    float adv;
};

bool BreakBefore(const std::vector<Glyph>& g, std::size_t i) {
    if (i == 0) return false;
    const char32_t prev = g[i - 1].cp, cur = g[i].cp;
    if (kNoLineStart.find(cur) != std::u32string_view::npos) return false;
    if (kNoLineEnd.find(prev) != std::u32string_view::npos) return false;
    if (prev == U' ') return true;
    return IsCjk(prev) || IsCjk(cur);
}
}  // namespace

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x3000 && c <= 0x303F) || (c >= 0x20000 && c <= 0x2FFFF);
}

char32_t NextCodepoint(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    auto cont = [&](std::size_t k) { return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80; };
    auto at = [&](std::size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(s[i + k]) & 0x3F); };
    char32_t cp = 0xFFFD;
    std::size_t n = 1;
    if (b < 0x80) cp = b;
    else if ((b & 0xE0) == 0xC0 && cont(1)) { cp = ((b & 0x1F) << 6) | at(1); n = 2; }
    else if ((b & 0xF0) == 0xE0 && cont(1) && cont(2)) { cp = ((b & 0x0F) << 12) | (at(1) << 6) | at(2); n = 3; }
    else if ((b & 0xF8) == 0xF0 && cont(1) && cont(2) && cont(3)) { cp = ((b & 0x07) << 18) | (at(1) << 12) | (at(2) << 6) | at(3); n = 4; }
    i += n;
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) out.push_back(static_cast<char>(cp));
    else if (cp < 0x800) { out.push_back(static_cast<char>(0xC0 | (cp >> 6))); out.push_back(static_cast<char>(0x80 | (cp & 0x3F))); }
    else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

float NullFontMetrics::Advance(char32_t cp, float size, bool bold) {
    const float w = IsCjk(cp) ? size : cp == U' ' ? size * 0.3f : size * 0.55f;
    return bold ? w * 1.05f : w;
}

FontMetrics& UIFonts() {
    static NullFontMetrics fallback;
    return g_fonts ? *g_fonts : fallback;
}
void SetUIFonts(FontMetrics* f) { g_fonts = f; }

TextLayoutResult LayoutText(const std::vector<TextSpan>& spans, const TextStyle& st, float maxWidth, float maxHeight,
                            bool wrap, bool ellipsis, FontMetrics& fonts) {
    TextLayoutResult res;
    res.fontSize = st.size;
    res.lineHeight = fonts.LineHeight(st.size);
    std::vector<Glyph> glyphs;
    for (std::size_t si = 0; si < spans.size(); ++si) {
        const std::string& t = spans[si].text;
        const bool bold = spans[si].bold || st.bold;
        for (std::size_t i = 0; i < t.size();) {
            const char32_t cp = NextCodepoint(t, i);
            if (cp == U'\r') continue;
            glyphs.push_back({cp, si, cp == U'\n' ? 0.f : fonts.Advance(cp, st.size, bold)});
        }
    }
    // Lines as [begin, end) glyph ranges.
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    const bool limitWidth = wrap && maxWidth > 0;
    std::size_t begin = 0;
    float width = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        if (glyphs[i].cp == U'\n') {
            ranges.emplace_back(begin, i);
            begin = i + 1;
            width = 0;
            continue;
        }
        if (limitWidth && width + glyphs[i].adv > maxWidth + 0.01f && i > begin) {
            std::size_t cut = i;
            while (cut > begin && !BreakBefore(glyphs, cut)) --cut;
            if (cut == begin) cut = i;  // one unbreakable word: break inside it
            std::size_t end = cut;
            while (end > begin && glyphs[end - 1].cp == U' ') --end;
            ranges.emplace_back(begin, end);
            begin = cut;
            while (begin < glyphs.size() && glyphs[begin].cp == U' ' && begin < i) ++begin;
            width = 0;
            for (std::size_t k = begin; k < i; ++k) width += glyphs[k].adv;
        }
        width += glyphs[i].adv;
    }
    ranges.emplace_back(begin, glyphs.size());

    const float step = res.lineHeight + st.lineGap;
    std::size_t maxLines = ranges.size();
    if (maxHeight > 0 && ellipsis) maxLines = std::max<std::size_t>(1, static_cast<std::size_t>((maxHeight + st.lineGap + 0.5f) / step));
    const float ellAdv = fonts.Advance(U'…', st.size, st.bold);

    for (std::size_t li = 0; li < ranges.size() && li < maxLines; ++li) {
        auto [b, e] = ranges[li];
        const bool lastShown = li + 1 == maxLines && ranges.size() > maxLines;
        float w = 0;
        for (std::size_t k = b; k < e; ++k) w += glyphs[k].adv;
        bool addEllipsis = lastShown;
        if (ellipsis && maxWidth > 0 && w > maxWidth + 0.01f) addEllipsis = true;
        if (addEllipsis) {
            res.truncated = true;
            const float limit = maxWidth > 0 ? maxWidth : w + ellAdv;
            while (e > b && w + ellAdv > limit + 0.01f) w -= glyphs[--e].adv;
        }
        LaidLine line;
        line.y = static_cast<float>(li) * step;
        float x = 0;
        for (std::size_t k = b; k < e; ++k) {
            const TextSpan& sp = spans[glyphs[k].span];
            const Color c = sp.color.value_or(st.color);
            const bool bold = sp.bold || st.bold;
            if (line.runs.empty() || line.runs.back().color != c || line.runs.back().bold != bold) line.runs.push_back({{}, c, bold, x, 0});
            AppendUtf8(line.runs.back().text, glyphs[k].cp);
            line.runs.back().w += glyphs[k].adv;
            x += glyphs[k].adv;
        }
        if (addEllipsis) {
            const Color c = line.runs.empty() ? st.color : line.runs.back().color;
            if (line.runs.empty() || line.runs.back().color != c) line.runs.push_back({{}, c, st.bold, x, 0});
            AppendUtf8(line.runs.back().text, U'…');
            line.runs.back().w += ellAdv;
            x += ellAdv;
        }
        line.width = x;
        res.width = std::max(res.width, x);
        res.lines.push_back(std::move(line));
    }
    res.height = res.lines.empty() ? 0 : static_cast<float>(res.lines.size()) * step - st.lineGap;
    return res;
}
