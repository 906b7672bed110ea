#include "data/ContentText.h"

#include <algorithm>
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

// What `line` holds where the Chinese `pattern` has its first `marker`, when the rest of the line is the
// pattern's own text (every marker of the pattern filled with the same, as the rules fill them); empty for
// a pattern without the marker that is the line itself.
std::optional<std::string> FilledIn(std::string_view line, const std::string& pattern, std::string_view marker) {
    const auto first = pattern.find(marker);
    if (first == std::string::npos) return line == pattern ? std::optional<std::string>("") : std::nullopt;
    const std::string_view head(pattern.data(), first);
    const std::size_t last = pattern.rfind(marker) + marker.size();
    const std::string_view tail(pattern.data() + last, pattern.size() - last);
    if (!line.starts_with(head) || !line.ends_with(tail)) return std::nullopt;
    // What was put in ends where the pattern's text after the marker begins; try every end, shortest first.
    for (std::size_t end = head.size() + 1; end <= line.size(); ++end) {
        const std::string with(line.substr(head.size(), end - head.size()));
        if (ReplaceMarker(pattern, marker, with, Lang::Zh) == line) return with;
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
        const auto name = FilledIn(rest, ConfigManager::Zh(row.Text), "xx");
        if (!name) continue;
        const std::string filled = name->empty() ? row.Text : ReplaceMarker(row.Text, "xx", Show(*name));
        return std::string(stored.substr(0, digits)) + filled;
    }
    return std::nullopt;
}

// A whole number in digits with its thousands grouped, as English writes amounts ("12,500"); anything else
// as it is.
std::string Grouped(const std::string& number) {
    const std::size_t sign = !number.empty() && number[0] == '-' ? 1 : 0;
    if (number.size() == sign ||
        !std::all_of(number.begin() + static_cast<std::ptrdiff_t>(sign), number.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }))
        return number;
    std::string out = number.substr(0, sign);
    for (std::size_t i = sign; i < number.size(); ++i) {
        if (i > sign && (number.size() - i) % 3 == 0) out += ',';
        out += number[i];
    }
    return out;
}

// A project's risk line: a risk event's Chinese with the amount lost filled in.
std::optional<std::string> RiskLine(std::string_view stored) {
    for (const auto& row : ConfigManager::Instance().config.ProjectRiskEventConfigs) {
        const auto amount = FilledIn(stored, ConfigManager::Zh(row.Describe), "x");
        if (amount && !amount->empty()) return ReplaceMarker(row.Describe, "x", Grouped(*amount));
    }
    return std::nullopt;
}

}  // namespace

std::string Show(std::string_view stored) {
    if (Text::Current() == Lang::Zh || stored.empty()) return std::string(stored);
    if (const auto* en = ConfigManager::EnglishOf(stored)) return *en;
    if (auto line = ChronicleLine(stored)) return *line;
    if (auto line = RiskLine(stored)) return *line;
    return std::string(stored);
}

std::string Amount(std::int64_t amount, Lang lang) {
    const std::string digits = std::to_string(amount);
    return lang == Lang::En ? Grouped(digits) : digits;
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
