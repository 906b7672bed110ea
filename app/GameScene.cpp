/*
 * Joins the UI tree behind GRoot::inst() to two drivers: the frame loop, which launches the scene,
 * feeds it SDL events and time and asks it to draw, and scripts, which act on the same tree
 * through ScriptUi. Building the scene hangs callbacks, fonts and a window factory on global
 * objects, and its destructor takes them back before the renderer goes. Events are turned from
 * window points into pixels and passed to the root. A script step first resolves its path to an
 * object; the steps that act also test that a touch at the control's centre would reach it, while
 * the Expect steps and ReadText look without touching.
 */
#include "app/GameScene.h"

#include "ui/GTextField.h"

#include <SDL.h>

#include <fmt/format.h>

#include "app/App.h"
#include "app/AppEnterSceneController.h"
#include "app/Display.h"
#include "app/ScriptUi.h"
#ifdef __EMSCRIPTEN__
#include "app/WebPage.h"
#endif
#include "core/Paths.h"
#include "data/UIEventCenter.h"
#include "platform/rules/PlatformHooks.h"
#include "platform/rules/soundController.h"
#include "screens/main/FGUIManager.h"
#include "screens/main/DesktopKeys.h"
#include "screens/main/LanguageSwitch.h"
#include "screens/main/LoadingCanvasController.h"
#include "screens/main/SaveNotice.h"
#include "screens/WindowRegistry.h"
#include "ui/GComboBox.h"
#include "ui/GList.h"
#include "ui/FrameFingerprint.h"
#include "ui/GRoot.h"
#include "ui/GSlider.h"
#include "ui/GTextField.h"
#include "ui/GTextInput.h"
#include "ui/SdlRenderer.h"
#include "ui/TextLayout.h"
#include "ui/UIPackage.h"

namespace {

// Both passes in Draw begin with this colour, so the fingerprint is taken over the same background
// as the frame that is really drawn.
constexpr Color kLetterBox{0x20, 0x24, 0x2C, 0xFF};

// Maps the editing and navigation keys; printable characters have no entry because they arrive as
// SDL_TEXTINPUT. An empty result means the key is not passed on to the root.
std::optional<UIKey> KeyOf(SDL_Keycode k) {
    switch (k) {
        case SDLK_BACKSPACE: return UIKey::Backspace;
        case SDLK_DELETE: return UIKey::Delete;
        case SDLK_LEFT: return UIKey::Left;
        case SDLK_RIGHT: return UIKey::Right;
        case SDLK_HOME: return UIKey::Home;
        case SDLK_END: return UIKey::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return UIKey::Enter;
        case SDLK_ESCAPE: return UIKey::Escape;
        case SDLK_TAB: return UIKey::Tab;
        default: return std::nullopt;
    }
}

// Escape stands here and in KeyOf as well: HandleEvent asks this table first when no text field
// has the focus, and goes on to KeyOf when the press is not taken.
std::optional<DesktopKeys::Key> DesktopKeyOf(SDL_Keycode k) {
    switch (k) {
        case SDLK_SPACE: return DesktopKeys::Key::Space;
        case SDLK_1:
        case SDLK_KP_1: return DesktopKeys::Key::Speed1;
        case SDLK_2:
        case SDLK_KP_2: return DesktopKeys::Key::Speed2;
        case SDLK_4:
        case SDLK_KP_4: return DesktopKeys::Key::Speed4;
        case SDLK_ESCAPE: return DesktopKeys::Key::Escape;
        default: return std::nullopt;
    }
}

// KMOD_CTRL and KMOD_SHIFT are masks covering the left and right keys, so a non-zero test accepts
// either side.
bool IsPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

// With nothing focused the cast of null gives null, so that counts as not typing.
bool TypingInto(GRoot& root) { return dynamic_cast<GTextInput*>(root.Focus()) != nullptr; }

// SDL numbers left, middle and right 1, 2, 3; the root is given 0, 1, 2. A right click, 3 in SDL,
// becomes 2.
int ButtonOf(Uint8 sdlButton) { return sdlButton == SDL_BUTTON_RIGHT ? 2 : sdlButton == SDL_BUTTON_MIDDLE ? 1 : 0; }

// The UI root with the game's screens on it, driven by the frame loop and, headless, by scripts.
class UiScene final : public AppScene, public ScriptUi {
public:
    // Fonts, root size and root callbacks are set before the managers and notices are made. The
    // entry controller is created here too, but it is started in Launch, once the whole scene
    // stands.
    explicit UiScene(App& app) : app_(app) {
        UIPackage::SetAssetsRoot(Paths::AssetsFolder().string());
        renderer_ = std::make_unique<SdlRenderer>(app.Screen().Renderer());
        // A window without its Chinese text is no game; headless runs (tests, tools) go on without it.
        if (!renderer_->FontLibrary().Ok() && !app.Screen().Headless()) throw MissingFontError();
        // The UI now holds a pointer into renderer_, so the destructor must clear it before the
        // renderer is freed. A missing font throws above this line: the destructor does not run
        // for a half-built object, and no callback of this scene is registered by then.
        SetUIFonts(&renderer_->FontLibrary());
        FitRoot();
        // Captures this, so the callback must not outlive the scene; the destructor clears it.
        GRoot::inst().onTextInputFocus = [this](bool focused, Rect caret) { TextInputFocus(focused, caret); };
        // The sound controller is looked up at each click, so a click while there is none stays
        // silent instead of failing.
        GRoot::inst().onButtonClick = [](GButton&) {
            if (soundController::instance) soundController::instance->PlayingSound("click");
        };
        fgui_ = std::make_unique<FGUIManager>();
        loading_ = std::make_unique<LoadingCanvasController>();
        // Both loading hooks look the controller up when called rather than keeping a pointer, so
        // a call while none exists does nothing.
        PlatformHooks::Instance().ShowLoading = [] {
            if (LoadingCanvasController::instance) LoadingCanvasController::instance->showLoading();
        };
        PlatformHooks::Instance().HideLoading = [] {
            if (LoadingCanvasController::instance) LoadingCanvasController::instance->hideLoading();
        };
        entry_ = std::make_unique<AppEnterSceneController>();
        // Windows the rules open (the popup queue, guides, notices) are built from the screens' table.
        UIEventCenter::Instance().SetWindowFactory(WindowRegistry::Game().MakeFactory());
        saveNotice_ = std::make_unique<SaveNotice>();
        // The options' choice of language builds the screens on show again in it.
        languageSwitch_ = std::make_unique<LanguageSwitch>();
    }

    // Undoes the constructor's registrations first, then empties the root, and frees the renderer
    // after the objects drawn with it. The members not reset by hand (entry_, loading_, fgui_) are
    // destroyed after this body, in reverse order of declaration, when root, fonts and renderer
    // have already been dealt with.
    ~UiScene() override {
        UIEventCenter::Instance().SetWindowFactory(nullptr);
        languageSwitch_.reset();
        saveNotice_.reset();
        // The hooks object may be gone before the scene, so its existence is asked first; then
        // both loading hooks are cleared together.
        if (PlatformHooks::Exists()) PlatformHooks::Instance().ShowLoading = PlatformHooks::Instance().HideLoading = nullptr;
        GRoot& root = GRoot::inst();
        // A field still typed into (the app launching again from the import's dialog) lets the keyboard go.
        if (TypingInto(root)) TextInputFocus(false, Rect{});
        // Cleared before the children are removed, so that a focus change during removal cannot
        // call back into a scene being torn down. For the same reason text input had to be stopped
        // by a direct call above.
        root.onTextInputFocus = nullptr;
        root.onButtonClick = nullptr;
        // A pop-up still shown (a choice box's list) belongs to its choice box, which frees it.
        root.HidePopup();
        root.RemoveChildren(true);
        // Runs while the fonts and the renderer still exist, so objects waiting to be freed do not
        // go after them.
        FlushDisposedObjects();
        // The font library belongs to renderer_, so the pointer to it is dropped before the reset
        // below.
        SetUIFonts(nullptr);
        renderer_.reset();
    }

    // The start is given engine_, whose values are read afterwards: a frame rate of 0 or less
    // leaves the app's rate alone, and multiTouchEnabled decides in HandleEvent whether mouse
    // events made from touches are ignored.
    void Launch() override {
        entry_->Start(engine_);
        if (engine_.targetFrameRate > 0) app_.SetTargetFrameRate(engine_.targetFrameRate);
    }

    // SDL gives mouse positions in window points while the root works in pixels, so each one is
    // scaled. With 2 pixels to the point, a press at (100, 50) reaches the root as (200, 100). The
    // scale is asked for at every event, so it follows a change of display.
    void HandleEvent(const SDL_Event& e) override {
        GRoot& root = GRoot::inst();
        const auto [px, py] = app_.Screen().PixelsPerPoint();
        switch (e.type) {
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which == SDL_TOUCH_MOUSEID && engine_.multiTouchEnabled) break;  // fingers come as touches then
                root.OnMouseDown(static_cast<float>(e.button.x) * px, static_cast<float>(e.button.y) * py, ButtonOf(e.button.button));
                break;
            case SDL_MOUSEBUTTONUP:
                // The same test as for the press, so that a press that was dropped does not leave
                // a lone release behind.
                if (e.button.which == SDL_TOUCH_MOUSEID && engine_.multiTouchEnabled) break;
                root.OnMouseUp(static_cast<float>(e.button.x) * px, static_cast<float>(e.button.y) * py, ButtonOf(e.button.button));
                break;
            case SDL_MOUSEMOTION:
                root.OnMouseMove(static_cast<float>(e.motion.x) * px, static_cast<float>(e.motion.y) * py);
                break;
            case SDL_MOUSEWHEEL: {
                int mx = 0, my = 0;
                // The place of the wheel is taken from SDL's mouse state, in window points like
                // the other positions, and scaled the same way.
                SDL_GetMouseState(&mx, &my);
                // SDL counts away from the user as positive; the toolkit counts towards the user.
                const float steps = -(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY);
                root.OnWheel(static_cast<float>(mx) * px, static_cast<float>(my) * py, steps);
                break;
            }
            case SDL_TEXTINPUT:
                root.OnTextInput(e.text.text);
                break;
            case SDL_TEXTEDITING:
                root.OnTextEditing(e.edit.text);
                break;
            // A key is offered in a fixed order: paste, desktop keys, then editing keys. A desktop
            // key that Press refuses goes on to the root. Repeats skip the desktop keys, so
            // holding one acts once, while a held Backspace keeps deleting.
            case SDL_KEYDOWN:
                // Ctrl+V (or Shift+Insert) pastes into the text field, as every desktop text field does.
                if (TypingInto(root) && IsPaste(e.key.keysym) && SDL_HasClipboardText()) {
                    // SDL hands over a copy that the caller must release with SDL_free, and may
                    // return null even after reporting text.
                    if (char* text = SDL_GetClipboardText()) {
                        root.OnTextInput(text);
                        SDL_free(text);
                    }
                    // The keystroke ends here, so a paste is not also handled as an editing key.
                    break;
                }
                // Typing goes to the text field; otherwise the desktop keys act as taps on their buttons.
                if (!TypingInto(root) && !e.key.repeat)
                    if (auto desk = DesktopKeyOf(e.key.keysym.sym); desk && DesktopKeys::Press(*desk)) break;
                // Select-all needs the modifier, which KeyOf does not see, so it is tested apart
                // from that table.
                if (e.key.keysym.sym == SDLK_a && (e.key.keysym.mod & KMOD_CTRL) != 0) root.OnKey(UIKey::SelectAll);
                else if (auto key = KeyOf(e.key.keysym.sym)) root.OnKey(*key);
                break;
            case SDL_WINDOWEVENT:
                // SDL sends SIZE_CHANGED for resizing by the user and by the program alike,
                // whereas RESIZED would miss the latter.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) FitRoot();
                break;
            default:
                break;
        }
    }

    void Update(double seconds) override { GRoot::inst().Update(static_cast<float>(seconds)); }

    // Returns false when the frame equals the last one drawn and nothing was sent to the renderer.
    // Layout runs once before both passes, so the fingerprint and the real drawing see the same
    // positions. With force the frame is drawn even if unchanged, and its fingerprint is still
    // remembered for the next comparison.
    bool Draw(Display&, bool force) override {
        GRoot& root = GRoot::inst();
        root.LayoutPass();
        // Drawing into the fingerprint costs a fraction of drawing for real, and most frames of a game
        // that waits for the player are the same as the one before.
        FrameFingerprint fingerprint(*renderer_);
        fingerprint.BeginFrame(kLetterBox);
        root.DrawFrame(fingerprint);
        if (!force && lastFrame_ == fingerprint.Value()) return false;
        lastFrame_ = fingerprint.Value();
        renderer_->BeginFrame(kLetterBox);
        root.DrawFrame(*renderer_);
        // Sends SDL's batched draw commands on to the driver; the frame is not presented here.
        SDL_RenderFlush(renderer_->Native());
        return true;
    }

    // ---- the script harness's hands --------------------------------------------------------------

    StepOutcome Click(const ScriptPath& path) override {
        GObject* obj = nullptr;
        // Touchable answers with an empty string on success, and obj is set by then; otherwise its
        // answer is the reason the step failed. The other acting steps begin the same way.
        if (auto why = Touchable(path, obj); !why.empty()) return StepOutcome::Fail(why);
        GRoot::inst().Click(obj);
        return StepOutcome::Ok();
    }

    // Gives the centre of the control in window coordinates without touching it. The centre is
    // found in root coordinates first: x 100 and width 40 give 120, which RootToWindow then
    // converts.
    StepOutcome Locate(const ScriptPath& path, float& x, float& y) override {
        GObject* obj = nullptr;
        if (auto why = Touchable(path, obj); !why.empty()) return StepOutcome::Fail(why);
        const Rect r = obj->RootRect();
        const Vec2 at = GRoot::inst().RootToWindow({r.x + r.w / 2, r.y + r.h / 2});
        x = at.x;
        y = at.y;
        return StepOutcome::Ok();
    }

    // Puts a touch down and leaves it there, so that time can pass before EndPress lifts it.
    StepOutcome BeginPress(const ScriptPath& path) override {
        GObject* obj = nullptr;
        if (auto why = Touchable(path, obj); !why.empty()) return StepOutcome::Fail(why);
        const Rect r = obj->RootRect();
        pressAt_ = Vec2{r.x + r.w / 2, r.y + r.h / 2};
        GRoot::inst().TouchDown(*pressAt_);
        return StepOutcome::Ok();
    }

    // Lifts the touch where it went down, even if the control has moved or vanished meanwhile. It
    // needs a BeginPress that succeeded, and clearing the point makes a second EndPress fail.
    StepOutcome EndPress() override {
        if (!pressAt_) return StepOutcome::Fail("no press to end");
        GRoot::inst().TouchUp(*pressAt_);
        pressAt_.reset();
        return StepOutcome::Ok();
    }

    // Goes the player's way, through a click, the focus, key presses and text input on the root,
    // so the field's own handling of them applies. The field must have taken the focus, or the
    // keys would go elsewhere.
    StepOutcome Type(const ScriptPath& path, const std::string& text) override {
        GObject* obj = nullptr;
        if (auto why = Touchable(path, obj); !why.empty()) return StepOutcome::Fail(why);
        auto* input = dynamic_cast<GTextInput*>(obj);
        if (!input) return StepOutcome::Fail(Describe(obj) + ", not a text input");
        GRoot::inst().Click(input);
        if (GRoot::inst().Focus() != input) return StepOutcome::Fail(Describe(obj) + " did not take the focus");
        if (!input->editable) return StepOutcome::Fail(Describe(obj) + " is not editable");
        // As a player replaces a field's text: clear it, then type.
        input->SetCaret(static_cast<int>(input->Text().size()));
        // Compares sizes instead of counting presses, because one Backspace may remove a character
        // of several bytes. Each press must shorten the text: a size of 2 that stays 2 fails the
        // step instead of looping for ever.
        for (std::size_t before = input->Text().size(); before > 0; before = input->Text().size()) {
            GRoot::inst().OnKey(UIKey::Backspace);
            if (input->Text().size() >= before) return StepOutcome::Fail(Describe(obj) + " would not clear");
        }
        GRoot::inst().OnTextInput(text);
        // A field may refuse or alter input. If "12a" is typed and the field keeps "12", the step
        // fails and reports what was kept.
        if (input->Text() != text) return StepOutcome::Fail(fmt::format("{} took \"{}\"", Describe(obj), input->Text()));
        return StepOutcome::Ok();
    }

    // Sets the value directly instead of dragging the grip, and raises the change event by hand so
    // that listeners hear of it.
    StepOutcome Slide(const ScriptPath& path, double value) override {
        GObject* obj = nullptr;
        if (auto why = Touchable(path, obj); !why.empty()) return StepOutcome::Fail(why);
        auto* slider = dynamic_cast<GSlider*>(obj);
        if (!slider) return StepOutcome::Fail(Describe(obj) + ", not a slider");
        slider->SetValue(value);
        slider->onChanged.Raise();
        return StepOutcome::Ok();
    }

    // The index counts from 0. A choice box is set without opening its list, with its change event
    // raised by hand; in a list the item is clicked, so the click's own handlers do the rest.
    StepOutcome Select(const ScriptPath& path, std::size_t index) override {
        GObject* obj = nullptr;
        if (auto why = Touchable(path, obj); !why.empty()) return StepOutcome::Fail(why);
        if (auto* combo = dynamic_cast<GComboBox*>(obj)) {
            if (index >= combo->Values().size() && index >= static_cast<std::size_t>(combo->NumChildren()))
                return StepOutcome::Fail(fmt::format("{} has no item {}", Describe(obj), index));
            combo->SetSelectedIndex(static_cast<int>(index));
            combo->onChanged.Raise();
            return StepOutcome::Ok();
        }
        if (auto* list = dynamic_cast<GList*>(obj)) {
            if (index >= static_cast<std::size_t>(list->NumChildren()))
                return StepOutcome::Fail(fmt::format("{} has {} items", Describe(obj), list->NumChildren()));
            GRoot::inst().Click(list->GetChildAt(static_cast<int>(index)));
            return StepOutcome::Ok();
        }
        return StepOutcome::Fail(Describe(obj) + ", neither a list nor a choice box");
    }

    // Compares without asking whether the object is visible, so hidden text can match;
    // ExpectVisible is the step for that. A failure carries the text found.
    StepOutcome ExpectText(const ScriptPath& path, const std::string& text) override {
        std::string why;
        GObject* obj = Resolve(path, why);
        if (!obj) return StepOutcome::Fail(why);
        const std::string shown = obj->Text();
        if (shown == text) return StepOutcome::Ok();
        // A text with variables ({Asset=0}) is also matched as shown, its variables filled in.
        if (auto* field = dynamic_cast<GTextField*>(obj); field && shown.find('{') != std::string::npos) {
            const std::string filled = field->DisplayText();
            if (filled == text) return StepOutcome::Ok();
            return StepOutcome::Fail(fmt::format("text \"{}\", shown as \"{}\"", shown, filled));
        }
        return StepOutcome::Fail(fmt::format("text \"{}\"", shown));
    }

    // Gives the text as stored, with any {variables} not filled in; hidden objects are read too.
    StepOutcome ReadText(const ScriptPath& path, std::string& text) override {
        std::string why;
        GObject* obj = Resolve(path, why);
        if (!obj) return StepOutcome::Fail(why);
        text = obj->Text();
        return StepOutcome::Ok();
    }

    // Checks which page a controller is on, by an index from 0. The name may carry the prefix
    // "m_", which is cut: "m_state" looks up "state".
    StepOutcome ExpectPage(const ScriptPath& path, const std::string& pageSwitch, std::size_t index) override {
        std::string why;
        auto* comp = dynamic_cast<GComponent*>(Resolve(path, why));
        // Resolve fills why when it finds nothing, so an empty why here means the object exists
        // but is of another kind.
        if (!comp) return StepOutcome::Fail(why.empty() ? path.text + " is not a component" : why);
        const std::string name = pageSwitch.starts_with("m_") ? pageSwitch.substr(2) : pageSwitch;
        Controller* c = comp->GetController(name);
        if (!c) return StepOutcome::Fail(fmt::format("no page switch {} in {}", pageSwitch, Describe(comp)));
        if (c->SelectedIndex() == static_cast<int>(index)) return StepOutcome::Ok();
        return StepOutcome::Fail(fmt::format("page {} ({})", c->SelectedIndex(), c->SelectedPage()));
    }

    StepOutcome ExpectVisible(const ScriptPath& path) override {
        std::string why;
        GObject* obj = Resolve(path, why);
        if (!obj) return StepOutcome::Fail(why);
        if (GObject* hidden = FirstHidden(obj)) return StepOutcome::Fail(Describe(hidden) + " hidden");
        return StepOutcome::Ok();
    }

    // A path that leads nowhere counts as gone, just like an object that is hidden, so the step
    // holds whether a screen was removed or merely made invisible.
    StepOutcome ExpectGone(const ScriptPath& path) override {
        std::string why;
        GObject* obj = Resolve(path, why);
        if (!obj || FirstHidden(obj)) return StepOutcome::Ok();
        return StepOutcome::Fail(Describe(obj) + " shown");
    }

private:
    // Uses pixels, not window points, to agree with the positions HandleEvent passes on.
    void FitRoot() {
        const auto [w, h] = app_.Screen().PixelSize();
        GRoot::inst().SetWindowSize(w, h);
    }

    // Switches SDL's text input, and with it the on-screen keyboard where there is one, along with
    // the focus of a text field. Headless runs skip it, since scripts hand their text to the root
    // directly.
    void TextInputFocus(bool focused, Rect caret) {
        if (app_.Screen().Headless()) return;
        if (!focused) {
            SDL_StopTextInput();
#ifdef __EMSCRIPTEN__
            WebPage::FollowTextField(false, SDL_Rect{});
#endif
            return;
        }
        // The candidate window goes by the caret; SDL wants window points.
        const auto [px, py] = app_.Screen().PixelsPerPoint();
        // The casts cut fractions off, so 1 is added to the size to keep it from becoming zero: a
        // caret 1 pixel wide at 2 pixels to the point gives 0.5, cut to 0, then 1.
        SDL_Rect r{static_cast<int>(caret.x / px), static_cast<int>(caret.y / py), static_cast<int>(caret.w / px) + 1,
                   static_cast<int>(caret.h / py) + 1};
        SDL_SetTextInputRect(&r);
        SDL_StartTextInput();
#ifdef __EMSCRIPTEN__
        WebPage::FollowTextField(true, r);
#endif
    }

    // Names an object in failure messages: its path, or its bare name when it has no path.
    static std::string Describe(const GObject* obj) { return obj->Path().empty() ? obj->name : obj->Path(); }

    // The object itself, or the first of its parents, that keeps it from being seen.
    static GObject* FirstHidden(GObject* obj) {
        // Being shown is not enough: each parent below the stage root must be shown as well, and
        // none may have an alpha of 0.
        for (GObject* o = obj; o && !o->IsStageRoot(); o = o->Parent())
            if (!o->Shown() || o->Alpha() <= 0.0f) return o;
        // An object whose parents are all shown but which is not on the stage is reported itself,
        // so null means it can really be seen.
        return obj->OnStage() ? nullptr : obj;
    }

    // Finds the object at a path: a screen on the root, then children by name (with or without "m_"),
    // list items by index.
    static GObject* Resolve(const ScriptPath& path, std::string& why) {
        // The path must have at least one segment, since the first one names the screen. On
        // failure the result is null and why tells which segment could not be followed.
        const auto& first = path.segments.front();
        GObject* obj = FGUIManager::GetUIObj(first.name);
        if (!obj) {
            std::string screens;
            for (GObject* c : GRoot::inst().Children()) screens += (screens.empty() ? "" : ", ") + c->name;
            why = fmt::format("no screen {} (the screens are: {})", first.name, screens.empty() ? "none" : screens);
            return nullptr;
        }
        for (std::size_t i = 1; i < path.segments.size(); ++i) {
            const auto& seg = path.segments[i];
            auto* comp = dynamic_cast<GComponent*>(obj);
            if (!comp) {
                why = fmt::format("{} has no children", Describe(obj));
                return nullptr;
            }
            GObject* next = nullptr;
            // A segment with an index goes by position alone: with 5 children, 0 to 4 are
            // accepted.
            if (seg.index) {
                if (*seg.index < static_cast<std::size_t>(comp->NumChildren())) next = comp->GetChildAt(static_cast<int>(*seg.index));
                if (!next) why = fmt::format("{} has {} items, no item {}", Describe(obj), comp->NumChildren(), *seg.index);
            } else {
                next = comp->GetChild(seg.name);
                // The name as written is tried first, so a child really called "m_ok" wins over
                // one called "ok".
                if (!next && seg.name.starts_with("m_")) next = comp->GetChild(std::string_view(seg.name).substr(2));
                if (!next) why = fmt::format("no child {} in {}", seg.name, Describe(obj));
            }
            if (!next) return nullptr;
            obj = next;
        }
        return obj;
    }

    // Resolves a control a player could touch: found, shown, and the first thing under its centre.
    static std::string Touchable(const ScriptPath& path, GObject*& obj) {
        std::string why;
        obj = Resolve(path, why);
        if (!obj) return why;
        if (GObject* hidden = FirstHidden(obj)) return Describe(hidden) + " hidden";
        GRoot& root = GRoot::inst();
        // Brings positions up to date first; a step that follows a change without a frame between
        // would otherwise test old rectangles.
        root.LayoutPass();
        const Rect r = obj->RootRect();
        GObject* hit = root.ObjectAt({r.x + r.w / 2, r.y + r.h / 2});
        // Climbs from what was hit: a label or picture inside a button still means the button gets
        // the touch.
        for (GObject* o = hit; o; o = o->Parent())
            if (o == obj) return {};
        // With nothing hit at all, neither loop can match, and the message below says that the
        // control takes no touches.
        for (GObject* o = obj; o; o = o->Parent())
            if (o == hit) return {};  // the control itself ignores touches; its parent takes them
        return hit ? fmt::format("{} covered by {}", Describe(obj), Describe(hit))
                   : fmt::format("{} does not take touches", Describe(obj));
    }

    App& app_;
    // Owns the font library that the UI's global font pointer refers to.
    std::unique_ptr<SdlRenderer> renderer_;
    std::uint64_t lastFrame_ = 0;  // the fingerprint of the frame last drawn
    std::unique_ptr<FGUIManager> fgui_;
    std::unique_ptr<LoadingCanvasController> loading_;
    std::unique_ptr<AppEnterSceneController> entry_;
    std::unique_ptr<SaveNotice> saveNotice_;
    std::unique_ptr<LanguageSwitch> languageSwitch_;
    // Handed to the entry controller in Launch; until then it holds its defaults.
    AppEnterSceneController::EngineSettings engine_;
    // The point of a scripted press in root coordinates, set from BeginPress until EndPress lifts
    // it.
    std::optional<Vec2> pressAt_;
};

}  // namespace

std::unique_ptr<AppScene> MakeGameScene(App& app) { return std::make_unique<UiScene>(app); }

// The scene must be one that also implements ScriptUi, as MakeGameScene's does; for another kind
// the reference cast throws std::bad_cast.
ScriptUi& ScriptControls(AppScene& scene) { return dynamic_cast<ScriptUi&>(scene); }
