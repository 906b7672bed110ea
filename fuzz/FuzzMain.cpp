// One libFuzzer program per entry of FuzzEntries(); the build names the entry (VELTRANE_FUZZ_ENTRY).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/Log.h"
#include "fuzz/FuzzEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzEntry* entry = [] {
        Log::SetQuiet(true);
        const FuzzEntry* e = FindFuzzEntry(VELTRANE_FUZZ_ENTRY);
        if (!e) {
            std::fprintf(stderr, "no fuzz entry %s\n", VELTRANE_FUZZ_ENTRY);
            std::abort();
        }
        return e;
    }();
    entry->run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
