#include "checker/text_faults.h"

#include <gtest/gtest.h>

namespace quibbo {
namespace {

struct SavedText {
    const char* name;
    std::string bytes;
    // Each fault's line and the start of its message, in order.
    std::vector<std::pair<int, std::string>> faults;
};

void PrintTo(const SavedText& text, std::ostream* out) {
    *out << text.name;
}

class TextFaults : public ::testing::TestWithParam<SavedText> {};

TEST_P(TextFaults, AreFoundAtTheirFirstLine) {
    const auto found = FindTextFaults(GetParam().bytes);
    const auto& expected = GetParam().faults;
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].line, expected[i].first) << found[i].message;
        EXPECT_EQ(found[i].message.substr(0, expected[i].second.size()), expected[i].second);
    }
}

const SavedText kTexts[] = {
    // 0xE9 is "e" with an accent in the code page: good 8-bit text.
    {"PlainEightBitText", "hall\r\ncaf\xE9\nend\n", {}},
    {"ByteOrderMarkIsNotCountedAsUtf8", "\xEF\xBB\xBFhall\r\n", {}},
    {"Utf8",
     "hall\r\ncaf\xC3\xA9\r\ncr\xC3\xA8me\r\n",
     {{2, "the bytes C3 A9 are one character in UTF-8"}}},
    {"UndefinedByte", "a\nb\x81\nc\x8D\n", {{2, "the byte 81 is no character"}}},
    // Lines count as the game counts them: CR LF, LF and CR each end one.
    {"CrAlone", "a\r\nb\nc\rd\re\n", {{3, "this line ends in CR alone"}}},
    {"Utf16", std::string("\xFF\xFEh\0a\0", 6), {{1, "the file is saved as UTF-16"}}},
    {"NulBytes", std::string("a\nb\0", 4), {{2, "the file holds NUL bytes"}}},
    {"SeveralKindsInLineOrder",
     "a\x9D\rb\xE2\x80\x93\n",
     {{1, "the byte 9D"}, {1, "this line ends in CR alone"}, {2, "the bytes E2 80 93"}}},
};

INSTANTIATE_TEST_SUITE_P(Saved, TextFaults, ::testing::ValuesIn(kTexts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quibbo
