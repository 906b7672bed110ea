// Every shipped SVG is a well-formed document that draws something, in the game's own renderer and, where
// rsvg-convert is installed, in that one too (a picture that only one renderer can read is broken for
// anyone who opens the assets elsewhere). The pictures under images/ are generated: where Python is
// installed the generator is run twice and must reproduce the shipped files byte for byte.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = fs::path(VELTRANE_SOURCE_DIR);
const fs::path kImages = kSource / "assets" / "images";

std::vector<fs::path> ShippedSvgs() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(kImages))
        if (entry.is_regular_file() && entry.path().extension() == ".svg") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::string Slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The share of a picture's pixels that are not fully transparent.
double Coverage(SDL_Surface* picture) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba == nullptr) return 0;
    long drawn = 0;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            if (row[x * 4 + 3] != 0) ++drawn;
    }
    const double share = static_cast<double>(drawn) / (rgba->w * rgba->h);
    SDL_FreeSurface(rgba);
    return share;
}

// A drawn picture covers at least this much of its box (the thinnest shipped icon, an arrow, covers 8 %).
constexpr double kLeastCoverage = 0.02;

bool OnPath(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

fs::path TempDir(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / ("veltrane-art-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::string Quote(const fs::path& p) { return "'" + p.string() + "'"; }

TEST(ShippedPicturesTest, EverySvgIsAWellFormedSvgDocument) {
    const auto files = ShippedSvgs();
    ASSERT_GT(files.size(), 100u);
    for (const auto& file : files) {
        pugi::xml_document doc;
        const auto parsed = doc.load_file(file.c_str());
        ASSERT_TRUE(parsed) << file << ": " << parsed.description() << " at byte " << parsed.offset;
        const auto root = doc.document_element();
        EXPECT_STREQ(root.name(), "svg") << file;
        EXPECT_STREQ(root.attribute("xmlns").value(), "http://www.w3.org/2000/svg") << file;
        EXPECT_TRUE(root.attribute("viewBox")) << file;
        // the game's renderer ignores filters, and rsvg draws nothing where one fails: no picture uses them
        EXPECT_FALSE(root.find_node([](pugi::xml_node n) { return std::string(n.name()) == "filter"; })) << file;
        // the game's renderer reads a plain number in a gradient over the shape's box as user units, which
        // squeezes the gradient into its first pixel: such coordinates are given in percent
        for (const auto& gradient : root.select_nodes("//linearGradient | //radialGradient")) {
            const auto node = gradient.node();
            if (std::string(node.attribute("gradientUnits").value()) == "userSpaceOnUse") continue;
            for (const char* coordinate : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
                const std::string value = node.attribute(coordinate).value();
                EXPECT_TRUE(value.empty() || value.back() == '%')
                    << file << ": gradient " << node.attribute("id").value() << " " << coordinate << "=\"" << value << "\"";
            }
        }
    }
}

TEST(ShippedPicturesTest, EverySvgDrawsSomethingInTheGamesRenderer) {
    for (const auto& file : ShippedSvgs()) {
        SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
        ASSERT_NE(rw, nullptr) << file;
        SDL_Surface* picture = IMG_LoadSizedSVG_RW(rw, 64, 64);
        SDL_RWclose(rw);
        ASSERT_NE(picture, nullptr) << file << ": " << IMG_GetError();
        EXPECT_GE(Coverage(picture), kLeastCoverage) << file << " renders blank";
        SDL_FreeSurface(picture);
    }
}

TEST(ShippedPicturesTest, EverySvgDrawsSomethingInRsvg) {
    if (!OnPath("rsvg-convert")) GTEST_SKIP() << "rsvg-convert is not installed";
    const fs::path out = TempDir("rsvg");
    int k = 0;
    for (const auto& file : ShippedSvgs()) {
        const fs::path png = out / (std::to_string(k++) + ".png");
        ASSERT_EQ(std::system(("rsvg-convert -w 64 -h 64 -o " + Quote(png) + " " + Quote(file) + " 2>/dev/null").c_str()), 0)
            << "rsvg-convert cannot read " << file;
        SDL_Surface* picture = IMG_Load(png.c_str());
        ASSERT_NE(picture, nullptr) << png << ": " << IMG_GetError();
        EXPECT_GE(Coverage(picture), kLeastCoverage) << file << " renders blank in rsvg-convert";
        SDL_FreeSurface(picture);
    }
    fs::remove_all(out);
}

TEST(ShippedPicturesTest, TheGeneratorReproducesTheShippedPicturesEveryRun) {
    if (!OnPath("python3")) GTEST_SKIP() << "python3 is not installed";
    const fs::path generator = kSource / "tools" / "art" / "make_art.py";
    std::vector<fs::path> runs = {TempDir("gen1"), TempDir("gen2")};
    for (const auto& dir : runs)
        ASSERT_EQ(std::system(("python3 " + Quote(generator) + " --out " + Quote(dir) + " >/dev/null").c_str()), 0);
    int compared = 0;
    for (const auto& entry : fs::recursive_directory_iterator(runs[0] / "images")) {
        if (!entry.is_regular_file()) continue;
        const fs::path rel = fs::relative(entry.path(), runs[0]);
        const std::string first = Slurp(entry.path());
        EXPECT_TRUE(first == Slurp(runs[1] / rel)) << rel << " differs between two runs of the generator";
        EXPECT_TRUE(first == Slurp(kSource / "assets" / rel))
            << "assets/" << rel.string() << " is not what the generator makes: run python3 tools/art/make_art.py";
        ++compared;
    }
    EXPECT_GT(compared, 100);
    for (const auto& dir : runs) fs::remove_all(dir);
}

}  // namespace
