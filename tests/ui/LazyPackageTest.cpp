// A registered package reads a component's file when the component is first asked for: registering reads
// package.xml and checks only that every file is well-formed XML, building a component reads it, its bases and what it contains, and a broken file
// elsewhere in the package stops only what uses it (reported with file and line when it is asked for).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/Error.h"
#include "core/Singleton.h"
#include "ui/GComponent.h"
#include "ui/PackageFormat.h"
#include "ui/UIPackage.h"

namespace {

class LazyPackageRead : public ::testing::Test {
protected:
    void SetUp() override {
        Singletons::ResetAll();
        UIPackage::RemoveAll();
        dir = std::filesystem::path(::testing::TempDir()) / ("LazyPackage_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Write("package.xml", R"(<package name="Lazy" id="lz0001"/>)");
        Write("_styles.xml", R"(<styles><color name="ink" value="#112233"/><look name="card" fill="@ink"/></styles>)");
        Write("Base.xml", R"(<component size="100,40"><graph name="bg" look="card" size="100,40"/></component>)");
        Write("Row.xml", R"(<component base="Base"><text name="label" text="行" xy="4,4" size="90,30"/></component>)");
        Write("Screen.xml", R"(<component size="200,200"><component name="row" src="Row"/></component>)");
        Write("Named.xml", R"(<component id="xyz123" size="10,10"/>)");
        Write("Broken.xml", "<component size=\"10,10\">\n  <graph name=\"n0\" look=\"nosuch\"/>\n</component>");
        Write("Loop.xml", R"(<component size="10,10"><component name="me" src="Loop"/></component>)");
        Write("Missing.xml", R"(<component size="10,10"><component name="x" src="Nowhere"/></component>)");
    }
    void TearDown() override {
        Singletons::ResetAll();
        UIPackage::RemoveAll();
        std::filesystem::remove_all(dir);
    }
    void Write(const std::string& file, const std::string& text) const { std::ofstream(dir / file) << text; }

    std::filesystem::path dir;
};

TEST_F(LazyPackageRead, ComponentsAreReadWhenFirstAskedFor) {
    UIPackage* pkg = UIPackage::AddPackageDir(dir.string());
    EXPECT_EQ(pkg->FilesRead(), 0u);
    EXPECT_EQ(pkg->Def().order.size(), 7u);  // every component is listed from the start

    GObject* screen = UIPackage::CreateObject("Lazy", "Screen");
    EXPECT_EQ(pkg->FilesRead(), 3u);  // Screen, Row and Row's base
    auto* row = dynamic_cast<GComponent*>(dynamic_cast<GComponent*>(screen)->GetChild("row"));
    ASSERT_NE(row, nullptr);
    EXPECT_NE(row->GetChild("bg"), nullptr);  // inherited, with its look resolved
    EXPECT_NE(row->GetChild("label"), nullptr);
    EXPECT_EQ(pkg->Find("Row")->children.front().attrs.Get("fill"), "#112233");
    delete screen;

    EXPECT_EQ(pkg->Find("NoSuch"), nullptr);
    EXPECT_EQ(pkg->FilesRead(), 3u);
}

TEST_F(LazyPackageRead, ItemUrlsFindComponentsByIdAndByName) {
    UIPackage::AddPackageDir(dir.string());
    const ComponentDef* row = UIPackage::GetItemByURL("ui://lz0001" + PackageReader::DefaultItemId("Row"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->name, "Row");
    ASSERT_NE(UIPackage::GetItemByURL("ui://lz0001/Screen"), nullptr);
    EXPECT_EQ(UIPackage::GetItemByURL("ui://lz0001/Screen")->name, "Screen");
    // An id the file sets itself is found too; finding it reads the rest of the package, broken files
    // included, so only a sound package answers.
    std::filesystem::remove(dir / "Broken.xml");
    std::filesystem::remove(dir / "Loop.xml");
    std::filesystem::remove(dir / "Missing.xml");
    UIPackage::RemoveAll();
    UIPackage::AddPackageDir(dir.string());
    const ComponentDef* named = UIPackage::GetItemByURL("ui://lz0001xyz123");
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->name, "Named");
    EXPECT_EQ(UIPackage::GetItemByURL("ui://lz0001" + PackageReader::DefaultItemId("Named")), nullptr);
}

TEST_F(LazyPackageRead, ABrokenComponentIsReportedWhenAskedForAndStopsNothingElse) {
    UIPackage* pkg = UIPackage::AddPackageDir(dir.string());
    struct Case {
        const char* component;
        const char* message;  // a part of the error
    };
    for (const Case& c : {Case{"Broken", "Broken.xml:2"}, Case{"Loop", "contains itself"}, Case{"Missing", "Nowhere"}}) {
        SCOPED_TRACE(c.component);
        try {
            (void)pkg->Find(c.component);
            ADD_FAILURE() << "read a broken component";
        } catch (const PlainError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // Asked for again, it is still refused (nothing half-read was kept as good).
        EXPECT_THROW((void)pkg->Find(c.component), PlainError);
    }
    GObject* screen = UIPackage::CreateObject("Lazy", "Screen");
    EXPECT_NE(screen, nullptr);
    delete screen;
    // Reading the whole package (as the binding generator does) refuses it.
    EXPECT_THROW(PackageReader::ReadDir(dir.string()), PlainError);
}

}  // namespace
