#include "data/ConfigTexts.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "core/Utf8.h"

namespace ConfigTexts {

bool IsContent(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = NextCodepoint(text, i);
        if ((c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF)) return true;
    }
    return false;
}

const Entry* Companion::Find(const std::string& path) const {
    const auto it = ByPath.find(path);
    return it == ByPath.end() ? nullptr : &Entries[it->second];
}

void Companion::Add(Entry entry) {
    if (const auto it = ByPath.find(entry.Path); it != ByPath.end()) {
        Entries[it->second] = std::move(entry);
        return;
    }
    ByPath.emplace(entry.Path, Entries.size());
    Entries.push_back(std::move(entry));
}

std::filesystem::path CompanionFile(const std::filesystem::path& document) {
    return document.parent_path() / (document.stem().string() + ".en.json");
}

CompanionResult ReadCompanion(std::string_view text, const std::string& file) {
    CompanionResult result;
    nlohmann::ordered_json doc;
    try {
        doc = nlohmann::ordered_json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        std::string_view what(e.what());
        if (const auto end = what.find("] "); end != std::string_view::npos) what.remove_prefix(end + 2);
        result.Issues.push_back({file, {}, "not a valid JSON document: " + std::string(what)});
        return result;
    }
    if (!doc.is_object()) {
        result.Issues.push_back({file, {}, "must be one JSON object of path → {\"zh\", \"en\"}"});
        return result;
    }
    for (const auto& [path, value] : doc.items()) {
        const auto text = [&](const char* key) -> std::optional<std::string> {
            if (!value.is_object() || !value.contains(key) || !value[key].is_string()) return std::nullopt;
            return value[key].get<std::string>();
        };
        const auto zh = text("zh"), en = text("en");
        if (!zh || !en) {
            result.Issues.push_back({file, path, "must be {\"zh\": text, \"en\": text}"});
            continue;
        }
        result.Value.Add({path, *zh, *en});
    }
    return result;
}

CompanionResult LoadCompanion(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        CompanionResult result;
        result.Missing = true;
        result.Issues.push_back({file.string(), {}, std::string("cannot read the file: ") + std::strerror(errno)});
        return result;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ReadCompanion(text.str(), file.string());
}

}  // namespace ConfigTexts
