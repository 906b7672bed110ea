#pragma once
// The parsers that read outside input, each behind one entry that takes raw bytes. An entry returns
// normally for every input: the errors a parser is meant to report (a message naming the place) are
// caught inside; anything else escaping (a stray standard exception, a crash) is a fault.
//
// The libFuzzer programs (fuzz/FuzzMain.cpp, the fuzz preset) call one entry each; the regular tests
// replay every input the fuzzers once found (tests/data/fuzz/<entry>/) through the same entries.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct FuzzEntry {
    std::string name;  // "config", "script", "uipackage", "record-UserData", ...
    std::function<void(std::string_view)> run;
};

const std::vector<FuzzEntry>& FuzzEntries();
const FuzzEntry* FindFuzzEntry(std::string_view name);
