// What the root keeps between events (the object under the pointer, the pressed chain, the dragged
// pane, the focus, an open popup) must never reach an object after it is freed: a window is disposed
// (its children go with it, at the end of the frame) or freed outright while the root still refers
// to something inside it, and the next frames and pointer moves run as if it had never been there.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/Singleton.h"
#include "ui/GComboBox.h"
#include "ui/GList.h"
#include "ui/GRoot.h"
#include "ui/GTextInput.h"
#include "ui/GTween.h"
#include "ui/NullRenderer.h"
#include "ui/UIPackage.h"

namespace {

class FrameReferences : public ::testing::Test {
protected:
    void SetUp() override {
        Singletons::ResetAll();
        UIPackage::AddPackageDir(std::string(VELTRANE_TEST_DATA) + "/ui/TestPackage");
        panel = dynamic_cast<GComponent*>(UIPackage::CreateObject("TestPackage", "Panel"));
        ASSERT_NE(panel, nullptr);
        GRoot::inst().AddChild(panel);
        GRoot::inst().onTextInputFocus = [this](bool on, Rect) { textInput = on; };
        Frame();
    }
    void TearDown() override {
        GTween::KillAll();
        Singletons::ResetAll();
        // The test package stays out of the registry the shipped packages' tests walk.
        UIPackage::Remove("TestPackage");
    }
    void Frame(float dt = 1.f / 60) {
        GRoot::inst().Update(dt);
        GRoot::inst().Layout();
        GRoot::inst().DrawFrame(renderer);
    }
    GComponent* panel = nullptr;
    bool textInput = false;
    NullRenderer renderer;
};

struct Hold {
    const char* name;
    std::function<void(GRoot& root, GComponent& panel)> take;
};

struct Loss {
    const char* name;
    std::function<void(GComponent* panel)> lose;
};

}  // namespace

TEST_F(FrameReferences, AWindowGoneUnderTheRootLeavesNothingBehind) {
    const Hold holds[] = {
        {"the pointer rests on a child", [](GRoot& root, GComponent&) { root.TouchMove({20, 20}); }},
        {"a child is pressed", [](GRoot& root, GComponent&) { root.TouchDown({20, 20}); }},
        {"a list is being dragged",
         [this](GRoot& root, GComponent& p) {
             p.GetChild("n3")->As<GList>()->SetNumItems(10);
             Frame();
             root.TouchDown({50, 300});
             root.TouchMove({50, 280});
             root.TouchMove({50, 200});
         }},
        {"a text input has the focus", [](GRoot& root, GComponent& p) { root.SetFocus(p.GetChild("n10")); }},
        {"a choice box's list is open", [](GRoot& root, GComponent& p) { root.Click(p.GetChild("n5")); }},
    };
    const Loss losses[] = {
        {"disposed", [](GComponent* p) { p->Dispose(); }},
        {"freed at once",
         [](GComponent* p) {
             p->RemoveFromParent();
             delete p;
         }},
    };
    for (const auto& loss : losses)
        for (const auto& hold : holds) {
            SCOPED_TRACE(std::string(hold.name) + ", then the window is " + loss.name);
            SetUp();  // a fresh root and window for each case
            GRoot& root = GRoot::inst();
            int rolledOut = 0;
            panel->GetChild("n1")->onRollOut.Add([&](EventContext&) { ++rolledOut; });
            hold.take(root, *panel);
            loss.lose(panel);
            panel = nullptr;
            // The frames that free the window, then a player going on with the pointer and the keys.
            Frame();
            Frame();
            root.TouchMove({20, 20});
            root.TouchMove({50, 250});
            root.TouchUp({50, 200});
            EXPECT_FALSE(root.ClickAt({20, 20}));
            root.OnTextInput("字");
            root.OnKey(UIKey::Escape);
            Frame();
            EXPECT_EQ(rolledOut, 0) << "an object of a disposed window heard the pointer leave";
            EXPECT_EQ(root.Focus(), nullptr);
            EXPECT_FALSE(textInput) << "the app still believes a text input has the focus";
            EXPECT_FALSE(root.HasPopup());
            EXPECT_EQ(root.NumChildren(), 0);
            TearDown();
        }
}

TEST_F(FrameReferences, AHandlerThatFreesItsWindowEndsTheEventThere) {
    // The pressed chain runs from the child up through the window: once a handler frees the window, the
    // rest of the chain is not reached.
    GRoot& root = GRoot::inst();
    int windowHeard = 0;
    panel->onTouchBegin.Add([&](EventContext&) { ++windowHeard; });
    panel->GetChild("n1")->onTouchBegin.Add([&](EventContext&) {
        panel->RemoveFromParent();
        delete panel;
        panel = nullptr;
    });
    root.TouchDown({20, 20});
    root.TouchUp({20, 20});
    Frame();
    EXPECT_EQ(windowHeard, 0);
    EXPECT_EQ(root.NumChildren(), 0);
}
