#pragma once
// Lazily created, process-wide objects (the managers, UIEventCenter, ...). Every singleton registers
// itself with Singletons on creation so that tests can drop them all and start from a clean process state.
#include <functional>
#include <memory>

class Singletons {
public:
    // Destroys every live singleton, newest first. The next Instance() creates a fresh object.
    static void ResetAll();
    static void Register(std::function<void()> reset);
};

template <class T>
class Singleton {
public:
    static T& Instance() {
        auto& slot = Slot();
        if (!slot) {
            slot = std::make_unique<T>();
            Singletons::Register([] { Slot().reset(); });
        }
        return *slot;
    }
    static bool Exists() { return Slot() != nullptr; }

protected:
    Singleton() = default;

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> slot;
        return slot;
    }
};
