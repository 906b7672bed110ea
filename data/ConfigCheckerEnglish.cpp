// The checker's rule for the content's English: the companion document against the texts it translates.
#include <set>
#include <utility>

#include "core/ShortText.h"
#include "core/TextPairs.h"
#include "data/ConfigChecker.h"

namespace {

// Works in two passes joined by the set of paths: the first walks the document's texts and looks
// each one up in the companion by path, the second walks the companion's entries for paths the
// first never recorded. Being a template, it serves both document types through
// ConfigTexts::ForEach.
template <class Document>
std::vector<ConfigIssue> CheckCompanion(const Document& document, const ConfigTexts::Companion& english, const std::string& file) {
    std::vector<ConfigIssue> issues;
    std::set<std::string> texts;
    ConfigTexts::ForEach(document, [&](const std::string& path, const std::string& text) {
        if (!ConfigTexts::IsContent(text)) return;
        // Recorded before any check can return, so an entry that is stale or fails the comparison
        // is not also reported below as having no text. A text skipped above is not recorded, so
        // an entry kept for it is.
        texts.insert(path);
        const auto quoted = "\"" + Shorten(text, 60) + "\"";
        const ConfigTexts::Entry* entry = english.Find(path);
        if (!entry) {
            issues.push_back({file, path, "has no English for " + quoted});
            return;
        }
        if (entry->Zh != text) {
            issues.push_back({file, path, "is stale: the Chinese is now " + quoted + ", the English was made for \"" +
                                              Shorten(entry->Zh, 60) + "\""});
            // Stops here because comparing the English with outdated Chinese would only add
            // follow-on problems.
            return;
        }
        for (const auto& problem : TextPairs::Compare(entry->Zh, entry->En))
            issues.push_back({file, path, problem + " (" + quoted + " / \"" + Shorten(entry->En, 60) + "\")"});
    });
    for (const auto& entry : english.Entries)
        if (!texts.contains(entry.Path))
            issues.push_back({file, entry.Path, "has no text behind it in the document (\"" + Shorten(entry.Zh, 60) + "\")"});
    return issues;
}

}  // namespace

std::vector<ConfigIssue> ConfigChecker::CheckEnglish(const Config& config, const ConfigTexts::Companion& english,
                                                     const std::string& file) {
    return CheckCompanion(config, english, file);
}

std::vector<ConfigIssue> ConfigChecker::CheckEnglish(const NameConfig& names, const ConfigTexts::Companion& english,
                                                     const std::string& file) {
    return CheckCompanion(names, english, file);
}
