/*
 * Maps page names to set-up functions. Game builds the shared table once, letting each area Add
 * its entries; Run looks a page up and calls its set-up, returning false when there is none or it
 * throws a standard exception.
 */
#include "screens/PageRegistry.h"

#include <exception>

#include "core/Log.h"

PageRegistry& PageRegistry::Game() {
    static PageRegistry* game = [] {
        auto* table = new PageRegistry();  // lives to the end of the process, like the package
        RegisterTradePages(*table);
        RegisterBusinessPages(*table);
        RegisterPeoplePages(*table);
        return table;
    }();
    return *game;
}

void PageRegistry::Add(const std::string& pageName, SetUp setUp) {
    if (setUps_.contains(pageName)) Log::Warn("the page {} has two set-ups; the later one is used", pageName);
    setUps_[pageName] = std::move(setUp);
}

bool PageRegistry::Has(const std::string& pageName) const { return setUps_.contains(pageName); }

bool PageRegistry::Run(const std::string& pageName, GComponent& page) {
    auto it = setUps_.find(pageName);
    if (it == setUps_.end()) {
        // insert reports true only for a name not yet in reported_, which limits the warning to
        // the first attempt.
        if (reported_.insert(pageName).second) Log::Warn("the page {} has no set-up in this build yet", pageName);
        return false;
    }
    try {
        it->second(page);
    } catch (const std::exception& e) {
        Log::Error("setting up the page {} failed: {}", pageName, e.what());
        return false;
    }
    return true;
}
