#include "screens/trade/TradeWindows.h"

#include <functional>
#include <map>

#include "screens/people/PeopleUi.h"
#include "screens/trade/UI_UIComfirmResearch.h"
#include "screens/trade/UI_UIExchangeBuy.h"
#include "screens/trade/UI_UINeedOnSaleExchange.h"
#include "screens/trade/UI_UIOnTransport.h"
#include "screens/trade/UI_UIReappearItemOrResearch.h"
#include "screens/trade/UI_UIResearch.h"
#include "screens/trade/UI_UIResearch2.h"
#include "screens/trade/UI_UISaleOrNot.h"
#include "screens/trade/UI_UISellItem.h"
#include "screens/trade/UI_UIUnlockItem.h"
#include "screens/trade/UI_UIUnlockResearch.h"

namespace TradeWindows {

namespace {

std::int32_t Arg(const UIWindowArgs& args, std::size_t i, std::int32_t otherwise = 0) {
    return i < args.size() ? args[i] : otherwise;
}

template <class W>
std::shared_ptr<UIWindow> Plain(const UIWindowArgs&) {
    W* window = W::CreateInstance();
    window->Init();
    return PeopleUi::Wrap(window, W::ComponentName);
}

template <class W>
std::shared_ptr<UIWindow> WithId(const UIWindowArgs& args) {
    W* window = W::CreateInstance();
    window->Init(Arg(args, 0));
    return PeopleUi::Wrap(window, W::ComponentName);
}

using Builder = std::function<std::shared_ptr<UIWindow>(const UIWindowArgs&)>;

const std::map<std::string, Builder, std::less<>>& Builders() {
    static const std::map<std::string, Builder, std::less<>> builders{
        {"UI_UIUnlockItem", WithId<UI_UIUnlockItem>},
        {"UI_UIUnlockResearch", WithId<UI_UIUnlockResearch>},
        {"UI_UIReappearItemOrResearch",
         [](const UIWindowArgs& args) -> std::shared_ptr<UIWindow> {
             auto* window = UI_UIReappearItemOrResearch::CreateInstance();
             window->Init(Arg(args, 0), Arg(args, 1, 1) != 0);
             return PeopleUi::Wrap(window, UI_UIReappearItemOrResearch::ComponentName);
         }},
        {"UI_UIExchangeBuy", WithId<UI_UIExchangeBuy>},
        {"UI_UINeedOnSaleExchange",
         [](const UIWindowArgs& args) -> std::shared_ptr<UIWindow> {
             auto* window = UI_UINeedOnSaleExchange::CreateInstance();
             window->Init(Arg(args, 0, -1));
             return PeopleUi::Wrap(window, UI_UINeedOnSaleExchange::ComponentName);
         }},
        {"UI_UISellItem", WithId<UI_UISellItem>},
        {"UI_UISaleOrNot", WithId<UI_UISaleOrNot>},
        {"UI_UIOnTransport", WithId<UI_UIOnTransport>},
        {"UI_UIComfirmResearch", WithId<UI_UIComfirmResearch>},
        {"UI_UIResearch", Plain<UI_UIResearch>},
        {"UI_UIResearch2", Plain<UI_UIResearch2>},
    };
    return builders;
}

}  // namespace

std::shared_ptr<UIWindow> Create(const std::string& windowClass, const UIWindowArgs& args) {
    const auto it = Builders().find(windowClass);
    if (it == Builders().end()) return nullptr;
    return it->second(args);
}

}  // namespace TradeWindows
