#include "mobile/phone/PhoneAssets.h"
#include "mobile/phone/PhoneLook.h"
#include "platform/ui/Icon.h"

#include <QDirIterator>
#include <QSet>
#include <gtest/gtest.h>

namespace vx::mobile {

namespace {

int coveredPixels(const QImage& image)
{
    int covered = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            covered += qAlpha(image.pixel(x, y)) > 0;
    return covered;
}

} // namespace

// Every entry's first picture is read from its own file, which renders at
// its design size and draws something; the resource directory holds the
// catalogue's files and the menu button's icon, nothing else.
TEST(PhoneAssetFiles, EveryEntryRendersFromItsFile)
{
    const QStringList names = PhoneAssets::entryNames();
    for (const QString& name : names) {
        const platform::ui::Icon file(PhoneAssets::iconPath(name));
        ASSERT_TRUE(file.isReadable()) << name.toStdString();
        const QImage picture = PhoneAssets::entry(name).image();
        ASSERT_FALSE(picture.isNull()) << name.toStdString();
        EXPECT_EQ(picture.size(), file.designSize()) << name.toStdString();
        EXPECT_GT(coveredPixels(picture), 0) << name.toStdString();
    }

    QSet<QString> files;
    QDirIterator it(QStringLiteral(":/assets/mobile/phone"), QDir::Files);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        EXPECT_EQ(info.suffix(), QStringLiteral("svg")) << info.fileName().toStdString();
        files.insert(info.completeBaseName());
    }
    QSet<QString> expected(names.begin(), names.end());
    expected.insert(QStringLiteral("menu_icon"));
    EXPECT_EQ(files, expected);
}

// A glyph and its pressed form share a shape and differ in the look's colour;
// glyphs on a round ground keep both colours.
TEST(PhoneAssetFiles, GlyphsTakeTheLooksColours)
{
    const PhoneLook& look = phoneLook();
    struct Case {
        PictureClass plain;
        PictureClass pressed;
    };
    for (const Case& c : {Case{PhoneAssets::play_icon(), PhoneAssets::play_icon_pressed()},
                          Case{PhoneAssets::cc_icon(), PhoneAssets::cc_icon_pressed()},
                          Case{PhoneAssets::minimize_icon(), PhoneAssets::minimize_icon_pressed()}}) {
        const QImage plain = c.plain.image();
        const QImage pressed = c.pressed.image();
        ASSERT_EQ(plain.size(), pressed.size()) << c.plain.name().toStdString();
        int same = 0;
        int total = 0;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x) {
                same += qAlpha(plain.pixel(x, y)) == qAlpha(pressed.pixel(x, y));
                ++total;
                if (qAlpha(plain.pixel(x, y)) == 255) {
                    EXPECT_EQ(QColor(plain.pixel(x, y)).rgb(), look.control.rgb()) << c.plain.name().toStdString();
                    EXPECT_EQ(QColor(pressed.pixel(x, y)).rgb(), look.controlPressed.rgb()) << c.plain.name().toStdString();
                }
            }
        EXPECT_EQ(same, total) << c.plain.name().toStdString();
    }

    // The play triangle: filled at its base's middle, clear at the far corners.
    const QImage play = PhoneAssets::play_icon().image();
    EXPECT_EQ(qAlpha(play.pixel(16, 24)), 255);
    EXPECT_EQ(qAlpha(play.pixel(34, 14)), 0);

    const QImage back = PhoneAssets::back().image();
    EXPECT_EQ(QColor(back.pixel(4, 24)).rgb(), look.backFill.rgb());
    EXPECT_EQ(QColor(back.pixel(19, 24)).rgb(), look.iconWhite.rgb());
}

} // namespace vx::mobile
