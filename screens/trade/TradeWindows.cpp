// The windows of this area that the rules queue or buttons open, registered by class name (see
// screens/WindowRegistry.h for how to add one). Arguments, in the order each Init takes them:
// UI_UIUnlockItem {item}, UI_UIUnlockResearch {research}, UI_UIReappearItemOrResearch {id, 1 item or
// 0 research}, UI_UIExchangeBuy {goods}, UI_UINeedOnSaleExchange {storeroom position, or -1 for none},
// UI_UISellItem and UI_UISaleOrNot {item}, UI_UIOnTransport {transport}, UI_UIComfirmResearch
// {research}; UI_UIResearch and UI_UIResearch2 none.
#include "screens/WindowRegistry.h"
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

namespace {

std::int32_t Arg(const UIWindowArgs& args, std::size_t i, std::int32_t otherwise = 0) {
    return i < args.size() ? args[i] : otherwise;
}

// Every window here goes by "m_" and its class name, as the scripts and the screens find it.
template <class W>
W* Named() {
    W* w = W::CreateInstance();
    w->name = std::string("m_UI_") + W::ComponentName;
    return w;
}

template <class W>
GComponent* Plain(const UIWindowArgs&) {
    return SetUpWindow(Named<W>(), [](W& w) { w.Init(); });
}

template <class W>
GComponent* WithId(const UIWindowArgs& args) {
    return SetUpWindow(Named<W>(), [&](W& w) { w.Init(Arg(args, 0)); });
}

}  // namespace

void RegisterTradeWindows(WindowRegistry& windows) {
    windows.Add(UI_UIUnlockItem::WindowClass, WithId<UI_UIUnlockItem>);
    windows.Add(UI_UIUnlockResearch::WindowClass, WithId<UI_UIUnlockResearch>);
    windows.Add(UI_UIReappearItemOrResearch::WindowClass, [](const UIWindowArgs& args) -> GComponent* {
        return SetUpWindow(Named<UI_UIReappearItemOrResearch>(),
                           [&](auto& w) { w.Init(Arg(args, 0), Arg(args, 1, 1) != 0); });
    });
    windows.Add(UI_UIExchangeBuy::WindowClass, WithId<UI_UIExchangeBuy>);
    windows.Add(UI_UINeedOnSaleExchange::WindowClass, [](const UIWindowArgs& args) -> GComponent* {
        return SetUpWindow(Named<UI_UINeedOnSaleExchange>(), [&](auto& w) { w.Init(Arg(args, 0, -1)); });
    });
    windows.Add(UI_UISellItem::WindowClass, WithId<UI_UISellItem>);
    windows.Add(UI_UISaleOrNot::WindowClass, WithId<UI_UISaleOrNot>);
    windows.Add(UI_UIOnTransport::WindowClass, WithId<UI_UIOnTransport>);
    windows.Add(UI_UIComfirmResearch::WindowClass, WithId<UI_UIComfirmResearch>);
    windows.Add(UI_UIResearch::WindowClass, Plain<UI_UIResearch>);
    windows.Add(UI_UIResearch2::WindowClass, Plain<UI_UIResearch2>);
}
