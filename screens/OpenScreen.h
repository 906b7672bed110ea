#pragma once
// A window's usual way on screen: created from the package, given its screen name, set up, shown.
template <class W>
W* OpenScreen(const char* screenName) {
    auto* w = W::CreateInstance();
    w->name = screenName;
    w->Init();
    w->ShowUI();
    return w;
}
