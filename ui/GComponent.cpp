/*
 * Owns a tree of child objects and builds it from a definition, lays it out, draws it and finds
 * what lies under a point. Building runs in a fixed order: page switches, children, transitions,
 * the subclass's ConstructExtension, then autoplay. Changes to the children set dirty flags, which
 * DrawOrder and Layout use to refresh the draw order and the scrollable size when next called.
 * Drawing and hit testing share ContentOffset and DrawOrder, so what is drawn on top is also hit
 * first. A page change reaches the children through ApplyController and their gears.
 */
#include "ui/GComponent.h"

#include <algorithm>

#include "core/Error.h"
#include "ui/GGroup.h"
#include "ui/GScrollBar.h"
#include "ui/GRoot.h"
#include "ui/GTween.h"
#include "ui/Gears.h"
#include "ui/PackageFormat.h"
#include "ui/Parse.h"
#include "ui/Renderer.h"
#include "ui/ScrollPane.h"
#include "ui/UIObjectFactory.h"
#include "ui/UIPackage.h"

GComponent::GComponent() = default;

// The children are deleted in the body, while controllers_ still exists: a radio button's
// destructor disconnects from its parent's page switch. Group pointers are cleared in a pass of
// their own, so no child points at a group that was freed before it.
GComponent::~GComponent() {
    for (GObject* c : children_) c->group_ = nullptr;
    for (GObject* c : children_) {
        c->parent_ = nullptr;
        delete c;
    }
    children_.clear();
}

// ---- children ----------------------------------------------------------------------------------------

GObject* GComponent::AddChild(GObject* child) { return AddChildAt(child, NumChildren()); }

GObject* GComponent::AddChildAt(GObject* child, int index) {
    if (!child) return nullptr;
    // A child that is already here is only moved, keeping its group, relations and gears.
    if (child->parent_ == this) {
        SetChildIndex(child, index);
        return child;
    }
    // An object has one parent at a time, so it leaves the old one first, undisposed.
    if (child->parent_) child->parent_->RemoveChild(child, false);
    index = std::clamp(index, 0, NumChildren());
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    drawOrderDirty_ = true;
    boundsDirty_ = true;
    // ApplyController looks only at gearChildren_, so a child arriving with gears must be listed
    // there.
    if (child->gears_) gearChildren_.push_back(child);
    return child;
}

// With dispose false the object lives on and this component no longer deletes it, so the caller
// has to add it elsewhere or free it. An object that is not a child here is ignored.
void GComponent::RemoveChild(GObject* child, bool dispose) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    children_.erase(it);
    std::erase(gearChildren_, child);
    // Relations to this parent and group links in both directions end with the removal; left in
    // place, they would tie the object to a component it is no longer part of.
    std::erase_if(child->relations_, [this](const GObject::Relation& r) { return r.target == this; });
    for (GObject* c : children_)
        if (c->group_ == child) c->group_ = nullptr;
    child->group_ = nullptr;
    child->parent_ = nullptr;
    drawOrderDirty_ = true;
    boundsDirty_ = true;
    if (dispose) child->Dispose();
}

void GComponent::RemoveChildAt(int index, bool dispose) {
    if (GObject* c = GetChildAt(index)) RemoveChild(c, dispose);
}

// Takes the last child each time, so erasing never shifts the others.
void GComponent::RemoveChildren(bool dispose) {
    while (!children_.empty()) RemoveChild(children_.back(), dispose);
}

// Among children with equal names, the first in child order is found.
GObject* GComponent::GetChild(std::string_view childName) const {
    for (GObject* c : children_)
        if (c->name == childName) return c;
    return nullptr;
}

GObject* GComponent::GetChildAt(int index) const {
    return index >= 0 && index < NumChildren() ? children_[static_cast<std::size_t>(index)] : nullptr;
}

int GComponent::GetChildIndex(const GObject* child) const {
    auto it = std::find(children_.begin(), children_.end(), child);
    return it == children_.end() ? -1 : static_cast<int>(it - children_.begin());
}

void GComponent::SetChildIndex(GObject* child, int index) {
    const int old = GetChildIndex(child);
    if (old < 0) return;
    children_.erase(children_.begin() + old);
    // The index is clamped after the erase and is the child's final position: moving A to 2 in A,
    // B, C leaves B, C, which then becomes B, C, A.
    index = std::clamp(index, 0, NumChildren());
    children_.insert(children_.begin() + index, child);
    drawOrderDirty_ = true;
}

// Walks names separated by slashes, such as "panel/list/title". Empty steps are skipped, so "a//b"
// equals "a/b", and an empty path finds nothing.
GObject* GComponent::FindPath(std::string_view path) const {
    const GComponent* at = this;
    GObject* found = nullptr;
    while (!path.empty()) {
        const auto slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (step.empty()) continue;
        // The previous step found an object that is no component, so it can't have children to
        // search.
        if (!at) return nullptr;
        found = at->GetChild(step);
        // A step "m_title" looks for that exact name first and then for "title".
        if (!found && step.starts_with("m_")) found = at->GetChild(step.substr(2));
        if (!found) return nullptr;
        at = dynamic_cast<const GComponent*>(found);
    }
    return found;
}

// ---- page switches and animations --------------------------------------------------------------------

Controller* GComponent::GetController(std::string_view n) const {
    for (const auto& c : controllers_)
        if (c->name == n) return c.get();
    return nullptr;
}
Controller* GComponent::GetControllerAt(int i) const {
    return i >= 0 && i < NumControllers() ? controllers_[static_cast<std::size_t>(i)].get() : nullptr;
}
Transition* GComponent::GetTransition(std::string_view n) const {
    for (const auto& t : transitions_)
        if (t->name == n) return t.get();
    return nullptr;
}
Transition* GComponent::GetTransitionAt(int i) const {
    return i >= 0 && i < NumTransitions() ? transitions_[static_cast<std::size_t>(i)].get() : nullptr;
}

Controller* GComponent::AddController(std::string n, std::vector<std::string> pages) {
    // Each switch is held by its own unique_ptr, so pointers kept by buttons and gears stay valid
    // when the vector grows.
    controllers_.push_back(std::make_unique<Controller>(this, std::move(n), std::move(pages)));
    return controllers_.back().get();
}

void GComponent::ApplyController(Controller& c) {
    // Children whose gears use other page switches are left alone.
    for (GObject* child : gearChildren_)
        if (child->gears_ && child->gears_->Uses(&c)) child->gears_->Apply(*child);
}

// ---- scrolling ---------------------------------------------------------------------------------------

void GComponent::SetOverflow(Overflow o, bool vertical, bool horizontal) {
    overflow_ = o;
    // A new pane is made on every call with Scroll, even if one existed, so pointers to the old
    // pane must not be kept.
    if (o == Overflow::Scroll) scrollPane_ = std::make_unique<ScrollPane>(this, vertical, horizontal);
    else scrollPane_.reset();
    // The next Layout measures the content and hands its size to the new pane.
    boundsDirty_ = true;
}

// Where the content's origin sits within the component. With a left margin of 10 and a scroll
// position of 30 the offset is -20, so a child at x = 50 appears at 30.
Vec2 GComponent::ContentOffset() const {
    Vec2 off{margin_.left, margin_.top};
    if (scrollPane_) {
        off.x -= scrollPane_->PosX();
        off.y -= scrollPane_->PosY();
    }
    return off;
}

Rect GComponent::ContentBounds() const {
    float r = 0, b = 0;
    for (GObject* c : children_) {
        // Hidden children and groups don't count towards the scrollable area. It starts at 0,0, so
        // a child's part at negative coordinates adds nothing.
        if (!c->Shown() || c->As<GGroup>()) continue;
        // Uses the scaled size: a child at x = 20, 100 wide at scale 0.5, reaches to 70.
        r = std::max(r, c->X() + c->Width() * c->ScaleX());
        b = std::max(b, c->Y() + c->Height() * c->ScaleY());
    }
    return {0, 0, r, b};
}

void GComponent::OnSizeChanged() {
    boundsDirty_ = true;
    if (scrollPane_) scrollPane_->SetContentSize(scrollPane_->ContentSize().x, scrollPane_->ContentSize().y);
}

void GComponent::OnDispose() {
    for (auto& t : transitions_) t->Stop(false, false);
    if (scrollPane_) scrollPane_->StopTicking();
    for (GObject* c : children_) {
        GTween::Kill(c);
        // Freed with this component: whoever still holds a child (the pressed chain, the hover) sees it
        // disposed until the end of the frame, never a freed object after it.
        c->disposed_ = true;
        // Called directly to carry the disposal down the tree; the children themselves are deleted
        // by this component's destructor.
        c->OnDispose();
    }
}

// ---- the three window operations ---------------------------------------------------------------------

void GComponent::ShowUI() {
    GRoot& root = GRoot::inst();
    SetSize(root.Width(), root.Height());
    root.AddChild(this);
    AddRelation(&root, RelSize);
}

void GComponent::RemoveUI() {
    // RemoveChild is told not to dispose, so Dispose runs exactly once here, with or without a
    // parent.
    if (parent_) parent_->RemoveChild(this, false);
    Dispose();
}

// ---- building ----------------------------------------------------------------------------------------

void GComponent::ConstructFromXML(const ComponentDef& xml) {
    // Only the pointer is kept, so the definition must outlive the component. Error texts and the
    // choice box's popup lookup read it later.
    def_ = &xml;
    SetSize(xml.width, xml.height);
    const Attrs& a = xml.attrs;
    const std::string where = xml.file;
    try {
        if (auto* v = a.Find("opaque")) opaque = ParseBool(*v);
        if (auto* v = a.Find("margin")) margin_ = ParseInsets(*v);
        if (auto* v = a.Find("overflow")) {
            if (*v == "hidden") SetOverflow(Overflow::Hidden);
            else if (*v == "scroll") {
                const std::string dir = a.Get("scroll", "vertical");
                // "vertical" and "horizontal" each switch the other direction off; any other word
                // turns on both.
                SetOverflow(Overflow::Scroll, dir != "horizontal", dir != "vertical");
            } else if (*v != "visible") throw PlainError("overflow is visible, hidden or scroll");
        }
    } catch (const PlainError& e) {
        throw PlainError(where + ": " + e.what());
    }
    // Page switches come before the children, whose Setup may look them up, as a button's select
    // attribute does.
    for (const auto& cd : xml.controllers) {
        Controller* c = AddController(cd.name, cd.pages);
        // Page 0 is already selected, and an index outside the pages is ignored. No gears exist
        // yet, so the looks for this page are applied at the end of BuildChildren.
        if (cd.selected > 0 && cd.selected < c->PageCount()) c->SetSelectedIndexQuiet(cd.selected);
    }
    BuildChildren(xml);
    for (const auto& td : xml.transitions) transitions_.push_back(std::make_unique<Transition>(this, td));
    ConstructExtension(xml);
    // Plays last, once the subclass is set up too. The index fits both lists because one
    // transition was made per definition, in the same order.
    for (std::size_t i = 0; i < transitions_.size(); ++i)
        if (transitions_[i]->AutoPlay()) transitions_[i]->Play({}, xml.transitions[i].times, xml.transitions[i].delay);
}

void GComponent::BuildChildren(const ComponentDef& xml) {
    UIPackage* pkg = UIPackage::GetById(xml.package);
    for (const ChildDef& cd : xml.children) {
        const std::string where = xml.file + ":" + std::to_string(cd.line) + " (" + cd.name + ")";
        GObject* o = nullptr;
        if (cd.kind == "component") {
            const ComponentDef* src = pkg ? pkg->Find(cd.src) : nullptr;
            if (!src) throw PlainError(where + ": unknown component '" + cd.src + "'");
            o = UIPackage::CreateFromDef(*src);
        } else {
            o = UIObjectFactory::NewObject(cd.kind);
            if (!o) throw PlainError(where + ": unknown kind '" + cd.kind + "'");
        }
        o->name = cd.name;
        // Added before Setup for two reasons: Setup may need the parent, and if it throws, the
        // child already has an owner that frees it.
        AddChild(o);
        o->Setup(cd, *this);
    }
    // Second pass: groups and page looks can name any child or page switch of this component.
    for (std::size_t i = 0; i < xml.children.size(); ++i) {
        const ChildDef& cd = xml.children[i];
        // Pairs by position, which holds only if children_ has exactly the children built above,
        // in file order. A Setup that adds, removes or reorders its siblings would break this.
        GObject* o = children_[i];
        const std::string where = xml.file + ":" + std::to_string(cd.line) + " (" + cd.name + ")";
        if (auto* g = cd.attrs.Find("group")) {
            auto* grp = dynamic_cast<GGroup*>(GetChild(*g));
            if (!grp) throw PlainError(where + ": group '" + *g + "' is not a group child");
            o->SetGroup(grp);
        }
        // Returns the page indices and hands the switch back through c. An unknown switch or page
        // throws with the child's place in the file.
        auto pagesOf = [&](const GearDef& gd, Controller*& c) {
            c = GetController(gd.controller);
            if (!c) throw PlainError(where + ": no page switch '" + gd.controller + "'");
            std::vector<int> pages;
            for (const auto& p : gd.pages) {
                const int idx = c->PageIndex(p);
                if (idx < 0) throw PlainError(where + ": page switch " + gd.controller + " has no page '" + p + "'");
                pages.push_back(idx);
            }
            return pages;
        };
        if (cd.display.empty() && cd.gears.empty()) continue;
        GearSet& gs = o->EnsureGears();
        for (const auto& gd : cd.display) {
            Controller* c = nullptr;
            // Must be a statement of its own, because it sets c. Within the argument list of the
            // next call, c could be read while still null.
            auto pages = pagesOf(gd, c);
            gs.AddDisplay(c, std::move(pages));
        }
        for (const auto& gd : cd.gears) {
            Controller* c = nullptr;
            auto pages = pagesOf(gd, c);
            gs.AddEntry(*o, c, std::move(pages), PageProps::Read(gd.props, where));
        }
        // AddChild ran before these gears were made and so could not list the child.
        gearChildren_.push_back(o);
        // Shows the look of the page selected now, since no page change will announce it.
        gs.Apply(*o);
    }
}

void GComponent::Setup(const ChildDef& def, GComponent& owner) {
    GObject::Setup(def, owner);
    try {
        SetupExtension(def);
    } catch (const PlainError& e) {
        // Adds the file and line of the placement, which SetupExtension's own errors lack.
        throw PlainError((owner.Def() ? owner.Def()->file : std::string()) + ":" + std::to_string(def.line) + " (" + def.name + "): " + e.what());
    }
}

// ---- passes ------------------------------------------------------------------------------------------

const std::vector<GObject*>& GComponent::DrawOrder() {
    // Sorts only when some child has a nonzero sorting order; otherwise children_ itself is
    // returned. The sort is stable: orders A 0, B 5, C 0 give A, C, B. The result refers to a
    // member, so the children must not change while a caller walks it.
    if (drawOrderDirty_) {
        drawOrderDirty_ = false;
        anySorting_ = std::any_of(children_.begin(), children_.end(), [](GObject* c) { return c->SortingOrder() != 0; });
        if (anySorting_) {
            drawOrder_ = children_;
            std::stable_sort(drawOrder_.begin(), drawOrder_.end(), [](GObject* p, GObject* q) { return p->SortingOrder() < q->SortingOrder(); });
        } else {
            drawOrder_.clear();
        }
    }
    return anySorting_ ? drawOrder_ : children_;
}

GObject* GComponent::HitTest(Vec2 local) {
    if (!Shown() || !touchable_) return nullptr;
    const bool inside = local.x >= 0 && local.y >= 0 && local.x < w_ && local.y < h_;
    // A component that clips can't be hit outside its box, whereas with visible overflow children
    // sticking out still can.
    if (overflow_ != Overflow::Visible && !inside) return nullptr;
    const Vec2 off = ContentOffset();
    const Vec2 content{local.x - off.x, local.y - off.y};
    auto local2 = [&](GObject* c) {
        // A scale of 0 is replaced by 1 to avoid dividing by zero.
        const float sx = c->sx_ == 0 ? 1 : c->sx_, sy = c->sy_ == 0 ? 1 : c->sy_;
        // Undoes the child's position and its scaling around the pivot. For x = 100, width 50,
        // pivot 0.5 and scale 0.95 the left edge is drawn at 101.25, so content x = 125 gives
        // 23.75 / 0.95 = 25, the child's middle.
        return Vec2{(content.x - c->x_ - c->px_ * c->w_ * (1 - c->sx_)) / sx, (content.y - c->y_ - c->py_ * c->h_ * (1 - c->sy_)) / sy};
    };
    // Tested first because DrawChildren draws it last, on top of the children.
    if (scrollPane_ && scrollPane_->ScrollBar())
        if (GObject* hit = scrollPane_->ScrollBar()->HitTest(local2(scrollPane_->ScrollBar()))) return hit;
    const auto& order = DrawOrder();
    // Backwards through the draw order, so the topmost child wins.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        GObject* c = *it;
        const float sx = c->sx_ == 0 ? 1 : c->sx_, sy = c->sy_ == 0 ? 1 : c->sy_;
        const Vec2 cl{(content.x - c->x_ - c->px_ * c->w_ * (1 - c->sx_)) / sx, (content.y - c->y_ - c->py_ * c->h_ * (1 - c->sy_)) / sy};
        if (GObject* hit = c->HitTest(cl)) return hit;
    }
    // Without opaque, a point that misses the children falls through to whatever lies behind.
    return (opaque && inside) ? this : nullptr;
}

void GComponent::Draw(DrawContext& dc) {
    if (!Shown() || alpha_ <= 0) return;
    Rect device;
    DrawContext mine = ChildContext(dc, device);
    const bool clips = overflow_ != Overflow::Visible;
    // Only a clipping component can be skipped as a whole; otherwise a child might reach into view
    // from outside the box.
    if (clips && !device.Overlaps(dc.clip)) return;
    // Drawn before the clip is pushed, so only the children are cut to this box.
    DrawSelf(mine, device);
    if (clips) {
        // Intersecting means a nested clip can only shrink the visible area. The early returns all
        // come before the push, which keeps PushClip and PopClip paired.
        mine.clip = dc.clip.Intersect(device);
        mine.renderer->PushClip(mine.clip);
    }
    DrawChildren(mine, device);
    if (clips) mine.renderer->PopClip();
}

void GComponent::DrawChildren(DrawContext& mine, const Rect&) {
    const Vec2 off = ContentOffset();
    // A copy, so the caller's context keeps its origin. The offset is in local units and must be
    // scaled: -20 at scale 2 moves the origin by -40.
    DrawContext inner = mine;
    inner.origin.x += off.x * mine.scale;
    inner.origin.y += off.y * mine.scaleY;
    for (GObject* c : DrawOrder()) c->Draw(inner);
    if (scrollPane_ && scrollPane_->ScrollBar()) scrollPane_->ScrollBar()->Draw(inner);
}

void GComponent::Layout() {
    // Goes by index and asks for the size each time, so the loop holds no iterator that a child's
    // Layout could invalidate by changing the list.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        GObject* c = children_[i];
        if (c->Shown()) c->Layout();
    }
    // Measured after the children's own layout, which may change their sizes.
    if (scrollPane_ && boundsDirty_) {
        const Rect b = ContentBounds();
        scrollPane_->SetContentSize(b.w, b.h);
    }
    // Cleared last, so changes flagged during this pass, which the measurement already covers,
    // don't cause another one.
    boundsDirty_ = false;
}
