/*
 * Carries the player from the start-up logo to the story screen. Start shows the logo and sets a
 * timer that ends in LogoDone, while a click on the badge can open the age notice over the logo.
 * If the time runs out with the notice open, LogoDone only sets logoWaiting_, and the notice's
 * close handler calls it again. The screens are found again later by the names given to them here.
 */
#include "app/AppEnterSceneController.h"

#include "RulesFit/RulesFitBinder.h"
#include "RulesFit/UI_Button.h"
#include "RulesFit/UI_UIAgeFit.h"
#include "VeltranePackage/UI_Button9.h"
#include "VeltranePackage/VeltranePackageBinder.h"
#include "core/Scheduler.h"
#include "platform/rules/soundController.h"
#include "platform/rules/taptapController.h"
#include "screens/main/FGUIManager.h"
#include "screens/start/UI_UILogo.h"
#include "screens/start/UI_UIStory01.h"
#include "ui/GRoot.h"
#include "ui/UIConfig.h"
#include "ui/UIPackage.h"

AppEnterSceneController::AppEnterSceneController() {
    UIPackage::AddPackage("UIFUIGame");
    VeltranePackageBinder::BindAll();
    UIPackage::AddPackage("RulesFit");
    RulesFitBinder::BindAll();
}

void AppEnterSceneController::Start(EngineSettings& engine) {
    // The flag is static and outlives a controller, so a value left by an earlier start is
    // cleared.
    logoWaiting_ = false;
    engine.multiTouchEnabled = false;
    engine.targetFrameRate = 60;
    UIConfig::defaultFont = kDefaultFont;

    auto* logo = UI_UILogo::CreateInstance();
    logo->name = "m_UI_UILogo";
    logo->updateVersion();
    logo->ShowUI();
    logo->m_btnCADPA->onClick.Add([](EventContext&) { OpenAgeNotice(); });

    Scheduler::Instance().After(kLogoMs, [] { LogoDone(); });
}

void AppEnterSceneController::OpenAgeNotice() {
    GRoot& root = GRoot::inst();
    auto* notice = RulesFit::UI_UIAgeFit::CreateInstance();
    notice->name = "m_UI_UIAgeFit";  // so scripts and tests can find it
    notice->SetSize(root.Width(), root.Height());
    notice->SetX((root.Width() - notice->Width()) * 0.5f);
    root.AddChild(notice);
    notice->m_n52->onClick.Add([notice](EventContext&) {
        // The notice leaves the root first, because LogoDone below puts the story off for as long
        // as it finds the notice by name.
        GRoot::inst().RemoveChild(notice);
        notice->Dispose();
        // The logo waited for the player to finish reading.
        if (logoWaiting_) {
            // Cleared before the call, so one expired logo timer leads to one story screen.
            logoWaiting_ = false;
            LogoDone();
        }
    });
}

void AppEnterSceneController::LogoDone() {
    // The story would cover the age notice a second after it opened: the logo stays until it is closed.
    if (FGUIManager::GetUIObj("m_UI_UIAgeFit")) {
        logoWaiting_ = true;
        return;
    }
    if (soundController::instance) soundController::instance->PlayBGM();
    auto* story = UI_UIStory01::CreateInstance();
    story->name = "m_UI_UIStory01";
    story->Init();
    story->ShowUI();
    // The logo goes only after the story is shown, so the screen is not left empty between them.
    if (auto* logo = dynamic_cast<UI_UILogo*>(FGUIManager::GetUIObj("m_UI_UILogo"))) logo->RemoveUI();
    if (taptapController::instance) taptapController::instance->TapTapLogin();
}
