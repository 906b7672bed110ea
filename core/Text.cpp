/*
 * Serves the interface's texts by id from tables compiled into the program. The first lookup
 * parses every table into one list plus an index over it, and later calls share that result
 * read-only. A lookup picks the Chinese or English string of the entry, using the process-wide
 * current language unless the caller names one. Bad tables, unknown ids and mismatched format
 * fields are reported or logged, and the caller still gets some text back.
 */
#include "core/Text.h"

#include <cctype>
#include <mutex>
#include <unordered_map>

#include "core/Log.h"
#include "core/TextPairs.h"

// The tables' text, written into the build by cmake/Texts.cmake: pairs of file name and JSON text,
// ended by a pair of nulls.
extern const char* const kVeltraneTextTables[];

namespace Text {
namespace {

std::atomic<Lang> current{Lang::Zh};

struct Tables {
    std::vector<Entry> entries;
    // The keys view the id strings inside entries, so entries must not grow or change once this is
    // filled, and a copied Tables would still point into the original.
    std::unordered_map<std::string_view, std::size_t> byId;
    std::vector<std::string> problems;
};

Tables Load() {
    Tables t;
    for (const char* const* p = kVeltraneTextTables; p[0] != nullptr; p += 2) {
        const std::string file = p[0];
        TextPairs::PairFile read = TextPairs::ReadPairs(p[1]);
        for (auto& pair : read.pairs) t.entries.push_back({std::move(pair.key), std::move(pair.zh), std::move(pair.en), file});
        for (const auto& problem : read.problems)
            t.problems.push_back(file + ": " + (problem.key.empty() ? "" : problem.key + ": ") + problem.message);
    }
    // Indexing waits until every table is read, because a push_back that reallocates would leave
    // earlier keys dangling. For a repeated id, emplace keeps the first entry; the later one stays
    // in entries but lookups don't reach it.
    for (std::size_t i = 0; i < t.entries.size(); ++i) {
        if (!t.byId.emplace(t.entries[i].id, i).second) {
            t.problems.push_back(t.entries[i].table + ": " + t.entries[i].id + " is given twice");
        }
    }
    return t;
}

const Tables& Loaded() {
    static const Tables tables = Load();  // thread-safe first use
    return tables;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

Lang Current() { return current.load(std::memory_order_relaxed); }
void SetCurrent(Lang lang) { current.store(lang, std::memory_order_relaxed); }

std::string_view Code(Lang lang) { return lang == Lang::En ? "en" : "zh"; }

std::optional<Lang> Parse(std::string_view code) {
    const std::string c = Lower(code);
    if (c == "zh") return Lang::Zh;
    if (c == "en") return Lang::En;
    return std::nullopt;
}

Lang FromLocale(std::string_view locale) {
    const std::string l = Lower(locale);
    // The third character must end the language part: "en_GB.UTF-8" gives English, while "eng"
    // falls through to Chinese.
    if (l.size() >= 2 && l.compare(0, 2, "en") == 0 && (l.size() == 2 || l[2] == '_' || l[2] == '-' || l[2] == '.')) {
        return Lang::En;
    }
    return Lang::Zh;
}

const std::string& Get(std::string_view id, Lang lang) {
    const Tables& t = Loaded();
    const auto it = t.byId.find(id);
    if (it == t.byId.end()) {
        static std::mutex m;
        // Map nodes stay put on rehash and none is erased, so the returned reference outlives the
        // lock. Each unknown id is logged only the first time.
        static std::unordered_map<std::string, std::string> unknown;  // shown as themselves
        const std::lock_guard lock(m);
        auto [u, added] = unknown.try_emplace(std::string(id), std::string(id));
        if (added) Log::Error("text: unknown id {}", id);
        return u->second;
    }
    const Entry& e = t.entries[it->second];
    return (lang == Lang::En && !e.en.empty()) ? e.en : e.zh;
}

const std::string& Get(std::string_view id) { return Get(id, Current()); }

bool Has(std::string_view id) { return Loaded().byId.contains(id); }

const std::vector<Entry>& Entries() { return Loaded().entries; }
const std::vector<std::string>& TableProblems() { return Loaded().problems; }

std::string Numeral(int n) { return Numeral(n, Current()); }

std::string Numeral(int n, Lang lang) {
    if (n == 0) n = 1;
    // So 0 reads as 1, 16 uses the table, and 17 or -1 come back as digits.
    if (n < 1 || n > 16) return std::to_string(n);
    return Get("number.numeral." + std::to_string(n), lang);
}

std::string FormatArgs(const std::string& text, fmt::format_args args) {
    try {
        return fmt::vformat(text, args);
    } catch (const fmt::format_error& e) {
        Log::Error("text: cannot fill \"{}\": {}", text, e.what());
        return text;
    }
}

}  // namespace Text
