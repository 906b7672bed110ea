// The toolkit's behaviour on a small package of its own (tests/data/ui/TestPackage): page switches,
// animations, lists, input and hit testing, on virtual time with the null renderer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include <unistd.h>

#include "core/Error.h"
#include "core/Singleton.h"
#include "ui/GButton.h"
#include "ui/GComboBox.h"
#include "ui/GGraph.h"
#include "ui/GGroup.h"
#include "ui/GList.h"
#include "ui/GMovieClip.h"
#include "ui/GProgressBar.h"
#include "ui/GRoot.h"
#include "ui/GScrollBar.h"
#include "ui/GSlider.h"
#include "ui/GTextField.h"
#include "ui/GTextInput.h"
#include "ui/GTween.h"
#include "ui/LongPressGesture.h"
#include "ui/NullRenderer.h"
#include "ui/PackageFormat.h"
#include "ui/ScrollPane.h"
#include "ui/UIPackage.h"

namespace {

// Gives each test a fresh root holding one Panel built from the test package. Tests change objects
// or send input through GRoot, then call Frame to let time pass and layout settle before they read
// positions. Input calls such as TouchDown and ClickAt act at once, without a frame. Coordinates
// given to them are root coordinates, so the numbers in the tests depend on where the package
// places its children.
class Toolkit : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears what an earlier test in the same process left in the singletons, before the
        // package is registered and the root is used.
        Singletons::ResetAll();
        UIPackage::AddPackageDir(std::string(VELTRANE_TEST_DATA) + "/ui/TestPackage");
        panel = dynamic_cast<GComponent*>(UIPackage::CreateObject("TestPackage", "Panel"));
        // Fatal, so a package that fails to give a component stops the test here. GoogleTest then
        // skips the test body but still runs TearDown.
        ASSERT_NE(panel, nullptr);
        GRoot::inst().AddChild(panel);
    }
    void TearDown() override {
        // Tweens end before the singletons are reset, so none outlives the objects and callbacks
        // it drives.
        GTween::KillAll();
        Singletons::ResetAll();
        // The test package stays out of the registry the shipped packages' tests walk.
        UIPackage::Remove("TestPackage");
    }
    // Runs one frame in the order update, layout, draw, so layout sees what animations have just
    // changed and drawing sees settled positions. A large dt jumps virtual time ahead in a single
    // step; nothing waits on a real clock.
    void Frame(float dt = 1.f / 60) {
        GRoot::inst().Update(dt);
        GRoot::inst().Layout();
        GRoot::inst().DrawFrame(renderer);
    }
    // Gives null both when no child has the name and when the child is of another type, so a wrong
    // T shows up as a null pointer.
    template <class T>
    T* Child(const char* n) {
        return dynamic_cast<T*>(panel->GetChild(n));
    }
    GComponent* panel = nullptr;
    NullRenderer renderer;
};

}  // namespace

// Page b hides n0 and gives n1 another place and colour; the other two pages leave n1 as designed.
// The looks apply during the selection call itself, as no frame is run in this test.
TEST_F(Toolkit, PageSwitchShowsMovesAndRecoloursChildren) {
    Controller* c1 = panel->GetController("c1");
    auto* n0 = Child<GGraph>("n0");
    auto* n1 = Child<GGraph>("n1");
    int raised = 0;
    std::vector<int> previous;
    c1->onChanged.Add([&](Controller& c) {
        ++raised;
        // PreviousIndex is read inside the handler, to show that it already names the page being
        // left when the event is raised.
        previous.push_back(c.PreviousIndex());
    });
    EXPECT_TRUE(n0->Shown());
    EXPECT_EQ(n1->XY(), (Vec2{10, 10}));

    c1->SetSelectedPage("b");
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(n0->Shown());
    EXPECT_EQ(n1->XY(), (Vec2{200, 10}));
    EXPECT_EQ(n1->fill, (Color{255, 0, 0, 255}));

    c1->SetSelectedIndex(1);  // the same page again: no event
    EXPECT_EQ(raised, 1);
    c1->SetSelectedIndex(2);
    EXPECT_TRUE(n0->Shown());
    EXPECT_EQ(n1->XY(), (Vec2{10, 10}));  // back to its own place and colour
    EXPECT_EQ(n1->fill, Color::White());

    // Two real switches, 0 to 1 and 1 to 2. The repeated selection of page 1 adds no entry.
    EXPECT_EQ(previous, (std::vector<int>{0, 1}));
    // An index past the last page and an unknown name both throw, and the check after them shows
    // that the selection stays at 2.
    EXPECT_THROW(c1->SetSelectedIndex(3), PlainError);
    EXPECT_THROW(c1->SetSelectedPage("z"), PlainError);
    EXPECT_EQ(c1->SelectedIndex(), 2);
}

// The animation lasts one second and takes n1 from x 0 to 100 at an even pace, so x reads as
// hundredths of a second played.
TEST_F(Toolkit, AnimationPlaysOnVirtualTimeAndCallsBackOnce) {
    Transition* t0 = panel->GetTransition("t0");
    ASSERT_NE(t0, nullptr);
    EXPECT_FLOAT_EQ(t0->TotalDuration(), 1.f);
    int done = 0;
    t0->Play([&] { ++done; });
    EXPECT_TRUE(t0->Playing());
    Frame(0.25f);
    EXPECT_NEAR(Child<GGraph>("n1")->X(), 25, 0.01);
    EXPECT_FLOAT_EQ(Child<GGraph>("n0")->Alpha(), 1.f);  // its key starts at 0.5 s
    Frame(0.5f);
    // Now at 0.75 s, half way between the key's start at 0.5 s and the end at 1 s.
    EXPECT_NEAR(Child<GGraph>("n0")->Alpha(), 0.5f, 0.01);
    // Steps to 1.25 s, past the end: the overshoot must leave x at 100 and not carry it on to 125.
    Frame(0.5f);
    EXPECT_FALSE(t0->Playing());
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(Child<GGraph>("n1")->X(), 100.f);
    // One more second after the end, to catch a callback raised again by a finished animation.
    Frame(1);
    EXPECT_EQ(done, 1);

    // Twice in a row, then stopped half way: the keys jump to their end, no callback.
    t0->Play([&] { ++done; }, 2);
    // 1.5 s into two rounds of one second is the middle of the second round, hence x 50 and still
    // playing.
    Frame(1.5f);
    EXPECT_TRUE(t0->Playing());
    EXPECT_NEAR(Child<GGraph>("n1")->X(), 50, 0.01);
    t0->Stop();
    EXPECT_FALSE(t0->Playing());
    EXPECT_FLOAT_EQ(Child<GGraph>("n1")->X(), 100.f);
    EXPECT_EQ(done, 1);
}

// SetNumItems calls the renderer for each index at once, in order, while positions wait for the
// next layout. Shrinking and growing the list keeps item objects for later use.
TEST_F(Toolkit, ListRendersEveryItemAndReusesThem) {
    auto* list = Child<GList>("n3");
    std::vector<int> rendered;
    list->itemRenderer = [&](int i, GObject* item) {
        rendered.push_back(i);
        item->SetText("第" + std::to_string(i) + "项");
    };
    list->SetNumItems(5);
    EXPECT_EQ(rendered, (std::vector<int>{0, 1, 2, 3, 4}));
    // Kept to compare by address below: the same object, and not just an equal one, must still
    // stand at index 0.
    GObject* first = list->GetChildAt(0);
    Frame();
    EXPECT_EQ(list->GetChildAt(1)->Y(), 50.f);  // 40 high, 10 apart
    EXPECT_EQ(list->GetChildAt(0)->Text(), "第0项");

    rendered.clear();
    // The remaining items are rendered again even though they were already shown, so a changed
    // data source reaches them.
    list->SetNumItems(2);
    EXPECT_EQ(rendered, (std::vector<int>{0, 1}));
    EXPECT_EQ(list->GetChildAt(0), first);
    list->SetNumItems(4);  // the two put aside come back
    EXPECT_EQ(list->NumItems(), 4);
    list->SetNumItems(0);
    EXPECT_EQ(list->NumItems(), 0);
}

// Wheel and drag move the same pane, and the item click must fire for a tap but not for a press
// that turned into a scroll.
TEST_F(Toolkit, ListScrollsByWheelAndDragAndADragIsNoClick) {
    auto* list = Child<GList>("n3");
    list->SetNumItems(10);  // 10 x 50 - 10 = 490 high in a 200 view
    int clicks = 0;
    list->onClickItem.Add([&](GObject*) { ++clicks; });
    Frame();
    ScrollPane* pane = list->GetScrollPane();
    ASSERT_NE(pane, nullptr);
    // The furthest scroll position is content less view: 490 - 200 = 290.
    EXPECT_FLOAT_EQ(pane->MaxY(), 290.f);

    GRoot& root = GRoot::inst();
    root.Wheel({50, 200}, 1);
    // One wheel step moves 80 units.
    EXPECT_FLOAT_EQ(pane->PosY(), 80.f);
    root.Wheel({50, 200}, 100);
    EXPECT_FLOAT_EQ(pane->PosY(), 290.f);  // never past the end
    pane->ScrollTop();
    EXPECT_FLOAT_EQ(pane->PosY(), 0.f);

    root.TouchDown({50, 300});
    // The drag comes in two moves, 20 and then 80 units up. The position ends at the full 100, so
    // the distance used to recognise the drag is not lost.
    root.TouchMove({50, 280});
    root.TouchMove({50, 200});
    root.TouchUp({50, 200});
    EXPECT_NEAR(pane->PosY(), 100.f, 0.5);
    EXPECT_EQ(clicks, 0);

    pane->ScrollTop();
    Frame(2);  // let any flick settle
    // Back to the top once more, since a settling flick may have moved the pane and the taps below
    // need item 0 under y 165.
    pane->ScrollTop();
    EXPECT_TRUE(root.ClickAt({50, 165}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list->SelectedIndex(), 0);
    // One item pitch lower, 40 high plus a gap of 10, so this lands on item 1.
    root.ClickAt({50, 215});
    EXPECT_EQ(list->SelectedIndex(), 1);  // single selection: the first is cleared
    EXPECT_EQ(list->Selection().size(), 1u);

    // The last item ends at 490, so bringing it into view needs the furthest position, 290.
    list->ScrollToView(9);
    EXPECT_FLOAT_EQ(pane->PosY(), 290.f);
}

// Lists made in code instead of taken from the package: a single row that scrolls sideways, and a
// grid that wraps by width or by a fixed count.
TEST_F(Toolkit, RowsAndGridsLayOutAndScrollSideways) {
    auto* row = new GList();
    row->defaultItem = "ui://TestPackage/Item";
    row->layout = ListLayout::Row;
    row->columnGap = 10;
    row->SetOverflow(Overflow::Scroll, false, true);
    row->SetSize(300, 40);
    row->SetXY(0, 600);
    GRoot::inst().AddChild(row);
    row->SetNumItems(3);  // 3 x 200 + 2 x 10 = 620 wide in a 300 view
    Frame();
    // Two items and two gaps lie before it: 2 x 200 + 2 x 10 = 420.
    EXPECT_EQ(row->GetChildAt(2)->XY(), (Vec2{420, 0}));
    GRoot::inst().Wheel({100, 620}, 1);
    // With only sideways scrolling on, the ordinary wheel moves x by the same 80 units.
    EXPECT_FLOAT_EQ(row->GetScrollPane()->PosX(), 80.f);

    auto* grid = new GList();
    grid->defaultItem = "ui://TestPackage/Check";  // 60 x 60
    grid->layout = ListLayout::FlowHorizontal;
    grid->columnGap = grid->lineGap = 5;
    grid->SetSize(200, 400);
    GRoot::inst().AddChild(grid);
    // A fourth item would need 4 x 60 + 3 x 5 = 255, more than 200, so seven items make lines of
    // three, three and one.
    grid->SetNumItems(7);  // three to a line: 3 x 60 + 2 x 5 = 190 fits in 200
    Frame();
    EXPECT_EQ(grid->GetChildAt(2)->XY(), (Vec2{130, 0}));
    EXPECT_EQ(grid->GetChildAt(3)->XY(), (Vec2{0, 65}));
    EXPECT_EQ(grid->GetChildAt(6)->XY(), (Vec2{0, 130}));
    grid->lineCount = 2;  // two columns, as written
    grid->RefreshVirtualList();
    Frame();
    // With two columns the third item opens the second line, at 60 + 5 = 65.
    EXPECT_EQ(grid->GetChildAt(2)->XY(), (Vec2{0, 65}));
}

// Hit tests and taps share one search: hidden and untouchable objects are passed over, and among
// those that overlap the topmost wins. Each change is undone before the next step so the steps
// don't mix.
TEST_F(Toolkit, HitTestingFollowsVisibilityTouchabilityAndOrder) {
    GRoot& root = GRoot::inst();
    auto* check = panel->GetChild("n6")->As<GButton>();
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(root.Click(check));
    EXPECT_TRUE(check->Selected());
    root.Click(check);
    EXPECT_FALSE(check->Selected());

    // A greyed button still hears the tap (the code decides what it means).
    check->SetGrayed(true);
    int clicks = 0;
    check->onClick.Add([&](EventContext&) { ++clicks; });
    root.Click(check);
    EXPECT_EQ(clicks, 1);
    check->SetTouchable(false);
    // Tapped by position and not through Click(check), so the search has to pass over the
    // untouchable button by itself. The count stays at 1.
    root.ClickAt({330, 30});
    EXPECT_EQ(clicks, 1);
    check->SetTouchable(true);
    check->SetVisible(false);
    EXPECT_NE(root.ObjectAt({330, 30}), check);
    check->SetVisible(true);

    // A higher sorting order wins over a later sibling.
    auto* a = new GGraph();
    a->SetSize(100, 100);
    auto* b = new GGraph();
    b->SetSize(100, 100);
    root.AddChild(a);
    root.AddChild(b);
    a->SetXY(500, 500);
    b->SetXY(500, 500);
    // With equal sorting orders the child added later lies on top.
    EXPECT_EQ(root.ObjectAt({550, 550}), b);
    a->SetSortingOrder(5);
    EXPECT_EQ(root.ObjectAt({550, 550}), a);

    // A modal window blocks what lies below it, even outside itself.
    auto* modal = new GComponent();
    modal->SetSize(10, 10);
    modal->modal = true;
    root.AddChild(modal);
    // The point is far outside the 10 x 10 modal and over the button, yet the root is returned, so
    // the button gets nothing.
    EXPECT_EQ(root.ObjectAt({330, 30}), &root);
    modal->Dispose();
    a->Dispose();
    b->Dispose();
    Frame();
    // The search goes down to the deepest object, so the hit is the button's picture and not the
    // button.
    EXPECT_EQ(root.ObjectAt({330, 30}), check->GetChildAt(0));

    // A scaled object is hit where it is drawn.
    check->SetScale(2, 2);
    EXPECT_EQ(root.ObjectAt({410, 110}), check->GetChildAt(0));
}

// The app plays the press sound through the root: once per tap, for the nearest button around the spot.
TEST_F(Toolkit, EveryTapOnAButtonTellsTheRootOnceForTheNearestButton) {
    GRoot& root = GRoot::inst();
    std::vector<GButton*> told;
    root.onButtonClick = [&](GButton& b) { told.push_back(&b); };
    auto* check = panel->GetChild("n6")->As<GButton>();
    ASSERT_NE(check, nullptr);
    // The hit object is the picture, so the root must walk up from it to find the button to
    // report.
    root.Click(check);  // lands on the button's own picture
    EXPECT_EQ(told, std::vector<GButton*>{check});

    auto* outer = new GButton();
    outer->SetSize(200, 200);
    outer->SetXY(400, 800);
    auto* inner = new GButton();
    inner->SetSize(50, 50);
    // The inner button sits in the outer one's top left corner, covering 50 of its 200 units each
    // way. A tap there has two buttons around it.
    outer->AddChild(inner);
    root.AddChild(outer);
    told.clear();
    root.Click(inner);
    // This is (190, 190) within the outer button, clear of the inner one, so the outer is told.
    root.ClickAt({590, 990});
    inner->FireClick();  // a script's tap
    // Three taps, three entries: the inner tap isn't reported for the outer as well, and a click
    // fired from code counts like a touch.
    EXPECT_EQ(told, (std::vector<GButton*>{inner, outer, inner}));
    outer->Dispose();
}

// A group has no children of its own in the tree; its members are siblings on the panel, yet
// follow its visibility and position.
TEST_F(Toolkit, GroupsHideAndMoveTheirMembers) {
    auto* g = Child<GGroup>("n7");
    auto* n8 = Child<GGraph>("n8");
    // The group's box is read after a frame, when layout has worked it out from its members.
    Frame();
    EXPECT_EQ(g->XY(), (Vec2{300, 300}));
    EXPECT_EQ(g->Size(), (Vec2{60, 20}));
    g->SetVisible(false);
    EXPECT_FALSE(n8->Shown());
    g->SetVisible(true);
    g->SetXY(310, 320);
    // The group moved by (10, 20), and each member moves by the same amount: n8 from (300, 300),
    // n9 from (340, 300).
    EXPECT_EQ(n8->XY(), (Vec2{310, 320}));
    EXPECT_EQ(Child<GGraph>("n9")->XY(), (Vec2{350, 320}));
}

// The field keeps its template and its variables apart, and DisplayText gives the result with
// variables filled in and tags removed.
TEST_F(Toolkit, TextVariablesAndAutoSize) {
    auto* t = Child<GTextField>("n2");
    EXPECT_EQ(t->DisplayText(), "共0件");
    t->SetVar("Num", "12");
    EXPECT_EQ(t->DisplayText(), "共12件");
    // Num was set before this text and still holds, so replacing the template does not clear the
    // variables.
    t->SetText("[color=#FF0000]{Num}[/color]件");
    EXPECT_EQ(t->DisplayText(), "12件");
    Frame();
    // Digits measure 0.55 of the size under the null metrics: 11 + 11 + 20 = 42. The tags add no
    // width.
    EXPECT_FLOAT_EQ(t->Width(), 20 * 0.55f * 2 + 20);  // two digits and one character at size 20
}

TEST_F(Toolkit, TextColourChangeReachesTheLaidOutText) {
    auto* t = Child<GTextField>("n2");
    // Lays the text out once in its old colour, so that the check below would catch a stored
    // layout handed back unchanged.
    Frame();
    t->SetColor(Color{0x12, 0x34, 0x56, 0xFF});  // as a page switch recolours a tab's title
    // Fatal, since front() on an empty list of lines is undefined. No frame runs after SetColor:
    // Lines() itself must give the new colour.
    ASSERT_FALSE(t->Lines().lines.empty());
    EXPECT_EQ(t->Lines().lines.front().runs.front().color, (Color{0x12, 0x34, 0x56, 0xFF}));
}

// Keys and text go to the root, which passes them to the focused field. The composition of an
// input method stays apart from Text() until it is committed.
TEST_F(Toolkit, TextInputTakesTypingAndTheImeComposition) {
    auto* in = Child<GTextInput>("n10");
    GRoot& root = GRoot::inst();
    bool focused = false;
    root.onTextInputFocus = [&](bool on, Rect) { focused = on; };
    int changes = 0;
    in->onChanged.Add([&] { ++changes; });
    root.Click(in);
    EXPECT_TRUE(in->Focused());
    EXPECT_TRUE(focused);
    root.OnTextEditing("zhang");
    EXPECT_EQ(in->Text(), "");  // the composition is shown, not yet typed
    root.OnTextInput("张三");
    root.OnTextInput("\x01\n");  // control characters never enter a name
    EXPECT_EQ(in->Text(), "张三");
    // Removes one whole character, which is three bytes in UTF-8, so the text never ends in half a
    // character.
    root.OnKey(UIKey::Backspace);
    EXPECT_EQ(in->Text(), "张");
    // Puts the caret in front, so the next text goes in before what is there.
    root.OnKey(UIKey::Home);
    root.OnTextInput("小");
    EXPECT_EQ(in->Text(), "小张");
    root.OnTextInput("一二三四五六七");  // six characters at most
    // Two characters are present, so four of the seven fit. They go in at the caret, after the
    // first character, and the last one keeps its place.
    EXPECT_EQ(in->Text(), "小一二三四张");
    // One each for the first text, the backspace and the two insertions. The composition and the
    // dropped control characters raise none.
    EXPECT_EQ(changes, 4);
    root.ClickAt({390, 590});  // elsewhere: focus leaves
    EXPECT_FALSE(in->Focused());
    EXPECT_FALSE(focused);
}

TEST_F(Toolkit, SelectAllIsReplacedByTypingClearedByBackspaceAndEndedByACaretMove) {
    auto* in = Child<GTextInput>("n10");
    GRoot& root = GRoot::inst();
    root.Click(in);
    root.OnTextInput("张三");
    root.OnKey(UIKey::SelectAll);
    EXPECT_TRUE(in->AllSelected());
    root.OnTextInput("李四");  // typing replaces the whole text
    EXPECT_EQ(in->Text(), "李四");
    EXPECT_FALSE(in->AllSelected());
    root.OnKey(UIKey::SelectAll);
    root.OnKey(UIKey::Backspace);  // clears it at once
    EXPECT_EQ(in->Text(), "");
    root.OnTextInput("王五");
    root.OnKey(UIKey::SelectAll);
    root.OnKey(UIKey::Left);  // a caret move ends the selection; the text stays
    EXPECT_FALSE(in->AllSelected());
    root.OnTextInput("小");
    EXPECT_EQ(in->Text(), "王小五");
    root.OnKey(UIKey::SelectAll);
    root.OnTextInput("一二三四五六七");  // the limit counts from the emptied field
    EXPECT_EQ(in->Text(), "一二三四五六");
    in->SetText("");
    root.OnKey(UIKey::SelectAll);  // nothing to select
    EXPECT_FALSE(in->AllSelected());
}

// Where a text input's text and caret land: the clip pushed around them, the texts' positions, the caret.
class InputRecorder : public NullRenderer {
public:
    std::vector<Rect> clipsPushed;
    std::vector<float> textX;
    std::vector<Rect> rects;
    void PushClip(const Rect& r) override { clipsPushed.push_back(r); }
    void DrawText(std::string_view utf8, float size, bool bold, Vec2 pos, Color c) override {
        textX.push_back(pos.x);
        NullRenderer::DrawText(utf8, size, bold, pos, c);
    }
    void FillRect(const Rect& r, Color) override { rects.push_back(r); }
};

TEST_F(Toolkit, ALongTextScrollsInsideItsInputToKeepTheCaretInView) {
    auto* in = new GTextInput();
    in->SetXY(100, 700);
    in->SetSize(120, 40);
    panel->AddChild(in);
    GRoot& root = GRoot::inst();
    root.Click(in);
    ASSERT_TRUE(in->Focused());
    const auto draw = [&] {
        InputRecorder rec;
        GRoot::inst().Layout();
        GRoot::inst().DrawFrame(rec);
        return rec;
    };
    const Rect field = in->RootRect();
    const auto clipsOfField = [&](const InputRecorder& rec) {  // (the panel's lists clip too)
        return std::count_if(rec.clipsPushed.begin(), rec.clipsPushed.end(),
                             [&](const Rect& r) { return r.x == field.x && r.y == field.y && r.w == field.w && r.h == field.h; });
    };

    root.OnTextInput("a.sav");  // fits: drawn as before, nothing clipped
    InputRecorder fits = draw();
    EXPECT_EQ(clipsOfField(fits), 0);
    ASSERT_FALSE(fits.textX.empty());
    EXPECT_FLOAT_EQ(fits.textX.back(), field.x);

    root.OnTextInput("/home/someone/Downloads/veltrane-2027-01-04.sav");  // wider than the field, caret at the end
    InputRecorder scrolled = draw();
    EXPECT_EQ(clipsOfField(scrolled), 1);
    ASSERT_FALSE(scrolled.textX.empty());
    EXPECT_LT(scrolled.textX.back(), field.x);  // its start scrolled out to the left
    ASSERT_FALSE(scrolled.rects.empty());
    const Rect caret = scrolled.rects.back();
    EXPECT_GE(caret.x, field.x);
    EXPECT_LE(caret.x + caret.w, field.x + field.w);  // the caret in view, at the right edge

    root.OnKey(UIKey::Home);  // back to the start: the text's start in view again
    InputRecorder home = draw();
    ASSERT_FALSE(home.textX.empty());
    EXPECT_FLOAT_EQ(home.textX.back(), field.x);
}

TEST_F(Toolkit, SliderDragsAndChoiceBoxChooses) {
    auto* slider = panel->GetChild("n4")->As<GSlider>();
    ASSERT_NE(slider, nullptr);
    EXPECT_DOUBLE_EQ(slider->Value(), 5);
    int moved = 0;
    slider->onChanged.Add([&] { ++moved; });
    GRoot& root = GRoot::inst();
    root.TouchDown({100, 410});
    root.TouchMove({150, 410});
    root.TouchMove({400, 410});  // past the end: the maximum
    root.TouchUp({400, 410});
    EXPECT_DOUBLE_EQ(slider->Value(), 10);
    EXPECT_GE(moved, 2);
    slider->SetValue(-3);
    EXPECT_DOUBLE_EQ(slider->Value(), 0);

    auto* combo = panel->GetChild("n5")->As<GComboBox>();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->Text(), "甲");
    int chosen = 0;
    combo->onChanged.Add([&] { ++chosen; });
    root.Click(combo);
    ASSERT_TRUE(root.HasPopup());
    Frame();
    GList* popupList = dynamic_cast<GList*>(combo->Dropdown()->GetChild("list"));
    ASSERT_EQ(popupList->NumItems(), 4);
    for (int i = 0; i < popupList->NumItems(); ++i)  // the highlight of a row reaches the list's right edge
        EXPECT_FLOAT_EQ(popupList->GetChildAt(i)->Width(), popupList->Width()) << i;
    root.Click(popupList->GetChildAt(2));
    EXPECT_FALSE(root.HasPopup());
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(combo->Value(), "3");
    EXPECT_EQ(combo->Text(), "丙");
    root.Click(combo);
    root.ClickAt({390, 590});  // outside: closes without choosing
    EXPECT_FALSE(root.HasPopup());
    EXPECT_EQ(chosen, 1);
    root.Click(combo);  // left open: the root's end must not free the popup its box owns
    EXPECT_TRUE(root.HasPopup());
}

// Tweens advance by the dt passed to Frame, so a test can land on an exact moment.
TEST_F(Toolkit, TweensAndSequencesRunOnFrameTime) {
    auto* bar = panel->GetChild("n11")->As<GProgressBar>();
    ASSERT_NE(bar, nullptr);
    bool done = false;
    bar->TweenValue(100, 2.5f)->OnComplete([&] { done = true; });
    Frame(1.25f);
    // 1.25 of 2.5 seconds is half way, so the value is 50 of 100, and the bar picture's width
    // follows it.
    EXPECT_NEAR(bar->Value(), 50, 0.01);
    EXPECT_NEAR(bar->GetChild("bar")->Width(), 50, 0.6);
    Frame(1.25f);
    EXPECT_TRUE(done);
    EXPECT_DOUBLE_EQ(bar->Value(), 100);

    std::vector<std::string> log;
    // The steps run one after another: the first callback falls due at once, the second after the
    // 0.5 s pause.
    GTween::Sequence()->AppendCallback([&] { log.push_back("a"); })->AppendInterval(0.5f)->AppendCallback([&] { log.push_back("b"); })->Play();
    Frame(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    // Total 0.55 s, just past the pause, so the second callback runs and the first is not
    // repeated.
    Frame(0.45f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    // Finished tweens are dropped from the running set, the bar's included.
    EXPECT_EQ(GTween::Count(), 0u);
}

// A trigger time of 0 makes the press itself the start; a longer one needs frames to pass while
// the finger is down.
TEST_F(Toolkit, LongPressAtOnceFiresOncePerPress) {
    auto* n1 = Child<GGraph>("n1");
    LongPressGesture* g = LongPressGesture::Attach(n1);
    g->trigger = 0;
    int begins = 0, ends = 0;
    g->onBegin.Add([&] { ++begins; });
    g->onEnd.Add([&] { ++ends; });
    GRoot& root = GRoot::inst();
    root.TouchDown({20, 20});
    EXPECT_EQ(begins, 1);
    // The finger stays down for a whole second, which must not start the gesture again.
    Frame(1);
    EXPECT_EQ(begins, 1);
    root.TouchUp({20, 20});
    EXPECT_EQ(ends, 1);
    root.TouchDown({20, 20});
    EXPECT_EQ(begins, 2);
    root.TouchUp({20, 20});

    g->trigger = 0.5f;
    root.TouchDown({20, 20});
    Frame(0.3f);
    root.TouchUp({20, 20});  // released too early: nothing
    EXPECT_EQ(begins, 2);
    // Both ends belong to the two earlier presses. A press that never began raises no end either.
    EXPECT_EQ(ends, 2);
}

// The design size is 720 x 1280. The root grows in one direction to fill the window, up to a width
// of 960, and what is left over becomes bars.
TEST_F(Toolkit, RootScalesToTheWindowAndLetterboxesOnlyBeyondTheWidestPhoneShape) {
    GRoot& root = GRoot::inst();
    root.SetWindowSize(360, 640);
    // 360 / 720 and 640 / 1280 are both 0.5, so the window has the design's shape and nothing
    // grows.
    EXPECT_FLOAT_EQ(root.ContentScale(), 0.5f);
    EXPECT_EQ(root.Size(), (Vec2{720, 1280}));
    root.SetWindowSize(1920, 1080);  // landscape: the widest phone shape, bars left and right
    // The scale is 1080 / 1280 = 0.84375, so 960 units take 810 pixels and 555 are left on each
    // side.
    EXPECT_EQ(root.Size(), (Vec2{960, 1280}));
    EXPECT_GT(root.Offset().x, 100);
    root.SetWindowSize(400, 1400);  // very tall: the root takes the whole height, no bars
    // The scale is 400 / 720, and 1400 divided by it gives 2520 units of height.
    EXPECT_EQ(root.Size(), (Vec2{720, 2520}));
    EXPECT_EQ(root.Offset().y, 0);
    // The two conversions must undo each other, here at a scale that isn't a round number.
    const Vec2 p = root.WindowToRoot(root.RootToWindow({100, 200}));
    EXPECT_NEAR(p.x, 100, 0.01);
    EXPECT_NEAR(p.y, 200, 0.01);
}

TEST_F(Toolkit, BrokenPackageFilesAreReportedWithFileAndLine) {
    // The process id keeps test processes running side by side out of each other's folder.
    const std::string dir = ::testing::TempDir() + "/BadPackage_" + std::to_string(getpid());
    std::filesystem::create_directories(dir);
    auto write = [&](const std::string& f, const std::string& text) {
        std::ofstream(dir + "/" + f) << text;
    };
    write("package.xml", "<package name=\"Bad\" id=\"bad001\"/>");
    write("A.xml", "<component size=\"10,10\">\n  <graph name=\"n0\" look=\"nosuch\"/>\n</component>");
    try {
        // Reads the folder without registering it, so the broken package never reaches UIPackage.
        PackageReader::ReadDir(dir);
        FAIL() << "read a broken package";
    } catch (const PlainError& e) {
        EXPECT_NE(std::string(e.what()).find("A.xml:2"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("nosuch"), std::string::npos) << e.what();
    }
    // Well-formed XML this time, but its component refers to a source that the package does not
    // have.
    write("A.xml", "<component size=\"10,10\">\n  <component name=\"x\" src=\"Missing\"/>\n</component>");
    EXPECT_THROW(PackageReader::ReadDir(dir), PlainError);
    // Not well-formed at all: the parser's failure must come out as the same error type.
    write("A.xml", "<component size=\"10,10\"><graph name=\"n0\"/><oops</component>");
    EXPECT_THROW(PackageReader::ReadDir(dir), PlainError);
    std::filesystem::remove_all(dir);
}

TEST_F(Toolkit, MovieClipStepsThroughItsFramesOnFrameTime) {
    // Pictures resolve against the assets folder; the test package keeps its own.
    const std::string assets = UIPackage::AssetsRoot();
    UIPackage::SetAssetsRoot(std::string(VELTRANE_TEST_DATA) + "/ui/TestPackage");
    auto* mc = dynamic_cast<GComponent*>(UIPackage::CreateObject("TestPackage", "Panel"))->GetChild("n12")->As<GMovieClip>();
    // Put back before the check that can end the test, so a failure can't leave the changed folder
    // to later tests.
    UIPackage::SetAssetsRoot(assets);
    ASSERT_NE(mc, nullptr);
    // A second panel beside the fixture's own; the clip advances only as part of the root's tree.
    GRoot::inst().AddChild(mc->Parent());
    EXPECT_EQ(mc->FrameCount(), 2);
    EXPECT_EQ(mc->Size(), (Vec2{30, 20}));  // the first picture's own size
    Frame(0.4f);
    EXPECT_EQ(mc->Frame(), 0);
    // 0.6 s in all, past the first picture's time, which was not yet over at 0.4 s.
    Frame(0.2f);
    EXPECT_EQ(mc->Frame(), 1);
    Frame(0.5f);
    EXPECT_EQ(mc->Frame(), 0);  // loops
    mc->SetPlaying(false);
    // Long enough to step several times if the stopped clip still counted time.
    Frame(2);
    EXPECT_EQ(mc->Frame(), 0);
}

// A page's position look is applied as an offset on the current place, so a move made by a
// relation survives page switches.
TEST_F(Toolkit, PageLooksKeepWhatRelationsMoved) {
    auto* n13 = Child<GGraph>("n13");
    panel->SetSize(500, 600);  // 100 wider: n13 keeps its distance to the right edge
    EXPECT_FLOAT_EQ(n13->X(), 200.f);
    panel->GetController("c1")->SetSelectedPage("c");
    // Page c moves n13 by 20 from where the relation put it: 200 + 20.
    EXPECT_FLOAT_EQ(n13->X(), 220.f);
    panel->GetController("c1")->SetSelectedPage("a");
    // Back to 200, the place after the resize, and not to the one written in the package.
    EXPECT_FLOAT_EQ(n13->X(), 200.f);
}

// The bar and the pane drive each other: scrolling places the grip, and dragging the grip scrolls
// the list.
TEST_F(Toolkit, ScrollBarFollowsTheListAndItsGripScrollsIt) {
    auto* list = Child<GList>("n3");
    ScrollPane* pane = list->GetScrollPane();
    GScrollBar* bar = pane->ScrollBar();
    ASSERT_NE(bar, nullptr);
    list->SetNumItems(3);  // 140 high in a 200 view: nothing to scroll, no bar
    Frame();
    EXPECT_FALSE(bar->Visible());
    list->SetNumItems(10);
    Frame();
    EXPECT_TRUE(bar->Visible());
    GObject* grip = bar->GetChild("grip");
    // The grip takes the share of the track that the view takes of the content, 200 / 490, which
    // is about 82 units.
    EXPECT_NEAR(grip->Height(), 200 * 200 / 490.f, 0.5);
    pane->SetPercY(1);
    EXPECT_NEAR(grip->Y() + grip->Height(), 200, 0.5);  // at the bottom of the track
    pane->ScrollTop();
    // Dragging the grip down by half the free track scrolls half way.
    const Rect g = grip->RootRect();
    GRoot& root = GRoot::inst();
    // The grip's top can travel only over the track less its own height, about 118 units, so half
    // way is about 59.
    const float room = 200 - grip->Height();
    // Pressed 5 units inside the grip, and every later point keeps those 5, so only the distance
    // moved counts.
    root.TouchDown({g.x + 5, g.y + 5});
    root.TouchMove({g.x + 5, g.y + 5 + room / 2});
    root.TouchUp({g.x + 5, g.y + 5 + room / 2});
    EXPECT_NEAR(pane->PercY(), 0.5f, 0.01);
}
