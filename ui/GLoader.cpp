#include "ui/GLoader.h"

#include <algorithm>

#include "core/Error.h"
#include "core/Log.h"
#include "ui/GComponent.h"
#include "ui/GTween.h"
#include "ui/ImageInfoCache.h"
#include "ui/PackageFormat.h"
#include "ui/Parse.h"
#include "ui/Renderer.h"
#include "ui/UIPackage.h"

GLoader::~GLoader() { FreeContent(); }

// The loader owns content_, which is not in any child list. Clearing the pointer makes a second
// call harmless.
void GLoader::FreeContent() {
    if (content_) {
        delete content_;
        content_ = nullptr;
    }
}

void GLoader::OnDispose() {
    // Stops animations on the content; the object itself lives until the destructor or the next
    // SetUrl.
    if (content_) GTween::Kill(content_);
}

void GLoader::SetUrl(std::string_view url) {
    // Setting the same url again does nothing, even after a failed load.
    if (url == url_) return;
    url_ = std::string(url);
    // The old content goes before the new is loaded, so a failed load leaves the loader empty, not
    // showing the previous picture.
    FreeContent();
    resolved_.clear();
    natW_ = natH_ = 0;
    if (url_.empty()) return;
    if (url_.starts_with("ui://")) {
        // A bad address is logged and leaves the loader blank; the PlainError does not reach the
        // caller.
        try {
            content_ = UIPackage::CreateObjectFromURL(url_);
            natW_ = static_cast<int>(content_->Width());
            natH_ = static_cast<int>(content_->Height());
        } catch (const PlainError& e) {
            Log::Warn("loader {}: {}", name, e.what());
        }
    } else {
        resolved_ = UIPackage::ResolveImage(url_);
        if (resolved_.empty()) {
            Log::Warn("loader {}: no picture '{}'", name, url_);
            return;
        }
        const ImageInfo info = ImageInfoCache::Get(resolved_);
        natW_ = info.width;
        natH_ = info.height;
    }
    if (autoSize && natW_ > 0) SetSize(static_cast<float>(natW_), static_cast<float>(natH_));
}

// Works in the loader's own units, before the draw scale. A 200 x 100 picture in a 100 x 100 box
// has sx 0.5 and sy 1: Scale takes the smaller and gives 100 x 50, at y 25 when centred;
// ScaleNoBorder takes the larger and keeps 200 x 100, at x -50.
Rect GLoader::ContentRect() const {
    // With no known natural size the content simply gets the whole box.
    if (natW_ <= 0 || natH_ <= 0) return {0, 0, w_, h_};
    float cw = static_cast<float>(natW_), ch = static_cast<float>(natH_);
    const float sx = w_ / cw, sy = h_ / ch;
    switch (fill) {
        case FillMode::None: break;
        case FillMode::Scale: { const float k = std::min(sx, sy); cw *= k; ch *= k; break; }
        case FillMode::ScaleMatchHeight: cw *= sy; ch *= sy; break;
        case FillMode::ScaleMatchWidth: cw *= sx; ch *= sx; break;
        case FillMode::ScaleFree: cw = w_; ch = h_; break;
        case FillMode::ScaleNoBorder: { const float k = std::max(sx, sy); cw *= k; ch *= k; break; }
    }
    float x = 0, y = 0;
    if (align == HAlign::Center) x = (w_ - cw) / 2;
    else if (align == HAlign::Right) x = w_ - cw;
    if (valign == VAlign::Middle) y = (h_ - ch) / 2;
    else if (valign == VAlign::Bottom) y = h_ - ch;
    return {x, y, cw, ch};
}

void GLoader::Setup(const ChildDef& def, GComponent& owner) {
    GObject::Setup(def, owner);
    const Attrs& a = def.attrs;
    try {
        if (auto* v = a.Find("fill")) {
            const std::string& f = *v;
            fill = f == "none" ? FillMode::None : f == "scale" ? FillMode::Scale : f == "height" ? FillMode::ScaleMatchHeight
                 : f == "width" ? FillMode::ScaleMatchWidth : f == "free" ? FillMode::ScaleFree : f == "cover" ? FillMode::ScaleNoBorder
                 : throw PlainError("fill is none, scale, height, width, free or cover");
        }
        if (auto* v = a.Find("align")) align = *v == "left" ? HAlign::Left : *v == "right" ? HAlign::Right : HAlign::Center;
        if (auto* v = a.Find("valign")) valign = *v == "top" ? VAlign::Top : *v == "bottom" ? VAlign::Bottom : VAlign::Middle;
        if (auto* v = a.Find("color")) tint = ParseColor(*v);
        // Read before url, because SetUrl uses it to decide whether to resize the loader.
        if (auto* v = a.Find("autoSize")) autoSize = ParseBool(*v);
        if (auto* v = a.Find("url")) SetUrl(*v);
        else if (auto* s = a.Find("src")) SetUrl(*s);
    } catch (const PlainError& e) {
        throw PlainError(def.name + ": " + e.what());
    }
}

GObject* GLoader::HitTest(Vec2 local) { return GObject::HitTest(local); }

void GLoader::DrawSelf(DrawContext& dc, const Rect& d) {
    const Rect cr = ContentRect();
    if (content_) {
        // A copy, so the caller's context keeps its origin and scale. Content 200 wide shown at
        // 100 gets k = 0.5 on top of the current scale.
        DrawContext inner = dc;
        const float k = natW_ > 0 ? cr.w / static_cast<float>(natW_) : 1.f;
        inner.origin = {d.x + cr.x * dc.scale, d.y + cr.y * dc.scaleY};
        inner.scale *= k;
        inner.scaleY *= k;
        content_->Draw(inner);
        return;
    }
    if (resolved_.empty()) return;
    const Rect dst{d.x + cr.x * dc.scale, d.y + cr.y * dc.scaleY, cr.w * dc.scale, cr.h * dc.scaleY};
    // In these modes the picture can be larger than the box, so it is cut to the part of the box
    // inside the current clip.
    const bool clip = fill == FillMode::ScaleNoBorder || fill == FillMode::None;
    if (clip) dc.renderer->PushClip(dc.clip.Intersect(d));
    dc.renderer->DrawImage(resolved_, dst, tint.WithAlpha(dc.alpha), dc.grey);
    if (clip) dc.renderer->PopClip();
}
