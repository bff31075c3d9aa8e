#include "common/infra/view/components/UserImageSmartLoader.h"

#include "platform/ui/ImageLoader.h"
#include "platform/ui/ImageView.h"
#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/SpinUntil.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vx::infra;

namespace {

QString picture(const QTemporaryDir& dir, QSize size, const char* format = "PNG")
{
    const QString path = dir.filePath(QStringLiteral("pic_%1x%2.%3").arg(size.width()).arg(size.height()).arg(
        QString::fromLatin1(format).toLower()));
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkMagenta);
    image.save(path, format);
    vx::platform::ui::ImageLoader::ownFile(path);
    return path;
}

struct Box {
    vx::test::ScopedVirtualClock clock;
    UserImageSmartLoader box;
    int completes = 0;
    Box()
    {
        box.resize(200, 200);
        box.initialize();
        box.addEventListener(QString::fromLatin1(UserImageSmartLoader::COMPLETE), nullptr,
                             [this](vx::platform::ui::Event&) { ++completes; });
    }
};

} // namespace

// Pictures brought to view scale and fitted into a 200 by 200 box.
TEST(UserImageSmartLoader, FittingTable)
{
    QTemporaryDir dir;
    struct Case {
        bool stretch;
        QSize picture;
        QRect shown;
    };
    const Case cases[] = {
        {true, {50, 100}, {50, 0, 100, 200}},
        {true, {10, 10}, {0, 0, 200, 200}},
        {true, {400, 100}, {0, 0, 200, 50}},
        {false, {40, 60}, {60, 40, 80, 120}},
        {false, {150, 100}, {0, 33, 200, 133}},
        {false, {100, 100}, {0, 0, 200, 200}},
    };
    for (const Case& c : cases) {
        Box b;
        b.box.setStretch(c.stretch);
        b.box.setSource(picture(dir, c.picture));
        ASSERT_TRUE(vx::test::spinUntil([&] { return b.completes == 1; }, &b.clock));
        EXPECT_EQ(b.box.pic()->geometry(), c.shown) << c.stretch << " " << c.picture.width();
        EXPECT_FALSE(b.box.pic()->isHidden());
        EXPECT_EQ(b.box.pic()->parentWidget(), b.box.picContainer());
    }
}

// Before creation the address is applied one frame later; an empty one blanks the box.
TEST(UserImageSmartLoader, EarlySourceAndEmptySource)
{
    QTemporaryDir dir;
    vx::test::ScopedVirtualClock clock;
    UserImageSmartLoader box;
    box.resize(200, 200);
    box.setSource(picture(dir, {20, 20}));
    EXPECT_TRUE(box.findChildren<vx::platform::ui::ImageView*>().isEmpty());
    box.initialize();
    ASSERT_TRUE(vx::test::spinUntil([&] { return box.pic()->hasContent(); }, &clock));
    EXPECT_FALSE(box.pic()->isHidden());

    box.setSource({});
    EXPECT_TRUE(box.pic()->isHidden());
    EXPECT_FALSE(box.pic()->hasContent());
    EXPECT_EQ(box.source(), "");
}

// A picture that cannot be loaded leaves the box blank and reports nothing.
TEST(UserImageSmartLoader, FailedPictureStaysBlank)
{
    Box b;
    b.box.setSource("/nonexistent/picture.png");
    EXPECT_EQ(b.completes, 0);
    EXPECT_TRUE(b.box.pic()->isHidden());
}

// An animated picture goes through the picture loader; the player stays out of the box.
TEST(UserImageSmartLoader, GifTakesThePictureRoad)
{
    if (!QImageWriter::supportedImageFormats().contains("gif"))
        GTEST_SKIP() << "no GIF writer";
    QTemporaryDir dir;
    Box b;
    b.box.setSource(picture(dir, {30, 40}, "GIF"));
    ASSERT_TRUE(vx::test::spinUntil([&] { return b.completes == 1; }, &b.clock));
    EXPECT_EQ(b.box.pic()->geometry().size(), QSize(150, 200));
    EXPECT_EQ(b.box.gifPlayer()->parentWidget(), nullptr);
    EXPECT_EQ(b.box.getMaxGifWidth(), 0);
    EXPECT_EQ(b.box.getMaxGifHeight(), 0);
}
