#pragma once
// Tells the player when the game cannot save (a full disk, a read-only folder ...): a notice with the
// reason stays up while saving fails (the store keeps retrying), and goes by itself once a save succeeds.
// Closed by the player, it comes back only when the reason changes or saving fails again later. When the
// saved game's file was deleted or replaced while the game ran (and written anew), it says so once.
#include "core/Text.h"
#include "core/Signal.h"

class SaveNotice {
public:
    static constexpr const char* ScreenName = "m_UI_SaveNotice";
    static constexpr int kSortingOrder = 1'000'000;  // over every window, under the wait pane
    static constexpr TextRef RewrittenText{"notice.save_rewritten"};

    SaveNotice();
    ~SaveNotice();
    SaveNotice(const SaveNotice&) = delete;
    SaveNotice& operator=(const SaveNotice&) = delete;

    // Shows, updates or removes the notice from the store's save status.
    void Reflash();

private:
    Signal<>::Connection connection_ = 0;
    Signal<>::Connection rewritten_ = 0;
    int shownProblem_ = 0;  // the problem last shown (0: none)
};
