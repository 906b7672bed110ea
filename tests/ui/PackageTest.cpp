// Every component of both UI packages, built headless through its binding class at the design size and
// in a wide and a narrow window, with the real font's metrics. Fails, naming the component, on a
// missing binding, a missing child the code needs, or a layout error.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <typeinfo>

#include "RulesFit/RulesFitBinder.h"
#include "screens/main/UI_UIMain.h"
#include "screens/main/UI_UINotice.h"
#include "VeltranePackage/UI_UITop.h"
#include "VeltranePackage/VeltranePackageBinder.h"
#include "core/Error.h"
#include "core/Singleton.h"
#include "ui/GButton.h"
#include "ui/GGroup.h"
#include "ui/GRoot.h"
#include "ui/GTextField.h"
#include "ui/GTextInput.h"
#include "ui/GTween.h"
#include "ui/NullRenderer.h"
#include "ui/SdlFontLibrary.h"
#include "ui/UIConfig.h"
#include "ui/UIObjectFactory.h"
#include "ui/UIPackage.h"

#include "tests/ui/ShippedPackages.h"

namespace {

// The name goes only into the failure trace; w and h are handed to GRoot::SetWindowSize.
struct WindowSize {
    const char* name;
    int w, h;
};
// Width over height is about 0.56, 1.78 and 0.29, so the second shape is much wider than the first
// and the third is taller for its width.
constexpr WindowSize kSizes[] = {{"design 720x1280", 720, 1280}, {"wide 1920x1080", 1920, 1080}, {"narrow 400x1400", 400, 1400}};

using Packages = ShippedPackagesTest;

// Walks up from the parent, so the object's own overflow does not count. One ancestor at any depth
// with an overflow other than Visible is enough.
bool InsideScroller(const GObject* o) {
    for (const GComponent* p = o->Parent(); p; p = p->Parent())
        if (p->GetOverflow() != Overflow::Visible) return true;
    return false;
}

// Layout errors of one built object tree, as messages.
void CheckLayout(GComponent& c, std::vector<std::string>& errors) {
    // Tolerance on each edge: a child at x = -1.5 passes, one at x = -3 is reported.
    constexpr float kSlack = 2;
    for (GObject* o : c.Children()) {
        // A hidden object is skipped with its whole subtree, because this comes before the
        // recursion below. Parts that are hidden in the state a component is built in are
        // therefore not measured.
        if (!o->Shown()) continue;
        const std::string where = o->Path();
        if (o->Width() < 0 || o->Height() < 0) errors.push_back(where + ": negative size");
        if (c.GetOverflow() == Overflow::Visible && !InsideScroller(o) && !o->As<GGroup>()) {
            // Only the size is scaled, not the position. In a parent 100 wide, a child at x = 60
            // with width 50 and scale 0.8 ends at 100 and passes; at scale 1 it ends at 110, past
            // the limit of 102.
            if (o->X() < -kSlack || o->Y() < -kSlack || o->X() + o->Width() * o->ScaleX() > c.Width() + kSlack ||
                o->Y() + o->Height() * o->ScaleY() > c.Height() + kSlack)
                errors.push_back(where + ": lies outside its parent (" + std::to_string(o->X()) + "," + std::to_string(o->Y()) + " " +
                                 std::to_string(o->Width()) + "x" + std::to_string(o->Height()) + " in " + std::to_string(c.Width()) + "x" +
                                 std::to_string(c.Height()) + ")");
        }
        if (auto* t = o->As<GTextField>(); t && !o->As<GTextInput>() && !t->Text().empty() && t->Lines().truncated)
            errors.push_back(where + ": its text \"" + t->DisplayText() + "\" does not fit");
        // One short side is enough to be reported, so 39x60 fails. The size is taken before
        // scaling.
        if (auto* b = o->As<GButton>(); b && b->Touchable() && (b->Width() < 40 || b->Height() < 40))
            errors.push_back(where + ": a button smaller than 40x40 is hard to tap");
        // Each level is measured against its own parent, and the messages of all levels gather in
        // the same vector.
        if (auto* sub = o->As<GComponent>()) CheckLayout(*sub, errors);
    }
}

// Find reads a component on first use and throws on a broken file, so a bad component already
// fails here, before anything is built. Abstract components are left out of the result.
std::vector<std::pair<std::string, std::string>> AllComponents() {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& p : UIPackage::Packages())
        for (const auto& n : p->Def().order)
            if (!p->Find(n)->abstract) out.emplace_back(p->Name(), n);
    return out;
}

}  // namespace

// The same root serves every size and component, so each round has to take its object out again
// before the next one starts.
TEST_F(Packages, EveryComponentBuildsBoundAndLaidOutAtEverySize) {
    const auto all = AllComponents();
    // Without a lower bound, an empty component list would let the loops below pass without
    // checking anything.
    ASSERT_GT(all.size(), 20u);
    NullRenderer renderer;
    for (const auto& size : kSizes) {
        for (const auto& [pkg, name] : all) {
            SCOPED_TRACE(pkg + "/" + name + " at " + size.name);
            GRoot& root = GRoot::inst();
            root.SetWindowSize(size.w, size.h);
            const ComponentDef* def = UIPackage::GetByName(pkg)->Find(name);
            // An ASSERT leaves the whole test, so a missing binding stops the remaining components
            // too, while a failed build further down is only recorded and skipped.
            ASSERT_TRUE(UIObjectFactory::HasExtension(def->Url())) << "no binding for " << name;
            GComponent* obj = nullptr;
            try {
                obj = dynamic_cast<GComponent*>(UIPackage::CreateObject(pkg, name));
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
                continue;
            }
            ASSERT_NE(obj, nullptr);
            // The text of typeid names depends on the compiler and may carry extra characters
            // around the class name, hence a search for the name instead of a comparison.
            const std::string cls = typeid(*obj).name();
            EXPECT_NE(cls.find(def->ClassName()), std::string::npos) << "made as " << cls;
            // Both sides must reach the design size: a part as wide as the design but shorter is
            // added to the root as a plain child and is not expected to fill the screen.
            const bool window = def->width >= UIConfig::designWidth && def->height >= UIConfig::designHeight;
            if (window) {
                obj->ShowUI();
            } else {
                root.AddChild(obj);
            }
            // Positions and sizes are read only after a full frame has run; the zero time step
            // keeps the clock still.
            root.Update(0);
            root.Layout();
            renderer.BeginFrame(Color::Black());
            root.DrawFrame(renderer);
            if (window) {
                EXPECT_EQ(obj->Size(), root.Size()) << "does not fill the screen";
            }
            std::vector<std::string> errors;
            CheckLayout(*obj, errors);
            for (const auto& e : errors) ADD_FAILURE() << e;
            if (window) obj->RemoveUI();
            else obj->Dispose();
            // Removed and disposed objects are freed at the end of a frame, so this update keeps
            // the component from living on into the next round.
            root.Update(0);
        }
    }
}

// A group that follows its component as the window changes shape carries its members along; a member that
// follows the component too then moves twice as far (the newspaper sat low in a tall window).
TEST_F(Packages, NoPartFollowsTheWindowBothByItselfAndThroughItsGroup) {
    for (const auto& [pkg, name] : AllComponents()) {
        const ComponentDef* def = UIPackage::GetByName(pkg)->Find(name);
        std::map<std::string, std::string> following;  // group -> its relation
        // Groups are collected in a first pass, so a member listed before its group is still
        // matched. Any non-empty rel counts, whatever the two relations say.
        for (const ChildDef& c : def->children)
            if (c.kind == "group" && !c.attrs.Get("rel").empty()) following[c.name] = c.attrs.Get("rel");
        for (const ChildDef& c : def->children) {
            const auto group = following.find(c.attrs.Get("group"));
            if (group != following.end() && !c.attrs.Get("rel").empty())
                ADD_FAILURE() << pkg << "/" << name << ": " << c.name << " (line " << c.line << ") has rel=\"" << c.attrs.Get("rel")
                              << "\" and is in group " << group->first << ", which has rel=\"" << group->second << "\"";
        }
    }
}

// Each line of the list reads "Component: name name" or "Package/Component: name name". "Pkg/Box:
// n1 c1" asks for n1 and c1 in component Box of package Pkg; without the slash the package is
// VeltranePackage.
TEST_F(Packages, EveryComponentHasTheChildrenItsCodeUses) {
    std::ifstream in(std::string(VELTRANE_SOURCE_ASSETS) + "/../tests/ui/required_children.txt");
    ASSERT_TRUE(in) << "required_children.txt missing";
    std::string line;
    int checked = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const auto colon = line.find(':');
        ASSERT_NE(colon, std::string::npos) << line;
        std::string comp = line.substr(0, colon), pkg = "VeltranePackage";
        if (const auto slash = comp.find('/'); slash != std::string::npos) {
            pkg = comp.substr(0, slash);
            comp = comp.substr(slash + 1);
        }
        SCOPED_TRACE(pkg + "/" + comp);
        const ComponentDef* def = UIPackage::GetByName(pkg)->Find(comp);
        ASSERT_NE(def, nullptr) << "no component " << comp;
        // Controllers, children and transitions go into one set, so a name is satisfied by any of
        // the three kinds.
        std::set<std::string> have;
        for (const auto& c : def->controllers) have.insert(c.name);
        for (const auto& c : def->children) have.insert(c.name);
        for (const auto& t : def->transitions) have.insert(t.name);
        std::istringstream names(line.substr(colon + 1));
        std::string n;
        while (names >> n) EXPECT_TRUE(have.count(n)) << comp << " lacks m_" << n;
        ++checked;
    }
    // Guards against a list that has been emptied or commented out, which would otherwise pass.
    EXPECT_GT(checked, 10);
}

TEST_F(Packages, MainScreenChildrenAreTheirBoundClassesWithFieldsFilled) {
    UI_UIMain* main = UI_UIMain::CreateInstance();
    ASSERT_NE(main, nullptr);
    // The URL compiled into the binding has to match the one the loaded package gives, since
    // classes are registered under it.
    EXPECT_STREQ(UI_UIMain::URL, UIPackage::GetByName("VeltranePackage")->Find("UIMain")->Url().c_str());
    ASSERT_NE(main->m_n83, nullptr);
    // Ties the field to a position: it must hold the third child, not merely some object of the
    // right class.
    EXPECT_EQ(main->m_n83, main->GetChildAt(2));
    ASSERT_NE(main->m_n83->m_n20, nullptr);
    EXPECT_EQ(main->m_n83->m_n20->Text(), "5000");
    EXPECT_NE(main->m_n83->m_CashChange, nullptr);
    ASSERT_NE(main->m_n57->m_n8, nullptr);
    EXPECT_EQ(main->m_n57->m_n8->m_c2->PageCount(), 2);
    EXPECT_EQ(main->m_c1->PageCount(), 10);
    EXPECT_EQ(main->m_n184->m_n184->m_n21->Text(), "1997年1月1日");
    // Page i shows the child whose class ends in i.
    main->m_c1->SetSelectedIndex(4);
    EXPECT_TRUE(main->m_n154->Shown());
    EXPECT_FALSE(main->m_n240->Shown());
    delete main;
}

namespace {
// Raised and lowered by the constructor and destructor below, so the test can tell when a window's
// child is really freed and not just detached.
int g_topsAlive = 0;
class RecordingTop : public UI_UITop {
public:
    RecordingTop() { ++g_topsAlive; }
    ~RecordingTop() override { --g_topsAlive; }
};
}  // namespace

TEST_F(Packages, ARegisteredWindowClassIsMadeWhereverItsComponentIsUsed) {
    // Registered before the main screen is created, because the class is chosen while the children
    // are being built.
    UIObjectFactory::SetPackageItemExtension(UI_UITop::URL, [] { return new RecordingTop(); });
    UI_UIMain* main = UI_UIMain::CreateInstance();
    EXPECT_NE(dynamic_cast<RecordingTop*>(main->m_n83), nullptr);
    EXPECT_EQ(g_topsAlive, 1);
    main->ShowUI();
    EXPECT_EQ(GRoot::inst().GetChildAt(0), main);
    main->RemoveUI();  // removed at once, freed at the end of the frame
    EXPECT_EQ(GRoot::inst().NumChildren(), 0);
    EXPECT_EQ(g_topsAlive, 1);
    GRoot::inst().Update(0);
    EXPECT_EQ(g_topsAlive, 0);

    // A class that is not the component's class is reported by the parent that expects it.
    UIObjectFactory::SetPackageItemExtension(UI_UITop::URL, [] { return new GComponent(); });
    EXPECT_THROW(UI_UIMain::CreateInstance(), PlainError);
}

// The sizes are read straight after SetWindowSize with no Update or Layout between, so a shown
// window must follow the root without waiting for a frame.
TEST_F(Packages, AShownWindowFollowsTheRootSize) {
    UI_UINotice* notice = UI_UINotice::CreateInstance();
    notice->ShowUI();
    GRoot& root = GRoot::inst();
    root.SetWindowSize(1920, 1080);
    EXPECT_EQ(notice->Size(), root.Size());
    // Centred parts stay centred.
    EXPECT_FLOAT_EQ(notice->m_n87->X() + notice->m_n87->Width() / 2, root.Width() / 2);
    int closes = 0;
    notice->m_n87->onClick.Add([&](EventContext&) { ++closes; });
    root.Click(notice->m_n87);
    EXPECT_EQ(closes, 1);
    notice->RemoveUI();
}
