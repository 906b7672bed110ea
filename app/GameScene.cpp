#include "app/GameScene.h"

#include <SDL.h>

#include "app/App.h"
#include "app/Display.h"
#include "app/ScriptUi.h"
#include "core/Scheduler.h"
#include "platform/rules/soundController.h"
#include "platform/rules/taptapController.h"

namespace {

// Until the UI toolkit is in, the scene runs the launch timers and draws an empty design area.
class BareScene final : public AppScene, public ScriptUi {
public:
    void Launch() override {
        Scheduler::Instance().After(2000, [] {
            if (soundController::instance) soundController::instance->PlayBGM();
            if (taptapController::instance) taptapController::instance->TapTapLogin();
        });
    }
    void HandleEvent(const SDL_Event&) override {}
    void Update(double) override {}
    void Draw(Display&) override {}

    StepOutcome Click(const ScriptPath&) override { return None(); }
    StepOutcome BeginPress(const ScriptPath&) override { return None(); }
    StepOutcome EndPress() override { return None(); }
    StepOutcome Type(const ScriptPath&, const std::string&) override { return None(); }
    StepOutcome Slide(const ScriptPath&, double) override { return None(); }
    StepOutcome Select(const ScriptPath&, std::size_t) override { return None(); }
    StepOutcome ExpectText(const ScriptPath&, const std::string&) override { return None(); }
    StepOutcome ExpectPage(const ScriptPath&, const std::string&, std::size_t) override { return None(); }
    StepOutcome ExpectVisible(const ScriptPath&) override { return None(); }
    StepOutcome ExpectGone(const ScriptPath&) override { return StepOutcome::Ok(); }

private:
    static StepOutcome None() { return StepOutcome::Fail("no screens in this build"); }
};

}  // namespace

std::unique_ptr<AppScene> MakeGameScene(App&) { return std::make_unique<BareScene>(); }

ScriptUi& ScriptControls(AppScene& scene) { return dynamic_cast<ScriptUi&>(scene); }
