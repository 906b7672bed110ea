/*
 * Checks Chinese and English text pairs and reads the JSON files that hold them. Fields turns a
 * text into a sorted map of placeholder to count, so Compare can match two texts whose
 * placeholders stand in a different order, and Join spells out both maps when they differ.
 * PairReader receives the parser's events one at a time, finds its place by nesting depth, and
 * fills the PairFile that ReadPairs returns. Reading and comparing are separate steps: ReadPairs
 * does not compare the pairs it collects.
 */
#include "core/TextPairs.h"

#include <cctype>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/Utf8.h"

namespace TextPairs {
namespace {

// The n form needs at least one digit after it, so "n7" and "n12" are markers while a bare "n" and
// words such as "no" are not.
bool IsMarker(std::string_view w) {
    if (w == "x" || w == "xx" || w == "yy" || w == "z") return true;
    if (w.size() >= 2 && w[0] == 'n') {
        for (std::size_t i = 1; i < w.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(w[i]))) return false;
        }
        return true;
    }
    return false;
}

// The cast matters for UTF-8 bytes above 0x7F: where char is signed they are negative, and isalnum
// is undefined for such values.
bool IsAsciiAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// Writes xx counted twice and z counted once as "xx×2 z".
std::string Join(const std::map<std::string, int>& fields) {
    std::string out;
    for (const auto& [f, n] : fields) {
        if (!out.empty()) out += ' ';
        out += f;
        if (n > 1) out += "×" + std::to_string(n);
    }
    return out.empty() ? "none" : out;
}

}  // namespace

bool HasChinese(std::string_view text) {
    for (const char32_t c : DecodeUtf8(text)) {
        // Ideographs, compatibility ideographs, CJK punctuation and full-width ASCII forms. One
        // full-width comma (U+FF0C) in an otherwise English text is enough, while U+FFFD from
        // malformed bytes falls in no range.
        if ((c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x3000 && c <= 0x303F) ||
            (c >= 0xFF01 && c <= 0xFF5E)) {
            return true;
        }
    }
    return false;
}

std::map<std::string, int> Fields(std::string_view text, bool english) {
    std::map<std::string, int> out;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '{') {
            if (i + 1 < text.size() && text[i + 1] == '{') {  // an escaped brace
                i += 2;
                continue;
            }
            const auto end = text.find('}', i);
            // Without a closing brace nothing from here on is counted; what was found before
            // stays.
            if (end == std::string_view::npos) break;
            // A package variable's default ({Name=钟岳川}) is a sample shown until the code fills it in, so it
            // is translated: the variable is its name.
            std::string field(text.substr(i, end - i + 1));
            // Only the part from the = on is dropped. A format spec stays in the key, so {cash}
            // and {cash:,} count as different fields.
            if (const auto eq = field.find('='); eq != std::string::npos) field = field.substr(0, eq) + "}";
            ++out[field];
            i = end + 1;
        } else if (c == '[' && (text.substr(i, 7) == "[color=" || text.substr(i, 8) == "[/color]" ||
                                text.substr(i, 3) == "[b]" || text.substr(i, 4) == "[/b]")) {
            const auto end = text.find(']', i);
            // The whole tag is the key, value included, so a different colour in the translation
            // shows up as a difference.
            ++out[std::string(text.substr(i, end - i + 1))];
            i = end + 1;
        } else if (std::isalpha(static_cast<unsigned char>(c))) {
            std::size_t j = i;
            while (j < text.size() && IsAsciiAlnum(text[j])) ++j;
            const std::string_view word = text.substr(i, j - i);
            // In Chinese every letter run between characters is a marker; in English only a whole word is.
            const bool whole = english ? (i == 0 || !IsAsciiAlnum(text[i - 1])) : true;
            // The run is taken whole before it is tested, so "box" yields no x in either language.
            // In "3x" the x counts for Chinese but not for English, where the digit before it
            // makes it part of a longer word.
            if (whole && IsMarker(word)) ++out[std::string(word)];
            i = j;
        } else {
            ++i;
        }
    }
    return out;
}

std::vector<std::string> Compare(std::string_view zh, std::string_view en) {
    std::vector<std::string> problems;
    // Returns at once, since the Chinese fields would otherwise be reported as lost as well. Two
    // empty texts pass.
    if (en.empty() && !zh.empty()) {
        problems.emplace_back("no English");
        return problems;
    }
    if (HasChinese(en)) problems.emplace_back("Chinese left in the English");
    const auto a = Fields(zh, false);
    const auto b = Fields(en, true);
    if (a != b) problems.push_back("fields differ: Chinese " + Join(a) + " / English " + Join(b));
    return problems;
}

namespace {

// depth_ counts the open containers: 0 outside the document, 1 among its entries, 2 among an
// entry's members, 3 or more inside a nested value. An object or array entry is judged when it
// closes, so its members may come in any order. Returning false from an event stops the parser,
// and pairs already pushed stay.
class PairReader : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit PairReader(PairFile& out) : out_(out) {}

    bool null() override { return Scalar(); }
    bool boolean(bool) override { return Scalar(); }
    bool number_integer(number_integer_t) override { return Scalar(); }
    bool number_unsigned(number_unsigned_t) override { return Scalar(); }
    bool number_float(number_float_t, const string_t&) override { return Scalar(); }
    bool binary(binary_t&) override { return Scalar(); }
    bool string(string_t& value) override {
        if (depth_ != 2) return Scalar();
        // A repeated member replaces the earlier text. Inside an array entry field_ is empty, so
        // nothing is stored.
        if (field_ == "zh") zh_ = std::move(value);
        if (field_ == "en") en_ = std::move(value);
        return true;  // other members (a note for the translator) are not read
    }
    bool start_object(std::size_t) override { return Open(true); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override {
        if (depth_ == 1) key_ = std::move(name);
        if (depth_ == 2) field_ = std::move(name);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        std::string_view what(e.what());
        // Cuts the bracketed exception id that the library puts before its description.
        if (const auto end = what.find("] "); end != std::string_view::npos) what.remove_prefix(end + 2);
        out_.problems.push_back({{}, "not a valid JSON document: " + std::string(what)});
        return false;
    }

private:
    bool NotAnObject() {
        out_.problems.push_back({{}, "must be one JSON object of path → {\"zh\", \"en\"}"});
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
            // Without this reset, an entry lacking "en" would pass with the previous entry's text.
            zh_.reset(), en_.reset(), field_.clear();
            entryOk_ = object;
        }
        if (depth_ == 2 && TextField()) entryOk_ = false;
        ++depth_;
        return true;
    }
    bool Close() {
        // Depth 1 after the decrement means an entry has just ended; deeper values and the
        // document itself need no action.
        if (--depth_ == 1) {
            if (entryOk_ && zh_ && en_) out_.pairs.push_back({key_, std::move(*zh_), std::move(*en_)});
            else BadEntry();
        }
        return true;
    }
    void BadEntry() { out_.problems.push_back({key_, "must be {\"zh\": text, \"en\": text}"}); }

    PairFile& out_;
    int depth_ = 0;
    std::string key_, field_;
    std::optional<std::string> zh_, en_;
    bool entryOk_ = false;
};

}  // namespace

PairFile ReadPairs(std::string_view text) {
    PairFile file;
    PairReader reader(file);
    // The returned flag is not needed: an early stop has already put its problem into file.
    nlohmann::json::sax_parse(text.begin(), text.end(), &reader);
    return file;
}

}  // namespace TextPairs
