#pragma once
// A weak handle to an object on screen. A timer, a refresh-signal handler or a queued window may outlive
// the window it was made for (the player closed it, the run ended); through a handle it finds the window
// gone instead of touching freed memory. A disposed object counts as gone at once, before the end of
// the frame frees it.
#include <memory>
#include <utility>

#include "core/Signal.h"
#include "ui/GObject.h"
#include "ui/UITicker.h"

namespace ui_handle_detail {
// Lives as long as the object (an attachment) and says so when it goes.
class Token final : public Tickable {
public:
    explicit Token(std::shared_ptr<bool> alive) : alive_(std::move(alive)) {}
    ~Token() override { *alive_ = false; }
    void Tick(float) override {}

private:
    std::shared_ptr<bool> alive_;
};
}  // namespace ui_handle_detail

template <class T>
class UIHandle {
public:
    UIHandle() = default;
    explicit UIHandle(T* obj) : obj_(obj) {
        if (!obj_) return;
        alive_ = std::make_shared<bool>(true);
        obj_->AddAttachment(std::make_unique<ui_handle_detail::Token>(alive_));
    }
    // The object, or null once it is disposed or freed.
    [[nodiscard]] T* get() const { return alive_ && *alive_ && !obj_->Disposed() ? obj_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    // Whether the object still exists in memory (it may be disposed and waiting for the end of the frame).
    [[nodiscard]] bool Exists() const { return alive_ && *alive_; }
    [[nodiscard]] T* Raw() const { return obj_; }

private:
    T* obj_ = nullptr;
    std::shared_ptr<bool> alive_;
};

// Adds a handler that runs only while owner exists: once the window is gone the handler does nothing
// (the signal keeps the empty entry until it is cleared at the end of the run).
template <class T, class... Args, class F>
void ListenWhileAlive(T* owner, Signal<Args...>& signal, F handler) {
    signal.Add([h = UIHandle<T>(owner), handler = std::move(handler)](Args... args) {
        if (T* o = h.get()) handler(*o, args...);
    });
}
