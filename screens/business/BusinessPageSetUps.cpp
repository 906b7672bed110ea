// The set-ups of this area's pages of the main screen (see screens/PageRegistry.h for the names and how
// to add one): the companies page and the projects page.
#include "screens/PageRegistry.h"
#include "screens/business/UI_Companys_3.h"
#include "screens/business/UI_Projects_4.h"

void RegisterBusinessPages(PageRegistry& pages) {
    pages.Add("m_UI_Companys_3", [](GComponent& page) { static_cast<UI_Companys_3&>(page).Init(); });
    pages.Add("m_UI_Projects_4", [](GComponent& page) { static_cast<UI_Projects_4&>(page).Init(); });
}
