/*
 * Finds a regular and a bold font file, opens each at most once on first need, and answers width,
 * line height and vertical offset questions from it. Lookups run once in the constructor; after
 * that measuring and drawing pass through Font, which resizes the one shared object per face.
 * Measurements are taken at a whole pixel size and kept in tables under that size, so repeated
 * layout rarely touches the font. If a face cannot be used, fixed proportions stand in, and text
 * the bold face lacks falls back to the regular one.
 */
#include "ui/SdlFontLibrary.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#ifdef VELTRANE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/Log.h"
#include "core/Utf8.h"
#include "ui/TextLayout.h"

namespace {
// Measured runs kept before the table starts afresh (changing labels would otherwise grow it forever).
constexpr std::size_t kMaxMeasures = 16384;

// Rounds to a whole pixel, at least 1, so it can be a table key and a divisor. Width callers scale
// the result back by size / px: 15.6 is measured at 16 and multiplied by 0.975.
int Px(float size) { return std::max(1, static_cast<int>(std::lround(size))); }

struct ShippedFonts {
    std::string regular, bold;
};
// A static inside the function is built on first use, so UseFontFiles works even during another
// unit's static initialisation.
std::optional<ShippedFonts>& Shipped() {
    static std::optional<ShippedFonts> fonts;
    return fonts;
}
}  // namespace

void SdlFontLibrary::UseFontFiles(std::string regular, std::string bold) {
    Shipped() = ShippedFonts{std::move(regular), std::move(bold)};
}
void SdlFontLibrary::ResetFontFiles() { Shipped().reset(); }

void SdlFontLibrary::FindFaces() {
    if (const auto& shipped = Shipped()) {
        regular_.file = shipped->regular;
        bold_.file = shipped->bold;
        // Only here may bold lack characters, which turns on the per-character checks in BoldHas
        // and BoldCovers.
        boldMayLack_ = true;
        return;
    }
#ifdef VELTRANE_FONTCONFIG
    // One private configuration for every lookup, destroyed afterwards, so nothing of fontconfig outlives it.
    FcConfig* cfg = FcInitLoadConfigAndFonts();
    // Both faces keep an empty file, which the constructor reports and Font answers with null.
    if (!cfg) return;
    // Returns a Face with an empty file when nothing matches or the match lacks the tested
    // character.
    auto find = [cfg](const char* family, bool bold) {
        Face out;
        FcPattern* pat = FcPatternCreate();
        FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
        FcPatternAddString(pat, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
        FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        // Both substitutions must run before FcFontMatch, which expects a completed pattern.
        FcConfigSubstitute(cfg, pat, FcMatchPattern);
        FcDefaultSubstitute(pat);
        FcResult res = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(cfg, pat, &res)) {
            FcChar8* file = nullptr;
            int index = 0;
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
                FcPatternGetInteger(match, FC_INDEX, 0, &index);
                // A match without Chinese glyphs would draw boxes: check one common character.
                FcCharSet* cs = nullptr;
                const bool cjk = FcPatternGetCharSet(match, FC_CHARSET, 0, &cs) == FcResultMatch && FcCharSetHasChar(cs, 0x4E2D);
                if (cjk) {
                    // The string belongs to match, so it is copied before the pattern is
                    // destroyed.
                    out.file = reinterpret_cast<const char*>(file);
                    out.index = index;
                }
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pat);
        return out;
    };
    regular_ = find("Noto Sans CJK SC", false);
    bold_ = find("Noto Sans CJK SC", true);
    // Only regular gets a second try; an empty bold is covered by boldIsRegular_.
    if (regular_.file.empty()) regular_ = find("sans-serif", false);
    FcConfigDestroy(cfg);
#endif
}

SdlFontLibrary::SdlFontLibrary() {
    if (!TTF_WasInit() && TTF_Init() != 0) Log::Error("SDL_ttf: {}", TTF_GetError());
    FindFaces();
    // No bold face of its own (or the same one): bold text is drawn with the regular face.
    boldIsRegular_ = bold_.file.empty() || (bold_.file == regular_.file && bold_.index == regular_.index);
    if (regular_.file.empty()) Log::Error("no font with Chinese characters found (install fonts-noto-cjk)");
}

SdlFontLibrary::~SdlFontLibrary() {
    for (Face* f : {&regular_, &bold_}) {
        // Closing the font also closes its RWops, and with it the descriptor and the PreadFile.
        if (f->font) TTF_CloseFont(f->font);
        f->font = nullptr;
    }
}

namespace {
// FreeType reads the large CJK font in many small pieces. Through stdio every seek drops the buffer and
// refills it; a mapping of the file would count every page near a glyph (and the pages the kernel maps
// around it) as the game's memory. This reads exactly what is asked, one pread each.
struct PreadFile {
    int fd = -1;
    Sint64 pos = 0, size = 0;
    static PreadFile& Of(SDL_RWops* rw) { return *static_cast<PreadFile*>(rw->hidden.unknown.data1); }
};

SDL_RWops* OpenPread(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || fstat(fd, &st) != 0) {
        if (fd >= 0) ::close(fd);
        return nullptr;
    }
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        ::close(fd);
        return nullptr;
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    // The RWops owns this object from here on; its close callback deletes it.
    rw->hidden.unknown.data1 = new PreadFile{fd, 0, static_cast<Sint64>(st.st_size)};
    rw->size = [](SDL_RWops* r) -> Sint64 { return PreadFile::Of(r).size; };
    rw->seek = [](SDL_RWops* r, Sint64 offset, int whence) -> Sint64 {
        PreadFile& f = PreadFile::Of(r);
        const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? f.pos : f.size;
        if (base + offset < 0) return SDL_SetError("seek before the start of the font file");
        // A position past the end is accepted; the next read there gets nothing.
        return f.pos = base + offset;
    };
    rw->read = [](SDL_RWops* r, void* ptr, size_t size, size_t count) -> size_t {
        PreadFile& f = PreadFile::Of(r);
        if (size == 0 || count == 0) return 0;
        std::size_t done = 0;
        const std::size_t want = size * count;
        // pread may return fewer bytes than asked, so it repeats until done, end of file or an
        // error.
        while (done < want) {
            const ssize_t n = ::pread(f.fd, static_cast<char*>(ptr) + done, want - done, static_cast<off_t>(f.pos + static_cast<Sint64>(done)));
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        f.pos += static_cast<Sint64>(done);
        // Counts whole items, though the position moves by bytes: with 10 bytes left, 3 items of 4
        // return 2 and advance 10.
        return done / size;
    };
    rw->write = [](SDL_RWops*, const void*, size_t, size_t) -> size_t { return 0; };
    rw->close = [](SDL_RWops* r) -> int {
        auto* f = &PreadFile::Of(r);
        ::close(f->fd);
        delete f;
        SDL_FreeRW(r);
        return 0;
    };
    return rw;
}
}  // namespace

TTF_Font* SdlFontLibrary::Open(const Face& face, int px) {
    SDL_RWops* rw = OpenPread(face.file);
    // The 1 hands rw to SDL_ttf, which closes it even when opening fails, so it must not be closed
    // here. Without an rw, SDL_ttf opens the path itself.
    return rw ? TTF_OpenFontIndexRW(rw, 1, px, face.index) : TTF_OpenFontIndex(face.file.c_str(), px, face.index);
}

// Null means no file, a failed open (remembered) or a failed resize (tried again next time, with
// face.size unchanged). The library keeps ownership of the pointer, and a later call may resize
// the same font.
TTF_Font* SdlFontLibrary::Font(int px, bool bold) {
    px = std::max(1, px);
    Face& face = FaceFor(bold);
    if (face.file.empty() || face.failed) return nullptr;
    if (!face.font) {
        face.font = Open(face, px);
        if (!face.font) {
            Log::Error("cannot open font {}: {}", face.file, TTF_GetError());
            face.failed = true;  // said once
            return nullptr;
        }
        ++opened_;
        TTF_SetFontHinting(face.font, TTF_HINTING_LIGHT);
        face.size = px;
    } else if (face.size != px) {
        if (TTF_SetFontSize(face.font, px) != 0) {
            Log::Warn("cannot set the font to {} px: {}", px, TTF_GetError());
            return nullptr;
        }
        face.size = px;
    }
    return face.font;
}

bool SdlFontLibrary::BoldHas(char32_t cp) {
    if (!boldMayLack_ || boldIsRegular_ || cp < 0x80) return true;
    if (auto it = boldHas_.find(cp); it != boldHas_.end()) return it->second;
    // Glyph presence does not depend on size, so the current size is reused to avoid a resize; 16
    // serves a face not opened yet.
    TTF_Font* f = Font(bold_.size > 0 ? bold_.size : 16, true);
    const bool has = !f || TTF_GlyphIsProvided32(f, cp) != 0;
    return boldHas_.emplace(cp, has).first->second;
}

bool SdlFontLibrary::BoldCovers(std::string_view utf8) {
    if (!boldMayLack_ || boldIsRegular_) return true;
    for (std::size_t i = 0; i < utf8.size();)
        if (!BoldHas(NextCodepoint(utf8, i))) return false;
    return true;
}

float SdlFontLibrary::Advance(char32_t cp, float size, bool bold) {
    bold = bold && BoldHas(cp);
    const int px = Px(size);
    // Bit 0 is bold, the size starts at bit 1 and the character at bit 17: 'A' (65) at 16 px bold
    // gives 8519680 + 32 + 1 = 8519713. Sizes must stay below 65536 or they run into the
    // character.
    const std::uint64_t key = (static_cast<std::uint64_t>(cp) << 17) | (static_cast<std::uint64_t>(px) << 1) | (bold ? 1u : 0u);
    auto it = advances_.find(key);
    if (it != advances_.end()) return it->second * (size / static_cast<float>(px));
    float adv = 0;
    if (TTF_Font* f = Font(px, bold)) {
        int minx, maxx, miny, maxy, a = 0;
        if (TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &a) == 0) adv = static_cast<float>(a);
        else adv = static_cast<float>(px) * (IsCjk(cp) ? 1.f : 0.5f);
    } else {
        NullFontMetrics n;
        adv = n.Advance(cp, static_cast<float>(px), bold);
    }
    advances_.emplace(key, adv);
    return adv * (size / static_cast<float>(px));
}

float SdlFontLibrary::Measure(std::string_view utf8, float size, bool bold) {
    if (utf8.empty()) return 0;
    // One missing character turns the whole run regular. DrawText decides the same way, so
    // measured and drawn widths agree.
    bold = bold && BoldCovers(utf8);
    const int px = Px(size);
    std::string key;
    key.reserve(utf8.size() + 8);
    key += bold ? 'b' : 'r';
    key += std::to_string(px);
    // Ends the size digits: without it, "6a" at 1 px and "a" at 16 px would share a key.
    key += ':';
    key.append(utf8);
    auto it = measures_.find(key);
    if (it != measures_.end()) return it->second * (size / static_cast<float>(px));
    float w = 0;
    int iw = 0, ih = 0;
    // A string_view need not end in a zero byte, so the copy at the end of key is measured.
    if (TTF_Font* f = Font(px, bold); f && TTF_SizeUTF8(f, key.c_str() + (key.size() - utf8.size()), &iw, &ih) == 0)
        w = static_cast<float>(iw);
    else
        w = FontMetrics::Measure(utf8, static_cast<float>(px), bold);
    if (measures_.size() >= kMaxMeasures) measures_.clear();
    measures_.emplace(std::move(key), w);
    return w * (size / static_cast<float>(px));
}

// The reference stays valid as the table grows, since unordered_map does not move its elements.
// Without a font both values are 1.4 times px, which makes DrawOffset 0.
const SdlFontLibrary::SizeMetrics& SdlFontLibrary::Metrics(int px, bool bold) {
    const int key = px * 2 + (bold ? 1 : 0);
    auto it = metrics_.find(key);
    if (it != metrics_.end()) return it->second;
    SizeMetrics m{static_cast<float>(px) * 1.4f, static_cast<float>(px) * 1.4f};
    if (TTF_Font* f = Font(px, bold)) m = {static_cast<float>(TTF_FontLineSkip(f)), static_cast<float>(TTF_FontHeight(f))};
    return metrics_.emplace(key, m).first->second;
}

// Taken from the regular face for bold text too, and not scaled back: 15.6 gets the line height of
// 16 px.
float SdlFontLibrary::LineHeight(float size) { return Metrics(Px(size), false).lineSkip; }

float SdlFontLibrary::DrawOffset(int px, bool bold) {
    const SizeMetrics& m = Metrics(std::max(1, px), bold);
    // Floored to keep text on whole pixels: a line skip of 23 and a height of 20 give 1. A font
    // taller than its line skip gives a negative offset.
    return std::floor((m.lineSkip - m.height) / 2.f);
}
