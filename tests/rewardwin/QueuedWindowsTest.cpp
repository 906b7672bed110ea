// Every window class the game asks for by name can be built by the game's window table. The names are read
// from the sources themselves, so a new request is checked the day it is written: every "UI_..." name in
// the rule layers (what the popup queue and the rules open), and every name the screens open with
// Open / OpenOther / OpenWindow.
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "people/FriendManager.h"
#include "screens/WindowRegistry.h"
#include "tests/rewardwin/RewardWorld.h"

namespace reward_test {
namespace {

namespace fs = std::filesystem;

// The class names found by the pattern (its first group) in the sources under these folders.
std::set<std::string> Scan(std::initializer_list<const char*> folders, const std::regex& pattern) {
    std::set<std::string> names;
    for (const char* folder : folders) {
        const fs::path root = fs::path(VELTRANE_SOURCE_DIR) / folder;
        if (!fs::exists(root)) continue;
        for (const auto& e : fs::recursive_directory_iterator(root)) {
            const auto ext = e.path().extension();
            if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(e.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string s = text.str();
            for (std::sregex_iterator it(s.begin(), s.end(), pattern), end; it != end; ++it) names.insert((*it)[1]);
        }
    }
    return names;
}

std::set<std::string> RequestedWindows() {
    std::set<std::string> names =
        Scan({"core", "platform", "data", "trade", "business", "people", "game"}, std::regex(R"re("(UI_\w+)")re"));
    for (const std::string& n :
         Scan({"screens", "app"}, std::regex(R"re(\b(?:Open|OpenOther|OpenWindow)\(\s*"(UI_\w+)")re")))
        names.insert(n);
    // And every class the table registers, asked for or not: a builder that cannot build fails here too.
    for (const std::string& n : WindowRegistry::Game().Classes()) names.insert(n);
    return names;
}

// The set-up arguments of a class whose set-up needs a real record to show; every other class is built
// with none. A new window that needs one fails below until it is added here.
UIWindowArgs SampleArgs(const std::string& windowClass) {
    const Config& config = ConfigManager::Instance().config;
    const std::int32_t item = config.ItemConfigs.front().Id;
    const std::int32_t research = config.ReserchConfigs.front().Id;
    const std::int32_t legend = config.LegendPersonConfigs.front().Id;
    const std::map<std::string, UIWindowArgs> args{
        {"UI_UIUnlockItem", {item}},
        {"UI_UIADSGetItem", {item}},
        {"UI_UISellItem", {item}},
        {"UI_UIReappearItemOrResearch", {item, 1}},
        {"UI_UIUnlockResearch", {research}},
        {"UI_UIGetNewFriends", {legend}},
        {"UI_UIPrestigeLevelUp", {1}},
        {"UI_UISettleNotice", {1}},
    };
    const auto it = args.find(windowClass);
    return it == args.end() ? UIWindowArgs{} : it->second;
}

TEST(WindowRequests, TheScanFindsTheQueuedAndTheButtonOpenedWindows) {
    const auto names = RequestedWindows();
    for (const char* known : {"UI_UINewsPaper", "UI_UIGuideShop", "UI_UIGetFreeFriend", "UI_UIADSGetItem", "UI_UIADSCash"})
        EXPECT_TRUE(names.contains(known)) << known;
}

class EveryRequestedWindow : public RewardWorld, public ::testing::WithParamInterface<std::string> {};

TEST_P(EveryRequestedWindow, IsBuiltByTheGamesWindowTable) {
    const std::string& windowClass = GetParam();
    auto window = WindowRegistry::Game().Create(windowClass, SampleArgs(windowClass));
    EXPECT_NE(window, nullptr) << windowClass << " is asked for by name, but the window table cannot build it "
                               << "(register it, or give it sample arguments in SampleArgs)";
    if (window) window->ShowUI();
    Frames();
}

// A set-up that throws (a sale window for no item) opens nothing and leaves no half-made window behind:
// the leak check of the test build fails on one.
TEST_F(EveryRequestedWindow, AWindowWhoseSetUpFailsIsDroppedWhole) {
    EXPECT_EQ(WindowRegistry::Game().Create("UI_UISellItem", {}), nullptr);
    Frames();
}

INSTANTIATE_TEST_SUITE_P(ByName, EveryRequestedWindow, ::testing::ValuesIn(RequestedWindows()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace reward_test
