// Renders pictures through SDL2_image (the same SVG renderer the game uses) onto one contact sheet, so a
// batch of generated art can be looked at in one go:  svg-sheet OUT.png COLUMNS SIZE FILE...
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// Lays the given pictures out on one light grey sheet, left to right and top to bottom, each drawn
// SIZE by SIZE, then saves it as a PNG. Exit code 2 means wrong arguments; 1 means the sheet could
// not be made or written, or some picture failed to load.
int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: svg-sheet OUT.png COLUMNS SIZE FILE...\n");
        return 2;
    }
    const std::string out = argv[1];
    const int columns = std::atoi(argv[2]);
    const int size = std::atoi(argv[3]);
    std::vector<std::string> files(argv + 4, argv + argc);
    if (columns <= 0 || size <= 0) {
        std::fprintf(stderr, "svg-sheet: COLUMNS and SIZE must be positive\n");
        return 2;
    }
    const int pad = 8;
    // Rounds up, so a part-filled last row counts: 7 files in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = (static_cast<int>(files.size()) + columns - 1) / columns;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, columns * (size + pad) + pad, rows * (size + pad) + pad, 32,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (sheet == nullptr) {
        std::fprintf(stderr, "svg-sheet: %s\n", SDL_GetError());
        return 1;
    }
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 240, 240, 240, 255));
    int failures = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        SDL_RWops* rw = SDL_RWFromFile(files[i].c_str(), "rb");
        SDL_Surface* picture = rw != nullptr ? IMG_LoadSizedSVG_RW(rw, size, size) : nullptr;
        // The sized SVG loader leaves the stream open, so it is closed here whether or not loading
        // worked.
        if (rw != nullptr) SDL_RWclose(rw);
        if (picture == nullptr) {
            std::fprintf(stderr, "svg-sheet: %s: %s\n", files[i].c_str(), IMG_GetError());
            ++failures;
            // A failed picture leaves its cell blank; later ones keep their places.
            continue;
        }
        // With 3 columns and SIZE 64, index 4 lands at column 1, row 1: x = y = 8 + 72 = 80.
        SDL_Rect at{pad + static_cast<int>(i % columns) * (size + pad), pad + static_cast<int>(i / columns) * (size + pad),
                    size, size};
        SDL_BlitSurface(picture, nullptr, sheet, &at);
        SDL_FreeSurface(picture);
    }
    const int saved = IMG_SavePNG(sheet, out.c_str());
    SDL_FreeSurface(sheet);
    if (saved != 0) {
        std::fprintf(stderr, "svg-sheet: cannot write %s: %s\n", out.c_str(), IMG_GetError());
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
