// The binding generator on the test package: fields in child order and typed by kind, hand-written
// classes found under the screens folder and used by the binder instead of the plain class.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {
std::string Read(const fs::path& p) {
    std::ifstream in(p);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

int RunGenerator(const fs::path& out, const fs::path& screens, const std::string& pkg) {
    const std::string cmd = std::string(VELTRANE_UIGEN) + " --out " + out.string() + " --screens " + screens.string() + " " + pkg + " 2>" +
                            (out / "stderr.txt").string();
    return std::system(cmd.c_str());
}
}  // namespace

TEST(BindingGenerator, WritesFieldsInOrderAndDefersToHandWrittenClasses) {
    // Per process: other checkouts on this machine run the same test at the same time.
    const fs::path root = fs::path(::testing::TempDir()) / ("uigen_" + std::to_string(getpid()));
    fs::remove_all(root);
    const fs::path out = root / "out", screens = root / "screens";
    fs::create_directories(screens / "test");
    std::ofstream(screens / "test" / "UI_Item.h") << "#pragma once\n";
    fs::create_directories(out);
    ASSERT_EQ(RunGenerator(out, screens, std::string(VELTRANE_TEST_DATA) + "/ui/TestPackage"), 0) << Read(out / "stderr.txt");

    const std::string panel = Read(out / "TestPackage" / "UI_PanelBase.h");
    const auto at = [&](const char* s) { return panel.find(s); };
    ASSERT_NE(at("Controller* m_c1"), std::string::npos) << panel;
    EXPECT_LT(at("GGraph* m_n0"), at("GGraph* m_n1"));
    EXPECT_LT(at("GGraph* m_n1"), at("GTextField* m_n2"));
    EXPECT_LT(at("GList* m_n3"), at("UI_Slider* m_n4"));
    EXPECT_NE(at("UI_Combo* m_n5"), std::string::npos);
    EXPECT_NE(at("GGroup* m_n7"), std::string::npos);
    EXPECT_NE(at("GTextInput* m_n10"), std::string::npos);
    EXPECT_NE(at("Transition* m_t0"), std::string::npos);
    EXPECT_NE(at("static constexpr const char* URL = \"ui://tp0001"), std::string::npos);
    EXPECT_NE(at("class UI_PanelBase : public GComponent"), std::string::npos);
    EXPECT_NE(Read(out / "TestPackage" / "UI_SliderBase.h").find(": public GSlider"), std::string::npos);

    // Item is hand-written: no plain class for it, and the binder makes the hand-written one.
    EXPECT_FALSE(fs::exists(out / "TestPackage" / "UI_Item.h"));
    EXPECT_TRUE(fs::exists(out / "TestPackage" / "UI_Panel.h"));
    const std::string binder = Read(out / "TestPackage" / "TestPackageBinder.cpp");
    EXPECT_NE(binder.find("#include \"screens/test/UI_Item.h\""), std::string::npos);
    EXPECT_NE(binder.find("SetPackageItemExtension(UI_Item::URL, [] { return new UI_Item(); })"), std::string::npos);
    // Fields are filled by position.
    EXPECT_NE(Read(out / "TestPackage" / "UI_PanelBase.cpp").find("m_n3 = BindChild<GList>(this, 3, \"m_n3\")"),
              std::string::npos);

    // A component that only names its base is that component under another name: its class derives from
    // the base's and binds as it does.
    const std::string copy = Read(out / "TestPackage" / "UI_SliderCopyBase.h");
    EXPECT_NE(copy.find("class UI_SliderCopyBase : public UI_SliderBase"), std::string::npos) << copy;
    EXPECT_EQ(copy.find("m_grip"), std::string::npos) << copy;
    EXPECT_EQ(Read(out / "TestPackage" / "UI_SliderCopyBase.cpp").find("ConstructFromXML"), std::string::npos);
    EXPECT_NE(Read(out / "TestPackage" / "UI_SliderBase.h").find("GGraph* m_grip"), std::string::npos);

    // A second run with nothing changed leaves the files alone (no rebuild of everything).
    const auto stamp = fs::last_write_time(out / "TestPackage" / "UI_PanelBase.h");
    ASSERT_EQ(RunGenerator(out, screens, std::string(VELTRANE_TEST_DATA) + "/ui/TestPackage"), 0);
    EXPECT_EQ(fs::last_write_time(out / "TestPackage" / "UI_PanelBase.h"), stamp);
    fs::remove_all(root);
}

TEST(BindingGenerator, RefusesChildNamesThatCannotBeFields) {
    const fs::path root = fs::path(::testing::TempDir()) / ("uigen_bad_" + std::to_string(getpid()));
    fs::remove_all(root);
    const fs::path pkg = root / "Bad";
    fs::create_directories(pkg);
    std::ofstream(pkg / "package.xml") << "<package name=\"Bad\" id=\"bad002\"/>";
    std::ofstream(pkg / "A.xml") << "<component size=\"10,10\"><graph name=\"n-1\"/></component>";
    fs::create_directories(root / "out");
    EXPECT_NE(RunGenerator(root / "out", root / "none", pkg.string()), 0);
    EXPECT_NE(Read(root / "out" / "stderr.txt").find("n-1"), std::string::npos);
    fs::remove_all(root);
}
