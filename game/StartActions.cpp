#include "game/StartActions.h"

#include "core/Text.h"
#include "core/Time.h"
#include "core/NoticeText.h"
#include "core/Utf8.h"
#include "data/TimeController.h"
#include "data/UIEventCenter.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "data/DateTime.h"
#include "data/SaveMoment.h"
#include "people/FairRewards.h"
#include "people/GuideManager.h"
#include "platform/rules/adController.h"
#include "platform/rules/umengController.h"

ActionResult StartActions::StartNewRun() {
    const SaveMoment moment;
    // Without an advertisement controller the run still starts and is counted.
    if (adController::instance) adController::instance->showInter();
    umengController::instance().UmengEvent("Opening_number");
    DataController::inst().SetSettleData(DateTime::Now());
    return ActionResult::Ok();
}

ActionResult StartActions::PickBirthArea(AreaName area) {
    const SaveMoment moment;
    if (static_cast<int>(area) < 0 || area >= AreaName::None) return ActionResult::Refuse(NoticeText::SelectArea);
    DataController::inst().setArea(area);
    UIEventCenter::Instance().ShowCurrentArea.Raise();
    return ActionResult::Ok();
}

ActionResult StartActions::ConfirmBirthArea() {
    const SaveMoment moment;
    auto& data = DataController::inst();
    const AreaName area = data.getArea();
    if (area == AreaName::None) return ActionResult::Refuse(NoticeText::SelectArea);
    data.SetBornArea(area);
    FairRewards::StartRun();  // the run's reward mode: the options' choice, fixed for the run
    UIEventCenter::Instance().ReflashPersonalInfo.Raise();
    TimeController::Instance().Init();
    return ActionResult::Ok();
}

std::size_t StartActions::NameLengthLimit() { return Text::Current() == Lang::En ? MaxLatinNameLength : MaxNameLength; }

std::string StartActions::CleanName(std::string_view typed) {
    const std::size_t limit = NameLengthLimit();
    std::u32string kept;
    for (const char32_t cp : DecodeUtf8(typed))
        if (cp >= 0x20 && !(cp >= 0x7F && cp <= 0x9F) && cp != 0xFFFD && !(cp >= 0x2028 && cp <= 0x2029)) kept += cp;
    const auto isSpace = [](char32_t cp) { return cp == U' ' || cp == 0x3000; };
    std::size_t first = 0, last = kept.size();
    while (first < last && isSpace(kept[first])) ++first;
    while (last > first && isSpace(kept[last - 1])) --last;
    std::string name;
    for (std::size_t i = first; i < last && i - first < limit; ++i) AppendUtf8(name, kept[i]);
    // A name cut at the limit does not end in a space either.
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

ActionResult StartActions::SetPlayerName(std::string_view typed) {
    const SaveMoment moment;
    const std::string name = CleanName(typed);
    if (name.empty()) return ActionResult::Refuse(NoName);
    DataController::inst().setName(name);
    return ActionResult::Ok();
}

ActionResult StartActions::SetPlayerPortrait(std::int32_t index) {
    const SaveMoment moment;
    if (index < 0 || index >= ConfigManager::GetHeadProtaritNum()) return ActionResult::Refuse(NoticeText::SelectHeadPortarit);
    DataController::inst().setHeadProtrait(ConfigManager::GetHeadPortraitPath(index));
    UIEventCenter::Instance().ReflashPersonalInfo.Raise();
    return ActionResult::Ok();
}

void StartActions::GivePlayerCard(bool keepChosen) {
    const SaveMoment moment;
    auto& data = DataController::inst();
    const UserData user = data.getUserData();
    if (!keepChosen || !user.Name || user.Name->empty()) data.setName(ConfigManager::GetRandomName());
    if ((!keepChosen || !user.HeadProtarit || user.HeadProtarit->empty()) && ConfigManager::GetHeadProtaritNum() > 0)
        data.setHeadProtrait(ConfigManager::GetHeadPortraitPath(0));
    UIEventCenter::Instance().ReflashPersonalInfo.Raise();
}

// A run entered while the shop guide is unfinished. The guide runs only on the first launch's way in
// (after the opening story) and never picks up again in a later session, so a run that has got past its
// first day is kept as it stands and the guide counts as passed: starting it again from scratch would
// lose its months of play at this entry and at every later one. A run that never got past its first day
// starts again from a fresh player record, which keeps the time sand of the runs already settled.
void StartActions::SettleUnfinishedShopGuide() {
    auto& guides = GuideManager::Instance();
    if (guides.HasFinish(GuideType::Shop)) return;
    auto& data = DataController::inst();
    const UserData user = data.getUserData();
    if (user.CurrentArea != AreaName::None && Time::SubDay(Time::StartTime(), user.CurrentTime) > 0) {
        guides.Data->GuideDicData[GuideType::Shop].HasFinish = true;
        guides.SaveData();
        return;
    }
    UserData fresh = DataController::NewUserData();
    fresh.TimeSand = user.TimeSand;
    data.setUserData(fresh, "a new run");
}
