/*
 * Turns styled text spans into positioned lines of runs, and holds the font metrics that the UI
 * measures with. LayoutText flattens the spans into one glyph list, so a line may break anywhere
 * regardless of span borders. It first collects line ranges, using summed advances to find a break
 * and whole-run measurement to correct it. Only then does it drop the lines that do not fit the
 * height, shorten lines for an ellipsis and build the runs.
 */
#include "ui/TextLayout.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {
// Borrowed, not owned: the object must outlive its use here, or be replaced through SetUIFonts
// first. Null selects the fallback in UIFonts.
FontMetrics* g_fonts = nullptr;

constexpr std::u32string_view kNoLineStart = U"，。、；：？！）》」』】〕…—,.;:?!)%～·";
constexpr std::u32string_view kNoLineEnd = U"（《「『【〔([";

struct Glyph {
    char32_t cp;
    std::size_t span;
    float adv;
};

// True if a line may start with glyph i. The two punctuation lists win over the CJK rule: with
// "你好，" at size 10 in a width of 20, the comma overflows but may not start a line, so the break
// moves back one glyph and gives "你" and "好，".
bool BreakBefore(const std::vector<Glyph>& g, std::size_t i) {
    if (i == 0) return false;
    const char32_t prev = g[i - 1].cp, cur = g[i].cp;
    if (kNoLineStart.find(cur) != std::u32string_view::npos) return false;
    if (kNoLineEnd.find(prev) != std::u32string_view::npos) return false;
    if (prev == U' ') return true;
    return IsCjk(prev) || IsCjk(cur);
}
}  // namespace

// Hangul syllables are outside these ranges, so Korean text breaks after spaces, as Latin does.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x3000 && c <= 0x303F) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Estimates without a font: at size 20 a CJK glyph is 20 wide, a space 6 and anything else 11, and
// bold makes the CJK glyph 21.
float NullFontMetrics::Advance(char32_t cp, float size, bool bold) {
    const float w = IsCjk(cp) ? size : cp == U' ' ? size * 0.3f : size * 0.55f;
    return bold ? w * 1.05f : w;
}

FontMetrics& UIFonts() {
    static NullFontMetrics fallback;
    return g_fonts ? *g_fonts : fallback;
}
void SetUIFonts(FontMetrics* f) { g_fonts = f; }

// Adds up single advances, so kerning does not count here. The loop ends because NextCodepoint
// moves i forward.
float FontMetrics::Measure(std::string_view utf8, float size, bool bold) {
    float w = 0;
    for (std::size_t i = 0; i < utf8.size();) w += Advance(NextCodepoint(utf8, i), size, bold);
    return w;
}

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
            // A newline stays in the list as a zero-width glyph, which the line search below stops
            // at and steps over.
            glyphs.push_back({cp, si, cp == U'\n' ? 0.f : fonts.Advance(cp, st.size, bold)});
        }
    }
    auto colorOf = [&](std::size_t k) { return spans[glyphs[k].span].color.value_or(st.color); };
    auto boldOf = [&](std::size_t k) { return spans[glyphs[k].span].bold || st.bold; };
    // Glyphs [b, e) as drawn: one run per colour and weight, each measured whole (kerning, shaping).
    auto measure = [&](std::size_t b, std::size_t e) {
        float w = 0;
        std::string run;
        for (std::size_t k = b; k < e;) {
            run.clear();
            std::size_t j = k;
            for (; j < e && colorOf(j) == colorOf(k) && boldOf(j) == boldOf(k); ++j) AppendUtf8(run, glyphs[j].cp);
            w += fonts.Measure(run, st.size, boldOf(k));
            k = j;
        }
        return w;
    };

    // Lines as [begin, end) glyph ranges. The advances find where a line must break; the measured run
    // then moves the break back while kerning or shaping makes it wider than the box.
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    // A maxWidth of zero or less means no limit, so only newlines break lines.
    const bool limitWidth = wrap && maxWidth > 0;
    auto breakBefore = [&](std::size_t begin, std::size_t i) {
        std::size_t cut = i;
        while (cut > begin && !BreakBefore(glyphs, cut)) --cut;
        if (cut != begin) return cut;
        // One unbreakable word: break inside it.
        auto latin = [&](std::size_t k) { return glyphs[k].cp < 0x80 && std::isalnum(static_cast<int>(glyphs[k].cp)); };
        if (i > begin && i < glyphs.size() && latin(i - 1) && latin(i)) res.brokeWord = true;
        return i;
    };
    auto trimmed = [&](std::size_t begin, std::size_t cut) {
        while (cut > begin && glyphs[cut - 1].cp == U' ') --cut;
        return cut;
    };
    std::size_t begin = 0;
    for (;;) {
        float width = 0;
        std::size_t i = begin;
        bool cutHere = false;
        for (; i < glyphs.size() && glyphs[i].cp != U'\n'; ++i) {
            // The test i > begin lets a line keep its first glyph however wide it is, otherwise
            // the search would never advance. With the fallback font at size 10 and a width of 20,
            // "abcd" reaches 16.5 after three glyphs and would reach 22 with the fourth, so i
            // stops at 3; finding no break, it splits the word and sets brokeWord.
            if (limitWidth && width + glyphs[i].adv > maxWidth + 0.01f && i > begin) {
                cutHere = true;
                break;
            }
            width += glyphs[i].adv;
        }
        // Where the next line starts (past the spaces at a break), and where this one ends.
        std::size_t next = i + 1, end = i;
        if (cutHere) {
            next = breakBefore(begin, i);
            end = trimmed(begin, next);
        }
        // Each pass gives up at least one glyph, and a single glyph is accepted even if too wide,
        // so this ends.
        while (limitWidth && end > begin + 1 && measure(begin, end) > maxWidth + 0.01f) {
            next = breakBefore(begin, next - 1);
            if (next <= begin) next = begin + 1;
            end = trimmed(begin, next);
            cutHere = true;
        }
        ranges.emplace_back(begin, end);
        // Text ending in a newline gets a last empty line, and empty text yields one empty line.
        if (!cutHere && i >= glyphs.size()) break;
        begin = next;
        if (cutHere)
            while (begin < glyphs.size() && glyphs[begin].cp == U' ' && begin < i) ++begin;
    }

    const float step = res.lineHeight + st.lineGap;
    std::size_t maxLines = ranges.size();
    // n lines take n * step - lineGap, solved here for n. With a line height of 20, a gap of 4 and
    // a height of 68, 72.5 / 24 gives 3 lines; the half pixel absorbs rounding. Without ellipsis
    // the height cuts nothing.
    if (maxHeight > 0 && ellipsis) maxLines = std::max<std::size_t>(1, static_cast<std::size_t>((maxHeight + st.lineGap + 0.5f) / step));
    // The font draws "…" at mid-height, as Chinese sets it; a text without Chinese ends in three full stops.
    const bool chinese = std::any_of(glyphs.begin(), glyphs.end(), [](const Glyph& g) { return g.cp >= 0x2E80; });
    const std::string_view ellipsisText = chinese ? std::string_view("…") : std::string_view("...");
    const float ellAdv = fonts.Measure(ellipsisText, st.size, st.bold);

    for (std::size_t li = 0; li < ranges.size() && li < maxLines; ++li) {
        auto [b, e] = ranges[li];
        const bool lastShown = li + 1 == maxLines && ranges.size() > maxLines;
        float w = measure(b, e);
        bool addEllipsis = lastShown;
        if (ellipsis && maxWidth > 0 && w > maxWidth + 0.01f) addEllipsis = true;
        if (addEllipsis) {
            res.truncated = true;
            // With no width limit the limit is set so that no glyph is removed and the mark is
            // simply appended.
            const float limit = maxWidth > 0 ? maxWidth : w + ellAdv;
            while (e > b && w + ellAdv > limit + 0.01f) w -= glyphs[--e].adv;  // near the cut by advances,
            while (e > b && measure(b, e) + ellAdv > limit + 0.01f) --e;     // then exact
        }
        LaidLine line;
        line.y = static_cast<float>(li) * step;
        for (std::size_t k = b; k < e; ++k) {
            const Color c = colorOf(k);
            const bool bold = boldOf(k);
            // Runs split on the same colour and weight changes as in measure, so neighbouring
            // spans of equal style are shaped together.
            if (line.runs.empty() || line.runs.back().color != c || line.runs.back().bold != bold) line.runs.push_back({{}, c, bold, 0, 0});
            AppendUtf8(line.runs.back().text, glyphs[k].cp);
        }
        if (addEllipsis) {
            // The mark joins the last remaining run. If the box was too narrow for any glyph, it
            // stands alone in the base style.
            const Color c = line.runs.empty() ? st.color : line.runs.back().color;
            if (line.runs.empty() || line.runs.back().color != c) line.runs.push_back({{}, c, st.bold, 0, 0});
            line.runs.back().text += ellipsisText;
        }
        float x = 0;
        for (LaidRun& run : line.runs) {
            run.x = x;
            run.w = fonts.Measure(run.text, st.size, run.bold);
            x += run.w;
        }
        line.width = x;
        res.width = std::max(res.width, x);
        res.lines.push_back(std::move(line));
    }
    // No gap follows the last line, and lines dropped for height do not count.
    res.height = res.lines.empty() ? 0 : static_cast<float>(res.lines.size()) * step - st.lineGap;
    return res;
}
