// Fonts a program ships instead of asking fontconfig (the browser build): the named files are used, and
// a bold face that lacks some characters (the browser's holds only the game's own) leaves the text that
// needs them to the regular face, measured as it is drawn, instead of drawing boxes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ui/SdlFontLibrary.h"

namespace {

// A regular face with Chinese characters and a bold one with Latin letters only, both from Debian's
// font packages (fonts-noto-cjk for the game; DejaVu comes with fontconfig).
constexpr const char* kRegular = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr const char* kLatinBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

class ShippedFonts : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(kRegular) || !std::filesystem::exists(kLatinBold))
            GTEST_SKIP() << "needs " << kRegular << " and " << kLatinBold;
        SdlFontLibrary::UseFontFiles(kRegular, kLatinBold);
    }
    void TearDown() override { SdlFontLibrary::ResetFontFiles(); }
};

TEST_F(ShippedFonts, TextTheBoldFaceLacksIsMeasuredRegular) {
    SdlFontLibrary fonts;
    ASSERT_TRUE(fonts.Ok());
    EXPECT_EQ(fonts.FontFile(), kRegular);
    EXPECT_TRUE(fonts.BoldCovers("Cash 5000"));
    EXPECT_FALSE(fonts.BoldCovers("现金 5000"));
    EXPECT_FALSE(fonts.BoldHas(U'现'));
    // the whole run goes regular, so its width is the regular one, and per character as well
    EXPECT_FLOAT_EQ(fonts.Measure("现金 5000", 24, true), fonts.Measure("现金 5000", 24, false));
    EXPECT_FLOAT_EQ(fonts.Advance(U'现', 24, true), fonts.Advance(U'现', 24, false));
    // text the bold face has keeps its bold width
    EXPECT_NE(fonts.Measure("Cash", 24, true), fonts.Measure("Cash", 24, false));
}

}  // namespace
