#pragma once
// Whether an English text goes with its Chinese: both there, no Chinese left in the English, and the same
// fields to fill — fmt's {name} fields, {Var=0} package variables, [color=…]/[b] tags, and the content's
// letter markers (x, xx, yy, z, n7 …), which the Chinese writes between characters and the English as
// words of their own. Used by the checker on the interface's text tables and on the content's English.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace TextPairs {

// The fields a text takes, each with its count ("{cash}" ×1, "xx" ×2, "[color=#FF0000]" ×1).
std::map<std::string, int> Fields(std::string_view text, bool english);

// Problems with one pair, as short messages ("no English", "fields differ: … / …"); empty when it is sound.
std::vector<std::string> Compare(std::string_view zh, std::string_view en);

// True for a text with a CJK character (or a full-width CJK punctuation mark) in it.
bool HasChinese(std::string_view text);

}  // namespace TextPairs
