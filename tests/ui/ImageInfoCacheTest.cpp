// Natural sizes of pictures as layout reads them from the files.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ui/ImageInfoCache.h"

namespace {

namespace fs = std::filesystem;

// Each row's text goes through a real file on disk, because Get takes a path and not the text
// itself.
TEST(ImageInfoCache, ReadsTheSizeOfAnSvgFromItsRootElement) {
    struct Case {
        const char* what;
        std::string text;
        bool ok;
        int width, height;
    };
    // '-' + 1 is the character after the dash, a full stop, since XML forbids two dashes in a row
    // inside a comment. With 5000 of them the root element starts far into the file, so a reader
    // that looked only at a short beginning would miss it.
    const std::string longComment = "<!-- " + std::string(5000, '-' + 1) + " -->\n";
    // A size that can't be used makes the viewBox supply both numbers: width 64 without a height
    // gives 720 by 1280, not 64 by 1280.
    const Case cases[] = {
        {"width and height", R"(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="128"/>)", true, 256, 128},
        {"pixels, rounded", R"(<svg width="47.6px" height="12.4px" viewBox="0 0 1 1"></svg>)", true, 48, 12},
        {"single quotes", R"(<svg width='64' height='32'/>)", true, 64, 32},
        {"viewBox when a size is missing", R"(<svg width="64" viewBox="0 0 720 1280"/>)", true, 720, 1280},
        {"viewBox when a size has another unit", R"(<svg width="100%" height="10cm" viewBox="-5,-5, 30,40"/>)", true, 30, 40},
        {"attributes over several lines", "<svg\n  height=\"90\"\n  width=\"60\">\n</svg>", true, 60, 90},
        {"a declaration and a long comment first", "<?xml version=\"1.0\"?>\n" + longComment + R"(<svg width="20" height="30"/>)",
         true, 20, 30},
        {"<svg in a comment before another root", R"(<!-- <svg width="1" height="1"> --><html width="5" height="5"/>)", false, 0, 0},
        {"a prefixed root", R"(<svg:svg xmlns:svg="http://www.w3.org/2000/svg" width="8" height="9"/>)", true, 8, 9},
        {"no size at all", R"(<svg/>)", false, 0, 0},
        {"a broken viewBox", R"(<svg viewBox="0 0 abc 1"/>)", false, 0, 0},
        {"not XML", "GIF89a", false, 0, 0},
    };
    const fs::path dir = fs::temp_directory_path() / ("vt-imageinfo-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = dir / ("picture" + std::to_string(n++) + ".svg");
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // Get opens the file.
        std::ofstream(file, std::ios::binary) << c.text;
        const ImageInfo info = ImageInfoCache::Get(file.string());
        EXPECT_EQ(info.ok, c.ok);
        // In rows that must fail, the zeros only fill the fields and are not compared.
        if (c.ok) {
            EXPECT_EQ(info.width, c.width);
            EXPECT_EQ(info.height, c.height);
        }
    }
    EXPECT_FALSE(ImageInfoCache::Get((dir / "missing.svg").string()).ok);
    ImageInfoCache::Clear();
    fs::remove_all(dir);
}

}  // namespace
