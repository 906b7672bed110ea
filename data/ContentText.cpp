#include "data/ContentText.h"

#include <cctype>
#include <optional>
#include <vector>

#include "data/ConfigManager.h"

namespace ContentText {
namespace {

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

bool StandsAlone(const std::string& text, std::size_t at, std::size_t size) {
    return (at == 0 || !IsWordChar(text[at - 1])) && (at + size >= text.size() || !IsWordChar(text[at + size]));
}

// What `line` holds where `pattern` has its first "xx", when the rest of the line is the pattern's own
// text (every "xx" of the pattern standing for the same name, as the chronicle fills them).
std::optional<std::string> NameIn(std::string_view line, const std::string& pattern) {
    const auto first = pattern.find("xx");
    if (first == std::string::npos) return line == pattern ? std::optional<std::string>("") : std::nullopt;
    const std::string_view head(pattern.data(), first);
    if (!line.starts_with(head)) return std::nullopt;
    // The name ends where the pattern's text after the first "xx" begins; try every end, shortest first.
    for (std::size_t end = head.size() + 1; end <= line.size(); ++end) {
        const std::string name(line.substr(head.size(), end - head.size()));
        if (ReplaceMarker(pattern, "xx", name, Lang::Zh) == line) return name;
    }
    return std::nullopt;
}

// A chronicle line: the year in digits, then a settlement line's Chinese with its name filled in.
std::optional<std::string> ChronicleLine(std::string_view stored) {
    std::size_t digits = 0;
    while (digits < stored.size() && std::isdigit(static_cast<unsigned char>(stored[digits]))) ++digits;
    if (digits == 0 || digits == stored.size()) return std::nullopt;
    const std::string_view rest = stored.substr(digits);
    for (const auto& row : ConfigManager::Instance().config.SettlementConfigs) {
        const auto name = NameIn(rest, ConfigManager::Zh(row.Text));
        if (!name) continue;
        const std::string filled = name->empty() ? row.Text : ReplaceMarker(row.Text, "xx", Show(*name));
        return std::string(stored.substr(0, digits)) + filled;
    }
    return std::nullopt;
}

}  // namespace

std::string Show(std::string_view stored) {
    if (Text::Current() == Lang::Zh || stored.empty()) return std::string(stored);
    if (const auto* en = ConfigManager::EnglishOf(stored)) return *en;
    if (auto line = ChronicleLine(stored)) return *line;
    return std::string(stored);
}

std::string ReplaceMarker(std::string text, std::string_view marker, std::string_view with, Lang lang) {
    if (marker.empty()) return text;
    for (std::size_t at = text.find(marker); at != std::string::npos;) {
        if (lang == Lang::En && !StandsAlone(text, at, marker.size())) {
            at = text.find(marker, at + 1);
            continue;
        }
        text.replace(at, marker.size(), with);
        at = text.find(marker, at + with.size());
    }
    return text;
}

}  // namespace ContentText
