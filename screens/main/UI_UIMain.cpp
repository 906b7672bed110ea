/*
 * Frames the running game: it fills the top bar, sets up the pages and reacts to page switches. A
 * new screen goes through Init and then BindingAllComponents, while one rebuilt in another
 * language goes through TakeOver and then ShowAgain; both ways end in the birth map or in
 * InitOtherPage. Afterwards ReflashUserResource drives ReflashInfo, which compares the user data
 * with the Last values to animate changes, and CheckRedPoint recomputes the bottom bar's dots.
 */
#include "screens/main/UI_UIMain.h"

#include "core/Text.h"
#include "screens/main/UI_UINotice.h"

#include <array>

#include "business/ExtensionAnswer.h"
#include "business/ProjectManager.h"
#include "game/StartActions.h"
#include "core/Time.h"
#include "business/QuarterReportManager.h"
#include "business/StaffManager.h"
#include "data/ExtensionFunction.h"
#include "data/TimeController.h"
#include "data/UIEventCenter.h"
#include "data/DataController.h"
#include "people/FriendManager.h"
#include "people/GuideManager.h"
#include "people/InviteManager.h"
#include "platform/rules/soundController.h"
#include "screens/PageRegistry.h"
#include "screens/UIHandle.h"
#include "screens/WindowRegistry.h"
#include "screens/main/FGUIManager.h"
#include "screens/main/NumberText.h"
#include "screens/main/UI_BornMap_0.h"
#include "screens/main/UI_PlayerInfo01.h"
#include "screens/main/UI_UICalendar01.h"
#include "screens/main/UI_UICalendar02.h"
#include "trade/ItemManager.h"
#include "ui/GButton.h"
#include "ui/GTextField.h"
#include "ui/ScrollPane.h"

namespace {

// The nine game pages in the order they are set up, with the names the main screen gives them and their
// calendar strips.
struct PageName {
    int index;
    const char* page;
    // Name given to the page's calendar strip, if the page has one.
    const char* calendar;
};
// Page 0 is absent because InitBornMapPage sets it up by itself. InitOtherPage uses each page
// without a null check, so an index added here also needs a case in Page().
constexpr std::array<PageName, 9> kGamePages{{
    {1, "m_UI_MoveToMap_1", "MoveToMap_UICalendar"},
    {2, "m_UI_UsedItemMarket_2", "UsedItemMarket_UICalendar"},
    {3, "m_UI_Companys_3", "Companys_UICalendar"},
    {4, "m_UI_Projects_4", "Projects_UICalendar"},
    {5, "m_UI_Peoples_5", "Peoples_UICalendar"},
    {6, "m_UI_ExchangeItems_6", "Exchange_UICalendar"},
    {7, "m_UI_Places_7", "Places_UICalendar"},
    {8, "m_UI_Distrubute_8", "Distrubute_UICalendar"},
    {9, "m_UI_PersonalEvent_9", "PersonalEvent_UICalendar"},
}};

bool GuideDone(GuideType type) { return GuideManager::Instance().HasFinish(type); }
bool ShopGuideRunning() { return GuideManager::Instance().IsOnGuiding(GuideType::Shop); }

// The first child of a page that is a calendar strip of either kind.
GComponent* CalendarOf(GComponent* page) {
    if (!page) return nullptr;
    // Only direct children are looked at, so a strip nested deeper in the page isn't found.
    for (GObject* c : page->Children())
        if (dynamic_cast<UI_UICalendar01*>(c) || dynamic_cast<UI_UICalendar02*>(c)) return static_cast<GComponent*>(c);
    return nullptr;
}

void InitCalendar(GComponent* calendar, const char* name) {
    // A page without a strip is simply passed over.
    if (!calendar) return;
    calendar->name = name;
    if (auto* c1 = dynamic_cast<UI_UICalendar01*>(calendar)) c1->Init();
    if (auto* c2 = dynamic_cast<UI_UICalendar02*>(calendar)) c2->Init();
}

}  // namespace

UI_UIMain* UI_UIMain::Find() { return dynamic_cast<UI_UIMain*>(FGUIManager::GetUIObj(ScreenName)); }

// Walks up the parents, starting with the object itself; null gives null.
UI_UIMain* UI_UIMain::Of(GObject* obj) {
    for (GObject* o = obj; o; o = o->Parent())
        if (auto* main = dynamic_cast<UI_UIMain*>(o)) return main;
    return nullptr;
}

GComponent* UI_UIMain::Page(int index) const {
    switch (index) {
        case 0: return m_n184;
        case 1: return m_n60;
        case 2: return m_n91;
        case 3: return m_n127;
        case 4: return m_n154;
        case 5: return m_n70;
        case 6: return m_n217;
        case 7: return m_n237;
        case 8: return m_n239;
        case 9: return m_n240;
        default: return nullptr;
    }
}

void UI_UIMain::Init() {
    auto& data = DataController::inst();
    // Comes before the user data is read, since it may reset the run and the Last values must
    // match what remains.
    StartActions::SettleUnfinishedShopGuide();
    const UserData user = data.getUserData();
    // Remembered before the listener is added, so the first refresh doesn't animate a change from
    // 0.
    LastCash = user.Cash;
    LastFame = user.Fame;
    LastTimeSand = user.TimeSand;
    TimeController::Instance().Init();
    ExtensionAnswer::Restore();  // an extra year bought before the game last quit
    ListenWhileAlive(this, UIEventCenter::Instance().ReflashUserResource, [](UI_UIMain& m) { m.ReflashInfo(); });
}

// Adds click handlers on each call, so it is meant to run once per main screen, from
// BindingAllComponents or from ShowAgain.
void UI_UIMain::BindTopBar() {
    const UserData user = DataController::inst().getUserData();
    ShowCash(user.Cash);
    m_n83->m_n22->SetText(NumberText::Grouped(user.Fame));
    m_n83->m_n23->SetText(NumberText::Grouped(user.TimeSand));
    m_n83->m_n28->onClick.Add([](EventContext&) { WindowRegistry::Game().Open("UI_UIADSCash"); });
    m_n83->m_n29->onClick.Add([](EventContext&) { WindowRegistry::Game().Open("UI_UIADSTimeSand"); });
}

void UI_UIMain::BindingAllComponents() {
    BindTopBar();
    const UserData user = DataController::inst().getUserData();
    // Both are needed: a run with an area but an unfinished shop guide still goes to the birth
    // map.
    if (user.CurrentArea != AreaName::None && GuideDone(GuideType::Shop))
        InitOtherPage();
    else
        InitBornMapPage();
}

void UI_UIMain::TakeOver(const UI_UIMain& old) {
    // Without the old values the next refresh would show the whole cash as a gain: 5,000 would
    // appear as +5,000.
    LastCash = old.LastCash;
    LastFame = old.LastFame;
    LastTimeSand = old.LastTimeSand;
    ListenWhileAlive(this, UIEventCenter::Instance().ReflashUserResource, [](UI_UIMain& m) { m.ReflashInfo(); });
}

void UI_UIMain::ShowAgain(const Shown& shown) {
    BindTopBar();
    if (!shown.otherPages) {
        InitBornMapPage();
        return;
    }
    InitOtherPage();
    // InitOtherPage has just selected home, so any other page has to be chosen again: a screen
    // left on page 3 goes to 9 and then to 3.
    if (shown.page != m_c1->SelectedIndex()) m_c1->SetSelectedIndex(shown.page);
}

void UI_UIMain::InitBornMapPage() {
    m_n184->name = "m_UI_BornMap_0";
    m_n184->Init();
    m_n184->m_n190->name = "BornMap_0_UI_PersonalInfo";
    // The registry is asked for the same string the part was just named with, so the two must stay
    // equal.
    PageRegistry::Game().Run("BornMap_0_UI_PersonalInfo", *m_n184->m_n190);
    m_n184->m_n185->name = "BornMap_0_UI_UIMap";
    PageRegistry::Game().Run("BornMap_0_UI_UIMap", *m_n184->m_n185);
    m_c1->SetSelectedIndex(BornMapPage);
}

void UI_UIMain::InitOtherPage() {
    if (otherPagesSetUp_) return;  // the pages and their listeners exist once per main screen
    otherPagesSetUp_ = true;

    UI_UIBottom* bottom = m_n57;
    bottom->m_n3->onClick.Add([](EventContext&) {
        WindowRegistry::Game().Open("UI_UIBusinesses");
        // The shop guide moves on after the window has been opened, and the button works the same
        // when no guide runs.
        if (ShopGuideRunning()) GuideManager::Instance().NextGuide();
    });
    bottom->m_n7->onClick.Add([h = UIHandle<UI_UIMain>(this)](EventContext&) {
        if (auto* m = h.get()) m->m_c1->SetSelectedIndex(1);
        if (ShopGuideRunning()) GuideManager::Instance().NextGuide();
    });
    bottom->m_n8->onClick.Add([h = UIHandle<UI_UIMain>(this)](EventContext&) {
        auto* m = h.get();
        if (!m) return;
        // While greyed, the button still takes taps but answers with an animation and leaves the
        // page as it is.
        if (m->m_n57->m_n8->Grayed()) {
            m->m_t0->Play();
            return;
        }
        m->m_c1->SetSelectedIndex(5);
        // Until the friend guide is finished, a visit through this button starts it.
        if (!GuideDone(GuideType::Friend)) GuideManager::Instance().StartGuide(GuideType::Friend);
    });
    bottom->m_n9->onClick.Add([](EventContext&) { WindowRegistry::Game().Open("UI_UIActions"); });
    bottom->m_n12->onClick.Add([h = UIHandle<UI_UIMain>(this)](EventContext&) {
        if (auto* m = h.get()) m->m_c1->SetSelectedIndex(HomePage);
    });

    const auto& friends = FriendManager::Instance().FriendList;
    const bool noFriend = !friends || friends->empty();
    // Grey needs both conditions: one friend, or a finished friend guide, is enough to open the
    // button. A missing list counts as empty.
    bottom->m_n8->SetGrayed(!GuideDone(GuideType::Friend) && noFriend);

    ListenWhileAlive(this, UIEventCenter::Instance().CheckRedPoint, [](UI_UIMain& m) { m.CheckRedPoint(); });

    // The strips are named and set up before the pages' own set-ups run below.
    SetUpCalendars();
    for (const PageName& p : kGamePages) {
        GComponent* page = Page(p.index);
        page->name = p.page;
        PageRegistry::Game().Run(p.page, *page);
    }

    CheckRedPoint();
    // Added after the page set-ups, so a page switch made during them wouldn't reach
    // OnPageChanged.
    m_c1->onChanged.Add([h = UIHandle<UI_UIMain>(this)](Controller&) {
        if (auto* m = h.get()) m->OnPageChanged();
    });
    m_c1->SetSelectedIndex(HomePage);
    // Called directly so that the tabs are right whether or not the line above reports a change;
    // after the birth map's Confirm, home is already selected.
    MarkActiveTab();
    UIEventCenter::Instance().Init();
}

void UI_UIMain::SetUpCalendars() {
    for (const PageName& p : kGamePages) InitCalendar(CalendarOf(Page(p.index)), p.calendar);
    // The people page also holds the player's card; if that child is missing or of another type,
    // it is skipped.
    if (auto* info = dynamic_cast<UI_PlayerInfo01*>(m_n70->GetChild("n72"))) {
        info->name = "Peoples_UI_PlayerInfo01";
        info->Init();
    }
}

// Three pages have a tab here: 1, 5 and home. On page 3, for example, all three tabs are left
// unpressed.
void UI_UIMain::MarkActiveTab() {
    const int page = m_c1->SelectedIndex();
    m_n57->m_n7->m_c1->SetSelectedIndex(page == 1 ? 1 : 0);
    m_n57->m_n8->m_c1->SetSelectedIndex(page == 5 ? 1 : 0);
    m_n57->m_n12->m_c1->SetSelectedIndex(page == HomePage ? 1 : 0);
}

void UI_UIMain::OnPageChanged() {
    MarkActiveTab();
    // Each switch, whichever page it leads to, puts the places page back to its first state and
    // the staff page's lists back to the top, so both are fresh when next opened.
    if (Controller* c = m_n237->GetController("c1")) c->SetSelectedIndex(0);
    for (GObject* child : m_n239->Children())
        if (auto* list = dynamic_cast<GComponent*>(child); list && list->GetScrollPane()) list->GetScrollPane()->ScrollTop();
    UIEventCenter::Instance().ReflashActionResult.Raise("", "");
    const int page = m_c1->SelectedIndex();
    if (page == 6) {
        // The flag is cleared before the signal is raised, because CheckRedPoint reads it to
        // decide on the dot; the friends page below follows the same order.
        ItemManager::Instance().HasNewItem = false;
        UIEventCenter::Instance().CheckRedPoint.Raise();
    } else if (page == 5) {
        FriendManager::Instance().HasNewFriend = false;
        UIEventCenter::Instance().CheckRedPoint.Raise();
    } else if (page == HomePage) {
        // Total assets are worked out when home is opened, not kept current while it stays on
        // show.
        if (auto* asset = dynamic_cast<GTextField*>(m_n240->GetChild("n264")))
            asset->SetVar("Asset", NumberText::Cash(QuarterReportManager::Instance().GetTotalAssets()));
    }
}

void UI_UIMain::ShowChange(std::int64_t before, std::int64_t now, GRichTextField* label, Transition* animation) {
    // In the cash field's own form (万 / 亿 for large amounts), so that a late game's change stays one short
    // line under its value.
    // A rise in red, a fall in green, as a Chinese player reads a change; the sign says it without colour.
    const std::int64_t d = now - before;
    if (d > 0)
        label->SetText(ExtensionFunction::SetColor("+" + NumberText::Cash(d), ExtensionFunction::Rgba{1, 0, 0, 1}));
    else
        label->SetText(ExtensionFunction::SetColor(NumberText::Cash(d), ExtensionFunction::Rgba{0, 0.62f, 0.25f, 1}));
    animation->Play();
}

void UI_UIMain::ShowCash(std::int64_t cash) {
    GTextField* field = m_n83->m_n20;
    // A debt (a newspaper's fine may take the cash below zero) reads as one: 欠 and the amount, in red.
    if (!cashColor_) cashColor_ = field->GetColor();
    if (cash < 0) {
        // The sign is turned round because the text already says it is a debt: -500 is passed on
        // as 500.
        field->SetText(TrFormat("main.debt", fmt::arg("cash", NumberText::Cash(-cash))));
        field->SetColor(Color{0xE0, 0x40, 0x30, 0xFF});
    } else {
        field->SetText(NumberText::Cash(cash));
        field->SetColor(*cashColor_);
    }
}

void UI_UIMain::ReflashInfo() {
    const UserData user = DataController::inst().getUserData();
    UI_UITop* top = m_n83;
    ShowCash(user.Cash);
    // Tells of a debt only on the step below zero: from 200 to -300 it shows, from -300 to -400 it
    // doesn't. It has to stand before LastCash is updated.
    if (user.Cash < 0 && LastCash >= 0)
        UI_UINotice::Show(TrFormat("notice.debt", fmt::arg("cash", NumberText::Cash(-user.Cash))));
    top->m_n22->SetText(NumberText::Grouped(user.Fame));
    top->m_n23->SetText(NumberText::Grouped(user.TimeSand));
    // Unchanged values are left alone, so a refresh caused by fame doesn't replay the cash
    // animation.
    if (user.Cash != LastCash) {
        ShowChange(LastCash, user.Cash, top->m_n24, top->m_CashChange);
        LastCash = user.Cash;
    }
    if (user.Fame != LastFame) {
        ShowChange(LastFame, user.Fame, top->m_n25, top->m_FameChange);
        LastFame = user.Fame;
    }
    if (user.TimeSand != LastTimeSand) {
        ShowChange(LastTimeSand, user.TimeSand, top->m_n26, top->m_TimeSandChange);
        LastTimeSand = user.TimeSand;
    }
}

// Recomputes the three dots from the managers' current state, so it can be called at any time and
// in any order.
void UI_UIMain::CheckRedPoint() {
    const std::int64_t cash = DataController::inst().getUserData().Cash;
    auto& projects = ProjectManager::Instance();
    auto& staff = StaffManager::Instance();
    // A finished project lights the dot, as does enough cash for a guide not yet done: 60,000 is
    // enough for the project guide but not for the company guide.
    const bool work = projects.HasFinishProject() || (!GuideDone(GuideType::Project) && cash >= 50000) ||
                      (!GuideDone(GuideType::Company) && cash >= 500000);
    const bool hasStaff = staff.MyStaff && !staff.MyStaff->empty();
    // Before the invite guide is done, the third finished project lights this dot; staff counts in
    // the same way until the staff assignment guide is done.
    const bool actions = InviteManager::Instance().HasInvite() || staff.Unpaid || ItemManager::Instance().HasNewItem ||
                         (!GuideDone(GuideType::Distrubute) && hasStaff) ||
                         (!GuideDone(GuideType::Invite) && projects.FinishProjectNum > 2);
    m_n57->m_n3->m_c2->SetSelectedIndex(work ? 1 : 0);
    m_n57->m_n9->m_c2->SetSelectedIndex(actions ? 1 : 0);
    m_n57->m_n8->m_c2->SetSelectedIndex(FriendManager::Instance().HasNewFriend ? 1 : 0);
}

void UI_UIMain::UnlockMap() {
    m_n57->m_n8->SetGrayed(false);
    // Sets the dot directly; the next CheckRedPoint sets it again from HasNewFriend.
    m_n57->m_n8->m_c2->SetSelectedIndex(1);
}
