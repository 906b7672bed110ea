/*
 * Gives the people windows their shared helpers for the clock, notices, portraits and names, and
 * adapts a GComponent to the UIWindow interface that the rules' queue works with. Wrap builds the
 * adapter, which puts the component on screen through Show and follows its life by a token, since
 * the component may be gone before its handle.
 */
#include "screens/people/PeopleUi.h"

#include <string>

#include "screens/main/UI_UINotice.h"
#include "data/TimeController.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "ui/GComponent.h"
#include "ui/GTextField.h"

namespace PeopleUi {

void PauseClock() { TimeController::Instance().SetTempPause(true); }
void ResumeClock() { TimeController::Instance().SetTempPause(false); }

void ShowNotice(std::string_view text) { UI_UINotice::Show(std::string(text), false); }

bool Report(const ActionResult& result) {
    if (!result) ShowNotice(result.notice);
    return result.ok;
}

void Show(GComponent* window, std::string_view componentName) {
    window->name = "m_UI_" + std::string(componentName);
    window->ShowUI();
}

std::string PlayerPortrait() {
    const auto stored = DataController::inst().getUserData().HeadProtarit;
    if (stored && !stored->empty() && !stored->starts_with("ui://")) return *stored;
    if (ConfigManager::GetHeadProtaritNum() > 0) return ConfigManager::GetHeadPortraitPath(0);
    return {};
}

std::string LegendPortrait(std::int32_t personId) {
    const LegendPersonConfig* person = ConfigManager::GetLegendPersonConfig(personId);
    return person ? person->SpritePath : std::string();
}

std::string LegendName(std::int32_t personId) {
    const LegendPersonConfig* person = ConfigManager::GetLegendPersonConfig(personId);
    return person ? person->Name : std::string();
}

namespace {

class ComponentWindow final : public UIWindow {
public:
    ComponentWindow(GComponent* window, std::string_view componentName) : window_(window), name_(componentName) {
        // After the move the component holds the only strong reference, so alive_ expires with it.
        // Other code must not overwrite the component's data, or this handle would take it for
        // gone.
        auto token = std::make_shared<char>(0);
        alive_ = token;
        window_->data = std::move(token);
    }

    ~ComponentWindow() override {
        // Queued but never shown: nobody else owns it.
        if (!shown_ && Alive()) window_->Dispose();
    }

    void ShowUI() override {
        if (!Alive() || shown_) return;
        shown_ = true;
        Show(window_, name_);
    }

    void RemoveUI() override {
        if (Alive()) window_->RemoveUI();
        // Setting this even for a window never shown makes a later ShowUI do nothing and keeps the
        // destructor from disposing it.
        shown_ = true;  // gone either way
    }

    [[nodiscard]] std::optional<Pages> PageSwitch(std::string_view name) const override {
        if (!Alive()) return std::nullopt;
        Controller* c = window_->GetController(name);
        if (!c) return std::nullopt;
        return Pages{c->PageCount(), c->SelectedIndex()};
    }

private:
    // The token is tested first, because window_ may be dereferenced only while the component
    // still exists.
    [[nodiscard]] bool Alive() const { return !alive_.expired() && !window_->Disposed(); }

    GComponent* window_;
    std::string name_;
    std::weak_ptr<char> alive_;
    bool shown_ = false;
};

}  // namespace

std::shared_ptr<UIWindow> Wrap(GComponent* window, std::string_view componentName) {
    if (!window) return nullptr;
    return std::make_shared<ComponentWindow>(window, componentName);
}

}  // namespace PeopleUi

#include "screens/main/FGUIManager.h"

void PeopleUi::ShowMainPage(int page) {
    auto* main = dynamic_cast<GComponent*>(FGUIManager::GetUIObj("m_UI_UIMain"));
    if (!main) return;
    // A page number beyond the last one is ignored and the current page stays.
    if (Controller* c = main->GetController("c1"); c && page < c->PageCount()) c->SetSelectedIndex(page);
}
