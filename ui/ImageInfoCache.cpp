/*
 * Finds a picture's natural size from its file and remembers it by path. Get answers from the map
 * first; otherwise a path ending in ".svg" is parsed as XML and other files are read as PNG
 * headers. A failed read is remembered too, as a default ImageInfo, so a file written later is
 * seen only after Clear.
 */
#include "ui/ImageInfoCache.h"

#include <pugixml.hpp>

#include <charconv>
#include <cstring>
#include <fstream>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "core/ParseReal.h"

namespace {
std::unordered_map<std::string, ImageInfo>& Cache() {
    static std::unordered_map<std::string, ImageInfo> c;
    return c;
}

ImageInfo ReadPng(std::ifstream& in) {
    unsigned char h[24];
    if (!in.read(reinterpret_cast<char*>(h), 24)) return {};
    if (h[0] != 0x89 || h[1] != 'P' || h[2] != 'N' || h[3] != 'G') return {};
    // PNG stores these numbers with the high byte first: 00 00 01 00 is 256. The width sits at
    // byte 16 and the height at 20, after the signature and the first chunk's length and type.
    auto be = [&](int o) { return (h[o] << 24) | (h[o + 1] << 16) | (h[o + 2] << 8) | h[o + 3]; };
    return {be(16), be(20), true};
}

// A length of the root element: a plain number of user units or pixels ("256", "48.5px"); anything else
// (a percentage, another unit) is no natural size.
std::optional<float> Length(const char* text) {
    while (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\r') ++text;
    float value = 0;
    const char* end = text + std::strlen(text);
    const auto [ptr, ec] = ParseReal(text, end, value);
    if (ec != std::errc() || value < 0) return std::nullopt;
    std::string_view rest(ptr, static_cast<std::size_t>(end - ptr));
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) rest.remove_suffix(1);
    // "48.5px" leaves "px" and counts as 48.5; "50%" leaves "%" and gives nothing.
    if (!rest.empty() && rest != "px") return std::nullopt;
    return value;
}

// Adding a half and cutting rounds correctly only from 0 up, so negative values are rejected
// before they get here.
int Rounded(float v) { return static_cast<int>(v + 0.5f); }

// The root <svg>'s width and height, else its viewBox's size.
ImageInfo ReadSvg(const std::string& path) {
    pugi::xml_document doc;
    if (!doc.load_file(path.c_str(), pugi::parse_default & ~pugi::parse_escapes)) return {};
    const pugi::xml_node root = doc.document_element();
    const std::string_view name = root.name();
    if (name != "svg" && !(name.size() > 4 && name.substr(name.size() - 4) == ":svg")) return {};
    const auto w = Length(root.attribute("width").value()), h = Length(root.attribute("height").value());
    // One usable length is not enough; the viewBox then decides both. A viewBox of "0 0 24.5 10"
    // gives 25 by 10.
    if (w && h) return {Rounded(*w), Rounded(*h), true};
    // viewBox="min-x min-y width height", separated by spaces and/or commas
    float box[4];
    std::string_view text = root.attribute("viewBox").value();
    for (float& v : box) {
        while (!text.empty() && (text.front() == ' ' || text.front() == ',' || text.front() == '\t' || text.front() == '\n'))
            text.remove_prefix(1);
        const auto [ptr, ec] = ParseReal(text.data(), text.data() + text.size(), v);
        if (ec != std::errc()) return {};
        text.remove_prefix(static_cast<std::size_t>(ptr - text.data()));
    }
    if (box[2] < 0 || box[3] < 0) return {};
    return {Rounded(box[2]), Rounded(box[3]), true};
}
}  // namespace

ImageInfo ImageInfoCache::Get(const std::string& path) {
    auto it = Cache().find(path);
    if (it != Cache().end()) return it->second;
    ImageInfo info;
    const bool svg = path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
    if (svg) {
        info = ReadSvg(path);
    } else if (std::ifstream in(path, std::ios::binary); in) {
        info = ReadPng(in);
    }
    Cache().emplace(path, info);
    return info;
}

void ImageInfoCache::Clear() { Cache().clear(); }
