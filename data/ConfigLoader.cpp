#include "data/ConfigLoader.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "core/Error.h"
#include "core/Paths.h"
#include "data/ConfigTextReader.h"

namespace {

constexpr std::size_t kMessageLines = 20;

bool ReadFile(const std::filesystem::path& file, std::string& text, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = std::strerror(errno);
        return false;
    }
    // Read in one piece into a string of the file's size: copying through a string stream grows it
    // step by step and costs more than parsing the shipped configuration.
    text.clear();
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size < 0) in.clear();  // not seekable: all of it comes in chunks below
    if (size > 0) {
        text.resize(static_cast<std::size_t>(size));
        in.read(text.data(), size);
        text.resize(static_cast<std::size_t>(in.gcount()));
    }
    // Whatever is left (a file that grew, or a stream whose size is unknown) follows in chunks.
    char chunk[4096];
    while (in && in.read(chunk, sizeof chunk).gcount() > 0) text.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (in.bad()) {
        error = "the file could not be read";
        return false;
    }
    return true;
}

// nlohmann prefixes its messages with "[json.exception.parse_error.101] "; the rest names line and column.
std::string ParseMessage(const char* what) {
    std::string_view text(what);
    if (const auto end = text.find("] "); !text.empty() && text.front() == '[' && end != std::string_view::npos)
        text.remove_prefix(end + 2);
    return "not a valid JSON document: " + std::string(text);
}

template <class T>
ConfigLoadResult<T> ReadDocument(std::string_view text, const std::string& file) {
    ConfigLoadResult<T> result;
    // A sound document is read straight from its text; one with anything to report (or that only might
    // have) is read again through the tree, which says what is wrong and where.
    if (ConfigJson::ReadText(text, result.Value)) return result;
    result.Value = T{};
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        result.Issues.push_back({file, {}, ParseMessage(e.what())});
        return result;
    }
    if (!doc.is_object()) {
        result.Issues.push_back(
            {file, {}, "the document must be one JSON object, found " + ConfigJsonDetail::Describe(doc)});
        return result;
    }
    ConfigJson::Read(doc, result.Value, result.Issues, file);
    return result;
}

template <class T>
ConfigLoadResult<T> LoadDocument(const std::filesystem::path& file) {
    std::string text, error;
    if (!ReadFile(file, text, error)) {
        ConfigLoadResult<T> result;
        result.Issues.push_back({file.string(), {}, "cannot read the file: " + error});
        return result;
    }
    return ReadDocument<T>(text, file.string());
}

template <class T>
T OrThrow(ConfigLoadResult<T> result) {
    if (!result.Ok()) throw PlainError(result.Message());
    return std::move(result.Value);
}

}  // namespace

std::string ConfigIssue::Text() const {
    std::string text = File;
    if (!Where.empty()) text += (text.empty() ? "" : ": ") + Where;
    if (!text.empty()) text += ": ";
    return text + Message;
}

template <class T>
std::string ConfigLoadResult<T>::Message() const {
    std::string text;
    for (std::size_t i = 0; i < Issues.size() && i < kMessageLines; ++i) {
        if (i) text += '\n';
        text += Issues[i].Text();
    }
    if (Issues.size() > kMessageLines)
        text += "\n... and " + std::to_string(Issues.size() - kMessageLines) + " more problems";
    return text;
}

template struct ConfigLoadResult<Config>;
template struct ConfigLoadResult<NameConfig>;

ConfigLoadResult<Config> ConfigLoader::ReadConfig(std::string_view text, const std::string& file) {
    return ReadDocument<Config>(text, file);
}
ConfigLoadResult<NameConfig> ConfigLoader::ReadNameConfig(std::string_view text, const std::string& file) {
    return ReadDocument<NameConfig>(text, file);
}
ConfigLoadResult<Config> ConfigLoader::LoadConfig(const std::filesystem::path& file) {
    return LoadDocument<Config>(file);
}
ConfigLoadResult<NameConfig> ConfigLoader::LoadNameConfig(const std::filesystem::path& file) {
    return LoadDocument<NameConfig>(file);
}
Config ConfigLoader::LoadConfigOrThrow(const std::filesystem::path& file) { return OrThrow(LoadConfig(file)); }
NameConfig ConfigLoader::LoadNameConfigOrThrow(const std::filesystem::path& file) {
    return OrThrow(LoadNameConfig(file));
}

std::filesystem::path ConfigLoader::ConfigFile() { return Paths::AssetsFolder() / "config" / "Config.json"; }
std::filesystem::path ConfigLoader::NameConfigFile() { return Paths::AssetsFolder() / "config" / "NameConfig.json"; }
