#include "mobile/infra/view/ShellStyle.h"

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Scale.h"

namespace vx::mobile {

using namespace platform::ui;

namespace {

const infra::AttendeePalette& palette()
{
    return infra::attendeePalette();
}

LabelStyle centredLine(int designSize, QFont::Weight weight, QColor colour)
{
    return LabelStyle::text(designSize, weight, colour, true, Qt::AlignCenter);
}

EditionBadgeStyle editionBadges()
{
    return {
        .logoSize = scaled(QSize(150, 60)),
        .selfTestLogoSize = scaled(QSize(36, 36)),
        .logoFont = scaledFont(28, QFont::Bold),
        .selfTestLogoFont = scaledFont(16, QFont::Bold),
        .standard = palette().busy,
        .webcast = palette().webcastEdition,
        .quessa = palette().quessaEdition,
        .letter = palette().badgeText,
        .aboutLogoSide = scaled(64),
        .aboutLogoFont = scaledFont(26, QFont::Bold),
    };
}

} // namespace

ShellTextStyle ShellTextStyle::of(int designSize, QFont::Weight weight, bool wrap, QColor colour)
{
    ShellTextStyle st{centredLine(designSize, weight, colour)};
    st.label.wordWrap = wrap;
    return st;
}

const LauncherStyle& LauncherStyle::standard()
{
    static const LauncherStyle style{
        .page = {.padding = scaled(QMargins(20, 30, 20, 20)), .spacing = scaled(14), .align = Qt::AlignHCenter},
        .columnWidth = scaled(380),
        .panelWidth = scaled(340),
        .recent = {.spacing = scaled(8)},
        .recentSpacing = scaled(6),
        .recentMinimumHeight = scaled(60),
        .selfTestBar = {.spacing = scaled(8)},
        .updatePanel = {.padding = scaled(QMargins(12, 12, 12, 12)), .spacing = unscaled(6)},
        .messagePanel = {.padding = scaled(QMargins(14, 10, 14, 14)), .spacing = scaled(10)},
        .messageTitle = {.spacing = scaled(10)}, // as the panel around it
        .closeButton = scaled(QSize(28, 28)),
        .panelRadius = scaled(6),
        .panelBorder = palette().panelBorder,
        .panelFill = palette().panelFill,
        .backdropTop = palette().shellTop,
        .backdropBottom = palette().shellBottom,
        .welcome = ShellTextStyle::of(15, QFont::Normal, true, palette().shellText),
        .heading = ShellTextStyle::of(17, QFont::Bold, false, palette().shellText),
        .hint = ShellTextStyle::of(14, QFont::Normal, true, palette().shellTextMuted),
        .prompt = ShellTextStyle::of(15, QFont::Normal, true, palette().shellText),
        .message = ShellTextStyle::of(14, QFont::Normal, true, palette().shellText),
        .badges = editionBadges(),
    };
    return style;
}

const RecentRowStyle& RecentRowStyle::standard()
{
    static const RecentRowStyle style = [] {
        LabelStyle name = LabelStyle::standard();
        name.font = scaledFont(16, QFont::DemiBold);
        name.color = palette().eventName;
        return RecentRowStyle{
            .size = scaled(QSize(300, 56)),
            .row = {.padding = scaled(QMargins(8, 6, 8, 6)), .spacing = scaled(10)},
            .logo = scaled(44),
            .radius = scaled(4),
            .border = palette().rowBorder,
            .fill = palette().panelFill,
            .pictureBack = palette().pictureBack,
            .pictureMark = palette().pictureMark,
            .name = name,
        };
    }();
    return style;
}

const SelfTestStyle& SelfTestStyle::standard()
{
    static const SelfTestStyle style = [] {
        LabelStyle label = LabelStyle::standard();
        label.font = scaledFont(15);
        label.color = palette().text;
        return SelfTestStyle{
            .width = scaled(360),
            .row = scaled(36),
            .padding = scaled(12),
            .icon = scaled(24),
            .button = scaled(QSize(110, 34)),
            .radius = scaled(6),
            .border = palette().selfTestBorder,
            .fill = palette().selfTestFill,
            .busy = palette().busy,
            .passed = palette().passed,
            .failed = palette().failed,
            .label = label,
        };
    }();
    return style;
}

const AboutStyle& AboutStyle::standard()
{
    static const AboutStyle style{
        .logo = scaled(64),
        .wholesaleHeight = scaled(40),
        .name = centredLine(24, QFont::Bold, palette().text),
        .line = centredLine(16, QFont::Normal, palette().text),
        .smallLine = centredLine(14, QFont::Normal, palette().text),
        .phoneColumn = {.padding = scaled(QMargins(20, 20, 20, 20)), .spacing = scaled(10)},
        .phoneTop = palette().aboutTop,
        .phoneBottom = palette().aboutBottom,
        .badges = editionBadges(),
    };
    return style;
}

} // namespace vx::mobile
