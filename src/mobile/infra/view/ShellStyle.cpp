#include "mobile/infra/view/ShellStyle.h"

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"

namespace vx::mobile {

using namespace platform::ui;

namespace {

const infra::AttendeePalette& palette()
{
    return infra::attendeePalette();
}

// The edition's logo letters stand above the event's name, on the start
// screen more than in the about box.
constexpr int LOGO_STEP = 4;
constexpr int ABOUT_LOGO_STEP = 2;

EditionBadgeStyle editionBadges()
{
    return {
        .logoSize = scaled(QSize(150, 60)),
        .selfTestLogoSize = scaled(QSize(36, 36)),
        .logoFont = TextRamp::shifted(textRamp().banner(QFont::Bold), LOGO_STEP),
        .selfTestLogoFont = textRamp().callout(QFont::Bold),
        .standard = palette().busy,
        .webcast = palette().webcastEdition,
        .quessa = palette().quessaEdition,
        .letter = palette().badgeText,
        .aboutLogoSide = scaled(64),
        .aboutLogoFont = TextRamp::shifted(textRamp().banner(QFont::Bold), ABOUT_LOGO_STEP),
    };
}

} // namespace

ShellTextStyle ShellTextStyle::of(const QFont& font, bool wrap, QColor colour)
{
    return ShellTextStyle{LabelStyle::text(font, colour, wrap, Qt::AlignCenter)};
}

const LauncherStyle& LauncherStyle::standard()
{
    const TextRamp& ramp = textRamp();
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
        .welcome = ShellTextStyle::of(ramp.heading(), true, palette().shellText),
        .heading = ShellTextStyle::of(ramp.headline(QFont::Bold), false, palette().shellText),
        .hint = ShellTextStyle::of(ramp.title(), true, palette().shellTextMuted),
        .prompt = ShellTextStyle::of(ramp.heading(), true, palette().shellText),
        .message = ShellTextStyle::of(ramp.title(), true, palette().shellText),
        .badges = editionBadges(),
    };
    return style;
}

const RecentRowStyle& RecentRowStyle::standard()
{
    static const RecentRowStyle style = [] {
        return RecentRowStyle{
            .size = scaled(QSize(300, 56)),
            .row = {.padding = scaled(QMargins(8, 6, 8, 6)), .spacing = scaled(10)},
            .logo = scaled(44),
            .radius = scaled(4),
            .border = palette().rowBorder,
            .fill = palette().panelFill,
            .pictureBack = palette().pictureBack,
            .pictureMark = palette().pictureMark,
            .name = LabelStyle::text(textRamp().callout(QFont::DemiBold), palette().eventName),
        };
    }();
    return style;
}

const SelfTestStyle& SelfTestStyle::standard()
{
    static const SelfTestStyle style = [] {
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
            // On a narrow stage a row's text wraps rather than being cut.
            .label = LabelStyle::text(textRamp().heading(), palette().text, true),
        };
    }();
    return style;
}

const AboutStyle& AboutStyle::standard()
{
    const TextRamp& ramp = textRamp();
    static const AboutStyle style{
        .logo = scaled(64),
        .wholesaleHeight = scaled(40),
        .name = LabelStyle::text(ramp.banner(QFont::Bold), palette().text, true, Qt::AlignCenter),
        .line = LabelStyle::text(ramp.callout(), palette().text, true, Qt::AlignCenter),
        .smallLine = LabelStyle::text(ramp.title(), palette().text, true, Qt::AlignCenter),
        .phoneColumn = {.padding = scaled(QMargins(20, 20, 20, 20)), .spacing = scaled(10)},
        .tabletColumn = scaled(QSize(450, 300)),
        .tabletColumnBody = {.padding = scaled(QMargins(0, 20, 0, 0)), .spacing = scaled(10)},
        .phoneTop = palette().aboutTop,
        .phoneBottom = palette().aboutBottom,
        .badges = editionBadges(),
    };
    return style;
}

} // namespace vx::mobile
