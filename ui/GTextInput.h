#pragma once
// A text the player types into, with the IME's composition shown at the caret until it is committed.
// The root sends it typed text, composition updates and editing keys while it has the focus.
#include "ui/GTextField.h"
#include "ui/UITicker.h"

enum class UIKey { Backspace, Delete, Left, Right, Home, End, Enter, Escape, Tab, SelectAll };

class GTextInput : public GTextField, public Tickable {
public:
    GTextInput();

    void SetText(std::string_view t) override;
    std::string prompt;  // shown in grey while empty
    Color promptColor = {0x9A, 0xA0, 0xA6, 0xFF};
    int maxLength = 0;   // characters; 0 = no limit
    bool editable = true;

    [[nodiscard]] bool Focused() const { return focused_; }
    [[nodiscard]] int Caret() const { return caret_; }
    // Ctrl+A: the whole text is selected; what is typed next replaces it, Backspace or Delete clears it,
    // a caret move ends the selection.
    [[nodiscard]] bool AllSelected() const { return allSelected_; }
    void SetCaret(int c);

    // From the root while focused.
    void OnFocus(bool focused);
    void InsertText(std::string_view utf8);
    void SetComposition(std::string_view utf8);
    void OnKey(UIKey k);

    Signal<> onChanged;
    Signal<> onSubmit;
    Signal<> onFocusOut;

    void Tick(float dt) override;
    GObject* HitTest(Vec2 local) override;
    void Setup(const ChildDef& def, GComponent& owner) override;
    // Caret position (logical, local) for the IME candidate window.
    [[nodiscard]] Rect CaretRect();

protected:
    void DrawSelf(DrawContext& dc, const Rect& device) override;
    [[nodiscard]] std::string Source() const override;

private:
    [[nodiscard]] std::size_t ByteOfChar(int index) const;
    [[nodiscard]] int Length() const;
    bool ClearSelected();  // removes the selected text; false when nothing was selected
    // How far a text wider than the field is scrolled (left) to show the caret at `caretX`.
    [[nodiscard]] float ScrollFor(float caretX);
    bool focused_ = false;
    bool allSelected_ = false;
    float scroll_ = 0;  // as last drawn, for taps
    int caret_ = 0;
    std::string composition_;
    float blink_ = 0;
};
