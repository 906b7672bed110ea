#pragma once
// What the business windows share: the notice for a refused action, the clock's hold while a pop-up is
// open, the colours and signs of changes (numbers themselves are NumberText's), and refresh subscriptions that
// stop reaching a page once it is gone.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/ActionResult.h"
#include "core/Signal.h"
#include "data/UIEventCenter.h"
#include "screens/main/NumberText.h"
#include "ui/Geometry.h"

class GComponent;

namespace BusinessUi {

UIEventCenter& Center();

// The shared notice window with text. Its close button releases the clock's hold, unless the notice sits
// over a pop-up that stays open and keeps holding it (releaseClock false).
void ShowNotice(std::string_view text, bool releaseClock = true);
// Shows the notice of a refused action; true when the action was done.
bool Report(const ActionResult& result, bool releaseClock = true);

// The clock's temporary hold, set by every modal pop-up while it is open.
void Hold();
void Release();

// Creates the window class W under its screen name ("m_UI_" + its component, unless another is given),
// and leaves the set-up to the caller.
template <class W>
W* Create(std::string_view name = {}) {
    W* w = W::CreateInstance();
    w->name = name.empty() ? std::string("m_UI_") + W::ComponentName : std::string(name);
    return w;
}

// The colours of a rise and a fall (prices, assets), as on a Chinese market board: red is a rise, green a
// fall. A coloured change always carries its sign or an arrow too, so that it reads without colour.
inline constexpr Color Rise{0xD9, 0x45, 0x3B, 0xFF};
inline constexpr Color Fall{0x2E, 0x9E, 0x5B, 0xFF};
// A change of an amount with its sign: "+13,000", "−13,000" (a true minus sign), "0".
std::string SignedChange(std::int64_t change);

// Refresh subscriptions of a page or item: each handler runs only while its owner lives, so a signal raised
// after the owner was disposed (and before the run's end clears every listener) reaches nothing.
class Subscriptions {
public:
    Subscriptions() : alive_(std::make_shared<bool>(true)) {}
    ~Subscriptions() { *alive_ = false; }
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;

    void On(Signal<>& signal, std::function<void()> handler) {
        signal.Add([alive = std::weak_ptr<bool>(alive_), handler = std::move(handler)] {
            if (auto a = alive.lock(); a && *a) handler();
        });
    }

private:
    std::shared_ptr<bool> alive_;
};

}  // namespace BusinessUi
