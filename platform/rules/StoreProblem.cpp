/*
 * Turns a StoreProblem into words, translated for the player or fixed English for logs. Reason
 * gives the bare translated phrase, which Notice and StoreError::PlayerText insert into longer
 * translated sentences; Name never goes through translation.
 */
#include "platform/rules/StoreProblem.h"

#include <fmt/format.h>

#include "core/Text.h"

std::string_view StoreProblemText::Reason(StoreProblem problem) {
    switch (problem) {
        case StoreProblem::None: return Tr("store.saved");
        case StoreProblem::InUse: return Tr("store.in_use");
        case StoreProblem::Busy: return Tr("store.busy");
        case StoreProblem::Full: return Tr("store.full");
        case StoreProblem::ReadOnly: return Tr("store.read_only");
        case StoreProblem::Io: return Tr("store.io");
        case StoreProblem::Broken: return Tr("store.broken");
        case StoreProblem::TooNew: return Tr("store.too_new");
    }
    // Reached only by a value outside the enum, which then reads as an Io failure. The switch has
    // no default, so compilers that check enum switches can point out a kind added without a case.
    return Tr("store.io");
}

std::string StoreProblemText::Notice(StoreProblem problem) {
    if (problem == StoreProblem::None) return std::string(Reason(problem));
    return TrFormat("store.retrying", fmt::arg("reason", Reason(problem)));
}

std::string_view StoreProblemText::Name(StoreProblem problem) {
    switch (problem) {
        case StoreProblem::None: return "saved";
        case StoreProblem::InUse: return "in use by another game";
        case StoreProblem::Busy: return "busy";
        case StoreProblem::Full: return "disk full";
        case StoreProblem::ReadOnly: return "read-only";
        case StoreProblem::Io: return "input/output error";
        case StoreProblem::Broken: return "broken";
        case StoreProblem::TooNew: return "saved by a newer version";
    }
    return "input/output error";
}

// InUse and TooNew have whole messages of their own; other kinds fill a shared sentence, so Full
// puts the "store.full" text into "store.cannot_open".
std::string StoreError::PlayerText() const {
    if (problem_ == StoreProblem::InUse) return Tr("store.in_use_at_start");
    if (problem_ == StoreProblem::TooNew) return Tr("store.too_new_at_start");
    return TrFormat("store.cannot_open", fmt::arg("reason", StoreProblemText::Reason(problem_)));
}
