#pragma once
// What the places page and the people windows hold between two of the player's presses: the visit in
// progress with the event met and the page it is on, the project a friend or an event offers, and the
// outcome of the last interaction. Not saved: a window closed by quitting is simply gone.
#include <cstdint>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "data/Config.h"
#include "data/ConfigEnums.h"
#include "data/Project.h"

class PeoplePages : public Singleton<PeoplePages> {
public:
    // The pages of a visit (the places page's m_c2).
    enum class VisitPage : std::int32_t { Filler = 0, Choices = 1, Result = 2, ProjectOffer = 3, Person = 4 };

    struct Visit {
        EventPlace Place = EventPlace::CoffeeHouse;
        const TriggerEventConfig* Event = nullptr;  // the event met (into the configuration)
        VisitPage Page = VisitPage::Filler;
        std::string EventText;   // the event text as shown, placeholders filled
        std::string ResultText;  // the text of what came of the choice
        std::string RewardAmount;  // a filler's amount ("+12000", "-8000"); empty when none
        std::string RewardPicture;  // a filler's goods or friend picture; empty when none
        // The project offer page: the project and the choice that offered it.
        std::optional<Project> Offer;
        const TriggerEventResult* OfferedBy = nullptr;
        std::int32_t PersonId = 0;  // the person page
    };
    std::optional<Visit> CurrentVisit;

    // The friend window's last outcome, as ReflashActionResult carries it.
    std::optional<InterActionConfig> LastOutcome;
    std::string LastLabel;
    // The project a friend offered in a project talk, until it is taken or declined.
    std::optional<Project> TalkOffer;
    bool TalkOfferSpecial = false;
};
