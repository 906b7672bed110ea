/*
 * Holds the usable transports and the chosen destination, and carries a journey from fare to
 * arrival. Init builds the list, subscribes to the daily signal and lands a journey left in
 * storage. StartMove charges the fare and speeds up the clock, each passing day lowers DaysLeft,
 * and FinishMove changes the area. DaysLeft reaching 0 does not end the journey; the call to
 * FinishMove does. The stored Journey record follows the state in memory, and a default
 * JourneyData means that none is under way.
 */
#include "trade/TransportManager.h"

#include "business/QuarterReportManager.h"
#include "data/ExtensionFunction.h"
#include "core/Log.h"
#include "data/TimeController.h"
#include "data/UIEventCenter.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "data/SaveMoment.h"
#include "trade/Journey.h"
#include "trade/BuffManager.h"

namespace {
// The summed size of the owned UnLockTransport items, read as a code: each of the item-only transports
// 6, 7 and 8 is granted by one item, and every combination of them has a sum of its own.
std::vector<std::int32_t> UnlockedByCode(std::int32_t c) {
    // A single digit can only be one item, since the smallest pair is 6 + 7 = 13. The sums must
    // stay distinct: if 9 could be combined too, 6 + 9 would clash with 7 + 8. Other codes, 0
    // included, unlock nothing.
    if (c >= 1 && c <= 9) return {c};
    switch (c) {
        case 13: return {6, 7};
        case 14: return {6, 8};
        case 15: return {7, 8};
        case 21: return {6, 7, 8};
        default: return {};
    }
}
}  // namespace

void TransportManager::Init() {
    ReflashTransportFunction();
    SelectTransport = TransportList.empty() ? nullptr : TransportList.front();
    // Init can run again; a second subscription would take two days off the journey for each day
    // that passes.
    if (!HasBlendTimeEvent) {
        HasBlendTimeEvent = true;
        TimeController::Instance().SpendOneDay.Add([this] { CountDownJourney(); });
    }
    // While a journey is running in memory, the record belongs to it, and landing it here would
    // end it early.
    if (!OnMoving) LandUnfinishedJourney();
}

void TransportManager::CountDownJourney() {
    // After arrival OnMoving stays true until the journey is closed, so the cleared Destination is
    // what stops the count and keeps the emptied record from being overwritten.
    if (!OnMoving || Destination == AreaName::None || DaysLeft <= 0) return;
    --DaysLeft;
    Journey::Write(StoredJourney());
}

JourneyData TransportManager::StoredJourney() const {
    return JourneyData{true, Destination, SelectTransport ? SelectTransport->Id : 0, DaysLeft};
}

void TransportManager::LandUnfinishedJourney() {
    const JourneyData journey = Journey::Read();
    if (!journey.OnMoving) return;
    const SaveMoment moment;
    const auto areas = static_cast<std::int32_t>(ConfigManager::GetAllAreaConfig().size());
    // Setting an area without configuration would leave the player nowhere valid, so the record is
    // dropped and the area kept.
    if (EnumValue(journey.Destination) < 0 || EnumValue(journey.Destination) >= areas) {
        Log::Error("the stored journey leads to area {}, which the configuration does not have; the player stays",
                   EnumValue(journey.Destination));
        Journey::Write(JourneyData{});
        return;
    }
    Log::Warn("the last game ended during a journey to {} with {} days left; the player arrives now",
              EnumValue(journey.Destination), journey.DaysLeft);
    DataController::inst().setArea(journey.Destination);
    // Cleared in the same moment as the area change, so the next Init does not land the player
    // again. The area is already set when ChangeArea is raised, so listeners read the new one.
    Journey::Write(JourneyData{});
    ChangeArea.Raise();
}

void TransportManager::ReflashTransportFunction() {
    // The list is replaced, not extended, so repeated calls do not pile up the item transports
    // added below.
    TransportList = ConfigManager::GetUnlockTransportConfigs();
    for (const std::int32_t id : UnlockedByCode(BuffManager::Instance().GetBuffEffect(BuffType::UnLockTransport))) {
        if (const TransportConfig* t = ConfigManager::GetTransportConfigs(id)) {
            TransportList.push_back(t);
        } else {
            Log::Warn("an item unlocks transport {}, which the configuration does not have", id);
        }
    }
    UIEventCenter::Instance().ReflashTransportFunction.Raise();
}

std::vector<std::string> TransportManager::GetTransportNameList() const {
    std::vector<std::string> names;
    for (const auto* t : TransportList) names.push_back(t->Name);
    return names;
}

std::vector<std::string> TransportManager::GetTransportIdList() const {
    std::vector<std::string> ids;
    for (const auto* t : TransportList) ids.push_back(std::to_string(t->Id));
    return ids;
}

std::vector<std::string> TransportManager::GetAreaNameList() {
    std::vector<std::string> names;
    const auto n = static_cast<std::int32_t>(ConfigManager::GetAllAreaConfig().size());
    // The position in this list is the area's value, matching GetAreaIdList entry for entry.
    for (std::int32_t i = 0; i < n; ++i) names.push_back(ExtensionFunction::GetAreaLabel(static_cast<AreaName>(i)));
    return names;
}

std::vector<std::string> TransportManager::GetAreaIdList() {
    std::vector<std::string> ids;
    const auto n = static_cast<std::int32_t>(ConfigManager::GetAllAreaConfig().size());
    for (std::int32_t i = 0; i < n; ++i) ids.push_back(std::to_string(i));
    return ids;
}

std::int32_t TransportManager::GetTransCostDay() const {
    if (Destination == AreaName::None || !SelectTransport) return 0;
    const std::int64_t d = ConfigManager::GetAreaDis(DataController::inst().getArea(), Destination);
    const std::int64_t kd = SelectTransport->CostDay * d;
    const std::int64_t r = BuffManager::Instance().GetBuffEffect(BuffType::Reduce_TransportTime);
    // The reduction is cut to whole days and comes before the doubling: 3 days per unit over
    // distance 4 is 12, less 15 percent (1.8, cut to 1) is 11, doubled 22. Doubling first would
    // give 21.
    std::int64_t days = kd - kd * r / 100;
    if (NextTimeDoubleDay) days *= 2;
    return static_cast<std::int32_t>(days);
}

std::int32_t TransportManager::GetTransCostCash() const {
    if (Destination == AreaName::None || !SelectTransport) return 0;
    const std::int64_t d = ConfigManager::GetAreaDis(DataController::inst().getArea(), Destination);
    // Only distance and transport set the fare; the time reduction and the doubled days leave it
    // alone.
    return static_cast<std::int32_t>(SelectTransport->CostCash * d);
}

void TransportManager::ChangeTransport(std::int32_t TransportId) {
    for (const auto* t : TransportList)
        if (t->Id == TransportId) SelectTransport = t;  // the last one when several share the id
}

void TransportManager::ChangeDestination(AreaName AreaId) {
    Destination = AreaId;
    UIEventCenter::Instance().ShowDestination.Raise();
}

void TransportManager::StartMove() {
    auto& data = DataController::inst();
    // Computed once, so the cash taken and the amount in the quarter report agree.
    const std::int32_t cash = GetTransCostCash();
    data.setCash(data.getUserData().Cash - cash, "journey");
    QuarterReportManager::Instance().AddTransCash(cash);
    OnMoving = true;
    auto& clock = TimeController::Instance();
    // Must be saved before the speed-up, because FinishMove restores the clock from it.
    State = clock.CurrentState;
    clock.ChangeState(TimeState::OnFourSpeedUp);
    // Has to precede the reset of NextTimeDoubleDay below, which GetTransCostDay reads. The fold
    // grows with the days, so 12 days run at twice the fold of 6.
    DaysLeft = GetTransCostDay();
    clock.SpeedUpFold = static_cast<float>(DaysLeft) / JourneySeconds;
    NextTimeDoubleDay = false;
    // In the same transaction as the fare (the player action's moment).
    Journey::Write(StoredJourney());
}

void TransportManager::FinishMove() {
    TimeController::Instance().ChangeState(State);
    DataController::inst().setArea(Destination);
    // Cleared only after setArea has used it. OnMoving is left for the caller to clear.
    Destination = AreaName::None;
    DaysLeft = 0;
    Journey::Write(JourneyData{});
    ChangeArea.Raise();
}
