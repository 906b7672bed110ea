/*
 * Passes the business windows' shared requests on to the event centre, notice window and clock,
 * and writes amounts with their sign.
 */
#include "screens/business/BusinessUi.h"

#include "data/TimeController.h"
#include "screens/main/UI_UINotice.h"

namespace BusinessUi {

UIEventCenter& Center() { return UIEventCenter::Instance(); }

void ShowNotice(std::string_view text, bool releaseClock) { UI_UINotice::Show(std::string(text), releaseClock); }

bool Report(const ActionResult& result, bool releaseClock) {
    if (!result) ShowNotice(result.notice, releaseClock);
    return result.ok;
}

// The hold is a flag, not a count: one Release ends it however many pop-ups set it.
void Hold() { TimeController::Instance().TempPause = true; }
void Release() { TimeController::Instance().TempPause = false; }

std::string SignedChange(std::int64_t change) {
    if (change == 0) return "0";
    if (change > 0) return "+" + NumberText::Grouped(change);
    // A true minus sign, as wide as the plus.
    return "\u2212" + NumberText::Grouped(change).substr(1);
}

}  // namespace BusinessUi
