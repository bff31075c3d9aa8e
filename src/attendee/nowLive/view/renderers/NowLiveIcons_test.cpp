#include "attendee/nowLive/view/renderers/NowLiveRenderers.h"
#include "platform/ui/Icon.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace vx::attendee::nowLive {

// A kind picture is its fill with the mark of its kind over it: the webcast's
// play triangle covers the middle, the booth's two boxes leave a gap there.
TEST(NowLiveIconFiles, KindPictureLaysTheMarkOverTheFill)
{
    const KindPictureStyle style{.size = QSize(64, 64), .fill = QColor(0x20, 0x40, 0x80), .mark = QColor(0xF0, 0xF0, 0xF0)};
    const auto paint = [&](bool play) {
        QImage image(style.size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paintKindPicture(painter, QRect(QPoint(0, 0), style.size), style, play);
        painter.end();
        return image;
    };
    const QImage webcast = paint(true);
    EXPECT_EQ(QColor(webcast.pixel(6, 32)).rgb(), style.fill.rgb());
    EXPECT_EQ(QColor(webcast.pixel(30, 32)).rgb(), style.mark.rgb());
    EXPECT_EQ(qAlpha(webcast.pixel(0, 0)), 0) << "rounded corner";
    const QImage booth = paint(false);
    EXPECT_EQ(QColor(booth.pixel(32, 20)).rgb(), style.mark.rgb());
    EXPECT_EQ(QColor(booth.pixel(32, 27)).rgb(), style.fill.rgb());
    EXPECT_EQ(QColor(booth.pixel(32, 36)).rgb(), style.mark.rgb());
}

} // namespace vx::attendee::nowLive
