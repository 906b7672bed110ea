#pragma once
// The people windows on a headless UI root at 720 x 1280 over a fresh game with the shipped
// configuration: the rules' window requests are built by the people windows where they have one, and
// recorded otherwise. Frames are played by Advance (timers, tweens and the queue's waits).
#include <gtest/gtest.h>

#include "VeltranePackage/VeltranePackageBinder.h"
#include "core/Scheduler.h"
#include "screens/people/PeopleWindows.h"
#include "tests/people/PeopleWorld.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"
#include "ui/GTextField.h"
#include "ui/GTween.h"
#include "ui/SdlFontLibrary.h"
#include "ui/UIObjectFactory.h"
#include "ui/UIPackage.h"

namespace people_windows_test {

// The people windows, and a record of every other window asked for.
class Factory final : public UIWindowFactory {
public:
    explicit Factory(std::shared_ptr<people_test::Windows> others) : others_(std::move(others)) {}
    std::shared_ptr<UIWindow> Create(const std::string& windowClass, const UIWindowArgs& args) override {
        if (auto w = PeopleWindows::Create(windowClass, args)) return w;
        return others_->Create(windowClass, args);
    }

private:
    std::shared_ptr<people_test::Windows> others_;
};

class WindowWorld : public people_test::PeopleWorld {
protected:
    static void SetUpTestSuite() {
        fonts = new SdlFontLibrary();
        UIPackage::AddPackage("VeltranePackage");
    }
    static void TearDownTestSuite() {
        delete fonts;
        fonts = nullptr;
    }

    Config Configure(Config) override {
        return ConfigLoader::LoadConfigOrThrow(Paths::AssetsFolder().string() + "/config/Config.json");
    }

    void SetUp() override {
        people_test::PeopleWorld::SetUp();
        UIObjectFactory::ClearExtensions();
        VeltranePackageBinder::BindAll();
        SetUIFonts(fonts);
        GRoot::inst().SetWindowSize(720, 1280);
        center().SetWindowFactory(std::make_shared<Factory>(windows));
    }
    void TearDown() override {
        GRoot::inst().RemoveChildren(true);
        FlushDisposedObjects();
        GTween::KillAll();
        SetUIFonts(nullptr);
        people_test::PeopleWorld::TearDown();
    }

    // Plays frames of 1/60 s for this long: timers, tweens and the clock.
    static void Advance(double seconds) {
        constexpr double kFrame = 1.0 / 60.0;
        for (double t = 0; t < seconds - 1e-9; t += kFrame) {
            Scheduler::Instance().Advance(kFrame);
            clock().Update(static_cast<float>(kFrame));
            GRoot::inst().Update(static_cast<float>(kFrame));
        }
    }

    // A screen on the root by its name ("m_UI_UINotice"), or null.
    static GComponent* Screen(std::string_view name) {
        for (GObject* c : GRoot::inst().Children())
            if (c->name == name && !c->Disposed()) return dynamic_cast<GComponent*>(c);
        return nullptr;
    }
    template <class W>
    static W* Find() {
        return dynamic_cast<W*>(Screen(std::string("m_UI_") + W::ComponentName));
    }
    static void Tap(GObject* obj) {
        GRoot::inst().LayoutPass();
        ASSERT_TRUE(GRoot::inst().Click(obj)) << obj->name;
    }
    static std::string NoticeText() {
        auto* notice = Screen("m_UI_UINotice");
        if (!notice) return {};
        auto* text = dynamic_cast<GTextField*>(notice->GetChild("n88"));
        return text ? text->Text() : std::string();
    }

    static inline SdlFontLibrary* fonts = nullptr;
};

}  // namespace people_windows_test
