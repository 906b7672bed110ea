#include "screens/start/UI_UISystemOptions.h"

#include <cmath>
#include <string>

#include "core/Text.h"
#include "business/BusinessActions.h"
#include "business/SettleManager.h"
#include "data/TimeController.h"
#include "data/DataController.h"
#include "game/Language.h"
#include "people/FairRewards.h"
#include "platform/rules/PlatformHooks.h"
#include "platform/rules/Prefs.h"
#include "platform/rules/soundController.h"
#include "screens/OpenScreen.h"
#include "screens/UIHandle.h"
#include "screens/main/NumberText.h"
#include "screens/main/UI_UINotice.h"
#include "screens/start/UI_UIEndQuickStory.h"
#include "screens/people/UI_UIGuideShop.h"
#include "screens/start/UI_UIImportSave.h"
#include "ui/GButton.h"
#include "ui/GSlider.h"
#include "ui/GTextField.h"

namespace {

std::string Percent(double value) { return std::to_string(static_cast<int>(std::lround(value))) + "%"; }

// Each language is named in its own language, whichever is in use, so that a player who cannot read the
// one on screen still finds theirs.
constexpr const char* kChineseName = "中文";
constexpr const char* kEnglishName = "English";
constexpr int kChinesePage = 0;
constexpr int kEnglishPage = 1;

inline constexpr TextRef LanguageLabel{"options.language"};

}  // namespace

static_assert(UI_UISystemOptions::kSortingOrder > UI_UIGuideShop::SortingOrder &&
                  UI_UISystemOptions::kSortingOrder < UI_UINotice::kSortingOrder,
              "the options show over a guide and under a notice");

void UI_UISystemOptions::Init() {
    SetSortingOrder(kSortingOrder);
    TimeController::Instance().TempPause = true;
    InitSettings();
    // Ending the run cannot be undone: the first tap asks again and says what the settlement gives now.
    m_n94->onClick.Add([h = UIHandle<UI_UISystemOptions>(this)](EventContext&) {
        UI_UISystemOptions* options = h.get();
        if (!options) return;
        options->m_n101->SetVar("Sand", NumberText::Cash(SettleManager::SettleReward()));
        options->m_c1->SetSelectedIndex(1);
    });
    m_n103->onClick.Add([h = UIHandle<UI_UISystemOptions>(this)](EventContext&) {
        if (auto* options = h.get()) options->m_c1->SetSelectedIndex(0);
    });
    m_n102->onClick.Add([h = UIHandle<UI_UISystemOptions>(this)](EventContext&) {
        UI_UISystemOptions* options = h.get();
        if (!options) return;
        if (const ActionResult r = BusinessActions::EndRunEarly(); !r) {
            UI_UINotice::Show(r.notice, false);
            return;
        }
        if (!DataController::inst().GetGuideData().FinishQuickEndStory)
            OpenScreen<UI_UIEndQuickStory>(UI_UIEndQuickStory::ScreenName);
        options->RemoveUI();
    });
    m_n114->onClick.Add([](EventContext&) { PlatformHooks::Call(&PlatformHooks::QuitApp); });
    // The saved game carried as a file, in the platform's way (the clock stays paused over the notices).
    m_n130->onClick.Add([](EventContext&) {
        if (const auto transfer = PlatformHooks::Instance().saveTransfer) UI_UINotice::Show(transfer->Export(), false);
    });
    m_n131->onClick.Add([](EventContext&) {
        const auto transfer = PlatformHooks::Instance().saveTransfer;
        if (!transfer) return;
        if (transfer->TypesPath()) OpenScreen<UI_UIImportSave>(UI_UIImportSave::ScreenName);
        else transfer->Import({}, [](const std::string& notice) { UI_UINotice::Show(notice, false); });
    });
    m_n95->onClick.Add([h = UIHandle<UI_UISystemOptions>(this)](EventContext&) {
        TimeController::Instance().TempPause = false;
        if (auto* options = h.get()) options->RemoveUI();
    });
}

void UI_UISystemOptions::InitSettings() {
    // The volumes as the sound plays them now (the store's, applied at launch); each move is heard and kept.
    const int music = soundController::instance ? soundController::instance->MusicVolume() : Prefs::MusicVolume();
    const int effects = soundController::instance ? soundController::instance->EffectVolume() : Prefs::SoundVolume();
    for (GSlider* slider : {m_n105, m_n108}) {
        slider->SetMin(0);
        slider->SetMax(100);
    }
    m_n105->SetValue(music);
    m_n108->SetValue(effects);
    auto changed = [this] {
        const int m = static_cast<int>(std::lround(m_n105->Value()));
        const int e = static_cast<int>(std::lround(m_n108->Value()));
        m_n106->SetText(Percent(m));
        m_n109->SetText(Percent(e));
        if (soundController::instance) soundController::instance->SetVolumes(m, e);
        Prefs::SetVolumes(m, e);
    };
    m_n106->SetText(Percent(music));
    m_n109->SetText(Percent(effects));
    m_n105->onChanged.Add(changed);
    m_n108->onChanged.Add(changed);

    // Full screen: only a window has one.
    const bool window = PlatformHooks::Exists() && PlatformHooks::Instance().ToggleFullScreen != nullptr;
    m_n111->SetGrayed(!window);
    m_n111->SetTouchable(window);
    ShowFullScreen();
    m_n111->onClick.Add([h = UIHandle<UI_UISystemOptions>(this)](EventContext&) {
        PlatformHooks::Call(&PlatformHooks::ToggleFullScreen);
        if (auto* options = h.get()) options->ShowFullScreen();
    });

    ShowLanguages();

    // The next run's reward mode: this run keeps the one it began with.
    auto showFair = [this] { m_n116->SetTitle(Tr(FairRewards::NextRunFair() ? "options.on" : "options.off")); };
    showFair();
    m_n116->onClick.Add([showFair](EventContext&) {
        FairRewards::SetNextRunFair(!FairRewards::NextRunFair());
        showFair();
    });
}

void UI_UISystemOptions::ShowLanguages() {
    m_n117->SetText(LanguageLabel);
    m_n118->SetTitle(kChineseName);
    m_n119->SetTitle(kEnglishName);
    m_c2->SetSelectedIndex(Text::Current() == Lang::En ? kEnglishPage : kChinesePage);
    // Used at once (the open windows come back in it) and kept for the next launch.
    m_c2->onChanged.Add([](Controller& c) {
        GameLanguage::Choose(c.SelectedIndex() == kEnglishPage ? Lang::En : Lang::Zh);
    });
}

void UI_UISystemOptions::ShowFullScreen() {
    const bool on = PlatformHooks::Exists() && PlatformHooks::Instance().FullScreenOn && PlatformHooks::Instance().FullScreenOn();
    m_n111->SetTitle(Tr(on ? "options.on" : "options.off"));
}
