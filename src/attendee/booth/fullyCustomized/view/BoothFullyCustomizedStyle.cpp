/*
 * Holds the measurements, strip icon and slogan text style that the module and its mediator lay
 * the booth out with. They are built together on first use and then shared unchanged.
 */
#include "attendee/booth/fullyCustomized/view/BoothFullyCustomizedStyle.h"

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/Derive.h"
#include "platform/ui/style/TextRamp.h"

namespace vx::attendee::booth {

using platform::ui::scaled;
using platform::ui::unscaled;

const BoothFullyCustomizedStyle& BoothFullyCustomizedStyle::standard()
{
    // A function-local static is initialised once, on the first call, so scale and palette must be
    // ready by then; later changes to them do not reach these values. Before scaling, the logo's
    // right edge is at -285 + 60 = -225 and the slogan's left edge at 80 - 273 = -193, which
    // leaves 32 between them.
    static const BoothFullyCustomizedStyle style{
        .topBackground = {0, scaled(13)},
        .topStrip = platform::ui::Icon(QStringLiteral(":/assets/attendee/boothCustom/MobileBoothFullyCustomizedGrayTopBackground.svg"),
                                       infra::attendeePalette().boothTopStrip),
        .communicationPanel = {scaled(-350), scaled(160)},
        .slogan = {scaled(80), scaled(28)},
        .sloganSize = scaled(QSize(546, 25)),
        .logo = {scaled(-285), scaled(21)},
        .logoSize = scaled(QSize(120, 60)),
        .informationButton = {scaled(350), scaled(160)},
        .informationButtonSize = scaled(QSize(160, 40)),
        .ticker = {scaled(80), scaled(63)},
        .tickerWidth = scaled(546),
        .tickerHeight = scaled(24),
        .jumbotronY = unscaled(160),
        .jumbotronSize = scaled(QSize(288, 162)),
        // "web24", bold.
        .sloganText = platform::ui::derive(platform::ui::LabelStyle::standard(),
                                           [](platform::ui::LabelStyle& s) {
                                               s.font = platform::ui::textRamp().poster(QFont::Bold);
                                               s.color = infra::attendeePalette().text;
                                           }),
    };
    return style;
}

} // namespace vx::attendee::booth
