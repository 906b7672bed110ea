#include "screens/trade/TradeKit.h"

#include <set>

#include "VeltranePackage/UI_UINotice.h"
#include "core/Log.h"
#include "core/TimeController.h"
#include "people/GuideManager.h"
#include "ui/GButton.h"
#include "ui/GTextField.h"

namespace TradeKit {

void Pause() { TimeController::Instance().TempPause = true; }
void Release() { TimeController::Instance().TempPause = false; }

void GuideStep(GuideType type) {
    auto& guide = GuideManager::Instance();
    if (guide.IsOnGuiding(type)) guide.NextGuide();
}

void ShowNotice(const std::string& text, bool keepClock) {
    auto* notice = UI_UINotice::CreateInstance();
    notice->name = "m_UI_UINotice";
    notice->m_n88->SetText(text);
    notice->m_n87->onClick.Add([notice, keepClock](EventContext&) {
        if (!keepClock) Release();
        notice->RemoveUI();
    });
    notice->ShowUI();
}

void OpenOther(const std::string& windowClass, const UIWindowArgs& args) {
    if (UIEventCenter::Instance().OpenWindow(windowClass, args)) return;
    static std::set<std::string> told;
    if (told.insert(windowClass).second) Log::Warn("no window is registered for {}", windowClass);
}

void Listening::Listen(Signal<> UIEventCenter::*signal, std::function<void()> handler) {
    UIEventCenter& center = UIEventCenter::Instance();
    if (center_ && center_ != &center) entries_.clear();  // the hub was replaced: its handlers went with it
    center_ = &center;
    entries_.push_back({signal, (center.*signal).Add(std::move(handler))});
}

void Listening::ListenAlone(Signal<> UIEventCenter::*signal, std::function<void()> handler) {
    (UIEventCenter::Instance().*signal).Clear();
    Listen(signal, std::move(handler));
}

void Listening::StopAll() {
    if (center_ && UIEventCenter::Exists() && &UIEventCenter::Instance() == center_)
        for (const Entry& e : entries_) (center_->*e.signal).Remove(e.id);
    entries_.clear();
    center_ = nullptr;
}

}  // namespace TradeKit
