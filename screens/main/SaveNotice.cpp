/*
 * Follows two signals of the store for as long as the object lives. A change of save status leads
 * to Reflash, which opens, rewrites or removes one notice known by ScreenName.
 */
#include "screens/main/SaveNotice.h"

#include "platform/rules/Prefs.h"
#include "screens/main/FGUIManager.h"
#include "screens/main/UI_UINotice.h"
#include "ui/GTextField.h"

SaveNotice::SaveNotice() {
    connection_ = Prefs::SaveStatusChanged().Add([this] { Reflash(); });
    // This notice isn't given ScreenName here, so a later successful save doesn't take it down
    // through Reflash.
    rewritten_ = Prefs::StoreRewritten().Add([] {
        auto* notice = UI_UINotice::Show(RewrittenText, false);
        notice->SetSortingOrder(kSortingOrder);
    });
    Reflash();
}

SaveNotice::~SaveNotice() {
    Prefs::SaveStatusChanged().Remove(connection_);
    Prefs::StoreRewritten().Remove(rewritten_);
}

void SaveNotice::Reflash() {
    const SaveStatus& status = Prefs::SaveState();
    auto* open = dynamic_cast<UI_UINotice*>(FGUIManager::GetUIObj(ScreenName));
    if (status.Saved()) {
        // Forgetting the problem lets the same one open a notice again if it returns after a good
        // save.
        shownProblem_ = 0;
        if (open) open->RemoveUI();
        return;
    }
    const int problem = static_cast<int>(status.problem);
    if (open) {
        open->m_n88->SetText(status.Notice());
    } else if (problem != shownProblem_) {
        auto* notice = UI_UINotice::Show(status.Notice(), false);
        notice->name = ScreenName;
        notice->SetSortingOrder(kSortingOrder);
    }
    // Remembered even after the player closes the notice, so the next failure with the same
    // problem stays quiet.
    shownProblem_ = problem;
}
