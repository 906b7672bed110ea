/*
 * Draws a picture whose path is resolved once, in SetSrc, and reused for each draw. Setup reads
 * the attributes and may take the object's size from the picture.
 */
#include "ui/GImage.h"

#include "core/Error.h"
#include "ui/ImageInfoCache.h"
#include "ui/PackageFormat.h"
#include "ui/Parse.h"
#include "ui/Renderer.h"
#include "ui/UIPackage.h"

void GImage::SetSrc(std::string_view path) {
    src_ = std::string(path);
    resolved_ = src_.empty() ? std::string() : UIPackage::ResolveImage(src_);
}

void GImage::Setup(const ChildDef& def, GComponent& owner) {
    GObject::Setup(def, owner);
    const Attrs& a = def.attrs;
    try {
        if (auto* v = a.Find("src")) SetSrc(*v);
        if (auto* v = a.Find("color")) tint = ParseColor(*v);
        if (auto* v = a.Find("grid")) grid = ParseInsets(*v);
        if (auto* v = a.Find("gridScale")) gridScale = ParseFloat(*v);
        // Without a size attribute the picture's own pixel size is used; if its info cannot be
        // read, the size stays as it was.
        if (!a.Has("size") && !resolved_.empty()) {
            const ImageInfo info = ImageInfoCache::Get(resolved_);
            if (info.ok) SetSize(static_cast<float>(info.width), static_cast<float>(info.height));
        }
    } catch (const PlainError& e) {
        throw PlainError(def.name + ": " + e.what());
    }
}

void GImage::DrawSelf(DrawContext& dc, const Rect& d) {
    if (resolved_.empty()) return;
    const Color t = tint.WithAlpha(dc.alpha);
    // With a grid the borders are scaled by gridScale and the context's scale, not by how far the
    // picture is stretched.
    if (grid.Empty()) dc.renderer->DrawImage(resolved_, d, t, dc.grey);
    else dc.renderer->DrawImageNineSlice(resolved_, d, grid, gridScale * dc.scale, t, dc.grey);
}
