#pragma once
// A component with a title and an icon (its children "title" and "icon"), set by the parent or code.
#include "ui/GComponent.h"

class GLabel : public GComponent {
public:
    [[nodiscard]] std::string Text() const override { return title_ ? title_->Text() : std::string(); }
    void SetText(std::string_view t) override { if (title_) title_->SetText(t); }
    [[nodiscard]] std::string Icon() const override { return icon_ ? icon_->Icon() : std::string(); }
    void SetIcon(std::string_view u) override { if (icon_) icon_->SetIcon(u); }
    [[nodiscard]] Color GetColor() const override { return title_ ? title_->GetColor() : Color::White(); }
    void SetColor(Color c) override { if (title_) title_->SetColor(c); }

protected:
    void ConstructExtension(const ComponentDef&) override {
        title_ = GetChild("title");
        icon_ = GetChild("icon");
    }
    void SetupExtension(const ChildDef& def) override;

private:
    GObject* title_ = nullptr;
    GObject* icon_ = nullptr;
};
