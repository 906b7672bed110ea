/*
 * Runs the tutorial pages and keeps the record of finished guides and stories. StartGuide opens
 * page 1 and marks the guide as running; each NextGuide closes the current window and opens the
 * following page, or ends the guide through FinishGuide, which stores the result. GuideDic holds
 * what is running in this process, while Data is the saved record, and changes to it are handed
 * back to DataController at once.
 */
#include "people/GuideManager.h"

#include "core/Log.h"
#include "data/TimeController.h"
#include "data/UIEventCenter.h"
#include "data/DataController.h"
#include "platform/rules/umengController.h"

namespace {

// The analytics event of a guide's first finish; the research guide has none.
const char* NoviceEvent(GuideType type) {
    switch (type) {
        case GuideType::Shop: return "Novice_1";
        case GuideType::Project: return "Novice_2";
        case GuideType::Company: return "Novice_3";
        case GuideType::Invite: return "Novice_4";
        case GuideType::Distrubute: return "Novice_5";
        case GuideType::Friend: return "Novice_6";
        case GuideType::Research: return nullptr;
    }
    return nullptr;
}

// Init repairs the record from this list, so a new guide type has to be added here to get its
// entry.
constexpr GuideType kGuides[] = {GuideType::Shop,       GuideType::Project, GuideType::Company, GuideType::Invite,
                                  GuideType::Distrubute, GuideType::Friend,  GuideType::Research};

// A guide missing from the record (a record damaged or written before the guide existed) counts as not
// finished: the player sees it once more rather than losing the game to it.
bool Finished(const GuideData& data, GuideType type) {
    const Guide* guide = data.GuideDicData.TryGet(type);
    return guide && guide->HasFinish;
}

}  // namespace

void GuideManager::Init() {
    Data = DataController::inst().GetGuideData();
    bool repaired = false;
    for (GuideType type : kGuides) {
        if (Data->GuideDicData.ContainsKey(type)) continue;
        Log::Warn("the guide record had no entry for the {} guide; it starts unfinished", EnumName(type));
        Data->GuideDicData.Set(type, Guide{});
        repaired = true;
    }
    if (repaired) SaveData();
    GuideDic.clear();
}

GuideData& GuideManager::Loaded() {
    // Lets the finish methods work before Init has been called, by loading the record on first
    // use.
    if (!Data) Init();
    return *Data;
}

bool GuideManager::HasFinish(GuideType type) const {
    if (Data) return Finished(*Data, type);
    // A const query cannot load Data, so it reads the stored record directly.
    return Finished(DataController::inst().GetGuideData(), type);
}

bool GuideManager::OnGuiding() const {
    for (const auto& [type, running] : GuideDic)
        if (running) return true;
    return false;
}

bool GuideManager::IsOnGuiding(GuideType type) const {
    const auto it = GuideDic.find(type);
    return it != GuideDic.end() && it->second;
}

void GuideManager::StartGuide(GuideType type) {
    if (OnGuiding()) return;
    // Saved before the guide is marked as running. HasFinish is not consulted in this method.
    DataController::inst().SaveData();
    OnGuideType = type;
    AddGuideUI(type, 1);
    GuideDic[type] = true;
    if (type == GuideType::Shop) TimeController::Instance().ChangeState(TimeState::OnPause);
}

void GuideManager::AddGuideUI(GuideType type, int index) {
    GuideCom = UIEventCenter::Instance().ShowGuideUI(type, index);
}

void GuideManager::NextGuide() {
    if (!IsOnGuiding(OnGuideType)) return;
    // A guide without a window to page through (no screens, or a window without its page switch) has
    // nothing more to show: it ends here.
    auto& center = UIEventCenter::Instance();
    std::optional<UIWindow::Pages> pages;
    if (GuideCom) {
        // The page position has to be read before RemoveUI takes the window away.
        pages = GuideCom->PageSwitch(PageSwitch);
        GuideCom->RemoveUI();
        GuideCom.reset();
        center.CloseWindowCallBack(UIWindowType::GuideUI);
    }
    // Pages count from 0: with four pages, selected 1 opens 2 and 2 opens 3, while 3 is the last
    // and ends the guide.
    if (pages && pages->selected < pages->count - 1) {
        AddGuideUI(OnGuideType, pages->selected + 1);
        return;
    }
    GuideDic[OnGuideType] = false;
    FinishGuide(OnGuideType);
    center.CheckRedPoint.Raise();
}

void GuideManager::PassGuidePage(GuideType type) {
    if (IsOnGuiding(type)) NextGuide();
}

void GuideManager::FinishGuide(GuideType type) {
    Guide& guide = Loaded().GuideDicData[type];
    // A repeated finish stops here, so the analytics event is sent only at the first one.
    if (guide.HasFinish) return;
    if (const char* event = NoviceEvent(type)) umengController::instance().UmengEvent(event);
    guide.HasFinish = true;
    SaveData();
}

void GuideManager::FinishOpeningStory() {
    Loaded().FinishOpeningStory = true;
    SaveData();
}

void GuideManager::FinishEndStory() {
    Loaded().FinishEndStory = true;
    SaveData();
}

void GuideManager::FinishQuickEndStory() {
    Loaded().FinishQuickEndStory = true;
    SaveData();
}

void GuideManager::SaveData() const {
    if (Data) DataController::inst().SetGuideData(*Data);
}
