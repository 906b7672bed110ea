/*
 * Pulls values out of a JSON text one at a time, at a shared position pos_ that each read moves
 * past what it took. A caller looks at the kind with Peek, then reads a scalar, or opens a
 * container and alternates NextElement or NextMember with reading exactly one value until they
 * report the end; ExpectEnd then closes the document. Strings are checked by ScanString and, when
 * they hold escapes, decoded in a second pass. The first mismatch throws Syntax with the byte
 * offset where it was found.
 */
#include "data/JsonTextReader.h"

#include <fmt/format.h>

#include <vector>

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The byte at a position as a message shows it: 'x', or its hex value when it is not printable ASCII.
std::string Shown(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return "the end of the text";
    const auto c = static_cast<unsigned char>(text[pos]);
    if (c >= 0x20 && c < 0x7f) return fmt::format("'{}'", static_cast<char>(c));
    return fmt::format("byte 0x{:02x}", c);
}
}  // namespace

std::string JsonTextReader::Syntax::Message() const { return fmt::format("at byte {}: {}", offset, what); }

// Reports the current pos_, so callers that have read too far move it back to the culprit before
// calling.
void JsonTextReader::Fail(std::string_view expected) const {
    throw Syntax{pos_, fmt::format("expected {}, found {}", expected, Shown(text_, pos_))};
}

void JsonTextReader::SkipSpace() {
    while (pos_ < text_.size()) {
        const char c = text_[pos_];
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return;
        ++pos_;
    }
}

void JsonTextReader::Expect(char c) {
    if (pos_ >= text_.size() || text_[pos_] != c) Fail(fmt::format("'{}'", c));
    ++pos_;
}

// Does not look at what follows the word: in "nullx" the null is taken and the x is left for the
// next call to reject.
void JsonTextReader::ExpectWord(std::string_view word) {
    const std::string_view found = text_.substr(pos_, word.size());
    if (found == word) {
        pos_ += word.size();
        return;
    }
    // "expected null, found "not "": the word's length of text, where it is printable
    bool printable = true;
    for (const char c : found) printable = printable && c >= 0x20 && c < 0x7f && c != '"';
    if (!printable || found.empty()) Fail(word);
    throw Syntax{pos_, fmt::format("expected {}, found \"{}\"", word, found)};
}

// Decides by the first byte alone and consumes nothing but white space; whether the value is well
// formed shows when it is read.
JsonTextReader::Kind JsonTextReader::Peek() {
    SkipSpace();
    if (pos_ < text_.size()) {
        switch (text_[pos_]) {
            case 'n': return Kind::Null;
            case 't':
            case 'f': return Kind::Boolean;
            case '"': return Kind::String;
            case '[': return Kind::Array;
            case '{': return Kind::Object;
            default:
                if (text_[pos_] == '-' || IsDigit(text_[pos_])) return Kind::Number;
        }
    }
    Fail("a value");
}

void JsonTextReader::ReadNull() {
    SkipSpace();
    ExpectWord("null");
}

bool JsonTextReader::ReadBool() {
    SkipSpace();
    if (pos_ < text_.size() && text_[pos_] == 't') {
        ExpectWord("true");
        return true;
    }
    ExpectWord("false");
    return false;
}

// Returns the number's own characters from the text, unconverted, so range and type are the
// caller's to check, and the view lives only as long as the text.
std::string_view JsonTextReader::ReadNumber() {
    SkipSpace();
    const std::size_t start = pos_;
    auto digits = [&] {
        if (pos_ >= text_.size() || !IsDigit(text_[pos_])) Fail("a digit");
        while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
    };
    if (pos_ < text_.size() && text_[pos_] == '-') ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '0') {
        ++pos_;  // no further digits may follow a leading zero
    } else {
        digits();
    }
    if (pos_ < text_.size() && text_[pos_] == '.') {
        ++pos_;
        digits();
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
        ++pos_;
        if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
        digits();
    }
    return text_.substr(start, pos_ - start);
}

// Passes over the string's characters up to and including its closing quote, checking escapes and UTF-8.
bool JsonTextReader::ScanString() {
    // Starts just after the opening quote; the result says whether any escape was met, that is,
    // whether the text must be decoded.
    bool escaped = false;
    while (true) {
        if (pos_ >= text_.size()) Fail("'\"' to close the text");
        const auto c = static_cast<unsigned char>(text_[pos_]);
        if (c == '"') {
            ++pos_;
            return escaped;
        }
        if (c == '\\') {
            escaped = true;
            ++pos_;
            if (pos_ >= text_.size()) Fail("an escape");
            switch (text_[pos_]) {
                case '"': case '\\': case '/': case 'b': case 'f': case 'n': case 'r': case 't': ++pos_; break;
                case 'u': {
                    ++pos_;
                    const std::uint32_t unit = ReadHex4();
                    if (unit >= 0xD800 && unit <= 0xDBFF) {  // a high surrogate: its low half must follow
                        Expect('\\');
                        Expect('u');
                        const std::uint32_t low = ReadHex4();
                        if (low < 0xDC00 || low > 0xDFFF) {
                            pos_ -= 6;
                            Fail("the low half of a surrogate pair");
                        }
                    } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
                        pos_ -= 6;
                        Fail("a character, not a lone low surrogate");
                    }
                    break;
                }
                default: Fail("an escape");
            }
            continue;
        }
        if (c < 0x20) Fail("a character (control characters must be escaped)");
        if (c < 0x80) {
            ++pos_;
            continue;
        }
        // A multi-byte UTF-8 sequence: lead byte, length, and the range of its second byte (no overlong
        // forms, no surrogates, nothing above U+10FFFF).
        std::size_t len = 0;
        // lo and hi bound the second byte only: after E0 it must be at least A0, so E0 80 is
        // refused. The euro sign, E2 82 AC, passes as three bytes.
        unsigned char lo = 0x80, hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) len = 2;
        else if (c == 0xE0) len = 3, lo = 0xA0;
        else if (c >= 0xE1 && c <= 0xEC) len = 3;
        else if (c == 0xED) len = 3, hi = 0x9F;
        else if (c >= 0xEE && c <= 0xEF) len = 3;
        else if (c == 0xF0) len = 4, lo = 0x90;
        else if (c >= 0xF1 && c <= 0xF3) len = 4;
        else if (c == 0xF4) len = 4, hi = 0x8F;
        else Fail("UTF-8 text");
        if (pos_ + len > text_.size()) Fail("UTF-8 text");
        for (std::size_t k = 1; k < len; ++k) {
            const auto b = static_cast<unsigned char>(text_[pos_ + k]);
            const unsigned char min = k == 1 ? lo : 0x80, max = k == 1 ? hi : 0xBF;
            if (b < min || b > max) {
                pos_ += k;
                Fail("UTF-8 text");
            }
        }
        pos_ += len;
    }
}

// Each digit, in either case, shifts in four bits: "00e9" gives 0xE9. On success pos_ stands after
// the fourth digit, on failure at the bad one.
std::uint32_t JsonTextReader::ReadHex4() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i, ++pos_) {
        if (pos_ >= text_.size()) Fail("four hexadecimal digits");
        const char c = text_[pos_];
        value <<= 4;
        if (IsDigit(c)) value |= static_cast<std::uint32_t>(c - '0');
        else if (c >= 'a' && c <= 'f') value |= static_cast<std::uint32_t>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F') value |= static_cast<std::uint32_t>(c - 'A' + 10);
        else Fail("four hexadecimal digits");
    }
    return value;
}

// At a '\u' escape already checked by ScanString: appends its character (or surrogate pair) as UTF-8.
void JsonTextReader::AppendCodePoint(std::string& out) {
    pos_ += 2;
    std::uint32_t cp = ReadHex4();
    if (cp >= 0xD800 && cp <= 0xDBFF) {
        pos_ += 2;
        // Each half carries ten bits: D83D gives 3D << 10 = F400, DE00 gives 200, and with 10000
        // added the character is U+1F600.
        cp = 0x10000 + ((cp - 0xD800) << 10) + (ReadHex4() - 0xDC00);
    }
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // U+00E9 becomes C3 A9: the top bits go into the lead byte, the low six into the next.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Text without escapes is copied in one piece. On a syntax error out keeps its old content, since
// scanning finishes before the first write.
void JsonTextReader::ReadString(std::string& out) {
    SkipSpace();
    Expect('"');
    const std::size_t start = pos_;
    const bool escaped = ScanString();
    const std::size_t end = pos_ - 1;  // the closing quote
    if (!escaped) {
        out.assign(text_.data() + start, end - start);
        return;
    }
    // Decode the checked text a second time, now writing it out.
    out.clear();
    out.reserve(end - start);
    // The decoder walks pos_ over the text again, so the place after the closing quote is kept and
    // restored.
    const std::size_t resume = pos_;
    pos_ = start;
    while (pos_ < end) {
        const char c = text_[pos_];
        if (c != '\\') {
            out += c;
            ++pos_;
            continue;
        }
        switch (text_[pos_ + 1]) {
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            // AppendCodePoint has already moved pos_ past the escape, so the += 2 below is
            // skipped.
            case 'u': AppendCodePoint(out); continue;
            default: out += text_[pos_ + 1]; break;  // '"', '\\', '/'
        }
        pos_ += 2;
    }
    pos_ = resume;
}

void JsonTextReader::BeginArray() {
    SkipSpace();
    Expect('[');
}

// The caller sets first to true before the loop. In "[1,]" the comma still gives true, and reading
// the value then fails at the "]".
bool JsonTextReader::NextElement(bool& first) {
    SkipSpace();
    if (pos_ < text_.size() && text_[pos_] == ']') {
        ++pos_;
        return false;
    }
    if (!first) {
        if (pos_ >= text_.size() || text_[pos_] != ',') Fail("',' or ']'");
        ++pos_;
    }
    first = false;
    return true;
}

void JsonTextReader::BeginObject() {
    SkipSpace();
    Expect('{');
}

// Leaves pos_ after the colon, ready for the value. The name points into the text, or into scratch
// when it had escapes, and then lasts only until scratch changes. Repeated names are handed out
// each time.
std::optional<std::string_view> JsonTextReader::NextMember(bool& first, std::string& scratch) {
    SkipSpace();
    if (first && pos_ < text_.size() && text_[pos_] == '}') {
        ++pos_;
        return std::nullopt;
    }
    if (!first) {
        if (pos_ < text_.size() && text_[pos_] == '}') {
            ++pos_;
            return std::nullopt;
        }
        if (pos_ >= text_.size() || text_[pos_] != ',') Fail("',' or '}'");
        ++pos_;
        // No "}" is accepted after a comma, so {"a":1,} fails at the test for a member name.
        SkipSpace();
    }
    first = false;
    if (pos_ >= text_.size() || text_[pos_] != '"') Fail("a member name");
    std::string_view name;
    const std::size_t start = pos_ + 1;
    std::size_t probe = pos_;
    ++pos_;
    if (ScanString()) {
        // The scan has met an escape; go back to the opening quote and let ReadString decode the
        // name.
        pos_ = probe;
        ReadString(scratch);
        name = scratch;
    } else {
        name = text_.substr(start, pos_ - 1 - start);
    }
    SkipSpace();
    Expect(':');
    return name;
}

// Checks the syntax of what it passes over just as a read would. In [1,{"a":2}] the object and
// then the array end after the 2, so one run of the inner loop closes both, open is empty and the
// method returns.
void JsonTextReader::SkipValue() {
    // Iterative, so that deeply nested text of an unknown member cannot exhaust the stack.
    std::vector<char> open;  // '[' or '{' of each container entered
    // Parallel to open: whether each container still awaits its first entry.
    std::vector<bool> firsts;
    std::string scratch;
    while (true) {
        switch (Peek()) {
            case Kind::Null: ReadNull(); break;
            case Kind::Boolean: ReadBool(); break;
            case Kind::Number: ReadNumber(); break;
            case Kind::String:
                ++pos_;
                ScanString();
                break;
            case Kind::Array:
                ++pos_;
                open.push_back('[');
                firsts.push_back(true);
                break;
            case Kind::Object:
                ++pos_;
                open.push_back('{');
                firsts.push_back(true);
                break;
        }
        // Close every container that ends here; stop at the next value to read.
        while (!open.empty()) {
            // An element of a bool vector cannot bind to bool&, so the flag is copied out and
            // written back.
            bool first = firsts.back();
            const bool more = open.back() == '[' ? NextElement(first) : NextMember(first, scratch).has_value();
            firsts.back() = first;
            if (more) break;
            open.pop_back();
            firsts.pop_back();
        }
        if (open.empty()) return;
    }
}

// Only white space may follow the document's value; a second value fails.
void JsonTextReader::ExpectEnd() {
    SkipSpace();
    if (pos_ != text_.size()) Fail("the end of the text");
}
