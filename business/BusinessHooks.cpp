#include "business/BusinessHooks.h"

void BusinessHooks::Reset() {
    HasItem = [](std::int32_t) { return false; };
    SubscribeChangeArea = [](std::function<void()>) {};
    SettleItems = [] {};
}
