#include "platform/ui/Icon.h"

#include <QDirIterator>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vx::platform::ui;

namespace {

// Icon files written for the test: a mask whose left half is covered, a
// two-colour picture, and files that cannot be drawn.
class IconFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(_dir.isValid());
        Icon::clearCache();
        write("mask.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="8" viewBox="0 0 16 8">)"
                          R"(<rect x="0" y="0" width="8" height="8" fill="#000"/></svg>)");
        write("picture.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="8" viewBox="0 0 16 8">)"
                             R"(<rect x="0" y="0" width="8" height="8" fill="#ff0000"/>)"
                             R"(<rect x="8" y="0" width="8" height="8" fill="#0000ff"/></svg>)");
        write("dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="8" viewBox="0 0 16 8">)"
                         R"(<rect x="12" y="2" width="4" height="4" fill="#000"/></svg>)");
        write("broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect");
    }

    QString path(const char* name) const { return _dir.filePath(QString::fromLatin1(name)); }

private:
    void write(const char* name, const QByteArray& content)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QTemporaryDir _dir;
};

} // namespace

// The mask keeps its shape and takes the tint's colour; the empty half
// stays clear.
TEST_F(IconFiles, TintFillsTheMaskShape)
{
    const Icon icon(path("mask.svg"), QColor(0x5E9A1E));
    EXPECT_EQ(icon.designSize(), QSize(16, 8));
    const QImage image = icon.image();
    ASSERT_EQ(image.size(), QSize(16, 8));
    EXPECT_EQ(QColor(image.pixel(3, 4)).rgb(), QColor(0x5E9A1E).rgb());
    EXPECT_EQ(qAlpha(image.pixel(3, 4)), 255);
    EXPECT_EQ(qAlpha(image.pixel(12, 4)), 0);

    // A half-transparent tint carries its alpha into the mask.
    const QImage faint = icon.tinted(QColor(0, 0, 0, 128)).image();
    EXPECT_NEAR(qAlpha(faint.pixel(3, 4)), 128, 1);
    EXPECT_EQ(qAlpha(faint.pixel(12, 4)), 0);
}

// One rendering per size, device pixel ratio and colour: asking again gives
// the cached pixmap; another colour or ratio gives another one.
TEST_F(IconFiles, RenderingsAreCachedPerSizeRatioAndColour)
{
    const Icon green(path("mask.svg"), QColor(0x00FF00));
    const QPixmap first = green.pixmap(QSize(32, 16));
    EXPECT_EQ(green.pixmap(QSize(32, 16)).cacheKey(), first.cacheKey());
    EXPECT_EQ(Icon(path("mask.svg"), QColor(0x00FF00)).pixmap(QSize(32, 16)).cacheKey(), first.cacheKey());
    EXPECT_EQ(Icon::cacheSize(), 1);

    const QPixmap red = green.tinted(QColor(0xFF0000)).pixmap(QSize(32, 16));
    EXPECT_NE(red.cacheKey(), first.cacheKey());
    EXPECT_NE(red.toImage(), first.toImage());
    EXPECT_EQ(QColor(red.toImage().pixel(4, 8)).rgb(), QColor(0xFF0000).rgb());

    const QPixmap bigger = green.pixmap(QSize(64, 32));
    EXPECT_EQ(bigger.size(), QSize(64, 32));
    const QPixmap dense = green.pixmap(QSize(32, 16), 2.0);
    EXPECT_EQ(dense.size(), QSize(64, 32));
    EXPECT_EQ(dense.devicePixelRatio(), 2.0);
    EXPECT_NE(dense.cacheKey(), bigger.cacheKey());
    EXPECT_EQ(Icon::cacheSize(), 4);
}

// Without a tint, a picture keeps the colours of its file.
TEST_F(IconFiles, UntintedPictureKeepsItsColours)
{
    const QImage image = Icon(path("picture.svg")).image();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(QColor(image.pixel(3, 4)).rgb(), QColor(0xFF0000).rgb());
    EXPECT_EQ(QColor(image.pixel(12, 4)).rgb(), QColor(0x0000FF).rgb());
}

// Painting goes through the same rendering, at the target's place and size.
TEST_F(IconFiles, PaintsIntoTheTarget)
{
    QImage canvas(40, 20, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter p(&canvas);
        Icon(path("mask.svg"), QColor(0x0000FF)).paint(p, QRectF(8, 2, 32, 16));
    }
    EXPECT_EQ(qAlpha(canvas.pixel(4, 10)), 0);
    EXPECT_EQ(QColor(canvas.pixel(12, 10)).rgb(), QColor(0x0000FF).rgb());
    EXPECT_EQ(qAlpha(canvas.pixel(30, 10)), 0);
}

// Layers are drawn over each other in the first one's box, each in its own
// colour; retinting changes the first layer only. A broken layer spoils the
// whole icon.
TEST_F(IconFiles, LayersKeepTheirOwnColours)
{
    const Icon icon({Icon::Layer{path("mask.svg"), QColor(0x00FF00)}, Icon::Layer{path("dot.svg"), QColor(0xFF0000)}});
    EXPECT_EQ(icon.designSize(), QSize(16, 8));
    const QImage image = icon.image();
    EXPECT_EQ(QColor(image.pixel(3, 4)).rgb(), QColor(0x00FF00).rgb());
    EXPECT_EQ(QColor(image.pixel(13, 4)).rgb(), QColor(0xFF0000).rgb());
    EXPECT_EQ(qAlpha(image.pixel(10, 4)), 0);

    const QImage grey = icon.tinted(QColor(0x777777)).image();
    EXPECT_EQ(QColor(grey.pixel(3, 4)).rgb(), QColor(0x777777).rgb());
    EXPECT_EQ(QColor(grey.pixel(13, 4)).rgb(), QColor(0xFF0000).rgb());

    const Icon spoiled({Icon::Layer{path("mask.svg"), QColor(0x00FF00)}, Icon::Layer{path("broken.svg"), {}}});
    EXPECT_FALSE(spoiled.isReadable());
    EXPECT_TRUE(spoiled.pixmap(QSize(16, 8)).isNull());
}

// A missing or unreadable file is no icon: nothing is drawn and nothing cached.
TEST_F(IconFiles, MissingOrBrokenFileDrawsNothing)
{
    for (const QString& file : {path("absent.svg"), path("broken.svg"), QStringLiteral(":/no/such/icon.svg")}) {
        const Icon icon(file, QColor(0x333333));
        EXPECT_FALSE(icon.isReadable()) << file.toStdString();
        EXPECT_TRUE(icon.pixmap(QSize(16, 16)).isNull()) << file.toStdString();
        EXPECT_TRUE(icon.toQIcon(QSize(16, 16)).isNull()) << file.toStdString();
    }
    EXPECT_TRUE(Icon().pixmap(QSize(16, 16)).isNull());
    EXPECT_EQ(Icon::cacheSize(), 0);
}

// The pictures the looks name by file map to their SVG under the assets
// resource, with or without the leading "assets/".
TEST(IconAssetPath, NamedPicturesMapToTheirSvg)
{
    const QList<std::pair<QString, QString>> cases = {
        {"assets/mobile/phone/cc_icon.png", ":/assets/mobile/phone/cc_icon.svg"},
        {"assets/mobile/phone/regular_center.jpg", ":/assets/mobile/phone/regular_center.svg"},
        {"com/x/assets/images/icon_cc.png", ":/assets/com/x/assets/images/icon_cc.svg"},
        {"assets/dir.v2/icon", ":/assets/dir.v2/icon.svg"},
    };
    for (const auto& [picture, path] : cases)
        EXPECT_EQ(Icon::assetPath(picture), path) << picture.toStdString();
}

// Every SVG file under the assets resource, in every folder, is a picture
// that renders: a file that does not parse or draws nothing fails here
// before a view shows an empty box.
TEST(AssetIcons, EverySvgUnderTheAssetsRenders)
{
    int files = 0;
    QDirIterator it(QStringLiteral(":/assets"), {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        ++files;
        QSvgRenderer renderer(path);
        EXPECT_TRUE(renderer.isValid()) << path.toStdString();
        EXPECT_FALSE(renderer.viewBoxF().isEmpty()) << path.toStdString() << ": empty bounds";
        EXPECT_TRUE(Icon(path, QColor(Qt::black)).isReadable()) << path.toStdString();
    }
    EXPECT_GT(files, 0) << "the assets resource is linked";
}
