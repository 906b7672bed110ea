#pragma once
// Travel between the seven areas: the means of transport available (some unlocked by items), the chosen
// one and destination, and the journey itself: cash at departure, days passed by a sped-up clock so that
// any journey takes about 2.5 real seconds, and the new area on arrival. The journey under way is kept in
// the store (trade/Journey.h): a start that finds one the last process did not finish lands the player.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Signal.h"
#include "core/Singleton.h"
#include "core/TimeState.h"
#include "data/Config.h"
#include "data/ConfigEnums.h"
#include "trade/Journey.h"

class TransportManager : public Singleton<TransportManager> {
public:
    static constexpr float JourneySeconds = 2.5f;

    Signal<> ChangeArea;  // a journey has ended: the market and the companies take the new area
    bool NextTimeDoubleDay = false;  // set by an event; the next journey takes twice the days
    std::vector<const TransportConfig*> TransportList;  // available now
    AreaName Destination = AreaName::None;
    const TransportConfig* SelectTransport = nullptr;
    bool OnMoving = false;  // a journey is on screen, until its arrival message is closed
    TimeState State = TimeState::OnRunning;  // the clock's state at departure, restored on arrival
    std::int32_t DaysLeft = 0;  // days of the journey under way still to pass
    bool HasBlendTimeEvent = false;

    // Also lands a journey the store holds under way (the last process ended in the middle of it): the
    // player arrives at its destination, having paid its fare once, at departure.
    void Init();
    void ReflashTransportFunction();

    [[nodiscard]] std::vector<std::string> GetTransportNameList() const;
    [[nodiscard]] std::vector<std::string> GetTransportIdList() const;
    [[nodiscard]] static std::vector<std::string> GetAreaNameList();
    [[nodiscard]] static std::vector<std::string> GetAreaIdList();

    [[nodiscard]] std::int32_t GetTransCostDay() const;
    [[nodiscard]] std::int32_t GetTransCostCash() const;
    void ChangeTransport(std::int32_t TransportId);
    void ChangeDestination(AreaName AreaId);

    // Pays and speeds the clock up. Checks nothing: the travel panel (TradeActions::Travel) does.
    void StartMove();
    void CheckMoving() {}
    // Restores the clock, moves the player to the destination and tells the listeners.
    void FinishMove();

private:
    // A day of the journey has passed (the clock's day step): the stored journey counts it.
    void CountDownJourney();
    [[nodiscard]] JourneyData StoredJourney() const;
    void LandUnfinishedJourney();
};
