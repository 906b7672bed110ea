/*
 * Turns a companion's JSON text into entries that can be looked up by path. LoadCompanion reads
 * the file's bytes and hands them to ReadCompanion, which passes the parsed pairs through
 * Companion::Add and the problems into Issues. ByPath holds positions in Entries, so the two must
 * change together.
 */
#include "data/ConfigTexts.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "core/TextPairs.h"
#include "core/Utf8.h"

namespace ConfigTexts {

bool IsContent(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        // Moves i past the character it decodes; the loop header has no step of its own.
        const char32_t c = NextCodepoint(text, i);
        if ((c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF)) return true;
    }
    return false;
}

// The pointer goes into Entries, so a later Add may leave it dangling.
const Entry* Companion::Find(const std::string& path) const {
    const auto it = ByPath.find(path);
    return it == ByPath.end() ? nullptr : &Entries[it->second];
}

void Companion::Add(Entry entry) {
    if (const auto it = ByPath.find(entry.Path); it != ByPath.end()) {
        // A repeated path keeps its first position but takes the later texts.
        Entries[it->second] = std::move(entry);
        return;
    }
    // Must precede the push_back: size() is still the new entry's index, and entry.Path is not yet
    // moved from.
    ByPath.emplace(entry.Path, Entries.size());
    Entries.push_back(std::move(entry));
}

std::filesystem::path CompanionFile(const std::filesystem::path& document) {
    return document.parent_path() / (document.stem().string() + ".en.json");
}

CompanionResult ReadCompanion(std::string_view text, const std::string& file) {
    CompanionResult result;
    TextPairs::PairFile read = TextPairs::ReadPairs(text);
    for (auto& pair : read.pairs) result.Value.Add({std::move(pair.key), std::move(pair.zh), std::move(pair.en)});
    for (auto& problem : read.problems) result.Issues.push_back({file, std::move(problem.key), std::move(problem.message)});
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
