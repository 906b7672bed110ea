#pragma once
// A button: common (click), check (toggles selected) or radio (selects, and selects its page of a page
// switch of the parent). Its own page switch named "button" shows the pages up / down / over /
// selected; without one, pressing shrinks it a little.
#include <string>

#include "ui/GComponent.h"

enum class ButtonMode { Common, Check, Radio };

class GButton : public GComponent {
public:
    GButton();
    ~GButton() override;

    ButtonMode mode = ButtonMode::Common;
    bool changeStateOnClick = true;

    [[nodiscard]] bool Selected() const { return selected_; }
    void SetSelected(bool s);
    [[nodiscard]] std::string Title() const { return title_; }
    void SetTitle(std::string_view t);
    [[nodiscard]] std::string Text() const override { return title_; }
    void SetText(std::string_view t) override { SetTitle(t); }
    [[nodiscard]] std::string Icon() const override { return icon_; }
    void SetIcon(std::string_view url) override;
    [[nodiscard]] Color GetColor() const override;
    void SetColor(Color c) override;
    void SetGrayed(bool g) override;

    // A radio button tied to a page of a parent's page switch: selected exactly while that page is.
    void SetRelatedController(Controller* c, int page);

    // A complete press and release, as a tap would make it (for scripts and tests).
    void FireClick();
    [[nodiscard]] bool Down() const { return down_; }

    Signal<> onChanged;  // selected changed by a click

protected:
    void ConstructExtension(const ComponentDef& xml) override;
    void SetupExtension(const ChildDef& def) override;
    void UpdateState();
    void HandleClick();

private:
    Controller* buttonController_ = nullptr;
    GObject* titleObj_ = nullptr;
    GObject* iconObj_ = nullptr;
    Controller* related_ = nullptr;
    int relatedPage_ = 0;
    Signal<Controller&>::Connection relatedConn_ = 0;
    std::string title_, icon_, selectedTitle_;
    bool selected_ = false, down_ = false, over_ = false, scaleOnDown_ = true;
    float baseSx_ = 1, baseSy_ = 1, basePx_ = 0, basePy_ = 0;
    bool pressed_ = false;
};
