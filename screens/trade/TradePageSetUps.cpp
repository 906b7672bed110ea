// The set-ups of this area's pages of the main screen (see screens/PageRegistry.h for the names and how
// to add one).
#include "screens/PageRegistry.h"

void RegisterTradePages(PageRegistry& pages) {
    (void)pages;
}
