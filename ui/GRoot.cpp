/*
 * Runs the top of the object tree: it maps the window to logical coordinates, turns pointer and
 * key input into events, and drives each frame. A press records the chain of objects under it,
 * innermost first; moves and the release go to that same chain, until a scroll pane takes over the
 * drag or the release becomes a click. Objects remembered between calls are held as UIRef and
 * looked up again at each use, since handlers may dispose them. Frame updates first, then lays
 * out, then draws, so what is drawn reflects the changes made by that frame's ticks.
 */
#include "ui/GRoot.h"

#include <algorithm>
#include <cmath>

#include "ui/GTween.h"
#include "ui/Renderer.h"
#include "ui/ScrollPane.h"
#include "ui/UIConfig.h"

GRoot::GRoot() {
    name = "GRoot";
    opaque = false;
    SetSize(UIConfig::designWidth, UIConfig::designHeight);
    window_ = {UIConfig::designWidth, UIConfig::designHeight};
}

GRoot::~GRoot() {
    HidePopup();  // popups belong to their owners (a choice box), not to the root
    touch_ = {};
    hover_.clear();
    focus_.Reset();
    RemoveChildren(true);  // children go now, while the root they may talk to still exists
    // This root will run no further Update, so objects still queued are freed here.
    FlushDisposedObjects();
}

void GRoot::SetWindowSize(int width, int height) {
    // At least one pixel each way, so a minimised window cannot make the scale zero and the
    // divisions below fail.
    window_ = {static_cast<float>(std::max(1, width)), static_cast<float>(std::max(1, height))};
    const float dw = UIConfig::designWidth, dh = UIConfig::designHeight;
    // The smaller ratio lets the whole design fit. For a 600x1000 design in a 1600x1600 window the
    // scale is 1.6 and the logical size 1000x1000; the width is then cut to 750, which leaves bars
    // of 200 pixels at each side.
    scale_ = std::min(window_.x / dw, window_.y / dh);
    float lw = window_.x / scale_, lh = window_.y / scale_;
    // Wider than the widest phone, the phone shape is kept with bars at the sides (a layout for a tall
    // screen stretched across a landscape one reads badly). Taller, the root takes the whole height: the
    // screens' bars keep to the window's edges and the pages grow between them.
    constexpr float kWidest = 3.f / 4.f;
    lw = std::min(lw, lh * kWidest);
    // The small addition keeps a float result such as 749.9999 from dropping to 749.
    lw = std::floor(lw + 0.01f);
    lh = std::floor(lh + 0.01f);
    offset_ = {std::max(0.f, std::floor((window_.x - lw * scale_) / 2)), std::max(0.f, std::floor((window_.y - lh * scale_) / 2))};
    SetSize(lw, lh);
}

// Takes the scale as given: no fitting, no width limit and no side bars. A scale of zero or less
// counts as 1.
void GRoot::SetWindowSizeScaled(int width, int height, float scale) {
    window_ = {static_cast<float>(std::max(1, width)), static_cast<float>(std::max(1, height))};
    scale_ = scale > 0 ? scale : 1.f;
    offset_ = {0, 0};
    SetSize(std::floor(window_.x / scale_), std::floor(window_.y / scale_));
}

// ---- hit testing -------------------------------------------------------------------------------------

GObject* GRoot::HitTest(Vec2 p) {
    // Points in the bars beside the root hit nothing.
    if (p.x < 0 || p.y < 0 || p.x >= w_ || p.y >= h_) return nullptr;
    const auto& order = Children();
    // Popups first, then children top-down; a modal child blocks everything below it.
    for (auto it = popups_.rbegin(); it != popups_.rend(); ++it)
        if (GComponent* pop = it->Live())
            if (GObject* hit = pop->HitTest(pop->RootToLocal(p))) return hit;
    std::vector<GObject*> sorted(order.begin(), order.end());
    // The sort is stable, so among equal orders the child added later comes later and, walking
    // backwards, is tested first.
    std::stable_sort(sorted.begin(), sorted.end(), [](GObject* a, GObject* b) { return a->SortingOrder() < b->SortingOrder(); });
    for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) {
        GObject* c = *it;
        if (std::any_of(popups_.begin(), popups_.end(), [c](const UIRef<GComponent>& pop) { return pop.Is(c); })) continue;
        if (GObject* hit = c->HitTest(c->RootToLocal(p))) return hit;
        // Returning the root itself means "blocked": TouchDown then starts with an empty chain,
        // and ClickAt reports false.
        if (auto* comp = dynamic_cast<GComponent*>(c); comp && comp->modal && comp->Shown()) return this;
    }
    return nullptr;
}

GObject* GRoot::ObjectAt(Vec2 p) { return HitTest(p); }

GRoot::Chain GRoot::ChainOf(GObject* o) const {
    Chain chain;
    for (; o; o = o->Parent()) chain.emplace_back(o);
    return chain;
}

void GRoot::Raise(Signal<EventContext&> GObject::*sig, const Chain& chain, EventContext& ev) {
    // A handler may dispose or free what comes after it in the chain: each step looks again.
    for (const auto& ref : chain) {
        if (ev.stopped) break;
        GObject* o = ref.Live();
        if (!o) continue;
        // The sender changes at each step up the chain, while the initiator stays the same.
        ev.sender = o;
        (o->*sig).Raise(ev);
    }
}

ScrollPane* GRoot::DraggedPane() const {
    GComponent* owner = touch_.paneOwner.Live();
    return owner ? owner->GetScrollPane() : nullptr;
}

// ---- touches -----------------------------------------------------------------------------------------

void GRoot::TouchDown(Vec2 p, int button) {
    GObject* hit = HitTest(p);
    if (!popups_.empty()) {
        bool inside = false;
        for (const auto& pop : popups_)
            for (GObject* o = hit; o; o = o->Parent())
                if (pop.Is(o)) inside = true;
        // The hit was found before the popup closed, so the same press still goes on to the object
        // that lay outside it.
        if (!inside) HidePopup();
    }
    // Done before onTouchBegin is raised, so focus set by a handler of this press is kept.
    if (!focus_.Is(hit)) SetFocus(nullptr);
    touch_ = {};
    touch_.active = true;
    touch_.down = touch_.last = p;
    touch_.lastTime = time_;
    touch_.chain = ChainOf(hit == this ? nullptr : hit);
    EventContext ev;
    ev.initiator = hit;
    ev.position = p;
    ev.button = button;
    Raise(&GObject::onTouchBegin, touch_.chain, ev);
}

void GRoot::TouchMove(Vec2 p) {
    if (!touch_.active) {
        UpdateHover(p);
        return;
    }
    // time_ advances only in Update, so two moves within one frame would give a dt of zero; 1/120
    // is the least passed on.
    const float dt = static_cast<float>(std::max(1.0 / 120, time_ - touch_.lastTime));
    touch_.lastTime = time_;
    // Once a pane has the drag, the pressed objects get no more onTouchMove.
    if (touch_.dragged) {
        if (ScrollPane* pane = DraggedPane()) pane->DragTo(p, dt);
        touch_.last = p;
        return;
    }
    EventContext ev;
    ev.initiator = touch_.chain.empty() ? nullptr : touch_.chain.front().Live();
    ev.position = p;
    Raise(&GObject::onTouchMove, touch_.chain, ev);
    touch_.last = p;
    if (ev.stopped) return;  // a slider or scroll bar took the move
    const Vec2 d{p.x - touch_.down.x, p.y - touch_.down.y};
    if (std::fabs(d.x) < UIConfig::dragThreshold && std::fabs(d.y) < UIConfig::dragThreshold) return;
    // Far enough: the innermost pane that can scroll that way takes the drag and the tap is off.
    for (const auto& ref : touch_.chain)
        if (auto* c = dynamic_cast<GComponent*>(ref.Live()); c && c->GetScrollPane() && c->GetScrollPane()->CanScroll(d)) {
            // The pane's owner is remembered, not the pane, so DraggedPane can tell when the owner
            // is gone.
            touch_.paneOwner = c;
            touch_.dragged = true;
            // The drag begins at the press point, not here, so the pane is told the full distance
            // including the part below the threshold.
            c->GetScrollPane()->BeginDrag(touch_.down);
            c->GetScrollPane()->DragTo(p, dt);
            break;
        }
}

void GRoot::TouchUp(Vec2 p, int button) {
    if (!touch_.active) return;
    Touch t = std::move(touch_);
    // Cleared before any handler runs, so a handler that starts another touch or click does not
    // meet this one half finished.
    touch_ = {};
    EventContext ev;
    ev.initiator = t.chain.empty() ? nullptr : t.chain.front().Live();
    ev.position = p;
    ev.button = button;
    Raise(&GObject::onTouchEnd, t.chain, ev);
    if (t.dragged) {
        if (auto* owner = t.paneOwner.Live(); owner && owner->GetScrollPane()) owner->GetScrollPane()->EndDrag();
        return;
    }
    // The click goes to the deepest pressed object that is still under the pointer.
    GObject* hit = HitTest(p);
    // Finds the innermost object common to press and release. Pressing a button's icon and
    // releasing on its label clicks the button, since both chains contain it.
    std::vector<GObject*> upChain;
    for (GObject* o = hit; o; o = o->Parent()) upChain.push_back(o);
    GObject* target = nullptr;
    for (const auto& ref : t.chain)
        if (GObject* o = ref.Live(); o && std::find(upChain.begin(), upChain.end(), o) != upChain.end()) {
            target = o;
            break;
        }
    if (!target || target == this) return;
    EventContext click;
    click.initiator = target;
    click.position = p;
    click.button = button;
    Raise(&GObject::onClick, ChainOf(target), click);
}

void GRoot::Wheel(Vec2 p, float steps) {
    // The innermost pane that can move at all takes the wheel; a row scrolls sideways with it.
    for (GObject* o = HitTest(p); o; o = o->Parent())
        if (auto* c = dynamic_cast<GComponent*>(o); c && c->GetScrollPane()) {
            ScrollPane* pane = c->GetScrollPane();
            // A pane whose content already fits has no range, so the wheel passes on to the next
            // pane outwards.
            if ((pane->Vertical() && pane->MaxY() > 0) || (pane->Horizontal() && pane->MaxX() > 0)) {
                pane->OnWheel(steps);
                return;
            }
        }
}

bool GRoot::ClickAt(Vec2 p) {
    GObject* hit = HitTest(p);
    TouchDown(p);
    TouchUp(p);
    // Tells whether something other than the bare root was under the point before the press, not
    // whether a handler ran. The handlers may have freed hit, so it is only compared here.
    return hit && hit != this;
}

// Clicks the centre of the object through normal hit testing, so anything lying on top there takes
// the click instead.
bool GRoot::Click(GObject* obj) {
    if (!obj || !obj->OnStage()) return false;
    const Rect r = obj->RootRect();
    return ClickAt({r.x + r.w / 2, r.y + r.h / 2});
}

// Compares the old and new chains and notifies only the difference. Moving from icon A to icon B
// inside one button raises roll-out on A and roll-over on B, and nothing on the button.
void GRoot::UpdateHover(Vec2 p) {
    Chain chain = ChainOf(HitTest(p));
    auto holds = [](const Chain& in, GObject* o) {
        return std::any_of(in.begin(), in.end(), [o](const UIRef<GObject>& r) { return r.Is(o); });
    };
    EventContext ev;
    ev.position = p;
    const Chain before = std::move(hover_);
    hover_ = chain;  // a handler below that moves the pointer again sees the new state
    for (const auto& ref : before)
        if (GObject* o = ref.Live(); o && !holds(chain, o)) {
            ev.sender = o;
            o->onRollOut.Raise(ev);
        }
    for (const auto& ref : chain)
        if (GObject* o = ref.Live(); o && !holds(before, o)) {
            ev.sender = o;
            o->onRollOver.Raise(ev);
        }
}

void GRoot::OnMouseDown(float x, float y, int button) { TouchDown(WindowToRoot({x, y}), button); }
void GRoot::OnMouseMove(float x, float y) { TouchMove(WindowToRoot({x, y})); }
void GRoot::OnMouseUp(float x, float y, int button) { TouchUp(WindowToRoot({x, y}), button); }
void GRoot::OnWheel(float x, float y, float steps) { Wheel(WindowToRoot({x, y}), steps); }

// ---- focus and text ----------------------------------------------------------------------------------

void GRoot::SetFocus(GObject* obj) {
    GObject* old = focus_.Get();  // null too when the focused object was freed
    // When a focused text input has been freed, old is null just like obj; textFocus_ still lets
    // the call through, so the app hears that text entry ended.
    if (obj == old && !(obj == nullptr && textFocus_)) return;
    if (auto* input = dynamic_cast<GTextInput*>(old)) input->OnFocus(false);
    focus_ = obj;
    auto* in = dynamic_cast<GTextInput*>(obj);
    if (in) in->OnFocus(true);
    textFocus_ = in != nullptr;
    if (onTextInputFocus) {
        Rect r;
        if (in) {
            const Rect c = in->CaretRect();
            // The caret box is passed in window pixels, because the callback's receiver works
            // outside the root's logical coordinates.
            const Vec2 a = RootToWindow(in->LocalToRoot({c.x, c.y}));
            r = {a.x, a.y, c.w * scale_, c.h * scale_};
        }
        onTextInputFocus(in != nullptr, r);
    }
}

void GRoot::OnTextInput(std::string_view utf8) {
    if (auto* in = dynamic_cast<GTextInput*>(Focus())) in->InsertText(utf8);
}
void GRoot::OnTextEditing(std::string_view utf8) {
    if (auto* in = dynamic_cast<GTextInput*>(Focus())) in->SetComposition(utf8);
}
// A focused text input takes every key, Escape included; popups close on Escape only when none has
// focus.
void GRoot::OnKey(UIKey key) {
    if (auto* in = dynamic_cast<GTextInput*>(Focus())) {
        in->OnKey(key);
        return;
    }
    if (key == UIKey::Escape && HasPopup()) HidePopup();
}

// ---- popups ------------------------------------------------------------------------------------------

void GRoot::ShowPopup(GComponent* popup, GObject* target) {
    if (!popup) return;
    if (std::none_of(popups_.begin(), popups_.end(), [popup](const UIRef<GComponent>& p) { return p.Is(popup); }))
        popups_.emplace_back(popup);
    // Must come before Center, which does nothing without a parent.
    AddChild(popup);
    if (target) {
        const Rect r = target->RootRect();
        float y = r.y + r.h;
        // With a root 1000 high, a target at y = 900 that is 50 high and a popup of 200, opening
        // below would end at 1150, so y becomes 700. If there is no room above either, it stays
        // below.
        if (y + popup->Height() > h_ && r.y - popup->Height() >= 0) y = r.y - popup->Height();  // no room below: open upwards
        // The inner max keeps the upper limit from going below zero when the popup is wider than
        // the root.
        popup->SetXY(std::clamp(r.x, 0.f, std::max(0.f, w_ - popup->Width())), y);
    } else {
        popup->Center();
    }
}

void GRoot::HidePopup(GComponent* popup) {
    auto hide = [this](GComponent* p) {
        // The popup is taken off the root but not disposed, so its owner can show it again. One
        // that has moved to another parent is left there.
        if (p->Parent() == this) RemoveChild(p, false);
    };
    if (!popup) {
        const auto all = std::move(popups_);
        // The list is emptied before the removals, so code they trigger sees no open popups.
        popups_.clear();
        for (const auto& ref : all)
            if (GComponent* p = ref.Get()) hide(p);
        return;
    }
    const auto it = std::find_if(popups_.begin(), popups_.end(), [popup](const UIRef<GComponent>& p) { return p.Is(popup); });
    if (it == popups_.end()) return;
    popups_.erase(it);
    hide(popup);
}

// ---- frame -------------------------------------------------------------------------------------------

void GRoot::Prune() {
    // Handles never dangle; this only forgets what is gone or on its way out, so the lists stay short.
    auto gone = [](const UIRef<GObject>& r) { return r.Live() == nullptr; };
    std::erase_if(touch_.chain, gone);
    std::erase_if(hover_, gone);
    std::erase_if(popups_, [this](const UIRef<GComponent>& r) {
        GComponent* p = r.Live();
        // A popup that was removed from the root without HidePopup is forgotten here.
        return !p || p->Parent() != this;
    });
    if (!touch_.paneOwner.Live()) touch_.paneOwner.Reset();
    if (!focus_.Live()) {
        if (focus_.Get() || textFocus_) SetFocus(nullptr);  // the app stops the platform's text input
        focus_.Reset();
    }
}

void GRoot::Update(float dt) {
    time_ += dt;
    // Ticks run first and may dispose objects. Prune must come before the flush: a disposed text
    // input that has focus still exists at that point and can be told it lost it.
    UITicker::Run(dt);
    GTween::Collect();
    Prune();
    FlushDisposedObjects();
}

void GRoot::DrawFrame(Renderer& r) {
    DrawContext dc;
    dc.renderer = &r;
    dc.origin = offset_;
    dc.scale = dc.scaleY = scale_;
    const Vec2 out = r.OutputSize();
    // Drawing is limited to the root's area, so nothing spills into the side bars.
    dc.clip = Rect{offset_.x, offset_.y, w_ * scale_, h_ * scale_}.Intersect({0, 0, out.x, out.y});
    r.PushClip(dc.clip);
    // The modal layer goes right under the topmost modal window.
    const auto& order = DrawOrder();
    // Only the last shown modal in draw order gets the layer, so everything below it, other modals
    // included, is dimmed once. -1 means no layer.
    int lastModal = -1;
    for (int i = 0; i < static_cast<int>(order.size()); ++i)
        if (auto* c = dynamic_cast<GComponent*>(order[static_cast<std::size_t>(i)]); c && c->modal && c->Shown()) lastModal = i;
    for (int i = 0; i < static_cast<int>(order.size()); ++i) {
        if (i == lastModal) r.FillRect(dc.clip, UIConfig::modalLayerColor);
        order[static_cast<std::size_t>(i)]->Draw(dc);
    }
    r.PopClip();
}

void GRoot::Frame(float dt, Renderer& r, Color clear) {
    Update(dt);
    Layout();
    r.BeginFrame(clear);
    DrawFrame(r);
    r.EndFrame();
}
