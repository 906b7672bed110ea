#include "data/ConfigTexts.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "core/Utf8.h"

namespace ConfigTexts {

bool IsContent(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = NextCodepoint(text, i);
        if ((c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF)) return true;
    }
    return false;
}

const Entry* Companion::Find(const std::string& path) const {
    const auto it = ByPath.find(path);
    return it == ByPath.end() ? nullptr : &Entries[it->second];
}

void Companion::Add(Entry entry) {
    if (const auto it = ByPath.find(entry.Path); it != ByPath.end()) {
        Entries[it->second] = std::move(entry);
        return;
    }
    ByPath.emplace(entry.Path, Entries.size());
    Entries.push_back(std::move(entry));
}

std::filesystem::path CompanionFile(const std::filesystem::path& document) {
    return document.parent_path() / (document.stem().string() + ".en.json");
}

namespace {

// Reads path → {"zh", "en"} straight from the text, in file order (a tree of two thousand members would
// be searched member by member as it grows).
class CompanionReader : public nlohmann::json_sax<nlohmann::json> {
public:
    CompanionReader(CompanionResult& result, const std::string& file) : result_(result), file_(file) {}

    bool null() override { return Scalar(); }
    bool boolean(bool) override { return Scalar(); }
    bool number_integer(number_integer_t) override { return Scalar(); }
    bool number_unsigned(number_unsigned_t) override { return Scalar(); }
    bool number_float(number_float_t, const string_t&) override { return Scalar(); }
    bool binary(binary_t&) override { return Scalar(); }
    bool string(string_t& value) override {
        if (depth_ != 2) return Scalar();
        if (field_ == "zh") zh_ = std::move(value);
        if (field_ == "en") en_ = std::move(value);
        return true;  // other members (a note for the translator) are not read
    }
    bool start_object(std::size_t) override { return Open(true); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override {
        if (depth_ == 1) path_ = std::move(name);
        if (depth_ == 2) field_ = std::move(name);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        std::string_view what(e.what());
        if (const auto end = what.find("] "); end != std::string_view::npos) what.remove_prefix(end + 2);
        result_.Issues.push_back({file_, {}, "not a valid JSON document: " + std::string(what)});
        return false;
    }

private:
    bool NotAnObject() {
        result_.Issues.push_back({file_, {}, "must be one JSON object of path → {\"zh\", \"en\"}"});
        return false;
    }
    bool TextField() const { return field_ == "zh" || field_ == "en"; }
    // A value that is no text where the entry's texts stand (or the entry itself) spoils the entry.
    bool Scalar() {
        if (depth_ == 0) return NotAnObject();
        if (depth_ == 1) BadEntry();
        if (depth_ == 2 && TextField()) entryOk_ = false;
        return true;
    }
    bool Open(bool object) {
        if (depth_ == 0 && !object) return NotAnObject();
        if (depth_ == 1) {
            zh_.reset(), en_.reset(), field_.clear();
            entryOk_ = object;
        }
        if (depth_ == 2 && TextField()) entryOk_ = false;
        ++depth_;
        return true;
    }
    bool Close() {
        if (--depth_ == 1) {
            if (entryOk_ && zh_ && en_) result_.Value.Add({path_, std::move(*zh_), std::move(*en_)});
            else BadEntry();
        }
        return true;
    }
    void BadEntry() { result_.Issues.push_back({file_, path_, "must be {\"zh\": text, \"en\": text}"}); }

    CompanionResult& result_;
    const std::string& file_;
    int depth_ = 0;
    std::string path_, field_;
    std::optional<std::string> zh_, en_;
    bool entryOk_ = false;
};

}  // namespace

CompanionResult ReadCompanion(std::string_view text, const std::string& file) {
    CompanionResult result;
    CompanionReader reader(result, file);
    nlohmann::json::sax_parse(text.begin(), text.end(), &reader);
    return result;
}

CompanionResult LoadCompanion(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        CompanionResult result;
        result.Missing = true;
        result.Issues.push_back({file.string(), {}, std::string("cannot read the file: ") + std::strerror(errno)});
        return result;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ReadCompanion(text.str(), file.string());
}

}  // namespace ConfigTexts
