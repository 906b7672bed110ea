#pragma once
// The content's texts where they are used outside the configuration records.
//
// Saved records keep copies of content texts as they were written when the record was made: in Chinese
// (a staff member's name and position, a project's name, the chronicle's lines, the newspaper of a running
// event). Show gives such a copy in the current language; a text that is no content text (a name the
// player typed) shows as it is.
//
// The content's placeholders (x, xx, yy, z …) are filled with ReplaceMarker: in a Chinese text every
// occurrence, as the content was written; in an English one only a marker that stands as a word of its
// own, so that the x of "next" or "box" stays.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Text.h"

namespace ContentText {

// `stored` in the current language: the English of a content text, name or chronicle line ("1998年，…"
// reads "1998: …"); itself when it is no content text or the language is Chinese.
[[nodiscard]] std::string Show(std::string_view stored);

// Every `marker` of `text` replaced by `with`, left to right; what is put in is not searched again. In
// English (`lang`, the current language by default) only where the marker is a whole word: no ASCII
// letter or digit right before or after it.
[[nodiscard]] std::string ReplaceMarker(std::string text, std::string_view marker, std::string_view with,
                                        Lang lang = Text::Current());

// An amount to put for a marker: its digits, in English with the thousands grouped ("12,500").
[[nodiscard]] std::string Amount(std::int64_t amount, Lang lang = Text::Current());

}  // namespace ContentText
