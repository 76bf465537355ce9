// Arabic shaping: real words come out joined (presentation forms) and in
// display order; Latin, digits and bad bytes pass through.
#include "platform/text/right_to_left.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::text::shape_right_to_left;

namespace {

std::string utf8(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace

TEST(RightToLeft, ArabicWordsJoinAndComeOutInDisplayOrder) {
    struct Case {
        const char* what;
        std::u32string logical;
        std::u32string shown;  // left to right on the screen
    };
    const Case cases[] = {
        // "play": lam ain baa -> final baa, medial ain, initial lam.
        {"la'ib", U"\u0644\u0639\u0628", U"\uFE90\uFECC\uFEDF"},
        // "languages": alef never joins forward, so the letters after it start anew.
        {"al-lughat", U"\u0627\u0644\u0644\u063A\u0627\u062A", U"\uFE95\uFE8E\uFED0\uFEE0\uFEDF\uFE8D"},
        // "no": lam and alef become the one lam-alef ligature (and no fill character is left).
        {"la", U"\u0644\u0627", U"\uFEFB"},
        // Two words: each reversed, and their order too.
        {"two words", U"\u0644\u0639\u0628 \u0628", U"\uFE8F \uFE90\uFECC\uFEDF"},
    };
    for (const Case& c : cases) EXPECT_EQ(shape_right_to_left(utf8(c.logical)), utf8(c.shown)) << c.what;
}

TEST(RightToLeft, NumbersKeepTheirDigitOrderInsideArabic) {
    // "100 coins": the number stays 100, to the right of the word in display order.
    const std::string shown = shape_right_to_left(utf8(U"100 \u0639\u0645\u0644\u0629"));
    EXPECT_EQ(shown, utf8(U"\uFE94\uFEE0\uFEE4\uFECB 100"));
}

TEST(RightToLeft, OtherTextPassesThrough) {
    for (const std::string s : {std::string(""), std::string("PLAY"), std::string("Chơi ngay"),
                                std::string("Играть 3"), std::string("遊ぶ"), std::string("a\nb")})
        EXPECT_EQ(shape_right_to_left(s), s);
    // Bad bytes are not guessed at.
    const std::string bad = "\xFF\xD9";
    EXPECT_EQ(shape_right_to_left(bad), bad);
}

TEST(RightToLeft, EachLineIsShapedOnItsOwn) {
    EXPECT_EQ(shape_right_to_left(utf8(U"\u0644\u0639\u0628\n\u0644\u0627")), utf8(U"\uFE90\uFECC\uFEDF\n\uFEFB"));
}
