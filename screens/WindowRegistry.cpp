#include "screens/WindowRegistry.h"

#include <exception>

#include "core/Log.h"
#include "screens/UIHandle.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"

namespace {

// A window the queue holds. Until it is shown nobody else owns it, so a window that is dropped unshown
// (the run ended, the queue was cleared) is disposed here; once on the root, the root owns it and the
// window removes itself when the player closes it.
class ComponentWindow final : public UIWindow {
public:
    explicit ComponentWindow(GComponent* window) : window_(window) {}
    ~ComponentWindow() override {
        GComponent* w = window_.get();
        if (w && !w->Parent()) w->Dispose();
    }

    void ShowUI() override {
        GComponent* w = window_.get();
        if (!w || w->Parent()) return;  // gone, or already on screen
        w->ShowUI();
    }
    void RemoveUI() override {
        if (GComponent* w = window_.get()) w->RemoveUI();
    }
    [[nodiscard]] std::optional<Pages> PageSwitch(std::string_view name) const override {
        GComponent* w = window_.get();
        if (!w) return std::nullopt;
        Controller* c = w->GetController(name.starts_with("m_") ? name.substr(2) : name);
        if (!c) return std::nullopt;
        return Pages{c->PageCount(), c->SelectedIndex()};
    }

private:
    UIHandle<GComponent> window_;
};

class RegistryFactory final : public UIWindowFactory {
public:
    explicit RegistryFactory(WindowRegistry& windows) : windows_(windows) {}
    std::shared_ptr<UIWindow> Create(const std::string& windowClass, const UIWindowArgs& args) override {
        return windows_.Create(windowClass, args);
    }

private:
    WindowRegistry& windows_;
};

}  // namespace

WindowRegistry& WindowRegistry::Game() {
    static WindowRegistry* game = [] {
        auto* table = new WindowRegistry();  // lives to the end of the process, like the package
        RegisterMainWindows(*table);
        RegisterTradeWindows(*table);
        RegisterBusinessWindows(*table);
        RegisterPeopleWindows(*table);
        RegisterRewardWindows(*table);
        return table;
    }();
    return *game;
}

void WindowRegistry::Add(const std::string& windowClass, Builder builder) {
    if (builders_.contains(windowClass)) Log::Warn("the window {} is registered twice; the later one is used", windowClass);
    builders_[windowClass] = std::move(builder);
}

bool WindowRegistry::Has(const std::string& windowClass) const { return builders_.contains(windowClass); }

std::vector<std::string> WindowRegistry::Classes() const {
    std::vector<std::string> names;
    for (const auto& entry : builders_) names.push_back(entry.first);
    return names;
}

void WindowRegistry::AddArea(AreaFactory factory) { areas_.push_back(std::move(factory)); }

void WindowRegistry::Missing(const std::string& windowClass, const std::string& why) {
    if (reported_.insert(windowClass).second) Log::Warn("the window {} cannot open: {}", windowClass, why);
}

std::shared_ptr<UIWindow> WindowRegistry::Wrap(GComponent* window) {
    return window ? std::make_shared<ComponentWindow>(window) : nullptr;
}

std::shared_ptr<UIWindow> WindowRegistry::Create(const std::string& windowClass, const UIWindowArgs& args) {
    try {
        if (auto it = builders_.find(windowClass); it != builders_.end()) {
            GComponent* window = it->second(args);
            if (!window) Missing(windowClass, "its builder made nothing");
            return Wrap(window);
        }
        for (const AreaFactory& area : areas_)
            if (auto window = area(windowClass, args)) return window;
    } catch (const std::exception& e) {
        // A set-up that fails part-way may have made the window: it is not shown, and dropped.
        Log::Error("the window {} could not be set up: {}", windowClass, e.what());
        return nullptr;
    }
    Missing(windowClass, "it has no window in this build yet");
    return nullptr;
}

bool WindowRegistry::Open(const std::string& windowClass, const UIWindowArgs& args) {
    auto window = Create(windowClass, args);
    if (!window) return false;
    window->ShowUI();
    return true;
}

std::shared_ptr<UIWindowFactory> WindowRegistry::MakeFactory() { return std::make_shared<RegistryFactory>(*this); }
