/*
 * Edits a UTF-8 text through a caret counted in code points, turning taps, typed text, composition
 * updates and keys into changes of text_ and caret_. ByteOfChar turns a caret index into a byte
 * offset before a cut or an insertion. The composition stays out of text_: Source splices it in
 * for display, and InsertText drops it when text is committed. DrawSelf stores the scroll it used
 * in scroll_, and the tap handler adds that back to find the character under the finger.
 */
#include "ui/GTextInput.h"

#include <algorithm>
#include <cmath>

#include "ui/GRoot.h"
#include "ui/PackageFormat.h"
#include "ui/Parse.h"
#include "ui/Renderer.h"

GTextInput::GTextInput() {
    touchable_ = true;
    ubb_ = false;
    autoSize_ = AutoSize::None;
    singleLine_ = true;
    ellipsis_ = false;
    onTouchBegin.Add([this](EventContext& ev) {
        if (!editable) return;
        GRoot::inst().SetFocus(this);
        // Put the caret at the character nearest to the tap.
        Vec2 local = RootToLocal(ev.position);
        local.x += scroll_;  // a long text is drawn scrolled
        const auto& lines = Lines();
        if (lines.lines.empty()) {
            SetCaret(0);
            return;
        }
        float x = 0;
        int idx = 0;
        const std::string& t = text_;
        for (std::size_t i = 0; i < t.size();) {
            NextCodepoint(t, i);
            // Measures the whole prefix up to each character's end and stops at the first
            // character whose middle lies right of the tap. For one drawn from 10 to 20 the middle
            // is 15: a tap at 14 puts the caret before it, a tap at 16 goes on. If the loop runs
            // out, the caret lands after the last character.
            const float next = UIFonts().Measure(std::string_view(t).substr(0, i), style_.size, style_.bold);
            if ((x + next) / 2 > local.x) break;
            x = next;
            ++idx;
        }
        SetCaret(idx);
    });
}

int GTextInput::Length() const {
    int n = 0;
    for (std::size_t i = 0; i < text_.size();) {
        NextCodepoint(text_, i);
        ++n;
    }
    return n;
}

std::size_t GTextInput::ByteOfChar(int index) const {
    std::size_t i = 0;
    // An index past the end gives text_.size(), a negative one gives 0. In "aéb" character 2
    // starts at byte 3, since é takes two bytes.
    for (int k = 0; k < index && i < text_.size(); ++k) NextCodepoint(text_, i);
    return i;
}

void GTextInput::SetText(std::string_view t) {
    GTextField::SetText(t);
    caret_ = Length();
    allSelected_ = false;
}

bool GTextInput::ClearSelected() {
    if (!allSelected_) return false;
    // The flag drops even when there is no text, but the result is true only if characters were
    // removed, so callers can raise onChanged on it.
    allSelected_ = false;
    if (text_.empty()) return false;
    text_.clear();
    caret_ = 0;
    dirty_ = true;
    return true;
}

void GTextInput::SetCaret(int c) {
    caret_ = std::clamp(c, 0, Length());
    allSelected_ = false;
    blink_ = 0;
    dirty_ = true;
}

std::string GTextInput::Source() const {
    if (composition_.empty()) return text_;
    std::string s = text_;
    s.insert(ByteOfChar(caret_), composition_);
    return s;
}

void GTextInput::OnFocus(bool f) {
    // A repeated call with the same state must not start ticking twice or raise onFocusOut again.
    if (focused_ == f) return;
    focused_ = f;
    blink_ = 0;
    if (f) StartTicking();
    else {
        StopTicking();
        allSelected_ = false;
        composition_.clear();
        dirty_ = true;
        onFocusOut.Raise();
    }
}

void GTextInput::InsertText(std::string_view utf8) {
    if (!editable) return;
    composition_.clear();
    // The selection goes before the room is counted, so its characters make place for the new
    // ones: with maxLength 5 and all of "hello" selected, five can be typed. Empty input leaves
    // the selection alone.
    const bool replaced = !utf8.empty() && ClearSelected();
    std::string add;
    int room = maxLength > 0 ? maxLength - Length() : 1 << 30;
    for (std::size_t i = 0; i < utf8.size() && room > 0;) {
        const char32_t cp = NextCodepoint(utf8, i);
        if (cp < 0x20 || (singleLine_ && cp == U'\n')) continue;  // control characters never enter a name
        AppendUtf8(add, cp);
        --room;
    }
    if (add.empty()) {
        dirty_ = true;
        // Nothing was inserted, yet clearing the selection has changed the text.
        if (replaced) onChanged.Raise();
        return;
    }
    const std::size_t at = ByteOfChar(caret_);
    text_.insert(at, add);
    // The caret moves by code points; add.size() would push it too far after a non-ASCII
    // character.
    int added = 0;
    for (std::size_t i = 0; i < add.size();) {
        NextCodepoint(add, i);
        ++added;
    }
    caret_ += added;
    dirty_ = true;
    onChanged.Raise();
}

void GTextInput::SetComposition(std::string_view utf8) {
    composition_ = std::string(utf8);
    dirty_ = true;
}

void GTextInput::OnKey(UIKey k) {
    blink_ = 0;
    switch (k) {
        case UIKey::SelectAll:
            allSelected_ = Length() > 0;
            caret_ = Length();
            blink_ = 0;
            dirty_ = true;
            break;
        case UIKey::Backspace:
        case UIKey::Delete:
            if (editable && allSelected_) {
                if (ClearSelected()) onChanged.Raise();
                break;
            }
            if (k == UIKey::Delete) {
                if (caret_ < Length() && editable) {
                    const std::size_t a = ByteOfChar(caret_), b = ByteOfChar(caret_ + 1);
                    text_.erase(a, b - a);
                    dirty_ = true;
                    onChanged.Raise();
                }
                break;
            }
            if (caret_ > 0 && editable) {
                // Both offsets are taken before the erase, while caret_ still fits the text.
                const std::size_t a = ByteOfChar(caret_ - 1), b = ByteOfChar(caret_);
                text_.erase(a, b - a);
                --caret_;
                dirty_ = true;
                onChanged.Raise();
            }
            break;
        // SetCaret clamps to 0..Length(), so these moves need no bounds check, and it ends a
        // selection.
        case UIKey::Left: SetCaret(caret_ - 1); break;
        case UIKey::Right: SetCaret(caret_ + 1); break;
        case UIKey::Home: SetCaret(0); break;
        case UIKey::End: SetCaret(Length()); break;
        case UIKey::Enter: onSubmit.Raise(); break;
        case UIKey::Escape:
        case UIKey::Tab: GRoot::inst().SetFocus(nullptr); break;
    }
}

void GTextInput::Tick(float dt) { blink_ += dt; }

GObject* GTextInput::HitTest(Vec2 local) { return GObject::HitTest(local); }

Rect GTextInput::CaretRect() {
    EnsureLayout();
    std::size_t i = 0;
    for (int n = 0; i < text_.size() && n < caret_; ++n) NextCodepoint(text_, i);
    const float x = UIFonts().Measure(std::string_view(text_).substr(0, i), style_.size, style_.bold);
    const float lh = UIFonts().LineHeight(style_.size);
    return {x, (h_ - lh) / 2, 2, lh};
}

void GTextInput::Setup(const ChildDef& def, GComponent& owner) {
    GTextField::Setup(def, owner);
    const Attrs& a = def.attrs;
    // Set again after the base class has read the attributes, so an automatic size chosen there
    // does not hold here.
    autoSize_ = AutoSize::None;
    if (a.Has("text")) caret_ = Length();
    if (auto* v = a.Find("prompt")) prompt = *v;
    if (auto* v = a.Find("maxLength")) maxLength = static_cast<int>(ParseFloat(*v));
    if (auto* v = a.Find("promptColor")) promptColor = ParseColor(*v);
    if (!a.Has("valign")) valign_ = VAlign::Middle;
}

float GTextInput::ScrollFor(float caretX) {
    EnsureLayout();
    // Room for the caret at the right edge.
    const float overflow = layout_.width + 2 - w_;
    if (overflow <= 0) return 0;
    // Keeps the caret's 2 units inside the right edge. With a field 100 wide and a text of 150,
    // overflow is 52: a caret at 120 gives 22, one at 50 gives 0, one at 150 gives 52.
    return std::clamp(caretX + 2 - w_, 0.f, overflow);
}

void GTextInput::DrawSelf(DrawContext& dc, const Rect& d) {
    const float s = dc.scale;
    const Rect cr = CaretRect();
    const float compW = UIFonts().Measure(composition_, style_.size, style_.bold);
    // A text wider than the field starts at its left edge and scrolls so that the caret stays in view;
    // nothing of it is drawn outside the field.
    scroll_ = ScrollFor(cr.x + compW);
    const bool overflows = layout_.width + 2 > w_;
    float x0 = 0;
    if (align_ == HAlign::Center) x0 = (w_ - layout_.width) / 2;
    else if (align_ == HAlign::Right) x0 = w_ - layout_.width;
    // Cancels the alignment offset, as an overflowing text is placed by the scroll alone. For a
    // right-aligned text of 150 in a field of 100, x0 is -50; with a scroll of 22, dx is 28 and
    // the text starts at x0 + dx = -22.
    const float dx = overflows ? -scroll_ - x0 : 0;
    if (overflows) dc.renderer->PushClip(d);
    if (focused_ && allSelected_ && !text_.empty()) {  // Ctrl+A: the whole text selected
        const float lh = UIFonts().LineHeight(style_.size);
        dc.renderer->FillRect({d.x + (x0 + dx) * s, d.y + (h_ - lh) / 2 * s, layout_.width * s, lh * s},
                              Color{0x23, 0x89, 0x8E, 0x55}.WithAlpha(dc.alpha));
    }
    if (text_.empty() && composition_.empty() && !prompt.empty()) {
        const Color c = promptColor.WithAlpha(dc.alpha);
        const float lh = UIFonts().LineHeight(style_.size);
        dc.renderer->DrawText(prompt, std::round(style_.size * s), false, {d.x, std::round(d.y + (h_ - lh) / 2 * s)}, c);
    } else {
        GTextField::DrawSelf(dc, Rect{std::round(d.x + dx * s), d.y, d.w, d.h});
    }
    if (focused_) {
        // Composition underline and the caret (blinking, 0.5 s on / 0.5 s off).
        const float x = x0 + dx;
        if (compW > 0) dc.renderer->FillRect({d.x + (x + cr.x) * s, d.y + (cr.y + cr.h - 2) * s, compW * s, 2 * s}, style_.color.WithAlpha(dc.alpha));
        if (std::fmod(blink_, 1.f) < 0.5f)
            dc.renderer->FillRect({d.x + (x + cr.x + compW) * s, d.y + cr.y * s, std::max(1.f, 2 * s), cr.h * s}, style_.color.WithAlpha(dc.alpha));
    }
    if (overflows) dc.renderer->PopClip();
}
