/*
 * Sets the summary's portrait, unless its url is empty, and starts the contacts.
 */
#include "screens/people/UI_Peoples_5.h"

#include "screens/people/PeopleUi.h"
#include "screens/people/UI_ContactPanel.h"
#include "ui/GLoader.h"

void UI_Peoples_5::Init() {
    if (const std::string url = PeopleUi::PlayerPortrait(); !url.empty()) m_n72->m_n91->SetUrl(url);
    m_n73->Init();
}
