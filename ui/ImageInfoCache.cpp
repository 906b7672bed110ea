#include "ui/ImageInfoCache.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <unordered_map>

namespace {
std::unordered_map<std::string, ImageInfo>& Cache() {
    static std::unordered_map<std::string, ImageInfo> c;
    return c;
}

ImageInfo ReadPng(std::ifstream& in) {
    unsigned char h[24];
    if (!in.read(reinterpret_cast<char*>(h), 24)) return {};
    if (h[0] != 0x89 || h[1] != 'P' || h[2] != 'N' || h[3] != 'G') return {};
    auto be = [&](int o) { return (h[o] << 24) | (h[o + 1] << 16) | (h[o + 2] << 8) | h[o + 3]; };
    return {be(16), be(20), true};
}

ImageInfo ReadSvg(std::ifstream& in) {
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    const auto svg = head.find("<svg");
    if (svg == std::string::npos) return {};
    const std::string tag = head.substr(svg, head.find('>', svg) - svg);
    static const std::regex w(R"re(\swidth\s*=\s*"([0-9.]+)(px)?")re"), hh(R"re(\sheight\s*=\s*"([0-9.]+)(px)?")re"),
        vb(R"re(viewBox\s*=\s*"\s*[-0-9.]+[ ,]+[-0-9.]+[ ,]+([0-9.]+)[ ,]+([0-9.]+)\s*")re");
    std::smatch m1, m2;
    if (std::regex_search(tag, m1, w) && std::regex_search(tag, m2, hh))
        return {static_cast<int>(std::atof(m1[1].str().c_str()) + 0.5), static_cast<int>(std::atof(m2[1].str().c_str()) + 0.5), true};
    if (std::regex_search(tag, m1, vb))
        return {static_cast<int>(std::atof(m1[1].str().c_str()) + 0.5), static_cast<int>(std::atof(m1[2].str().c_str()) + 0.5), true};
    return {};
}
}  // namespace

ImageInfo ImageInfoCache::Get(const std::string& path) {
    auto it = Cache().find(path);
    if (it != Cache().end()) return it->second;
    ImageInfo info;
    std::ifstream in(path, std::ios::binary);
    if (in) {
        const bool svg = path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
        info = svg ? ReadSvg(in) : ReadPng(in);
    }
    Cache().emplace(path, info);
    return info;
}

void ImageInfoCache::Clear() { Cache().clear(); }
