#include "game/StartActions.h"

#include "core/Utf8.h"
#include "data/TimeController.h"
#include "data/UIEventCenter.h"
#include "data/DataController.h"
#include "data/DateTime.h"
#include "data/SaveMoment.h"
#include "people/FairRewards.h"
#include "platform/rules/adController.h"
#include "platform/rules/umengController.h"

ActionResult StartActions::StartNewRun() {
    const SaveMoment moment;
    if (adController::instance) adController::instance->showInter();
    umengController::instance().UmengEvent("Opening_number");
    DataController::inst().SetSettleData(DateTime::Now());
    return ActionResult::Ok();
}

ActionResult StartActions::PickBirthArea(AreaName area) {
    const SaveMoment moment;
    if (static_cast<int>(area) < 0 || area >= AreaName::None) return ActionResult::Refuse("请选择出生地");
    DataController::inst().setArea(area);
    UIEventCenter::Instance().ShowCurrentArea.Raise();
    return ActionResult::Ok();
}

ActionResult StartActions::ConfirmBirthArea() {
    const SaveMoment moment;
    auto& data = DataController::inst();
    const AreaName area = data.getArea();
    if (area == AreaName::None) return ActionResult::Refuse("请选择出生地");
    data.SetBornArea(area);
    FairRewards::StartRun();  // the run's reward mode: the options' choice, fixed for the run
    UIEventCenter::Instance().ReflashPersonalInfo.Raise();
    TimeController::Instance().Init();
    return ActionResult::Ok();
}

std::string StartActions::CleanName(std::string_view typed) {
    std::u32string kept;
    for (const char32_t cp : DecodeUtf8(typed))
        if (cp >= 0x20 && !(cp >= 0x7F && cp <= 0x9F) && cp != 0xFFFD && !(cp >= 0x2028 && cp <= 0x2029)) kept += cp;
    const auto isSpace = [](char32_t cp) { return cp == U' ' || cp == 0x3000; };
    std::size_t first = 0, last = kept.size();
    while (first < last && isSpace(kept[first])) ++first;
    while (last > first && isSpace(kept[last - 1])) --last;
    std::string name;
    for (std::size_t i = first; i < last && i - first < MaxNameLength; ++i) AppendUtf8(name, kept[i]);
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
