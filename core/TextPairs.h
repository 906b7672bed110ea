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

// A file of texts in both languages: one JSON object of key → {"zh": text, "en": text} (the interface's
// text tables, the content's English companions). Other members of an entry, such as a translator's
// "note", are passed over.
struct Pair {
    std::string key;
    std::string zh;
    std::string en;
};
struct PairProblem {
    std::string key;  // the entry's; empty for the file as a whole
    std::string message;
};
struct PairFile {
    std::vector<Pair> pairs;  // in file order
    std::vector<PairProblem> problems;
};
// Reads it straight from the text (no tree). An entry that is not {"zh": text, "en": text} is a problem
// and left out; a file that is not such an object is one problem; what could be read before is kept.
PairFile ReadPairs(std::string_view text);

}  // namespace TextPairs
