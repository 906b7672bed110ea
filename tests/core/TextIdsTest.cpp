// The text ids the sources use and the ids the game's table holds go together: every id the code asks for
// is in a table (an unknown id would show itself to the player), and every text of the game's table is
// used somewhere (a text nobody shows is a translation nobody needs).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/Text.h"

namespace {

namespace fs = std::filesystem;

// Ids the code builds from a prefix and a number, so no source names them whole.
constexpr const char* kBuiltFromPrefix[] = {"date.month.", "number.numeral."};

// The directories of the program's sources (the tests' own made-up ids stay out).
constexpr const char* kSourceDirs[] = {"core", "data", "platform", "trade", "business", "people", "game",
                                       "screens", "app", "ui", "tools", "fuzz", "bench"};

struct Use {
    std::string id;
    std::string where;  // file:line
};

bool LooksLikeId(const std::string& s) {
    static const std::regex id(R"([a-z][a-z0-9_]*(\.[A-Za-z0-9_]+)+)");
    return std::regex_match(s, id);
}

// The string literals in the first argument of the call whose "(" is at `open`: "a.b" in Tr("a.b"), both
// ids in Tr(fair ? "a.b" : "a.c").
std::vector<std::string> FirstArgumentLiterals(const std::string& text, std::size_t open) {
    std::vector<std::string> out;
    int depth = 0;
    for (std::size_t i = open + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            const std::size_t end = text.find('"', i + 1);
            if (end == std::string::npos) break;
            out.push_back(text.substr(i + 1, end - i - 1));
            i = end;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')' || c == ',') {
            if (depth == 0) break;
            if (c == ')') --depth;
        }
    }
    return out;
}

// The source with its comments blanked out (lines kept), so that an example in a comment is no use.
std::string WithoutComments(const std::string& text) {
    std::string out = text;
    bool inString = false;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (inString) {
            if (out[i] == '\\') ++i;
            else if (out[i] == '"') inString = false;
        } else if (out[i] == '"') {
            // A raw string R"x(...)x" may hold quotes: skip to its end.
            if (i > 0 && out[i - 1] == 'R') {
                const std::size_t paren = out.find('(', i);
                const std::string close = ")" + out.substr(i + 1, paren - i - 1) + "\"";
                const std::size_t end = out.find(close, paren);
                i = end == std::string::npos ? out.size() : end + close.size() - 1;
            } else {
                inString = true;
            }
        } else if (out[i] == '\'' && i + 2 < out.size()) {
            i += out[i + 1] == '\\' ? 3 : 2;  // a character literal: '"' is no string
        } else if (out.compare(i, 2, "//") == 0) {
            while (i < out.size() && out[i] != '\n') out[i++] = ' ';
        } else if (out.compare(i, 2, "/*") == 0) {
            while (i < out.size() && out.compare(i, 2, "*/") != 0) {
                if (out[i] != '\n') out[i] = ' ';
                ++i;
            }
            if (i < out.size()) out[i] = out[i + 1] = ' ';
        }
    }
    return out;
}

int LineOf(const std::string& text, std::size_t pos) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(pos), '\n'));
}

std::vector<Use> UsesInSources() {
    std::vector<Use> uses;
    // TrFormatIn(lang, "id", …) takes its id second: the match ends at the comma before it.
    static const std::regex call(R"(\b(Tr|TrFormat|TrCount|Text::Get)\(|\bTrFormatIn\([^,()]*,)");
    static const std::regex ref(R"re(\bTextRef\s*\w*\s*\{\s*"([^"]+)"\s*\})re");
    const fs::path root = VELTRANE_SOURCE_DIR;
    for (const char* dir : kSourceDirs) {
        if (!fs::exists(root / dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / dir)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(entry.path());
            std::stringstream buffer;
            buffer << in.rdbuf();
            const std::string text = WithoutComments(buffer.str());
            const std::string file = fs::relative(entry.path(), root).string();
            for (auto m = std::sregex_iterator(text.begin(), text.end(), call); m != std::sregex_iterator(); ++m) {
                const std::size_t open = static_cast<std::size_t>(m->position(0) + m->length(0)) - 1;
                for (const std::string& literal : FirstArgumentLiterals(text, open)) {
                    if (!LooksLikeId(literal) && !literal.ends_with('.')) continue;
                    const std::string where = file + ":" + std::to_string(LineOf(text, open));
                    uses.push_back({literal, where});
                    if (m->str(1) == "TrCount") uses.push_back({literal + ".one", where + " (singular)"});
                }
            }
            for (auto m = std::sregex_iterator(text.begin(), text.end(), ref); m != std::sregex_iterator(); ++m) {
                uses.push_back({m->str(1), file + ":" + std::to_string(LineOf(text, static_cast<std::size_t>(m->position(0))))});
            }
        }
    }
    return uses;
}

const std::vector<Use>& Uses() {
    static const std::vector<Use> uses = UsesInSources();
    return uses;
}

TEST(TextIds, EveryIdTheCodeUsesIsInATable) {
    ASSERT_GT(Uses().size(), 100u) << "the scan found almost no texts: is VELTRANE_SOURCE_DIR right?";
    std::set<std::string> prefixes(std::begin(kBuiltFromPrefix), std::end(kBuiltFromPrefix));
    for (const Use& use : Uses()) {
        if (use.id.ends_with('.')) {
            EXPECT_TRUE(prefixes.contains(use.id)) << use.where << ": the ids built from \"" << use.id
                                                   << "\" belong in kBuiltFromPrefix";
            continue;
        }
        // A count's singular is optional: TrCount falls back to the text itself.
        if (use.where.ends_with("(singular)")) continue;
        EXPECT_TRUE(Text::Has(use.id)) << use.where << ": no text \"" << use.id << "\" in assets/text/";
    }
}

TEST(TextIds, EveryTextOfTheGameTableIsUsed) {
    std::set<std::string> used;
    for (const Use& use : Uses()) used.insert(use.id);
    for (const char* prefix : kBuiltFromPrefix) {
        bool any = false;
        for (const auto& e : Text::Entries()) any = any || e.id.starts_with(prefix);
        EXPECT_TRUE(any) << "no text is built from " << prefix << " any more";
    }
    for (const auto& e : Text::Entries()) {
        if (e.table != "game.json" || used.contains(e.id)) continue;
        bool built = false;
        for (const char* prefix : kBuiltFromPrefix) built = built || e.id.starts_with(prefix);
        EXPECT_TRUE(built) << "game.json: " << e.id << " is used nowhere in the sources";
    }
}

}  // namespace
