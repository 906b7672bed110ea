#pragma once
// The screen root: the design-sized (720 x 1280) surface every window sits on, scaled to the window
// and letter-boxed outside the aspect range of phones. It turns window input into touch events
// (bubbling from the object under the pointer), keeps the focus for text input, shows popups and
// modal layers, and runs the three passes of a frame: Update (animations, tweens; virtual time),
// Layout and Draw.
#include <functional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "ui/GComponent.h"
#include "ui/GTextInput.h"

class GButton;
class Renderer;

class GRoot : public GComponent, public Singleton<GRoot> {
public:
    GRoot();
    ~GRoot() override;
    static GRoot& inst() { return Instance(); }
    [[nodiscard]] bool IsStageRoot() const override { return true; }

    // ---- window
    // Device size of the window; the root takes the design height or width that fits and grows the other
    // side: any amount taller, up to 3:4 wider (letter-boxed at the sides beyond).
    void SetWindowSize(int width, int height);
    // A window showing the root at a fixed scale, without letter-boxing (previews of single parts).
    void SetWindowSizeScaled(int width, int height, float scale);
    [[nodiscard]] float ContentScale() const { return scale_; }
    [[nodiscard]] Vec2 Offset() const { return offset_; }
    [[nodiscard]] Vec2 WindowSize() const { return window_; }
    [[nodiscard]] Vec2 WindowToRoot(Vec2 px) const { return {(px.x - offset_.x) / scale_, (px.y - offset_.y) / scale_}; }
    [[nodiscard]] Vec2 RootToWindow(Vec2 p) const { return {p.x * scale_ + offset_.x, p.y * scale_ + offset_.y}; }

    // ---- input in window pixels
    void OnMouseDown(float x, float y, int button = 0);
    void OnMouseMove(float x, float y);
    void OnMouseUp(float x, float y, int button = 0);
    void OnWheel(float x, float y, float steps);
    void OnTextInput(std::string_view utf8);
    void OnTextEditing(std::string_view utf8);
    void OnKey(UIKey key);

    // ---- the same in root coordinates, for scripts and tests
    void TouchDown(Vec2 p, int button = 0);
    void TouchMove(Vec2 p);
    void TouchUp(Vec2 p, int button = 0);
    void Wheel(Vec2 p, float steps);
    // A tap at a point; true when something took the click.
    bool ClickAt(Vec2 p);
    // A tap on the centre of an object, as a player would make it (whatever covers the object gets it).
    bool Click(GObject* obj);
    [[nodiscard]] GObject* ObjectAt(Vec2 p);

    // ---- focus
    void SetFocus(GObject* obj);
    [[nodiscard]] GObject* Focus() const { return focus_.Live(); }
    // Told when a text input gains (true, caret rectangle in window pixels) or loses the focus, so the
    // app can start and stop the platform's text input and place the IME candidates.
    std::function<void(bool, Rect)> onTextInputFocus;

    // ---- buttons
    // Told of every tap that clicks a button (the nearest button around what was tapped; once per tap),
    // before the button's own handlers: the app gives every button the same press sound through it.
    std::function<void(GButton&)> onButtonClick;

    // ---- popups (a choice box's list): closed by a tap outside them
    void ShowPopup(GComponent* popup, GObject* target = nullptr);
    void HidePopup(GComponent* popup = nullptr);  // none = all
    [[nodiscard]] bool HasPopup() const { return !popups_.empty(); }

    // ---- frame
    void Update(float dt);
    void LayoutPass() { Layout(); }
    void DrawFrame(Renderer& r);
    // Update + layout + draw between the renderer's begin and end.
    void Frame(float dt, Renderer& r, Color clear = {0x20, 0x24, 0x2C, 0xFF});

    GObject* HitTest(Vec2 local) override;

private:
    // What a frame keeps of the UI between events is held by UIRef: a window freed meanwhile (with
    // everything under it) leaves a null handle behind, never a dangling pointer.
    struct Touch {
        std::vector<UIRef<GObject>> chain;  // initiator first, then its ancestors
        Vec2 down, last;
        bool active = false, dragged = false;
        UIRef<GComponent> paneOwner;  // the component whose pane took the drag
        double lastTime = 0;
    };
    using Chain = std::vector<UIRef<GObject>>;
    Chain ChainOf(GObject* o) const;
    void Raise(Signal<EventContext&> GObject::*sig, const Chain& chain, EventContext& ev);
    // The pane dragged by the current touch, while its component lives and is not disposed.
    ScrollPane* DraggedPane() const;
    void UpdateHover(Vec2 p);
    void Prune();

    float scale_ = 1;
    Vec2 offset_, window_;
    Touch touch_;
    Chain hover_;
    UIRef<GObject> focus_;
    bool textFocus_ = false;  // the app was told a text input has the focus
    std::vector<UIRef<GComponent>> popups_;
    double time_ = 0;
};
