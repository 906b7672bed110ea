#pragma once
// UTF-8 one code point at a time, for the text layout and for the checks that read texts character by
// character.
#include <cstddef>
#include <string>
#include <string_view>

// Decodes one UTF-8 sequence at s[i], advancing i; malformed bytes decode as U+FFFD.
char32_t NextCodepoint(std::string_view s, std::size_t& i);
void AppendUtf8(std::string& out, char32_t cp);
// The code points of a whole text.
std::u32string DecodeUtf8(std::string_view s);
