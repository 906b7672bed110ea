#pragma once
// A component: an object with ordered children, page switches (controllers) and named animations
// (transitions), built from its definition in a UI package. Children are owned: removing one with
// dispose=false hands it back to the caller.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Controller.h"
#include "ui/GObject.h"
#include "ui/Transition.h"

struct ComponentDef;
class ScrollPane;

enum class Overflow { Visible, Hidden, Scroll };

class GComponent : public GObject {
public:
    GComponent();
    ~GComponent() override;

    // ---- children
    GObject* AddChild(GObject* child);
    GObject* AddChildAt(GObject* child, int index);
    // dispose=false gives the child back unowned (the caller adds it elsewhere or disposes it).
    void RemoveChild(GObject* child, bool dispose = false);
    void RemoveChildAt(int index, bool dispose = false);
    void RemoveChildren(bool dispose = true);
    [[nodiscard]] GObject* GetChild(std::string_view childName) const;
    [[nodiscard]] GObject* GetChildAt(int index) const;
    [[nodiscard]] int GetChildIndex(const GObject* child) const;
    void SetChildIndex(GObject* child, int index);
    [[nodiscard]] int NumChildren() const { return static_cast<int>(children_.size()); }
    [[nodiscard]] const std::vector<GObject*>& Children() const { return children_; }
    // "n57/n7" below this component; each step may also be written with the field prefix "m_".
    [[nodiscard]] GObject* FindPath(std::string_view path) const;

    // ---- page switches and animations
    [[nodiscard]] Controller* GetController(std::string_view controllerName) const;
    [[nodiscard]] Controller* GetControllerAt(int index) const;
    [[nodiscard]] int NumControllers() const { return static_cast<int>(controllers_.size()); }
    [[nodiscard]] Transition* GetTransition(std::string_view transitionName) const;
    [[nodiscard]] Transition* GetTransitionAt(int index) const;
    [[nodiscard]] int NumTransitions() const { return static_cast<int>(transitions_.size()); }
    Controller* AddController(std::string controllerName, std::vector<std::string> pages);
    // Called by a controller when its page changes: re-applies the looks of the children that use it.
    virtual void ApplyController(Controller& c);

    // ---- look and scrolling
    bool opaque = true;  // the whole rectangle catches touches, not only the children
    [[nodiscard]] Overflow GetOverflow() const { return overflow_; }
    void SetOverflow(Overflow o, bool vertical = true, bool horizontal = false);
    [[nodiscard]] ScrollPane* GetScrollPane() const { return scrollPane_.get(); }
    [[nodiscard]] Insets Margin() const { return margin_; }
    void SetMargin(Insets m) { margin_ = m; }
    // Modal root children dim and block everything below them.
    bool modal = false;

    // ---- the three operations every window has
    // Full-screen on the root: sized to it, following its size, added as its top child.
    void ShowUI();
    // Removed from the root and disposed; the object must not be used afterwards.
    void RemoveUI();
    void HideUI() { SetVisible(false); }

    // ---- building from the package
    // Builds children, page switches and animations from the definition. Generated binding classes
    // override it to fill their fields by position after the base has built the object.
    virtual void ConstructFromXML(const ComponentDef& xml);
    [[nodiscard]] const ComponentDef* Def() const { return def_; }

    // ---- passes
    GObject* HitTest(Vec2 local) override;
    void Draw(DrawContext& dc) override;
    void Layout() override;
    void Setup(const ChildDef& def, GComponent& owner) override;

    // The bounds of the children (content coordinates), for scrolling and auto-sized lists.
    [[nodiscard]] Rect ContentBounds() const;
    void InvalidateDrawOrder() { drawOrderDirty_ = true; }
    // Where content coordinates start inside the component: margin and scroll position (logical).
    [[nodiscard]] Vec2 ContentOffset() const;
    void SetBoundsDirty() { boundsDirty_ = true; }

protected:
    // Kind-specific set-up once children exist (a button finds its title, a slider its grip).
    virtual void ConstructExtension(const ComponentDef& xml) { (void)xml; }
    // Instance attributes a parent gives (a button's title, a bar's value).
    virtual void SetupExtension(const ChildDef& def) { (void)def; }
    void OnSizeChanged() override;
    void OnDispose() override;
    void DrawChildren(DrawContext& dc, const Rect& device);

    std::vector<GObject*> children_;
    std::vector<std::unique_ptr<Controller>> controllers_;
    std::vector<std::unique_ptr<Transition>> transitions_;
    std::unique_ptr<ScrollPane> scrollPane_;
    Overflow overflow_ = Overflow::Visible;
    Insets margin_;
    const ComponentDef* def_ = nullptr;
    bool boundsDirty_ = true;

    const std::vector<GObject*>& DrawOrder();

private:
    void BuildChildren(const ComponentDef& xml);
    std::vector<GObject*> drawOrder_;
    bool drawOrderDirty_ = true, anySorting_ = false;
    std::vector<GObject*> gearChildren_;
};
