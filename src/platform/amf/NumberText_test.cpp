#include "platform/amf/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vx::platform::amf;

namespace {

struct NumberCase {
    double value;
    const char* text;
};

// The texts the Flash runtime writes for these numbers.
const NumberCase NUMBER_CASES[] = {
    {std::nan(""), "NaN"},
    {0.0, "0"},
    {-0.0, "0"},
    {std::numeric_limits<double>::infinity(), "Infinity"},
    {-std::numeric_limits<double>::infinity(), "-Infinity"},
    {9007199254740992.0, "9007199254740992"}, // 2^53
    {1e15, "1000000000000000"},
    {0.1, "0.1"},
    {-7.5, "-7.5"},
    {4242, "4242"},
    {0.1 + 0.2, "0.30000000000000004"},
    {123456789012345680000.0, "123456789012345680000"}, // digits past the 17th are zeros
    {1e21, "1e+21"},
    {-1.5e21, "-1.5e+21"},
    {0.000001, "0.000001"},
    {1e-7, "1e-7"},
    {-1.25e-7, "-1.25e-7"},
    {5e-324, "5e-324"},
    {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
};

TEST(NumberText, WritesNumbersAsTheWireDoes)
{
    for (const NumberCase& c : NUMBER_CASES) {
        SCOPED_TRACE(c.text);
        const QString text = numberText(c.value);
        EXPECT_EQ(text, QLatin1String(c.text));
        if (std::isfinite(c.value)) {
            bool ok = false;
            EXPECT_EQ(text.toDouble(&ok), c.value);
            EXPECT_TRUE(ok);
        }
    }
}

} // namespace
