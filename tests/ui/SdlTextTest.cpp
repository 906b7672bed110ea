// Text with the real CJK font and the SDL software renderer: laid-out runs are as wide as SDL2_ttf draws
// them (kerning, shaping), wrapped lines fit their box, one font is opened per face whatever the sizes,
// the text cache keeps what is drawn and lets go of what is not, shapes changing size do not pile up, and
// large ellipses still cover their box.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "ui/RichText.h"
#include "ui/SdlRenderer.h"
#include "ui/TextLayout.h"

namespace {

class SdlText : public ::testing::Test {
protected:
    void SetUp() override {
        renderer = SdlRenderer::CreateSoftware(720, 1280);
        ASSERT_NE(renderer, nullptr);
        if (!renderer->FontLibrary().Ok()) GTEST_SKIP() << "no CJK font installed";
    }
    SdlFontLibrary& Fonts() { return renderer->FontLibrary(); }
    // The width SDL2_ttf draws the run at (the surface DrawText turns into a texture).
    int DrawnWidth(const std::string& text, int px, bool bold) {
        SDL_Surface* s = TTF_RenderUTF8_Blended(Fonts().Font(px, bold), text.c_str(), SDL_Color{255, 255, 255, 255});
        const int w = s ? s->w : -1;
        SDL_FreeSurface(s);
        return w;
    }
    void Frame(const std::function<void()>& draw) {
        renderer->BeginFrame(Color::Black());
        draw();
        renderer->EndFrame();
    }
    std::unique_ptr<SdlRenderer> renderer;
};

TEST_F(SdlText, LaidOutRunsAreAsWideAsTheyAreDrawn) {
    struct Case {
        const char* text;
        int px;
        bool bold;
    };
    // Latin pairs that kern, digits, Chinese with punctuation, mixed.
    for (const Case& c : {Case{"AVATAR WAVE Toy", 26, false}, Case{"¥1,234,567", 30, true}, Case{"商海沉浮 · 从1997年开始", 24, false},
                          Case{"第3年 7月14日（星期三）", 20, true}, Case{"VELTRANE", 52, true}}) {
        SCOPED_TRACE(c.text);
        TextStyle st;
        st.size = static_cast<float>(c.px);
        st.bold = c.bold;
        const TextLayoutResult laid = LayoutText(ParseRichText(c.text), st, 0, 0, false, false, Fonts());
        ASSERT_EQ(laid.lines.size(), 1u);
        ASSERT_EQ(laid.lines[0].runs.size(), 1u);
        EXPECT_EQ(laid.lines[0].width, static_cast<float>(DrawnWidth(c.text, c.px, c.bold)));
    }
    // Kerning is in the measure: "AV" is narrower drawn together than its two advances.
    EXPECT_LT(Fonts().Measure("AVAVAV", 40, false), 3 * (Fonts().Advance(U'A', 40, false) + Fonts().Advance(U'V', 40, false)));
}

TEST_F(SdlText, WrappedLinesFitTheirBox) {
    const std::string text = "AVA WAVE TAVERN 商海沉浮，从1997年开始。Yesterday's VAT was 1,234,567 元！AVAVAVAVAVAVAVAVAVAV";
    TextStyle st;
    st.size = 26;
    for (float width : {60.f, 97.f, 150.f, 233.f, 400.f}) {
        SCOPED_TRACE(width);
        const TextLayoutResult laid = LayoutText(ParseRichText(text), st, width, 0, true, false, Fonts());
        std::string rejoined;
        for (const LaidLine& line : laid.lines) {
            EXPECT_LE(line.width, width + 0.01f) << line.runs.front().text;
            for (const LaidRun& run : line.runs) rejoined += run.text;
        }
        // Nothing lost but the spaces at the breaks.
        std::string compact;
        for (char ch : text)
            if (ch != ' ') compact += ch;
        std::erase(rejoined, ' ');
        EXPECT_EQ(rejoined, compact);
    }
}

TEST_F(SdlText, OneFontIsOpenedPerFaceWhateverTheSizes) {
    for (int px = 10; px <= 60; px += 5) {
        Fonts().Measure("商海 Veltrane", static_cast<float>(px), false);
        Fonts().Measure("商海 Veltrane", static_cast<float>(px), true);
        Frame([&] { renderer->DrawText("商海", static_cast<float>(px), px % 2 == 0, {0, 0}, Color::White()); });
    }
    EXPECT_LE(Fonts().FontsOpened(), 2);
    // Sizes are set anew for each use: a size asked for again measures as it did the first time.
    const float w20 = Fonts().Measure("测量 Width", 20, false);
    Fonts().Measure("测量 Width!", 44, false);
    EXPECT_EQ(Fonts().Measure("测量 Width", 20, false), w20);
    EXPECT_EQ(Fonts().Measure("测量 Width", 20, false), static_cast<float>(DrawnWidth("测量 Width", 20, false)));
}

TEST_F(SdlText, TheTextCacheKeepsWhatIsDrawnAndDropsWhatIsNot) {
    const auto draw = [&](const std::string& text, float y) { renderer->DrawText(text, 24, false, {10, y}, Color::White()); };
    Frame([&] { draw("现金", 10); });
    const auto base = renderer->Stats();

    // A cash label changing every frame next to a steady one, for longer than a minute of frames.
    constexpr int kFrames = 4000;
    for (int i = 0; i < kFrames; ++i)
        Frame([&] {
            draw("现金", 10);
            draw("¥" + std::to_string(100000 + i), 50);
        });
    const auto busy = renderer->Stats();
    EXPECT_EQ(busy.textMisses - base.textMisses, static_cast<std::size_t>(kFrames));  // the steady label was made once
    EXPECT_LE(busy.textures, base.textures + SdlRenderer::kKeepTextFrames + 32);      // not one per frame ever drawn

    // The changing label goes away: its texts are dropped once they have not been drawn for a while.
    for (std::uint64_t i = 0; i < SdlRenderer::kKeepTextFrames + 32; ++i) Frame([&] { draw("现金", 10); });
    EXPECT_EQ(renderer->Stats().textures, base.textures);
    EXPECT_EQ(renderer->Stats().textMisses, busy.textMisses);
    // Drawn again later, an old text is simply made again.
    Frame([&] { draw("¥100000", 50); });
    EXPECT_EQ(renderer->Stats().textMisses, busy.textMisses + 1);
}

TEST_F(SdlText, APictureChangingSizeEveryFrameMakesAFewTexturesNotOnePerFrame) {
    const std::string logo = std::string(VELTRANE_SOURCE_DIR) + "/assets/images/ui/logo.svg";
    const auto draw = [&](float size) { renderer->DrawImage(logo, {10, 10, size, size}, Color::White(), false); };
    // The same picture at two sizes every frame (an icon used twice) is drawn exactly at both.
    for (int i = 0; i < 3; ++i)
        Frame([&] {
            draw(48);
            draw(96);
        });
    EXPECT_EQ(renderer->Stats().textures, 2u);
    // Pulsing between 0.94 and 1.04 of 600 pixels for four seconds.
    for (int i = 0; i < 240; ++i) Frame([&] { draw(600.f * (0.99f + 0.05f * std::sin(static_cast<float>(i) * 0.1f))); });
    EXPECT_LE(renderer->Stats().textures, 2u + 4u);
    // At rest again it is rasterised at its size.
    const auto before = renderer->Stats().textures;
    for (int i = 0; i < 12; ++i) Frame([&] { draw(600); });
    EXPECT_EQ(renderer->Stats().textures, before + 1);
}

TEST_F(SdlText, ShapesChangingSizeEveryFrameDoNotPileUp) {
    // Shapes whose texture is made for their whole size, growing a pixel a frame for two seconds beside a
    // steady one of the same kind (a backdrop disc scaling in, a panel's gradient sliding open).
    struct Case {
        const char* kind;
        std::function<void(SdlRenderer&, float)> draw;
    };
    const Case cases[] = {
        {"filled ellipse", [](SdlRenderer& r, float s) { r.FillEllipse({0, 0, s, s}, Color{255, 255, 255, 40}); }},
        {"stroked ellipse", [](SdlRenderer& r, float s) { r.StrokeEllipse({0, 0, s, s}, 2, Color::White()); }},
        {"gradient", [](SdlRenderer& r, float s) { r.FillRoundRectGradient({0, 0, 300, s}, 12, Color{10, 20, 30, 255}, Color{90, 80, 70, 255}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        renderer = SdlRenderer::CreateSoftware(720, 1280);
        Frame([&] { c.draw(*renderer, 200); });
        const std::size_t steady = renderer->Stats().textures;
        std::size_t most = 0;
        for (int i = 0; i < 120; ++i) {
            Frame([&] {
                c.draw(*renderer, 200);
                c.draw(*renderer, 400.f + static_cast<float>(i));
            });
            most = std::max(most, renderer->Stats().textures);
        }
        EXPECT_LE(most, steady + SdlRenderer::kKeepShapeFrames + SdlRenderer::kDropEvery + 2);  // not one per frame drawn
        // At rest it keeps its last size and the steady one, nothing of the way there.
        for (int i = 0; i < 24; ++i) Frame([&] {
            c.draw(*renderer, 200);
            c.draw(*renderer, 519);
        });
        EXPECT_EQ(renderer->Stats().textures, steady + 1);
    }
}

TEST_F(SdlText, EllipsesCoverTheirBoxWithoutSeams) {
    SDL_Surface* s = renderer->Surface();
    auto at = [&](int x, int y) {
        const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
        return static_cast<int>(p[0]);  // red channel of RGBA: white over black
    };
    struct Case {
        int size;
        std::uint8_t alpha;
    };
    // Small and exact, large (drawn in rows), faint and large (a small mask stretched), partly off screen.
    for (const Case& c : {Case{100, 255}, Case{600, 255}, Case{1080, 255}, Case{1080, 8}, Case{600, 10}, Case{380, 64}}) {
        SCOPED_TRACE(std::to_string(c.size) + " alpha " + std::to_string(c.alpha));
        const int x0 = 720 / 2 - c.size / 2, y0 = 100;
        Frame([&] {
            renderer->FillEllipse({static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(c.size), static_cast<float>(c.size)},
                                  Color{255, 255, 255, c.alpha});
        });
        const int cx = x0 + c.size / 2, cy = y0 + c.size / 2, r = c.size / 2, inside = r - 10;
        // Along the middle column and across the middle row (as far as the surface goes): one colour.
        for (int d = -inside; d <= inside; ++d) {
            ASSERT_NEAR(at(cx, cy + d), c.alpha, 1) << "column, " << d << " from the middle";
            if (cx + d >= 0 && cx + d < 720) {
                ASSERT_NEAR(at(cx + d, cy), c.alpha, 1) << "row, " << d << " from the middle";
            }
        }
        // Outside the edge, towards the box's corner, and above the box: untouched.
        EXPECT_EQ(at(cx - r * 55 / 100, cy - r * 95 / 100), 0);
        EXPECT_EQ(at(cx, y0 - 2), 0);
    }
}

}  // namespace
