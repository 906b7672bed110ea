// Every input a fuzzer once found a fault with is kept under tests/data/fuzz/<entry>/ and replayed here
// through the same entry, so the fault stays mended in the regular test run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/FuzzEntries.h"

namespace fs = std::filesystem;

namespace {
const fs::path kFindings = fs::path(VELTRANE_TEST_DATA) / "fuzz";

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

TEST(FuzzFindings, EveryFoundInputIsHandled) {
    int replayed = 0;
    for (const auto& folder : fs::directory_iterator(kFindings)) {
        if (!folder.is_directory()) continue;
        const FuzzEntry* entry = FindFuzzEntry(folder.path().filename().string());
        ASSERT_NE(entry, nullptr) << folder.path() << " names no fuzz entry";
        for (const auto& file : fs::directory_iterator(folder.path())) {
            SCOPED_TRACE(file.path().string());
            EXPECT_NO_THROW(entry->run(ReadAll(file.path())));
            ++replayed;
        }
    }
    EXPECT_GT(replayed, 0);
}

TEST(FuzzFindings, OrdinaryInputsPassEveryEntry) {
    // The shapes each entry must take in its stride: empty input, a lone byte, a sound small document.
    const char* inputs[] = {"", "\xff", "{}", "[]", "null", "click m_UI_UILogo/m_btnCADPA\nadvance 1\n",
                            R"(<component size="100,100"><graph name="n0" size="10,10"/></component>)"};
    for (const auto& entry : FuzzEntries())
        for (const char* input : inputs) {
            SCOPED_TRACE(entry.name + " on " + input);
            EXPECT_NO_THROW(entry.run(input));
        }
}
