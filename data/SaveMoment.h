#pragma once
// One moment of the game as the save keeps it: one player action, one day step, one input event of the
// window. Everything written while a moment is open commits in one store transaction: the player record
// as it is written and, when the outermost moment ends, every manager's record that changed, written from
// the managers' state at that point. A process killed at any time therefore leaves the state after some
// whole moment, never cash spent on goods that are not in the storeroom.
//
//     ActionResult BuyGoods(...) {
//         const SaveMoment moment;
//         ...
//     }
//
// Moments nest: one inside another (an action that settles the run, a day step inside an input event)
// joins the outer one, which saves once at its end. The save also runs when the moment is left by an
// exception, as a day step's does: each write is a whole record.
#include "platform/rules/PrefsStore.h"

class SaveMoment {
public:
    SaveMoment();
    ~SaveMoment();
    SaveMoment(const SaveMoment&) = delete;
    SaveMoment& operator=(const SaveMoment&) = delete;

    // Whether a moment is open (the managers' records will be saved when it ends).
    [[nodiscard]] static bool Open();

private:
    bool outermost_;
    PrefsWriteGroup group_;  // begun after outermost_ is known, ended after the save
};
