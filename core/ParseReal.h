#pragma once
// std::from_chars for reals, on every standard library the game is built with (the browser build's has
// only the whole-number forms). Reads the same text as from_chars in its general format: an optional '-',
// digits with an optional fraction and exponent, or inf / infinity / nan; no leading space or '+'. Returns
// where the number ended and errc::invalid_argument (nothing read) or errc::result_out_of_range (the value
// is left as it was), whatever the process's locale. Header-only: the UI package reader, which the build's
// binding generator shares, links no core library.
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace parse_real_detail {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline bool StartsWithWord(const char* p, const char* last, std::string_view word) {
    if (static_cast<std::size_t>(last - p) < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (Lower(p[i]) != word[i]) return false;
    return true;
}

// The end of the longest number from_chars would read at p, or p when there is none.
inline const char* NumberEnd(const char* p, const char* last) {
    const char* q = p;
    if (StartsWithWord(q, last, "infinity")) return q + 8;
    if (StartsWithWord(q, last, "inf")) return q + 3;
    if (StartsWithWord(q, last, "nan")) {
        q += 3;
        if (q != last && *q == '(') {
            const char* r = q + 1;
            while (r != last && (IsDigit(*r) || (Lower(*r) >= 'a' && Lower(*r) <= 'z') || *r == '_')) ++r;
            if (r != last && *r == ')') return r + 1;
        }
        return q;
    }
    bool digits = false;
    while (q != last && IsDigit(*q)) ++q, digits = true;
    if (q != last && *q == '.') {
        ++q;
        while (q != last && IsDigit(*q)) ++q, digits = true;
    }
    if (!digits) return p;
    if (q != last && (*q == 'e' || *q == 'E')) {
        const char* e = q + 1;
        if (e != last && (*e == '+' || *e == '-')) ++e;
        if (e != last && IsDigit(*e)) {
            while (e != last && IsDigit(*e)) ++e;
            q = e;
        }
    }
    return q;
}

template <class Real>
std::from_chars_result Parse(const char* first, const char* last, Real& value) {
    const char* body = first != last && *first == '-' ? first + 1 : first;
    const char* end = NumberEnd(body, last);
    if (end == body) return {first, std::errc::invalid_argument};
    // strtod reads the locale's decimal point: give it that one
    std::string text(first, end);
    const char point = *std::localeconv()->decimal_point;
    for (char& c : text)
        if (c == '.') c = point;
    errno = 0;
    char* stop = nullptr;
    const Real v = [&] {
        if constexpr (sizeof(Real) == sizeof(float)) return std::strtof(text.c_str(), &stop);
        else return std::strtod(text.c_str(), &stop);
    }();
    if (stop != text.c_str() + text.size()) return {first, std::errc::invalid_argument};
    if (errno == ERANGE && (std::isinf(v) || v == 0)) return {end, std::errc::result_out_of_range};
    value = v;
    return {end, std::errc()};
}

}  // namespace parse_real_detail

inline std::from_chars_result ParseReal(const char* first, const char* last, double& value) {
    return parse_real_detail::Parse(first, last, value);
}
inline std::from_chars_result ParseReal(const char* first, const char* last, float& value) {
    return parse_real_detail::Parse(first, last, value);
}
