/*
 * Turns a window class name and its numeric arguments into a window that is set up and wrapped for
 * the rules' queue. Create looks the name up in a table of builders; the chosen builder creates
 * the component, has its Init run through SetUpWindow and passes it to PeopleUi::Wrap under its
 * ComponentName. RegisterPeopleWindows hands Create to the WindowRegistry, so a further window of
 * this kind needs one more entry in the table.
 */
#include "screens/people/PeopleWindows.h"
#include "screens/WindowRegistry.h"

#include <functional>
#include <map>

#include "people/FriendManager.h"
#include "screens/people/PeopleUi.h"
#include "screens/people/UI_UIActions.h"
#include "screens/people/UI_UIGetFreeFriend.h"
#include "screens/people/UI_UIGetNewFriends.h"
#include "screens/people/UI_UIGuideCompany.h"
#include "screens/people/UI_UIGuideDistrubute.h"
#include "screens/people/UI_UIGuideFriend.h"
#include "screens/people/UI_UIGuideInvite.h"
#include "screens/people/UI_UIGuideProject.h"
#include "screens/people/UI_UIGuideResearch.h"
#include "screens/people/UI_UIGuideShop.h"
#include "screens/people/UI_UINewsPaper.h"
#include "screens/people/UI_UIPeopleInteractive.h"
#include "screens/people/UI_UIRumor.h"

namespace PeopleWindows {

namespace {

// An argument the caller left out reads as 0: with args {7}, index 0 gives 7 and index 1 gives 0.
std::int32_t Arg(const UIWindowArgs& args, std::size_t i) { return i < args.size() ? args[i] : 0; }

// Argument 0 is the guide page to show, so a guide opened without arguments starts on page 0.
template <class W>
std::shared_ptr<UIWindow> Guide(const UIWindowArgs& args) {
    W* window = SetUpWindow(W::CreateInstance(), [&](W& w) { w.Init(Arg(args, 0)); });
    return PeopleUi::Wrap(window, W::ComponentName);
}

template <class W>
std::shared_ptr<UIWindow> Plain(const UIWindowArgs&) {
    W* window = SetUpWindow(W::CreateInstance(), [](W& w) { w.Init(); });
    return PeopleUi::Wrap(window, W::ComponentName);
}

// Same steps as Guide, but argument 0 is a person's id. When it is left out, Init receives 0,
// which UI_UIGetNewFriends takes as everyone having been met.
template <class W>
std::shared_ptr<UIWindow> ForPerson(const UIWindowArgs& args) {
    W* window = SetUpWindow(W::CreateInstance(), [&](W& w) { w.Init(Arg(args, 0)); });
    return PeopleUi::Wrap(window, W::ComponentName);
}

using Builder = std::function<std::shared_ptr<UIWindow>(const UIWindowArgs&)>;

const std::map<std::string, Builder, std::less<>>& Builders() {
    // Built on the first call and kept from then on. Each WindowClass must differ, since a map
    // silently drops a second entry with an equal key.
    static const std::map<std::string, Builder, std::less<>> builders{
        {UI_UINewsPaper::WindowClass, Plain<UI_UINewsPaper>},
        {UI_UIGetFreeFriend::WindowClass, Plain<UI_UIGetFreeFriend>},
        {UI_UIRumor::WindowClass, Plain<UI_UIRumor>},
        {UI_UIActions::WindowClass, Plain<UI_UIActions>},
        {UI_UIGetNewFriends::WindowClass, ForPerson<UI_UIGetNewFriends>},
        {UI_UIPeopleInteractive::WindowClass,
         [](const UIWindowArgs& args) -> std::shared_ptr<UIWindow> {
             // Only a friend has a window; the id of anybody else opens nothing.
             if (!FriendManager::Instance().IsLoaded() || !FriendManager::Instance().IsInFrendList(Arg(args, 0)))
                 return nullptr;
             return ForPerson<UI_UIPeopleInteractive>(args);
         }},
        {UI_UIGuideShop::WindowClass, Guide<UI_UIGuideShop>},
        {UI_UIGuideProject::WindowClass, Guide<UI_UIGuideProject>},
        {UI_UIGuideCompany::WindowClass, Guide<UI_UIGuideCompany>},
        {UI_UIGuideInvite::WindowClass, Guide<UI_UIGuideInvite>},
        {UI_UIGuideDistrubute::WindowClass, Guide<UI_UIGuideDistrubute>},
        {UI_UIGuideFriend::WindowClass, Guide<UI_UIGuideFriend>},
        {UI_UIGuideResearch::WindowClass, Guide<UI_UIGuideResearch>},
    };
    return builders;
}

}  // namespace

// Null also comes back for a known class whose builder declines, as UI_UIPeopleInteractive does
// for somebody who is no friend.
std::shared_ptr<UIWindow> Create(const std::string& windowClass, const UIWindowArgs& args) {
    const auto it = Builders().find(windowClass);
    if (it == Builders().end()) return nullptr;
    return it->second(args);
}

}  // namespace PeopleWindows

// The game's window table asks these windows for every class it has no builder of its own for.
void RegisterPeopleWindows(WindowRegistry& windows) { windows.AddArea(PeopleWindows::Create); }
