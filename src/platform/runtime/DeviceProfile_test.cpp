#include "platform/runtime/DeviceProfile.h"

#include <QMap>
#include <gtest/gtest.h>

using vx::platform::runtime::DeviceProfile;

namespace {
DeviceProfile device(int x, int y, int dpi)
{
    DeviceProfile p;
    p.screenResolutionX = x;
    p.screenResolutionY = y;
    p.screenDPI = dpi;
    return p;
}
} // namespace

// The phone test by diagonal, the "quessa" exception and the emulated kinds.
TEST(DeviceProfileTest, PhoneOrTablet)
{
    struct Case {
        const char* name;
        int x, y, dpi;
        DeviceProfile::Emulation emulation;
        const char* bundle;
        bool phone;
    };
    using E = DeviceProfile::Emulation;
    const Case cases[] = {
        {"4.6-inch phone", 1080, 1920, 480, E::None, "com.kestrova.mobile.attendee", true},
        {"9.7-inch tablet", 1536, 2048, 264, E::None, "com.kestrova.mobile.attendee", false},
        {"just under 7 inches", 699, 0, 100, E::None, "a", true},
        {"exactly 7 inches", 700, 0, 100, E::None, "a", false},
        {"quessa phone is a tablet", 1080, 1920, 480, E::None, "com.x.webcastquessa", false},
        {"desktop emulating a phone", 1920, 1080, 96, E::Phone, "a", true},
        {"phone emulating a tablet", 1080, 1920, 480, E::Tablet, "a", false},
        {"quessa wins over emulation", 1920, 1080, 96, E::Phone, "quessa", false},
    };
    for (const Case& c : cases) {
        DeviceProfile p = device(c.x, c.y, c.dpi);
        p.emulation = c.emulation;
        EXPECT_EQ(p.isPhone(QString::fromLatin1(c.bundle)), c.phone) << c.name;
    }
}

// Density classes: large phones below 320 dpi, tablets by 240 dpi, the rest standard.
TEST(DeviceProfileTest, RuntimeDensityClass)
{
    // 6.8 inches at 300 dpi: 1632 x 1224 pixels.
    EXPECT_EQ(device(1224, 1632, 300).runtimeDensityClass("a"), 320);
    EXPECT_EQ(device(1224, 1632, 300).runtimeDensityClass("x.quessa"), 160);
    // A 5-inch phone at 240 dpi takes the standard class.
    EXPECT_EQ(device(720, 960, 240).runtimeDensityClass("a"), 240);
    // 10-inch tablets.
    EXPECT_EQ(device(1600, 960, 160).runtimeDensityClass("a"), 160);
    EXPECT_EQ(device(2112, 1584, 264).runtimeDensityClass("a"), 320);
    EXPECT_EQ(DeviceProfile::standardDensityClass(480), 480);
    EXPECT_EQ(DeviceProfile::standardDensityClass(160), 160);
}

// The environment sets the kind, the size and the density; malformed values are ignored.
TEST(DeviceProfileTest, EmulationFromTheEnvironment)
{
    QMap<QString, QString> env{{"VX_DEVICE", "Phone"}, {"VX_SCREEN", "1080x1920"}, {"VX_DPI", "480"}};
    const auto lookup = [&env](const char* name) { return env.value(QString::fromLatin1(name)); };
    DeviceProfile p = device(800, 600, 96);
    p.applyEmulation(lookup);
    EXPECT_EQ(p.emulation, DeviceProfile::Emulation::Phone);
    EXPECT_EQ(p.screenResolutionX, 1080);
    EXPECT_EQ(p.screenResolutionY, 1920);
    EXPECT_EQ(p.screenDPI, 480);

    env = {{"VX_DEVICE", "watch"}, {"VX_SCREEN", "1080 by 1920"}, {"VX_DPI", "-3"}};
    DeviceProfile q = device(800, 600, 96);
    q.applyEmulation(lookup);
    EXPECT_EQ(q.emulation, DeviceProfile::Emulation::None);
    EXPECT_EQ(q.screenResolutionX, 800);
    EXPECT_EQ(q.screenDPI, 96);
}

// The offscreen screen still gives a usable profile.
TEST(DeviceProfileTest, ReadsTheScreen)
{
    const DeviceProfile p = DeviceProfile::fromScreen();
    EXPECT_GT(p.screenResolutionX, 0);
    EXPECT_GT(p.screenDPI, 0);
    EXPECT_TRUE(p.runtimeVersion.startsWith("Qt "));
    EXPECT_FALSE(p.language.isEmpty());
}
