#pragma once
// A whole game's wiring for the length of a scope (tests, benchmarks, tools): a fresh process state with
// GameSetup installed, and a fresh one again at the end, so nothing a scope changed leaks into the next.
#include "core/Singleton.h"
#include "game/GameSetup.h"

class GameWorld {
public:
    explicit GameWorld(const GameSetup::Options& options = {}) {
        Singletons::ResetAll();
        GameSetup::Install(options);
    }
    ~GameWorld() { Singletons::ResetAll(); }
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;
};
