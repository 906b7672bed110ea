#include "core/TextPairs.h"

#include <cctype>

#include "core/Utf8.h"

namespace TextPairs {
namespace {

bool IsMarker(std::string_view w) {
    if (w == "x" || w == "xx" || w == "yy" || w == "z") return true;
    if (w.size() >= 2 && w[0] == 'n') {
        for (std::size_t i = 1; i < w.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(w[i]))) return false;
        }
        return true;
    }
    return false;
}

bool IsAsciiAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

std::string Join(const std::map<std::string, int>& fields) {
    std::string out;
    for (const auto& [f, n] : fields) {
        if (!out.empty()) out += ' ';
        out += f;
        if (n > 1) out += "×" + std::to_string(n);
    }
    return out.empty() ? "none" : out;
}

}  // namespace

bool HasChinese(std::string_view text) {
    for (const char32_t c : DecodeUtf8(text)) {
        if ((c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x3000 && c <= 0x303F) ||
            (c >= 0xFF01 && c <= 0xFF5E)) {
            return true;
        }
    }
    return false;
}

std::map<std::string, int> Fields(std::string_view text, bool english) {
    std::map<std::string, int> out;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '{') {
            if (i + 1 < text.size() && text[i + 1] == '{') {  // an escaped brace
                i += 2;
                continue;
            }
            const auto end = text.find('}', i);
            if (end == std::string_view::npos) break;
            // A package variable's default ({Name=钟岳川}) is a sample shown until the code fills it in, so it
            // is translated: the variable is its name.
            std::string field(text.substr(i, end - i + 1));
            if (const auto eq = field.find('='); eq != std::string::npos) field = field.substr(0, eq) + "}";
            ++out[field];
            i = end + 1;
        } else if (c == '[' && (text.substr(i, 7) == "[color=" || text.substr(i, 8) == "[/color]" ||
                                text.substr(i, 3) == "[b]" || text.substr(i, 4) == "[/b]")) {
            const auto end = text.find(']', i);
            ++out[std::string(text.substr(i, end - i + 1))];
            i = end + 1;
        } else if (std::isalpha(static_cast<unsigned char>(c))) {
            std::size_t j = i;
            while (j < text.size() && IsAsciiAlnum(text[j])) ++j;
            const std::string_view word = text.substr(i, j - i);
            // In Chinese every letter run between characters is a marker; in English only a whole word is.
            const bool whole = english ? (i == 0 || !IsAsciiAlnum(text[i - 1])) : true;
            if (whole && IsMarker(word)) ++out[std::string(word)];
            i = j;
        } else {
            ++i;
        }
    }
    return out;
}

std::vector<std::string> Compare(std::string_view zh, std::string_view en) {
    std::vector<std::string> problems;
    if (en.empty() && !zh.empty()) {
        problems.emplace_back("no English");
        return problems;
    }
    if (HasChinese(en)) problems.emplace_back("Chinese left in the English");
    const auto a = Fields(zh, false);
    const auto b = Fields(en, true);
    if (a != b) problems.push_back("fields differ: Chinese " + Join(a) + " / English " + Join(b));
    return problems;
}

}  // namespace TextPairs
