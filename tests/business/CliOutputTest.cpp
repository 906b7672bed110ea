// The command line's tables line up in a terminal, where a Chinese character takes two columns.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tools/cli/CliOutput.h"

namespace {

// Full-width brackets and the full-width ￥ take two columns as well, while a combining mark takes
// none. 华南地区 South is 4 x 2 + 1 + 5 = 14.
TEST(CliOutput, DisplayWidthCountsWideCharactersTwice) {
    struct Case {
        const char* text;
        std::size_t width;
    };
    for (const Case& c : {Case{"", 0}, Case{"abc", 3}, Case{"大米", 4}, Case{"华南地区 South", 14},
                          Case{"（空）", 6}, Case{"￥100", 5}, Case{"e\xcc\x81", 1},  // e and a combining accent
                          Case{"\xff", 1}, Case{"\xe5\xa4", 2}}) {              // bytes that start no character
        EXPECT_EQ(CliOut::Width(c.text), c.width) << c.text;
    }
}

// The flags right-align the first and third columns. A column is as wide as its widest cell,
// heading included: here 4, 8 and 5, with two spaces between them, so a line takes 4 + 2 + 8 + 2 +
// 5 = 19 columns.
TEST(CliOutput, ATableAlignsItsColumnsByDisplayWidth) {
    CliOut::Table table({"编号", "商品", "价格"}, {true, false, true});
    table.Row({"9", "传呼机", "938"}).Row({"36", "宋版古籍", "83520"}).Row({"1", "TV", "5"});
    std::istringstream text(table.Text(""));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "编号  商品       价格");
    EXPECT_EQ(lines[1], "   9  传呼机      938");
    EXPECT_EQ(lines[2], "  36  宋版古籍  83520");
    EXPECT_EQ(lines[3], "   1  TV            5");
    for (const auto& line : lines) EXPECT_EQ(CliOut::Width(line), CliOut::Width(lines[0])) << line;

    // With no rows, Text gives just the indented placeholder and leaves the headings out.
    CliOut::Table empty({"编号", "商品"});
    EXPECT_EQ(empty.Text("  ", "（空）"), "  （空）\n");
}

}  // namespace
