// Every #include "..." in the game's sources points down or sideways within its layer, never up. The
// layers and what each may include:
//   core                      the base
//   platform                  core
//   data                      core, platform
//   trade, business, people   core, platform, data, and each other (the rules)
//   game                      the rules and below
//   ui                        core only
//   screens                   game, ui and below, and the generated binding classes
//   app                       screens and below
//   tools, fuzz               anything but the tests and benchmarks
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = VELTRANE_SOURCE_DIR;

// The binding classes generated from the UI packages are included as "<package>/<class>.h".
std::set<std::string> GeneratedPackages() {
    std::set<std::string> packages;
    for (const auto& entry : fs::directory_iterator(kSource / "assets" / "ui"))
        if (entry.is_directory()) packages.insert(entry.path().filename().string());
    return packages;
}

const std::map<std::string, std::set<std::string>>& Allowed() {
    static const std::map<std::string, std::set<std::string>> allowed = [] {
        const std::set<std::string> core{"core"};
        std::set<std::string> platform = core;
        platform.insert("platform");
        std::set<std::string> data = platform;
        data.insert("data");
        std::set<std::string> rules = data;
        rules.insert({"trade", "business", "people"});
        std::set<std::string> game = rules;
        game.insert("game");
        std::set<std::string> screens = game;
        screens.insert({"ui", "screens", "generated"});
        std::set<std::string> app = screens;
        app.insert("app");
        std::set<std::string> tools = app;
        tools.insert("tools");
        std::set<std::string> fuzz = tools;
        fuzz.insert("fuzz");
        return std::map<std::string, std::set<std::string>>{
            {"core", core},   {"platform", platform}, {"data", data},       {"trade", rules},
            {"business", rules}, {"people", rules},  {"game", game},       {"ui", {"core", "ui"}},
            {"screens", screens}, {"app", app},      {"tools", tools},    {"fuzz", fuzz}};
    }();
    return allowed;
}

// The layer an included path belongs to; empty for a path that is no layer of ours (a same-folder name).
std::string LayerOfInclude(const std::string& included, const std::set<std::string>& generated) {
    const auto slash = included.find('/');
    if (slash == std::string::npos) return {};
    const std::string top = included.substr(0, slash);
    if (generated.count(top)) return "generated";
    if (Allowed().count(top) || top == "tests" || top == "bench") return top;
    return {};
}

// "file:line: includes X (layer L may include ...)" for every include of `text` that points up.
std::vector<std::string> UpwardIncludes(const std::string& file, const std::string& layer, const std::string& text,
                                        const std::set<std::string>& generated) {
    static const std::regex include(R"(^\s*#\s*include\s*\"([^\"]+)\")");
    std::vector<std::string> found;
    const auto& allowed = Allowed().at(layer);
    std::istringstream in(text);
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        const std::string target = LayerOfInclude(m[1], generated);
        if (target.empty() || allowed.count(target)) continue;
        found.push_back(file + ":" + std::to_string(lineNo) + ": includes \"" + m[1].str() + "\" (" + target +
                        " is above " + layer + ")");
    }
    return found;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Layers, NoIncludePointsUp) {
    const auto generated = GeneratedPackages();
    std::vector<std::string> found;
    int files = 0;
    for (const auto& [layer, allowed] : Allowed()) {
        const fs::path dir = kSource / layer;
        ASSERT_TRUE(fs::is_directory(dir)) << dir;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            ++files;
            const auto rel = fs::relative(entry.path(), kSource).string();
            for (auto& f : UpwardIncludes(rel, layer, ReadAll(entry.path()), generated)) found.push_back(f);
        }
    }
    EXPECT_GT(files, 100);
    std::string report;
    for (const auto& f : found) report += f + "\n";
    EXPECT_TRUE(found.empty()) << found.size() << " includes point up:\n" << report;
}

// The code the browser build compiles too (every layer but the desktop tools) keeps to what both standard
// libraries have: the browser's has no std::ranges algorithms yet (core/Algorithm.h has the common ones).
TEST(Layers, TheSharedCodeCallsNoRangesAlgorithm) {
    static const std::regex ranges(R"(std::ranges::\w+\s*\()");
    std::string report;
    for (const char* layer : {"core", "platform", "data", "trade", "business", "people", "game", "ui", "screens", "app"}) {
        for (const auto& entry : fs::recursive_directory_iterator(kSource / layer)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            std::istringstream in(ReadAll(entry.path()));
            int lineNo = 0;
            for (std::string line; std::getline(in, line);)
                if (++lineNo, std::regex_search(line, ranges))
                    report += fs::relative(entry.path(), kSource).string() + ":" + std::to_string(lineNo) + ": " + line + "\n";
        }
    }
    EXPECT_TRUE(report.empty()) << "std::ranges algorithms, which the browser build's library lacks:\n" << report;
}

TEST(Layers, TheCheckNamesFileAndLineOfAnUpwardInclude) {
    const std::set<std::string> generated{"VeltranePackage"};
    struct Case {
        std::string layer;
        std::string text;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"core", "#include \"core/Log.h\"\n#include <vector>\n", {}},
        {"core", "// x\n#include \"data/DataController.h\"\n",
         {"f.h:2: includes \"data/DataController.h\" (data is above core)"}},
        {"data", "  #  include \"trade/ShopManager.h\"\n", {"f.h:1: includes \"trade/ShopManager.h\" (trade is above data)"}},
        {"trade", "#include \"people/EventManager.h\"\n#include \"game/GameSetup.h\"\n",
         {"f.h:2: includes \"game/GameSetup.h\" (game is above trade)"}},
        {"ui", "#include \"platform/rules/Prefs.h\"\n", {"f.h:1: includes \"platform/rules/Prefs.h\" (platform is above ui)"}},
        {"screens", "#include \"VeltranePackage/UI_UIMainBase.h\"\n#include \"app/App.h\"\n",
         {"f.h:2: includes \"app/App.h\" (app is above screens)"}},
        {"data", "#include \"VeltranePackage/UI_UIMainBase.h\"\n",
         {"f.h:1: includes \"VeltranePackage/UI_UIMainBase.h\" (generated is above data)"}},
        {"tools", "#include \"tests/trade/TradeWorld.h\"\n", {"f.h:1: includes \"tests/trade/TradeWorld.h\" (tests is above tools)"}},
        {"game", "#include \"Local.h\"\n#include \"nlohmann/json.hpp\"\n", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(UpwardIncludes("f.h", c.layer, c.text, generated), c.expected) << c.text;
}

}  // namespace
