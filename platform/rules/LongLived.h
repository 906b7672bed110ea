#pragma once
// The long-lived bridge components (soundController, adController, taptapController, rateController):
// one object each for the life of the app, reached through a static `instance`. The first object made
// registers itself; a second one stays unregistered and inert, as a duplicate component would destroy
// itself. The owner (the app, or a test) decides the lifetime, so tests get a fresh object each time.
#include <typeinfo>

#include "core/Log.h"

template <class T>
class LongLived {
public:
    static inline T* instance = nullptr;

    LongLived(const LongLived&) = delete;
    LongLived& operator=(const LongLived&) = delete;

    [[nodiscard]] bool IsRegistered() const { return instance == static_cast<const T*>(this); }

protected:
    LongLived() {
        if (instance == nullptr)
            instance = static_cast<T*>(this);
        else
            Log::Warn("a second {} was created; the first one stays in charge", typeid(T).name());
    }
    ~LongLived() {
        if (instance == static_cast<T*>(this)) instance = nullptr;
    }
};
