#include "common/infra/utils/NumberUtils.h"

#include <cmath>
#include <gtest/gtest.h>

using vx::infra::NumberUtils;

// Colour texts read as hexadecimal after "#", after a lower-case "0x", or whole.
TEST(NumberUtils, GetColorFromString)
{
    const std::pair<const char*, quint32> cases[] = {
        {"#FF0000", 16711680}, {"ff0000", 16711680}, {"0xff0000", 16711680}, {"red", 0},
        {"0XFF", 0},           {"#fff", 4095},       {"", 0},               {"#", 0},
        {"1ffffffff", 0xffffffffu}, {"100000001", 1},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(NumberUtils::getColorFromString(text), expected) << text;
    EXPECT_EQ(NumberUtils::getColorFromString(QString()), 0u);
}

// Only six hex digits pass validation; anything else takes the fallback.
TEST(NumberUtils, GetValidatedColorFromString)
{
    EXPECT_EQ(NumberUtils::getValidatedColorFromString("abc", "#00ff00"), 65280u);
    EXPECT_EQ(NumberUtils::getValidatedColorFromString("#0000Ff", "#00ff00"), 255u);
    EXPECT_EQ(NumberUtils::getValidatedColorFromString("0x0000ff", "#00ff00"), 65280u);
    EXPECT_EQ(NumberUtils::getValidatedColorFromString(QString(), "nope"), 0u);
}

// Colours print as at least six lower-case digits.
TEST(NumberUtils, GetStringFromColor)
{
    EXPECT_EQ(NumberUtils::getStringFromColor(0), "000000");
    EXPECT_EQ(NumberUtils::getStringFromColor(255), "0000ff");
    EXPECT_EQ(NumberUtils::getStringFromColor(0xABCDEF12u), "abcdef12");
}

// One decimal, rounded; zero and NaN print "0".
TEST(NumberUtils, FormatNumber)
{
    EXPECT_EQ(NumberUtils::formatNumber(std::nan("")), "0");
    EXPECT_EQ(NumberUtils::formatNumber(0), "0");
    EXPECT_EQ(NumberUtils::formatNumber(3), "3.0");
    EXPECT_EQ(NumberUtils::formatNumber(33.333), "33.3");
    EXPECT_EQ(NumberUtils::formatNumber(0.04), "0.0");
    EXPECT_EQ(NumberUtils::formatNumber(66.66), "66.7");
}

// Random numbers stay within [min, max).
TEST(NumberUtils, RandomInRangeStaysInRange)
{
    for (int i = 0; i < 1000; ++i) {
        const double value = NumberUtils::randomInRange(-2, 3);
        EXPECT_GE(value, -2);
        EXPECT_LT(value, 3);
    }
}

// Versions read major and minor only; a non-numeric minor never compares.
TEST(NumberUtils, GetVersionFromString)
{
    EXPECT_DOUBLE_EQ(NumberUtils::getVersionFromString("3.91.2"), 3.91);
    EXPECT_DOUBLE_EQ(NumberUtils::getVersionFromString("10"), 10);
    EXPECT_DOUBLE_EQ(NumberUtils::getVersionFromString("3.10"), 3.1);
    EXPECT_LT(NumberUtils::getVersionFromString("3.10"), NumberUtils::getVersionFromString("3.9"));
    EXPECT_TRUE(std::isnan(NumberUtils::getVersionFromString("3.x")));
    EXPECT_EQ(NumberUtils::getVersionFromString("x.3"), 0);
    EXPECT_EQ(NumberUtils::getVersionFromString(""), 0);
}
