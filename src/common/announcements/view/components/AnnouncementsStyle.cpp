#include "common/announcements/view/components/AnnouncementsStyle.h"

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"

namespace vx::common::announcements {

using namespace platform::ui;

const AnnouncementWindowStyle& AnnouncementWindowStyle::standard()
{
    const infra::AttendeePalette& p = infra::attendeePalette();
    LabelStyle more = LabelStyle::text(textRamp().footnote(QFont::Bold), p.link);
    static const AnnouncementWindowStyle style{
        .tablet = {.padding = scaled(QMargins(6, 4, 6, 4)), .spacing = scaled(8), .align = {}},
        .phone = {.padding = scaled(QMargins(10, 10, 10, 0)), .spacing = scaled(10), .align = {}},
        .textGap = scaled(2),
        .bigRightMargin = scaled(20),
        .visitButtonRoom = scaled(46),
        .tabletLines = 4,
        .tabletLinesWithoutVisit = 6,
        .picture = scaled(QSize(36, 36)),
        .pictureFill = p.accent,
        .pictureMark = p.textOnColour,
        .megaphone = platform::ui::Icon({{QStringLiteral(":/assets/common/announcements/megaphone_ground.svg"), p.accent},
                                         {QStringLiteral(":/assets/common/announcements/megaphone.svg"), p.textOnColour}}),
        .more = more,
    };
    return style;
}

const AnnouncementStackStyle& AnnouncementStackStyle::standard()
{
    static const AnnouncementStackStyle style{
        .window = scaled(QSize(250, 77)),
        .enlarged = scaled(QSize(560, 170)),
        .gap = scaled(10),
        .basePosition = scaled(QPoint(10, 10)),
        .frame = scaled(QSize(25, 96)),
        .enlargedFrame = unscaled(QSize(25, 97)),
    };
    return style;
}

} // namespace vx::common::announcements
