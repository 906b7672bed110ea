#include "screens/people/UI_UINewsPaper.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Text.h"
#include "core/Time.h"
#include "data/ContentText.h"
#include "data/UIEventCenter.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "data/TimeController.h"
#include "people/EventManager.h"
#include "ui/GLoader.h"
#include "ui/GTextField.h"
#include "ui/Transition.h"
#include "screens/main/NumberText.h"

namespace {

std::string Signed(std::int32_t n) { return n > 0 ? "+" + NumberText::Grouped(n) : NumberText::Grouped(n); }

}  // namespace

void UI_UINewsPaper::Init() {
    const Time now = DataController::inst().getUserData().CurrentTime;
    m_n264->SetText(now.ToString());
    // The month's paper comes while the saved date still holds the month's last day and the clock already
    // stands on the 1st: its number counts the clock's months, so the first paper is 第1期 (as the command
    // line prints it) and a paper opened again later in the month keeps its number.
    const Time clock = TimeController::Instance().CurrentTime;
    const int issue = std::max(Time::SubMonth(Time::StartTime(), now), Time::SubMonth(Time::StartTime(), clock));
    m_n265->SetText(TrFormat("people.newspaper.issue", fmt::arg("n", issue)));

    const auto& events = EventManager::Instance();
    const auto* current = events.CurrentEvent ? &*events.CurrentEvent : nullptr;
    auto at = [&](std::size_t i) -> const EventConfig* {
        return current && i < current->size() && (*current)[i] ? &*(*current)[i] : nullptr;
    };
    const EventConfig* dated = at(0);
    m_c1->SetSelectedIndex(dated ? 0 : 1);
    if (dated) m_n270->SetText(ContentText::Show(dated->EventText));
    const EventConfig* daily = at(1);
    m_c2->SetSelectedIndex(daily ? 0 : 1);
    if (daily) m_n274->SetText(ContentText::Show(daily->EventText));
    if (const EventConfig* personal = at(2)) ShowPersonal(*personal);

    m_t0->Play();
    m_n286->onClick.Add([this](EventContext&) {
        RemoveUI();
        UIEventCenter::Instance().CloseWindowCallBack(UIWindowType::NewPaper);
    });
}

void UI_UINewsPaper::ShowPersonal(const EventConfig& event) {
    const auto& events = EventManager::Instance();
    for (const Result& result : event.Results) {
        switch (result.Type) {
            case ResultType::FreeGoods:
                if (events.FreeGetGoods)
                    ShowReward(ConfigManager::GetGoodsConfig(events.FreeGetGoods->Id).SpritePath,
                               fmt::format("+{}", events.FreeGetGoods->Num));
                break;
            case ResultType::LossGoods:
                if (events.LossGoods)
                    ShowReward(ConfigManager::GetGoodsConfig(events.LossGoods->Id).SpritePath,
                               std::to_string(events.LossGoods->Num));
                break;
            case ResultType::Item: {
                // The picture and the item's name: the amount beside the picture is otherwise left empty.
                const ItemConfig& item = ConfigManager::GetItemConfig(result.ResultId);
                ShowReward(item.SpritePath, item.Name);
                break;
            }
            case ResultType::Fame:
            case ResultType::Cash:
                m_c3->SetSelectedIndex(1);
                m_c4->SetSelectedIndex(0);
                m_c5->SetSelectedIndex(result.Type == ResultType::Fame ? 2 : 1);
                m_n282->SetText(Signed(result.ResultNum));
                break;
            default: break;
        }
    }
    m_n278->SetText(ContentText::Show(event.EventText));
}

void UI_UINewsPaper::ShowReward(const std::string& picture, const std::string& amount) {
    m_c3->SetSelectedIndex(1);
    m_c4->SetSelectedIndex(1);
    m_n281->SetUrl(picture);
    m_n282->SetText(amount);
}
