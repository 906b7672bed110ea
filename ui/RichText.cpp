/*
 * Splits tagged text into styled spans and fills in template variables, each in one left-to-right
 * pass that copies what it can't interpret. ParseRichText keeps a stack of colours and a depth of
 * bold, and closes the current span at each tag it accepts; StripRichText joins the spans' text.
 * ApplyTemplateVars and HasTemplateVars share MatchVar, so they agree on what counts as a
 * variable.
 */
#include "ui/RichText.h"

#include <cctype>

namespace {
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// {Name} or {Name=default} at s[i]; returns the length consumed or 0.
std::size_t MatchVar(std::string_view s, std::size_t i, std::string_view& name, std::string_view& def, bool& hasDef) {
    // The caller must pass i below s.size(), and ignore name when the result is 0, as it may
    // already be set.
    if (s[i] != '{') return 0;
    std::size_t j = i + 1;
    while (j < s.size() && IsNameChar(s[j])) ++j;
    if (j == i + 1 || j >= s.size()) return 0;
    name = s.substr(i + 1, j - i - 1);
    hasDef = false;
    if (s[j] == '}') return j - i + 1;
    if (s[j] != '=') return 0;
    // The default runs to the first '}' and may be empty: "{Asset=0}" has j = 6 and close = 8, so
    // 9 characters are consumed.
    const std::size_t close = s.find('}', j);
    if (close == std::string_view::npos) return 0;
    def = s.substr(j + 1, close - j - 1);
    hasDef = true;
    return close - i + 1;
}
}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view s) {
    std::vector<TextSpan> out;
    std::vector<Color> colors;
    int bold = 0;
    std::string cur;
    auto flush = [&] {
        if (cur.empty()) return;
        TextSpan sp{std::move(cur), colors.empty() ? std::nullopt : std::optional<Color>(colors.back()), bold > 0};
        // "a[b][/b]c" yields one span, since both pieces have the same style.
        if (!out.empty() && out.back().color == sp.color && out.back().bold == sp.bold) out.back().text += sp.text;
        else out.push_back(std::move(sp));
        cur.clear();
    };
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == '[') {
            const std::size_t close = s.find(']', i);
            if (close != std::string_view::npos) {
                const std::string_view tag = s.substr(i + 1, close - i - 1);
                if (tag.starts_with("color=")) {
                    if (auto c = Color::Parse(tag.substr(6))) {
                        // Text gathered so far belongs to the old style, so it is flushed before
                        // the stack changes.
                        flush();
                        colors.push_back(*c);
                        i = close + 1;
                        continue;
                    }
                } else if (tag == "/color" && !colors.empty()) {
                    flush();
                    colors.pop_back();
                    i = close + 1;
                    continue;
                } else if (tag == "b") {
                    flush();
                    ++bold;
                    i = close + 1;
                    continue;
                } else if (tag == "/b" && bold > 0) {
                    flush();
                    --bold;
                    i = close + 1;
                    continue;
                }
            }
        }
        // For a refused tag only the '[' is copied, so a tag inside it still works: "[x[b]" keeps
        // "[x" and turns bold on.
        cur.push_back(s[i++]);
    }
    flush();
    return out;
}

std::string StripRichText(std::string_view s) {
    std::string out;
    for (const auto& sp : ParseRichText(s)) out += sp.text;
    return out;
}

std::string ApplyTemplateVars(std::string_view s, const std::map<std::string, std::string, std::less<>>& vars) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        std::string_view name, def;
        bool hasDef = false;
        if (const std::size_t n = MatchVar(s, i, name, def, hasDef)) {
            auto it = vars.find(name);
            // The value goes straight to out and isn't scanned again, so braces in it stay as they
            // are.
            if (it != vars.end()) out += it->second;
            else if (hasDef) out += def;
            i += n;
            continue;
        }
        out.push_back(s[i++]);
    }
    return out;
}

bool HasTemplateVars(std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        std::string_view name, def;
        bool hasDef = false;
        if (MatchVar(s, i, name, def, hasDef)) return true;
    }
    return false;
}
