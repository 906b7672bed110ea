#include "game/StartActions.h"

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
