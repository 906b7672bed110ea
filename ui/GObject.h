#pragma once
// The base of every object on screen: name, position, size, scale, visibility, alpha, touchable,
// greyed, sorting order, size relations, page-dependent looks (gears) and user data. Positions are
// relative to the parent's top-left corner, in logical pixels.
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Signal.h"
#include "ui/UITicker.h"
#include "ui/EventContext.h"
#include "ui/Geometry.h"

class GComponent;
class GGroup;
class GearSet;
class Renderer;
struct ChildDef;

// Relations keep an object placed against a target (its parent, or a sibling) when the target moves or
// changes size. Flags combine: Left|Width keeps both edges, Right keeps the distance to the right edge.
enum RelationType : unsigned {
    RelNone = 0,
    RelLeft = 1 << 0,
    RelRight = 1 << 1,
    RelCenter = 1 << 2,
    RelTop = 1 << 3,
    RelBottom = 1 << 4,
    RelMiddle = 1 << 5,
    RelWidth = 1 << 6,
    RelHeight = 1 << 7,
    RelSize = RelWidth | RelHeight,
};
unsigned ParseRelations(std::string_view relations);

// Frees disposed objects; the root calls it at the end of every frame.
void FlushDisposedObjects();  // "width bottom", "size", "right,top"

// State of the draw pass while it walks down the tree (device pixels).
struct DrawContext {
    Renderer* renderer = nullptr;
    Vec2 origin;       // device position of the parent's (0, 0)
    float scale = 1;   // device pixels per logical pixel of the parent (x)
    float scaleY = 1;  // the same for y
    float alpha = 1;
    bool grey = false;
    Rect clip;         // current clip in device pixels, for culling
};

template <class T>
class UIRef;

class GObject {
public:
    GObject();
    virtual ~GObject();
    GObject(const GObject&) = delete;
    GObject& operator=(const GObject&) = delete;

    std::string name;
    std::any data;  // user data, free for the screen code

    // ---- geometry
    [[nodiscard]] float X() const { return x_; }
    [[nodiscard]] float Y() const { return y_; }
    [[nodiscard]] Vec2 XY() const { return {x_, y_}; }
    [[nodiscard]] float Width() const { return w_; }
    [[nodiscard]] float Height() const { return h_; }
    [[nodiscard]] Vec2 Size() const { return {w_, h_}; }
    void SetX(float v) { SetXY(v, y_); }
    void SetY(float v) { SetXY(x_, v); }
    virtual void SetXY(float x, float y);
    void SetWidth(float v) { SetSize(v, h_); }
    void SetHeight(float v) { SetSize(w_, v); }
    void SetSize(float w, float h);
    void Center();  // centre in the parent
    [[nodiscard]] float ScaleX() const { return sx_; }
    [[nodiscard]] float ScaleY() const { return sy_; }
    void SetScale(float sx, float sy) { sx_ = sx; sy_ = sy; }
    // Scaling pivots on this point, in fractions of the size (0.5, 0.5 = the centre).
    void SetPivot(float px, float py) { px_ = px; py_ = py; }

    // ---- state
    [[nodiscard]] bool Visible() const { return visible_; }
    void SetVisible(bool v) { visible_ = v; }
    // Visible, shown by its page switches and by its group: whether it is drawn at all.
    [[nodiscard]] bool Shown() const;
    [[nodiscard]] float Alpha() const { return alpha_; }
    void SetAlpha(float a);
    [[nodiscard]] bool Touchable() const { return touchable_; }
    void SetTouchable(bool t) { touchable_ = t; }
    // Drawn in grey. A greyed object still receives clicks: the code decides what a tap on it means.
    [[nodiscard]] bool Grayed() const { return grayed_; }
    virtual void SetGrayed(bool g) { grayed_ = g; }
    [[nodiscard]] int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);

    // ---- generic content, so scripts and page switches can set any object's text, picture or colour
    [[nodiscard]] virtual std::string Text() const { return {}; }
    virtual void SetText(std::string_view) {}
    [[nodiscard]] virtual std::string Icon() const { return {}; }
    virtual void SetIcon(std::string_view) {}
    [[nodiscard]] virtual Color GetColor() const { return Color::White(); }
    virtual void SetColor(Color) {}

    // ---- tree
    [[nodiscard]] GComponent* Parent() const { return parent_; }
    [[nodiscard]] bool OnStage() const;
    [[nodiscard]] GGroup* Group() const { return group_; }
    void SetGroup(GGroup* g);
    // Removes the object from its parent and frees it at the end of the frame, so a handler may dispose
    // the window it belongs to. Its pointers must not be used after that frame.
    void Dispose();
    [[nodiscard]] bool Disposed() const { return disposed_; }
    // Disposed itself or under a disposed ancestor: waiting to be freed with its window.
    [[nodiscard]] bool InDisposedTree() const;
    // A handle that turns null when the object is freed (UIRef).
    [[nodiscard]] std::weak_ptr<void> Life() const;
    void RemoveFromParent();
    // Lets an object that is not a child (a scroll bar, a loader's component) use the owner for its
    // coordinates without joining its children.
    void AttachTo(GComponent* owner) { parent_ = owner; }
    [[nodiscard]] std::string Path() const;  // names from the root down, for messages

    template <class T>
    T* As() { return dynamic_cast<T*>(this); }

    // ---- relations
    void AddRelation(GObject* target, unsigned types);
    void RemoveRelation(GObject* target, unsigned types = ~0u);

    // ---- coordinates (root logical pixels)
    [[nodiscard]] Vec2 LocalToRoot(Vec2 p) const;
    [[nodiscard]] Vec2 RootToLocal(Vec2 p) const;
    [[nodiscard]] Rect RootRect() const;

    // ---- input
    Signal<EventContext&> onClick;
    Signal<EventContext&> onTouchBegin;
    Signal<EventContext&> onTouchMove;
    Signal<EventContext&> onTouchEnd;
    Signal<EventContext&> onRollOver;
    Signal<EventContext&> onRollOut;
    // The deepest touchable object at a point in this object's own coordinates, or none.
    virtual GObject* HitTest(Vec2 local);

    // ---- passes
    virtual void Draw(DrawContext& dc);  // draws self if shown; components also draw children
    virtual void Layout() {}             // re-flows text, arranges lists; only when something changed
    // Builds generic and kind attributes from the package (after creation, before gears).
    virtual void Setup(const ChildDef& def, GComponent& owner);

    GearSet* Gears() const { return gears_.get(); }
    // How far relations have moved and grown the object since it was authored: page looks and
    // animations give authored positions and sizes, and add this so they keep to the resized layout.
    [[nodiscard]] Vec2 RelationShift() const { return relShift_; }
    [[nodiscard]] Vec2 RelationGrowth() const { return relGrow_; }
    // Helpers that live as long as the object (gestures).
    void AddAttachment(std::unique_ptr<Tickable> a) { attachments_.push_back(std::move(a)); }
    GearSet& EnsureGears();

    [[nodiscard]] virtual bool IsStageRoot() const { return false; }

protected:
    // The context for drawing this object, and its rectangle in device pixels.
    DrawContext ChildContext(const DrawContext& dc, Rect& device) const;
    virtual void DrawSelf(DrawContext& dc, const Rect& device) { (void)dc, (void)device; }
    virtual void OnSizeChanged() {}
    virtual void OnDispose() {}
    void NotifyDependants(float dx, float dy, float dw, float dh);

    float x_ = 0, y_ = 0, w_ = 0, h_ = 0;
    float sx_ = 1, sy_ = 1, px_ = 0, py_ = 0;
    float alpha_ = 1;
    bool visible_ = true, touchable_ = true, grayed_ = false, disposed_ = false;
    bool gearVisible_ = true;  // set by page switches
    int sortingOrder_ = 0;
    Vec2 relShift_, relGrow_;
    GComponent* parent_ = nullptr;
    GGroup* group_ = nullptr;
    std::unique_ptr<GearSet> gears_;

private:
    friend class GComponent;
    friend class GearSet;
    friend class GRoot;
    struct Relation {
        GObject* target;
        unsigned types;
    };
    void ApplyRelation(const Relation& r, float dx, float dy, float dw, float dh);
    std::vector<Relation> relations_;
    std::vector<std::unique_ptr<Tickable>> attachments_;
    std::vector<GObject*> dependants_;  // objects holding a relation to this one (siblings, not children)
    mutable std::shared_ptr<char> life_;  // made when the first UIRef is taken; dropped when freed
};

// A reference to an object that can never reach it after it is freed: what the root keeps from one frame
// to the next (the object under the pointer, the focus, the pressed chain, popups). Get() is null once
// the object is gone; Live() also once it is disposed (or its window is), before it is freed.
template <class T>
class UIRef {
public:
    UIRef() = default;
    UIRef(T* obj) : obj_(obj) {  // NOLINT: converts like the raw pointer it replaces
        if (obj) life_ = obj->Life();
    }
    [[nodiscard]] T* Get() const { return life_.expired() ? nullptr : obj_; }
    [[nodiscard]] T* Live() const {
        T* o = Get();
        return o && !o->InDisposedTree() ? o : nullptr;
    }
    // The same object, if it still exists (compares without touching a freed one).
    [[nodiscard]] bool Is(const GObject* o) const { return o != nullptr && Get() == o; }
    void Reset() { *this = UIRef(); }

private:
    T* obj_ = nullptr;
    std::weak_ptr<void> life_;
};
