// The stand-alone webcast's footer: picture or colour, the call made before
// the footer is complete, and the picture's doubled size.
#include "standaloneWebcast/view/WebcastFooter.h"

#include "platform/ui/ImageLoader.h"
#include "platform/ui/ImageView.h"
#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/SpinUntil.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vx::standaloneWebcast {
namespace {


struct WebcastFooterTest : ::testing::Test {
    vx::test::ScopedVirtualClock clock;
};

struct BrandingCase {
    const char* name;
    const char* image;
    const char* colour;
    const char* state;
    QColor fill;
};

class FooterBranding : public WebcastFooterTest, public ::testing::WithParamInterface<BrandingCase> {};

TEST_P(FooterBranding, PictureBeforeColour)
{
    WebcastFooter footer;
    footer.initialize();
    BrandingPackage branding;
    branding.footerImage = QString::fromLatin1(GetParam().image);
    branding.footerColor = QString::fromLatin1(GetParam().colour);
    footer.setPackage(branding);
    EXPECT_EQ(footer.currentState(), QString::fromLatin1(GetParam().state));
    if (footer.currentState() == WebcastFooter::COLOR_MODE) {
        EXPECT_EQ(footer.colorFill(), GetParam().fill);
        EXPECT_TRUE(footer.mask()->isVisibleTo(&footer));
        EXPECT_FALSE(footer.footerImage()->isVisibleTo(&footer));
    } else {
        EXPECT_EQ(footer.footerImage()->source(), QString::fromLatin1(GetParam().image));
        EXPECT_FALSE(footer.colorRect()->isVisibleTo(&footer));
    }
}

INSTANTIATE_TEST_SUITE_P(Branding, FooterBranding,
                         ::testing::Values(BrandingCase{"Both", "https://cdn.example/f.png", "#00FF00", "imageMode", {}},
                                           BrandingCase{"Red", "", "#FF0000", "colorMode", QColor(255, 0, 0)},
                                           BrandingCase{"Blue", "", "#0000ff", "colorMode", QColor(0, 0, 255)}),
                         [](const auto& info) { return std::string(info.param.name); });

// A call before the footer is complete takes effect once it is, with that
// call's record; a footer that is gone stops asking.
TEST_F(WebcastFooterTest, EarlyCallsWaitForTheFooterAndStopWithIt)
{
    WebcastFooter footer;
    BrandingPackage red;
    red.footerColor = QStringLiteral("#FF0000");
    footer.setPackage(red);
    EXPECT_EQ(clock.pendingCount(), 1) << "asked again at the next frame";
    EXPECT_NE(footer.colorFill(), QColor(255, 0, 0));
    footer.initialize();
    clock.runPending();
    EXPECT_EQ(footer.colorFill(), QColor(255, 0, 0));
    EXPECT_EQ(clock.pendingCount(), 0);

    auto gone = std::make_unique<WebcastFooter>();
    gone->setPackage(red);
    gone.reset();
    clock.runPending();
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST_F(WebcastFooterTest, PictureShowsAtTwiceItsSize)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("footer.png"));
    QImage picture(300, 40, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(path));
    WebcastFooter footer;
    footer.initialize();
    BrandingPackage branding;
    branding.footerImage = platform::ui::ImageLoader::ownFile(path);
    footer.setPackage(branding);
    ASSERT_TRUE(test::spinUntil([&] { return footer.footerImage()->size() == QSize(600, 80); }));
}

} // namespace
} // namespace vx::standaloneWebcast
