/*
 * Implements what all display objects share: geometry with relations, coordinate conversion,
 * drawing context, hit testing and delayed deletion. A move or resize goes through SetXY or
 * SetSize, which work out the delta and pass it to related objects; those apply it through the
 * same two setters, so a change travels along a chain of relations. Dispose only detaches an
 * object and queues it, and FlushDisposedObjects frees it later. Relations are raw pointers held
 * on both sides, so the destructor has to unhook them.
 */
#include "ui/GObject.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/Error.h"
#include "ui/GComponent.h"
#include "ui/GGroup.h"
#include "ui/GTween.h"
#include "ui/Gears.h"
#include "ui/PackageFormat.h"
#include "ui/Parse.h"

namespace {
// Disposed objects wait here until the end of the frame (GRoot::Update), so a click handler can
// dispose its own window while the input pass still walks it.
// Never destroyed: objects still queued at exit must not be freed after the tween pool they touch.
std::vector<std::unique_ptr<GObject>>& DisposeQueue() {
    static auto* q = new std::vector<std::unique_ptr<GObject>>();
    return *q;
}
}  // namespace

void FlushDisposedObjects() {
    // Destructors may dispose more; keep going until the queue stays empty.
    while (!DisposeQueue().empty()) {
        // The queue is emptied before the batch is freed, so a Dispose call made by a destructor
        // appends to the queue and not to the vector being destroyed.
        auto batch = std::move(DisposeQueue());
        DisposeQueue().clear();
        batch.clear();
    }
}

unsigned ParseRelations(std::string_view relations) {
    unsigned out = RelNone;
    std::string tok;
    auto flush = [&] {
        // Empty words are skipped, so a comma followed by a space works. "right,top" gives 2 | 8 =
        // 10.
        if (tok.empty()) return;
        if (tok == "left") out |= RelLeft;
        else if (tok == "right") out |= RelRight;
        else if (tok == "center") out |= RelCenter;
        else if (tok == "top") out |= RelTop;
        else if (tok == "bottom") out |= RelBottom;
        else if (tok == "middle") out |= RelMiddle;
        else if (tok == "width") out |= RelWidth;
        else if (tok == "height") out |= RelHeight;
        else if (tok == "size") out |= RelSize;
        else throw PlainError("unknown relation '" + tok + "' (left right center top bottom middle width height size)");
        tok.clear();
    };
    for (char c : relations) {
        if (c == ' ' || c == ',') flush();
        else tok.push_back(c);
    }
    // The last word has no separator after it.
    flush();
    return out;
}

GObject::GObject() = default;

GObject::~GObject() {
    life_.reset();  // every UIRef to this object is null from here on
    // Dispose kills tweens too; this call also covers objects deleted without Dispose and tweens
    // started after it.
    GTween::Kill(this);
    for (auto& r : relations_)
        if (r.target != parent_ && r.target) std::erase(r.target->dependants_, this);
    // Objects placed against this one drop those relations, or they would keep a pointer to freed
    // memory.
    for (GObject* d : dependants_) std::erase_if(d->relations_, [this](const Relation& r) { return r.target == this; });
}

bool GObject::Shown() const {
    if (!visible_ || !gearVisible_) return false;
    return group_ == nullptr || group_->Shown();
}

void GObject::SetAlpha(float a) { alpha_ = std::clamp(a, 0.f, 1.f); }

void GObject::SetSortingOrder(int order) {
    if (sortingOrder_ == order) return;
    sortingOrder_ = order;
    if (parent_) parent_->InvalidateDrawOrder();
}

void GObject::SetXY(float x, float y) {
    if (x == x_ && y == y_) return;
    const float dx = x - x_, dy = y - y_;
    x_ = x;
    y_ = y;
    if (parent_) parent_->SetBoundsDirty();
    if (!dependants_.empty()) NotifyDependants(dx, dy, 0, 0);
}

void GObject::SetSize(float w, float h) {
    // Negative sizes become zero before the comparison, so the deltas passed on match what is
    // really stored.
    w = std::max(0.f, w);
    h = std::max(0.f, h);
    if (w == w_ && h == h_) return;
    const float dw = w - w_, dh = h - h_;
    w_ = w;
    h_ = h;
    OnSizeChanged();
    // Children related to this object as their parent get only the size change. Their coordinates
    // are relative to it, so a move of the parent carries them along without any relation.
    if (auto* self = dynamic_cast<GComponent*>(this)) {
        for (GObject* c : self->Children())
            for (const auto& r : c->relations_)
                if (r.target == this) c->ApplyRelation(r, 0, 0, dw, dh);
    }
    if (parent_) parent_->SetBoundsDirty();
    if (!dependants_.empty()) NotifyDependants(0, 0, dw, dh);
}

void GObject::Center() {
    if (!parent_) return;
    SetXY(std::floor((parent_->Width() - w_) / 2), std::floor((parent_->Height() - h_) / 2));
}

void GObject::NotifyDependants(float dx, float dy, float dw, float dh) {
    // Works on a copy, so code that edits dependants_ while a relation is applied does not break
    // this loop.
    const auto deps = dependants_;
    for (GObject* d : deps)
        for (const auto& r : d->relations_)
            if (r.target == this) d->ApplyRelation(r, dx, dy, dw, dh);
}

// Turns the target's move (dx, dy) and growth (dw, dh) into a new place and size. With dw = 20,
// Right moves x by 20, Center by 10, and Right|Width leaves x alone while the width grows by 20:
// the growth already carries the right edge along. Right wins over Center when both are set, and
// Bottom over Middle.
void GObject::ApplyRelation(const Relation& r, float dx, float dy, float dw, float dh) {
    float x = x_, y = y_, w = w_, h = h_;
    const unsigned t = r.types;
    if (t & RelWidth) w += dw;
    if (t & RelHeight) h += dh;
    if (t & RelRight) x += dx + dw - ((t & RelWidth) ? dw : 0);
    else if (t & RelCenter) x += dx + dw / 2 - ((t & RelWidth) ? dw / 2 : 0);
    else x += dx;  // Left, or no horizontal relation: follows the target's left edge
    if (t & RelBottom) y += dy + dh - ((t & RelHeight) ? dh : 0);
    else if (t & RelMiddle) y += dy + dh / 2 - ((t & RelHeight) ? dh / 2 : 0);
    else y += dy;
    // The totals are taken before the setters run; afterwards x_ and w_ would already hold the new
    // values and the differences would be lost.
    relShift_.x += x - x_;
    relShift_.y += y - y_;
    relGrow_.x += w - w_;
    relGrow_.y += h - h_;
    SetXY(x, y);
    SetSize(w, h);
}

void GObject::AddRelation(GObject* target, unsigned types) {
    if (!target || target == this || types == RelNone) return;
    for (auto& r : relations_)
        if (r.target == target) {
            // One entry per target: a second call merges its flags, which lets RemoveRelation stop
            // at the first match.
            r.types |= types;
            return;
        }
    relations_.push_back({target, types});
    // A relation to the parent is not registered here, because SetSize finds it by walking the
    // children.
    if (target != parent_) target->dependants_.push_back(this);
}

void GObject::RemoveRelation(GObject* target, unsigned types) {
    for (auto it = relations_.begin(); it != relations_.end(); ++it) {
        if (it->target != target) continue;
        it->types &= ~types;
        if (it->types == RelNone) {
            if (target != parent_) std::erase(target->dependants_, this);
            // erase invalidates the iterator, so the loop must end right after it.
            relations_.erase(it);
        }
        return;
    }
}

bool GObject::OnStage() const {
    const GObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->IsStageRoot();
}

void GObject::SetGroup(GGroup* g) {
    group_ = g;
    if (parent_) parent_->SetBoundsDirty();
}

void GObject::RemoveFromParent() {
    if (parent_) parent_->RemoveChild(this, false);
}

void GObject::Dispose() {
    if (disposed_) return;
    // Set first, so a Dispose call made from OnDispose or a removal handler returns at once and
    // the object is queued only once.
    disposed_ = true;
    OnDispose();
    GTween::Kill(this);
    if (parent_) parent_->RemoveChild(this, false);
    DisposeQueue().emplace_back(this);
}

bool GObject::InDisposedTree() const {
    for (const GObject* o = this; o; o = o->parent_)
        if (o->disposed_) return true;
    return false;
}

std::weak_ptr<void> GObject::Life() const {
    // The char carries no information. Only its lifetime matters: the destructor drops the sole
    // shared owner, and the weak handles expire.
    if (!life_) life_ = std::make_shared<char>(0);
    return life_;
}

// The stage root is left out, and an object without a name shows its component definition's name
// or "?", as in "window/list/?".
std::string GObject::Path() const {
    std::vector<std::string> parts;
    for (const GObject* o = this; o; o = o->parent_)
        if (o->parent_ || !o->IsStageRoot()) {
            const auto* comp = dynamic_cast<const GComponent*>(o);
            parts.push_back(!o->name.empty() ? o->name : comp && comp->Def() ? comp->Def()->name : "?");
        }
    std::string out;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (!out.empty()) out += '/';
        out += *it;
    }
    return out;
}

// Local point -> the parent's content coordinates and back.
Vec2 GObject::LocalToRoot(Vec2 p) const {
    const GObject* o = this;
    while (o) {
        // Scaling leaves the pivot point in place. With x = 10, w = 100, pivot 0.5 and scale 0.5,
        // local 0 maps to 10 + 25 = 35 and local 100 to 85, while the centre stays at 60.
        p.x = o->x_ + o->px_ * o->w_ * (1 - o->sx_) + p.x * o->sx_;
        p.y = o->y_ + o->py_ * o->h_ * (1 - o->sy_) + p.y * o->sy_;
        if (!o->parent_) break;
        const Vec2 off = o->parent_->ContentOffset();
        p.x += off.x;
        p.y += off.y;
        o = o->parent_;
        // The stage root's own position and scale are not applied, since the result is meant in
        // its coordinates.
        if (!o->parent_ && o->IsStageRoot()) break;
    }
    return p;
}

Vec2 GObject::RootToLocal(Vec2 p) const {
    std::vector<const GObject*> chain;
    // Collected from the object upwards, then walked from the top down, because LocalToRoot's
    // steps must be undone in reverse order.
    for (const GObject* o = this; o && !(o->parent_ == nullptr && o->IsStageRoot()); o = o->parent_) chain.push_back(o);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const GObject* o = *it;
        if (o->parent_) {
            const Vec2 off = o->parent_->ContentOffset();
            p.x -= off.x;
            p.y -= off.y;
        }
        // A zero scale cannot be inverted; dividing by 1 instead avoids a division by zero.
        p.x = (p.x - o->x_ - o->px_ * o->w_ * (1 - o->sx_)) / (o->sx_ == 0 ? 1 : o->sx_);
        p.y = (p.y - o->y_ - o->py_ * o->h_ * (1 - o->sy_)) / (o->sy_ == 0 ? 1 : o->sy_);
    }
    return p;
}

Rect GObject::RootRect() const {
    const Vec2 a = LocalToRoot({0, 0}), b = LocalToRoot({w_, h_});
    // Built from two mapped corners, so a negative scale gives a negative width or height.
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

GObject* GObject::HitTest(Vec2 local) {
    if (!Shown() || !touchable_) return nullptr;
    // The right and bottom edges are outside, so two objects that touch do not both claim the
    // shared edge.
    return (local.x >= 0 && local.y >= 0 && local.x < w_ && local.y < h_) ? this : nullptr;
}

// Applies the same pivot formula as LocalToRoot, but in device pixels. Alpha multiplies down the
// tree (0.5 inside 0.5 draws at 0.25), and grey, once set by an ancestor, stays on for everything
// below.
DrawContext GObject::ChildContext(const DrawContext& dc, Rect& device) const {
    DrawContext out = dc;
    out.origin.x = dc.origin.x + dc.scale * (x_ + px_ * w_ * (1 - sx_));
    out.origin.y = dc.origin.y + dc.scaleY * (y_ + py_ * h_ * (1 - sy_));
    out.scale = dc.scale * sx_;
    out.scaleY = dc.scaleY * sy_;
    out.alpha = dc.alpha * alpha_;
    out.grey = dc.grey || grayed_;
    device = {out.origin.x, out.origin.y, w_ * out.scale, h_ * out.scaleY};
    return out;
}

void GObject::Draw(DrawContext& dc) {
    if (!Shown() || alpha_ <= 0) return;
    Rect device;
    DrawContext mine = ChildContext(dc, device);
    // An object with zero width or height is exempt from culling, so its DrawSelf still runs.
    if (!device.Overlaps(dc.clip) && !(device.w == 0 || device.h == 0)) return;
    DrawSelf(mine, device);
}

GearSet& GObject::EnsureGears() {
    if (!gears_) gears_ = std::make_unique<GearSet>();
    return *gears_;
}

// Attributes that are absent leave the current values alone. A parse error is thrown again with
// the file, line and child name in front, so the message points into the package.
void GObject::Setup(const ChildDef& def, GComponent& owner) {
    const Attrs& a = def.attrs;
    const std::string where = owner.Def() ? owner.Def()->file + ":" + std::to_string(def.line) + " (" + def.name + ")" : def.name;
    try {
        if (auto* v = a.Find("xy")) {
            const Vec2 p = ParseVec2(*v);
            SetXY(p.x, p.y);
        }
        if (auto* v = a.Find("size")) {
            const Vec2 s = ParseVec2(*v);
            SetSize(s.x, s.y);
        }
        if (auto* v = a.Find("scale")) {
            const Vec2 s = ParseVec2(*v, true);
            SetScale(s.x, s.y);
        }
        if (auto* v = a.Find("pivot")) {
            const Vec2 p = ParseVec2(*v, true);
            SetPivot(p.x, p.y);
        }
        if (auto* v = a.Find("alpha")) SetAlpha(ParseFloat(*v));
        if (auto* v = a.Find("visible")) SetVisible(ParseBool(*v));
        if (auto* v = a.Find("touchable")) SetTouchable(ParseBool(*v));
        if (auto* v = a.Find("grayed")) SetGrayed(ParseBool(*v));
        if (auto* v = a.Find("sort")) SetSortingOrder(static_cast<int>(ParseFloat(*v)));
        if (auto* v = a.Find("data")) data = *v;
        if (auto* v = a.Find("rel")) AddRelation(&owner, ParseRelations(*v));
    } catch (const PlainError& e) {
        throw PlainError(where + ": " + e.what());
    }
}
