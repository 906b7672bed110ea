#pragma once
// A reader of JSON text that hands out one value at a time, so that a saved record is decoded straight into
// its fields without building a tree first. It checks the whole grammar of RFC 8259 as it goes (numbers,
// escapes, UTF-8, nesting, nothing after the top value); text that breaks it is a JsonTextReader::Syntax
// error that says at which byte and what was found.
//
//     JsonTextReader r(text);
//     r.BeginObject();
//     std::string scratch;
//     for (bool first = true; auto key = r.NextMember(first, scratch);) { ... read or r.SkipValue() ... }
//     r.ExpectEnd();
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class JsonTextReader {
public:
    enum class Kind { Null, Boolean, Number, String, Array, Object };

    // The text is not copied: it must outlive the reader.
    explicit JsonTextReader(std::string_view text) : text_(text) {}

    struct Syntax {
        std::size_t offset;
        std::string what;
        [[nodiscard]] std::string Message() const;  // "at byte 12: expected ',' or '}', found 'x'"
    };

    // The kind of the next value (whitespace before it is passed over). Syntax when no value starts here.
    Kind Peek();
    [[nodiscard]] std::size_t Position() const { return pos_; }
    // The source text between two positions (a value's own text, for messages).
    [[nodiscard]] std::string_view Slice(std::size_t from, std::size_t to) const { return text_.substr(from, to - from); }

    void ReadNull();
    bool ReadBool();
    // A number's text exactly as written, its grammar checked.
    std::string_view ReadNumber();
    // A string's value, escapes decoded, into out (replacing what it held).
    void ReadString(std::string& out);

    // Arrays: BeginArray, then NextElement(first) before each element; false at the closing bracket.
    void BeginArray();
    bool NextElement(bool& first);
    // Objects: BeginObject, then NextMember(first, scratch) before each member's value: the member's name
    // (a view of the text, or of scratch when it holds escapes), or nothing at the closing brace.
    void BeginObject();
    std::optional<std::string_view> NextMember(bool& first, std::string& scratch);

    // Passes over one whole value of any kind, checking it.
    void SkipValue();
    // Only whitespace may follow the top value.
    void ExpectEnd();

private:
    [[noreturn]] void Fail(std::string_view expected) const;
    void SkipSpace();
    void Expect(char c);
    void ExpectWord(std::string_view word);
    // Passes over a string (after its opening quote); true when it held escapes.
    bool ScanString();
    void AppendCodePoint(std::string& out);
    std::uint32_t ReadHex4();

    std::string_view text_;
    std::size_t pos_ = 0;
};
