/*
 * Plays a list of resolved image paths as an animation. Tick gathers elapsed time and steps the
 * frame index once per whole interval, and DrawSelf paints the picture at that index over the
 * object's rectangle. Ticking runs only while the clip is playing and has at least two frames, so
 * SetFrames calls SetPlaying again after it replaces the list.
 */
#include "ui/GMovieClip.h"

#include "core/Error.h"
#include "ui/ImageInfoCache.h"
#include "ui/PackageFormat.h"
#include "ui/Parse.h"
#include "ui/Renderer.h"
#include "ui/UIPackage.h"

void GMovieClip::SetFrames(std::vector<std::string> paths) {
    frames_.clear();
    for (auto& p : paths) frames_.push_back(UIPackage::ResolveImage(p));
    frame_ = 0;
    SetPlaying(playing_);
}

void GMovieClip::SetFrame(int f) {
    if (frames_.empty()) return;
    // The second modulo wraps negative indexes: with 4 frames, -1 becomes (-1 + 4) % 4 = 3.
    frame_ = ((f % FrameCount()) + FrameCount()) % FrameCount();
    acc_ = 0;
}

void GMovieClip::SetPlaying(bool p) {
    playing_ = p;
    if (p && frames_.size() > 1) StartTicking();
    else StopTicking();
}

void GMovieClip::Tick(float dt) {
    if (!playing_ || frames_.size() < 2 || interval <= 0) return;
    acc_ += dt;
    // A long dt can cross several intervals: at 0.1, a dt of 0.25 advances two frames and leaves
    // about 0.05 for the next tick.
    while (acc_ >= interval) {
        acc_ -= interval;
        if (frame_ + 1 >= FrameCount()) {
            if (!loop) {
                // Without looping the last frame stays up, and playing is already off when the
                // handlers run.
                SetPlaying(false);
                onPlayEnd.Raise();
                return;
            }
            frame_ = 0;
        } else {
            ++frame_;
        }
    }
}

void GMovieClip::Setup(const ChildDef& def, GComponent& owner) {
    GObject::Setup(def, owner);
    const Attrs& a = def.attrs;
    try {
        if (auto* v = a.Find("interval")) interval = ParseFloat(*v);
        if (auto* v = a.Find("loop")) loop = ParseBool(*v);
        if (auto* v = a.Find("playing")) playing_ = ParseBool(*v);
        if (auto* v = a.Find("color")) tint = ParseColor(*v);
        if (auto* v = a.Find("frames")) SetFrames(SplitWords(*v, ' '));
        if (!a.Has("size") && !frames_.empty()) {
            const ImageInfo info = ImageInfoCache::Get(frames_[0]);
            if (info.ok) SetSize(static_cast<float>(info.width), static_cast<float>(info.height));
        }
    } catch (const PlainError& e) {
        throw PlainError(def.name + ": " + e.what());
    }
}

void GMovieClip::DrawSelf(DrawContext& dc, const Rect& d) {
    if (frames_.empty() || frames_[static_cast<std::size_t>(frame_)].empty()) return;
    dc.renderer->DrawImage(frames_[static_cast<std::size_t>(frame_)], d, tint.WithAlpha(dc.alpha), dc.grey);
}
