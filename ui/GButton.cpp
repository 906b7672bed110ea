/*
 * Turns touch and click signals into the button's pressed, hovered and selected state, and shows
 * that state through UpdateState. The constructor's handlers set the flags, and a click goes
 * through HandleClick to SetSelected. A radio button can be tied to a page switch, and then each
 * side updates the other until both agree. ConstructExtension reads the component's own
 * definition, and SetupExtension later applies the attributes of one placement on top of it.
 */
#include "ui/GButton.h"

#include "core/Error.h"
#include "ui/GRoot.h"
#include "ui/GTextField.h"
#include "ui/PackageFormat.h"
#include "ui/Parse.h"

GButton::GButton() {
    onTouchBegin.Add([this](EventContext&) {
        down_ = true;
        UpdateState();
    });
    onTouchEnd.Add([this](EventContext&) {
        down_ = false;
        UpdateState();
    });
    onRollOver.Add([this](EventContext&) {
        over_ = true;
        UpdateState();
    });
    onRollOut.Add([this](EventContext&) {
        over_ = false;
        UpdateState();
    });
    onClick.Add([this](EventContext& ev) {
        // The press sound once per tap: only the nearest button around what was tapped tells the root.
        GObject* tapped = ev.initiator ? ev.initiator : this;
        while (tapped && !dynamic_cast<GButton*>(tapped)) tapped = tapped->Parent();
        if (tapped == this && GRoot::Exists())
            if (const auto& told = GRoot::inst().onButtonClick) told(*this);
        HandleClick();
    });
}

GButton::~GButton() {
    // The handler captured this, so it must be gone before the button is.
    if (related_) related_->onChanged.Remove(relatedConn_);
}

// A check button flips on each click, while a radio button can only be switched on here; it goes
// off when its page switch leaves the page or code calls SetSelected(false).
void GButton::HandleClick() {
    if (!changeStateOnClick) return;
    if (mode == ButtonMode::Check) {
        SetSelected(!selected_);
        onChanged.Raise();
    } else if (mode == ButtonMode::Radio && !selected_) {
        SetSelected(true);
        onChanged.Raise();
    }
}

// A common button can't stay selected, so mode has to be set before this is called.
void GButton::SetSelected(bool s) {
    if (mode == ButtonMode::Common) s = false;
    if (s == selected_) return;
    selected_ = s;
    // selected_ is already set at this point. The page switch raises onChanged, whose handler
    // calls SetSelected(true) again, and that call returns at once because nothing differs.
    if (selected_ && related_ && related_->SelectedIndex() != relatedPage_) related_->SetSelectedIndex(relatedPage_);
    if (!selectedTitle_.empty() && titleObj_) titleObj_->SetText(selected_ ? selectedTitle_ : title_);
    UpdateState();
}

void GButton::SetRelatedController(Controller* c, int page) {
    if (related_) related_->onChanged.Remove(relatedConn_);
    related_ = c;
    relatedPage_ = page;
    if (!c) return;
    // Radio comes before the SetSelected call below, which would force false on a common button.
    mode = ButtonMode::Radio;
    relatedConn_ = c->onChanged.Add([this](Controller& ctl) { SetSelected(ctl.SelectedIndex() == relatedPage_); });
    SetSelected(c->SelectedIndex() == page);
}

void GButton::SetTitle(std::string_view t) {
    title_ = std::string(t);
    if (titleObj_) titleObj_->SetText(selected_ && !selectedTitle_.empty() ? selectedTitle_ : title_);
}

void GButton::SetIcon(std::string_view url) {
    icon_ = std::string(url);
    if (iconObj_) iconObj_->SetIcon(url);
}

Color GButton::GetColor() const { return titleObj_ ? titleObj_->GetColor() : Color::White(); }
void GButton::SetColor(Color c) {
    if (titleObj_) titleObj_->SetColor(c);
}

void GButton::SetGrayed(bool g) {
    GObject::SetGrayed(g);
    UpdateState();
}

void GButton::UpdateState() {
    // pick falls back to a second page when the first is missing. With only the pages up and down,
    // a selected button at rest finds no "selected" and shows "down". If nothing matches, "up" is
    // used, or page 0 when there is no "up" either.
    if (buttonController_) {
        auto pick = [&](const char* page, const char* fallback) {
            int i = buttonController_->PageIndex(page);
            if (i < 0 && fallback) i = buttonController_->PageIndex(fallback);
            return i;
        };
        int page = -1;
        if (down_) page = pick("down", selected_ ? "selected" : nullptr);
        else if (selected_) page = pick("selected", "down");
        else if (over_) page = pick("over", "up");
        if (page < 0) page = std::max(0, buttonController_->PageIndex("up"));
        buttonController_->SetSelectedIndexQuiet(page);
    } else if (scaleOnDown_) {
        // Without authored states a press shrinks the button around its centre.
        // The pivot and scale it had are put back on release.
        if (down_ && !pressed_) {
            // pressed_ makes sure the original pivot and scale are saved once per press. Were
            // UpdateState to save them again while the button is held, for example on a roll over,
            // a scale of 1 would be replaced by 0.95 and never come back.
            pressed_ = true;
            basePx_ = px_;
            basePy_ = py_;
            baseSx_ = sx_;
            baseSy_ = sy_;
            SetPivot(0.5f, 0.5f);
            SetScale(baseSx_ * 0.95f, baseSy_ * 0.95f);
        } else if (!down_ && pressed_) {
            pressed_ = false;
            SetPivot(basePx_, basePy_);
            SetScale(baseSx_, baseSy_);
        }
    }
}

// The begin and end are raised on this button alone, while the click climbs through the parents
// until a handler stops it.
void GButton::FireClick() {
    EventContext ev;
    ev.sender = ev.initiator = this;
    ev.position = LocalToRoot({Width() / 2, Height() / 2});
    onTouchBegin.Raise(ev);
    onTouchEnd.Raise(ev);
    for (GObject* o = this; o && !ev.stopped; o = o->Parent()) {
        ev.sender = o;
        o->onClick.Raise(ev);
    }
}

void GButton::ConstructExtension(const ComponentDef& xml) {
    // The children and page switches already exist here, because ConstructFromXML builds them
    // before calling this.
    buttonController_ = GetController("button");
    titleObj_ = GetChild("title");
    iconObj_ = GetChild("icon");
    const Attrs& a = xml.attrs;
    try {
        if (auto* v = a.Find("mode")) mode = *v == "check" ? ButtonMode::Check : *v == "radio" ? ButtonMode::Radio : ButtonMode::Common;
        if (auto* v = a.Find("downEffect")) scaleOnDown_ = *v == "scale";
        if (auto* v = a.Find("title")) SetTitle(*v);
        else if (titleObj_) title_ = titleObj_->Text();
        if (auto* v = a.Find("selectedTitle")) selectedTitle_ = *v;
        if (auto* v = a.Find("icon")) SetIcon(*v);
    } catch (const PlainError& e) {
        throw PlainError(xml.file + ": " + e.what());
    }
    UpdateState();
}

void GButton::SetupExtension(const ChildDef& def) {
    const Attrs& a = def.attrs;
    // The order matters: mode, title and selectedTitle must be known before "selected" is applied,
    // since SetSelected rejects common buttons and picks which title to show.
    if (auto* v = a.Find("mode")) mode = *v == "check" ? ButtonMode::Check : *v == "radio" ? ButtonMode::Radio : ButtonMode::Common;
    if (auto* v = a.Find("title")) SetTitle(*v);
    if (auto* v = a.Find("selectedTitle")) selectedTitle_ = *v;
    if (auto* v = a.Find("icon")) SetIcon(*v);
    if (auto* v = a.Find("selected")) SetSelected(ParseBool(*v));
    if (auto* v = a.Find("titleColor"); v && titleObj_) titleObj_->SetColor(ParseColor(*v));
    if (auto* v = a.Find("titleSize"))
        if (auto* t = dynamic_cast<GTextField*>(titleObj_)) t->SetFontSize(ParseFloat(*v));
    if (auto* v = a.Find("select")) {  // select="c1:2": a tab of the parent's page switch c1
        // "c1:2" splits into the switch c1 and the page "2", which is matched as a name first and
        // then as an index. The parent is already set, as BuildChildren adds a child before its
        // Setup.
        const auto colon = v->find(':');
        GComponent* owner = Parent();
        Controller* c = owner && colon != std::string::npos ? owner->GetController(v->substr(0, colon)) : nullptr;
        if (!c) throw PlainError("select=\"" + *v + "\" names no page switch of the parent");
        const int page = c->PageIndex(v->substr(colon + 1));
        if (page < 0) throw PlainError("select=\"" + *v + "\" names no page");
        SetRelatedController(c, page);
        // HandleClick does nothing while changeStateOnClick is false; this handler still switches
        // the page, and the page switch then selects the button.
        onClick.Add([this](EventContext&) {
            if (related_ && related_->SelectedIndex() != relatedPage_) related_->SetSelectedIndex(relatedPage_);
        });
    }
}
