/*
 * Runs a visit to one of the area's places. The buttons call PeopleActions, the visit itself is
 * kept in PeoplePages::CurrentVisit, and ShowVisit redraws the page from it after an action. m_c1
 * switches between the places and the visit, and m_c2 picks the visit's page. The recruitment
 * entries are refreshed separately, by the ReflashPlace event.
 */
#include "screens/trade/UI_Places_7.h"

#include <string>

#include "core/Text.h"
#include "data/ConfigManager.h"
#include "data/ContentText.h"
#include "people/FriendManager.h"
#include "people/PeopleActions.h"
#include "people/PeoplePages.h"
#include "screens/UIHandle.h"
#include "screens/main/NumberText.h"
#include "screens/trade/TradeKit.h"
#include "ui/GButton.h"
#include "ui/GLoader.h"
#include "ui/GTextField.h"

namespace {
using Page = PeoplePages::VisitPage;
constexpr int PlacesPage = 0, VisitPage = 1;

// A refusal that opened its own window (the power advertisement) needs no notice besides.
void Tell(const ActionResult& r) {
    if (!r && r.notice != PeopleActions::NoPower) TradeKit::ShowNotice(r.notice);
}
}  // namespace

void UI_Places_7::Init() {
    const std::pair<GButton*, EventPlace> places[] = {{m_n227, EventPlace::Fair},
                                                      {m_n228, EventPlace::CoffeeHouse},
                                                      {m_n229, EventPlace::RecruitmentMarket},
                                                      {m_n230, EventPlace::Office}};
    // Each handler keeps its own copy of the place, because the array it comes from is gone when
    // Init returns.
    for (const auto& [button, place] : places) button->onClick.Add([this, place = place](EventContext&) { GoToPlace(place); });
    m_n327->onClick.Add([this](EventContext&) { Leave(); });
    m_n291->onClick.Add([this](EventContext&) { Leave(); });
    m_n268->onClick.Add([this](EventContext&) {
        // The visit is redrawn after a refusal too, so the page keeps matching CurrentVisit
        // whether or not the action went through.
        Tell(PeopleActions::DeclineProjectOffer());
        ShowVisit();
    });
    m_n269->onClick.Add([this](EventContext&) {
        Tell(PeopleActions::AcceptProjectOffer());
        ShowVisit();
    });
    // Each choice has two buttons: m_n323 and m_n336 give choice 0, m_n324 and m_n335 give choice
    // 1. ShowVisit writes the same text on both of a pair, so the pairs must stay matched in both
    // methods.
    m_n323->onClick.Add([this](EventContext&) { Choose(0); });
    m_n336->onClick.Add([this](EventContext&) { Choose(0); });
    m_n324->onClick.Add([this](EventContext&) { Choose(1); });
    m_n335->onClick.Add([this](EventContext&) { Choose(1); });
    m_n330->onClick.Add([](EventContext&) { TradeKit::OpenOther("UI_UIRumor"); });
    // The two recruitment entries (the business area's cards) follow the recruitments; the legend-person
    // reward hides itself (through c4) once none is left this run.
    auto recruitments = [](UI_Places_7& page) {
        page.m_n312->Fill();
        page.m_n313->Fill();
        page.m_n328->Fill(page.m_c4);
    };
    // The page is passed in rather than captured, so the same function serves this first fill and
    // the listener below.
    recruitments(*this);
    ListenWhileAlive(this, UIEventCenter::Instance().ReflashPlace, recruitments);
    // A visit may already be in progress when the page is set up; this shows it again instead of
    // the four places.
    ShowVisit();
}

void UI_Places_7::GoToPlace(EventPlace place) {
    // A refused visit leaves the page as it was; only an accepted one is drawn.
    if (auto r = PeopleActions::VisitPlace(place); !r) {
        Tell(r);
        return;
    }
    ShowVisit();
}

void UI_Places_7::Choose(int choice) {
    Tell(PeopleActions::ChooseResult(choice));
    ShowVisit();
}

void UI_Places_7::Leave() {
    (void)PeopleActions::LeaveVisit();
    // The page returns to the places whatever LeaveVisit answered, and the pointer is cleared so
    // that it does not outlast the visit shown.
    EventConfig = nullptr;
    m_c1->SetSelectedIndex(PlacesPage);
}

void UI_Places_7::ShowVisit() {
    const auto& visit = PeoplePages::Instance().CurrentVisit;
    // A visit without an event counts as no visit. Past this check EventConfig is not null, and
    // the cases below rely on that.
    if (!visit || !visit->Event) {
        EventConfig = nullptr;
        m_c1->SetSelectedIndex(PlacesPage);
        return;
    }
    EventConfig = visit->Event;
    m_c1->SetSelectedIndex(VisitPage);
    // The picture is set before the switch because the Filler page looks for its reward widgets
    // inside the component loaded here.
    m_n259->SetUrl(EventConfig->SpritePath);
    m_n265->SetText(visit->EventText);

    switch (visit->Page) {
        case Page::Filler: {
            // The reward widgets of an event picture that carries them; the page's own line otherwise.
            if (auto* picture = dynamic_cast<GComponent*>(m_n259->Component())) {
                // A plain image has no component, and a component may lack either widget, so each
                // is looked up by name and skipped when absent.
                if (GObject* amount = picture->GetChild("n7")) amount->SetText(visit->RewardAmount);
                if (GObject* icon = picture->GetChild("n9")) icon->SetIcon(visit->RewardPicture);
            }
            m_n253->SetText(visit->RewardAmount.empty() ? Tr("people.visit.reward")
                                                       : TrFormat("people.visit.reward_amount", fmt::arg("amount", visit->RewardAmount)));
            break;
        }
        case Page::Choices: {
            const auto& first = EventConfig->FirstResults;
            // The empty test must come first, since front() on an empty list is undefined. Only
            // the first reward of the first choice decides the m_c3 page.
            const bool special = !first.Rewards.empty() && first.Rewards.front().Type == RewardType::SpecialProject;
            m_c3->SetSelectedIndex(special ? 1 : 0);
            // The casts give the braced list a single element type, which it needs when the two
            // buttons are of different classes.
            for (GButton* b : {static_cast<GButton*>(m_n323), static_cast<GButton*>(m_n336)}) b->SetText(first.TriggerSelectText);
            for (GButton* b : {static_cast<GButton*>(m_n324), static_cast<GButton*>(m_n335)})
                b->SetText(EventConfig->SecondResults.TriggerSelectText);
            break;
        }
        case Page::Result: m_n266->SetText(visit->ResultText); break;
        case Page::ProjectOffer:
            // Without an offer the fields keep their former text, though the page is still turned
            // to below.
            if (const auto& offer = visit->Offer) {
                m_n274->SetText(ContentText::Show(offer->Name.value_or("")));
                m_n275->SetText(std::to_string(offer->Earnings) + "%");
                m_n276->SetText(TrCount("date.days", offer->RemainDay));
                m_n277->SetText(std::to_string(offer->Risk) + "%");
                m_n280->SetText(TrFormat("number.yen", fmt::arg("amount", NumberText::Grouped(offer->Price))));
            }
            break;
        case Page::Person:
            // An id with no configuration leaves the person's fields as they were.
            if (const LegendPersonConfig* person = ConfigManager::GetLegendPersonConfig(visit->PersonId)) {
                m_n284->SetUrl(person->SpritePath);
                m_n285->SetText(TrFormat("label.name", fmt::arg("name", person->Name)));
                m_n286->SetText(TrFormat("people.position", fmt::arg("job", person->Position)));
                m_n287->SetText(TrFormat("people.wage", fmt::arg("amount", NumberText::Grouped(person->Salary))));
                auto& friends = FriendManager::Instance();
                // GetFriend is asked only about someone already in the friend list; a person not
                // in it counts as relation 0, and GetRelationShip supplies the wording for that
                // number.
                const std::int32_t relation = friends.IsInFrendList(person->Id) ? friends.GetFriend(person->Id).RelationShip : 0;
                m_n288->SetText(TrFormat("people.relationship", fmt::arg("relation", ConfigManager::GetRelationShip(relation).Describe)));
            }
            break;
    }
    // Turned last, once the page's fields are filled. The enum value is used as the page index, so
    // the order of VisitPage must match the pages of m_c2.
    m_c2->SetSelectedIndex(static_cast<int>(visit->Page));
}
