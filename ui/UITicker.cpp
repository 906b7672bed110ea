/*
 * Calls Tick on each registered object once per Run. Objects add and remove themselves through
 * StartTicking and StopTicking, also from inside a Tick, and the destructor unregisters.
 */
#include "ui/UITicker.h"

#include <algorithm>
#include <exception>

#include "core/Log.h"

namespace {
struct Registry {
    std::vector<Tickable*> items;
    bool running = false;
    bool dirty = false;
};
// Never destroyed: a Tickable may end after static destruction has begun.
Registry& Reg() {
    static auto* r = new Registry();
    return *r;
}
}  // namespace

Tickable::~Tickable() { StopTicking(); }

void Tickable::StartTicking() {
    // Prevents a second entry, which would tick the object twice per frame.
    if (ticking_) return;
    ticking_ = true;
    Reg().items.push_back(this);
}

void Tickable::StopTicking() {
    if (!ticking_) return;
    ticking_ = false;
    auto& r = Reg();
    auto it = std::find(r.items.begin(), r.items.end(), this);
    if (it == r.items.end()) return;
    // Erasing during a run would shift later entries and make the loop skip one.
    if (r.running) {
        *it = nullptr;  // compacted after the run
        r.dirty = true;
    } else {
        r.items.erase(it);
    }
}

void UITicker::Run(float dt) {
    auto& r = Reg();
    r.running = true;
    // Fixed up front, so objects added during this run first tick in the next one. Indexing is
    // needed because adding may reallocate the vector.
    const std::size_t n = r.items.size();
    for (std::size_t i = 0; i < n; ++i) {
        Tickable* t = r.items[i];
        if (!t) continue;
        try {
            t->Tick(dt);
        } catch (const std::exception& e) {
            Log::Error("ui frame step failed: {}", e.what());
        }
    }
    r.running = false;
    if (r.dirty) {
        std::erase(r.items, nullptr);
        r.dirty = false;
    }
}

std::size_t UITicker::Count() { return Reg().items.size() - std::count(Reg().items.begin(), Reg().items.end(), nullptr); }
