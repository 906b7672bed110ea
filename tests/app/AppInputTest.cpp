// Window input reaches the screens: SDL mouse events become taps on the UI root.
#include <unistd.h>

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>

#include "app/App.h"
#include "core/Error.h"
#include "core/Paths.h"
#include "core/Singleton.h"
#include "screens/main/FGUIManager.h"
#include "ui/GComponent.h"
#include "game/GameSetup.h"

namespace {

// Press and release differ only in the type, which the union's members share, so filling in the
// button fields leaves it intact.
SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = 0;
    e.button.x = x;
    e.button.y = y;
    return e;
}

TEST(AppInput, AClickOnTheAgeBadgeOpensTheNoticeAndItsCloseButtonClosesIt) {
    Singletons::ResetAll();
    GameSetup::Install();
    const auto dir = std::filesystem::temp_directory_path() / ("vt-app-input-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    AppOptions options;
    options.headless = true;
    options.lang = Lang::Zh;  // not the machine's language
    options.dataDir = dir;
    options.script = dir / "none.txt";
    {
        App app(options);
        app.Launch();
        auto click = [&](const char* screen, const char* child) {
            GObject* target = dynamic_cast<GComponent*>(FGUIManager::GetUIObj(screen))->GetChild(child);
            ASSERT_NE(target, nullptr) << child;
            const Rect r = target->RootRect();  // headless, the root is drawn 1:1
            const int x = static_cast<int>(r.x + r.w / 2), y = static_cast<int>(r.y + r.h / 2);
            app.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, x, y));
            app.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, x, y));
        };
        // A handler that fails ends only its own action: it is logged and the next taps work.
        auto* logo = dynamic_cast<GComponent*>(FGUIManager::GetUIObj("m_UI_UILogo"));
        logo->GetChild("btnCADPA")->onClick.Add([](EventContext&) { throw PlainError("a broken handler"); });
        click("m_UI_UILogo", "btnCADPA");
        ASSERT_NE(FGUIManager::GetUIObj("m_UI_UIAgeFit"), nullptr);
        click("m_UI_UIAgeFit", "n52");
        app.Step(1.0 / 60);
        EXPECT_EQ(FGUIManager::GetUIObj("m_UI_UIAgeFit"), nullptr);
    }
    Paths::SetDataFolder(std::nullopt);
    Singletons::ResetAll();
    std::filesystem::remove_all(dir);
}

}  // namespace
