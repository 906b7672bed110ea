#include "core/Singleton.h"

#include <vector>

namespace {
// Never destroyed: a singleton may be created or dropped while the statics of other files are being torn
// down at exit.
std::vector<std::function<void()>>& Resets() {
    static auto* resets = new std::vector<std::function<void()>>();
    return *resets;
}
}  // namespace

void Singletons::Register(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

std::size_t Singletons::Count() { return Resets().size(); }

void Singletons::ResetAll() {
    // A destructor may touch another singleton and re-create it; keep going until nothing is left.
    while (!Resets().empty()) {
        auto resets = std::move(Resets());
        Resets().clear();
        for (auto it = resets.rbegin(); it != resets.rend(); ++it) (*it)();
    }
}
