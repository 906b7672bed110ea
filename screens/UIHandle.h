#pragma once
// A weak handle to an object on screen. A timer, a refresh-signal handler or a queued window may outlive
// the window it was made for (the player closed it, the run ended); through a handle it finds the window
// gone instead of touching freed memory. A disposed object (or one in a disposed window) counts as gone
// at once, before the end of the frame frees it.
#include <utility>

#include "core/Signal.h"
#include "ui/GObject.h"

template <class T>
class UIHandle {
public:
    UIHandle() = default;
    explicit UIHandle(T* obj) : ref_(obj) {}
    // The object, or null once it is disposed or freed.
    [[nodiscard]] T* get() const { return ref_.Live(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    UIRef<T> ref_;
};

// Adds a handler that runs only while owner exists: once the window is gone the handler does nothing
// (the signal keeps the empty entry until it is cleared at the end of the run).
template <class T, class... Args, class F>
void ListenWhileAlive(T* owner, Signal<Args...>& signal, F handler) {
    signal.Add([h = UIHandle<T>(owner), handler = std::move(handler)](Args... args) {
        if (T* o = h.get()) handler(*o, args...);
    });
}
