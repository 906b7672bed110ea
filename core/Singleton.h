#pragma once
// Lazily created, process-wide objects (the managers, UIEventCenter, ...). Every singleton registers
// itself with Singletons on creation so that tests can drop them all and start from a clean process state.
//
// Singletons are destroyed only by Singletons::ResetAll, never by the exit-time destruction of statics:
// the slots are plain pointers with no destructor, so a destructor that runs at any moment (a singleton
// cancelling a timer on another, a static of some file) sees either a live object or none, never a dead
// one. Every program tears them down in one ordered step before main returns (SingletonsTeardown).
#include <functional>

class Singletons {
public:
    // Destroys every live singleton, newest first. The next Instance() creates a fresh object.
    static void ResetAll();
    static void Register(std::function<void()> reset);
    // Live singletons (for tests of the teardown).
    [[nodiscard]] static std::size_t Count();
};

// Put one at the top of main (before any object that uses singletons): when main returns, or unwinds,
// every singleton is destroyed in order while everything they may touch still exists.
class SingletonsTeardown {
public:
    SingletonsTeardown() = default;
    ~SingletonsTeardown() { Singletons::ResetAll(); }
    SingletonsTeardown(const SingletonsTeardown&) = delete;
    SingletonsTeardown& operator=(const SingletonsTeardown&) = delete;
};

template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!slot_) {
            slot_ = new T();
            Singletons::Register([] {
                T* dying = slot_;
                slot_ = nullptr;  // a destructor asking for its own kind gets a fresh object, not itself
                delete dying;
            });
        }
        return *slot_;
    }
    static bool Exists() { return slot_ != nullptr; }

protected:
    Singleton() = default;

private:
    static inline T* slot_ = nullptr;  // constant-initialised, trivially destructible
};
