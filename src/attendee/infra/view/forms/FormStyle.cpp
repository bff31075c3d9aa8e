/*
 * Builds the one set of fonts, paddings and sizes that the forms and their option controls share.
 * The set is a function-local static, filled on the first call and handed out by reference, so a
 * palette, scale or text ramp that changes afterwards does not reach it.
 */
#include "attendee/infra/view/forms/FormStyle.h"

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"

namespace vx::attendee {

using platform::ui::scaled;
using platform::ui::textRamp;

const FormStyle& FormStyle::standard()
{
    // Stacks two pictures into one icon: the ground in the badge colour, then the mark over it in
    // the palette's mark colour. "wrong" picks answer_wrong.svg.
    const auto sign = [](const QColor& badge, const char* mark) {
        const auto& p = infra::attendeePalette();
        return platform::ui::Icon({{QStringLiteral(":/assets/attendee/infra/answer_ground.svg"), badge},
                                   {QStringLiteral(":/assets/attendee/infra/answer_%1.svg").arg(QLatin1String(mark)),
                                    p.formAnswerMark}});
    };
    // Designated initializers have to follow the order in which FormStyle declares its fields.
    static const FormStyle style{
        .labelFont = textRamp().body(),
        .itemPadding = QMargins(0, scaled(3), 0, scaled(3)),
        .labelColumn = scaled(110),
        .quizItemPadding = QMargins(0, scaled(4), 0, scaled(4)),
        .quizSignWidth = scaled(40),
        .formSignWidth = scaled(10),
        .correctSign = sign(infra::attendeePalette().formAnswerCorrect, "correct"),
        .wrongSign = sign(infra::attendeePalette().formAnswerWrong, "wrong"),
        .signSize = QSize(scaled(24), scaled(24)),
        .textAreaHeight = scaled(75),
        .loadingPadding = QMargins(0, scaled(50), 0, 0),
        .otherTextHeight = scaled(28),
        .optionRowHeight = scaled(20),
        .optionRowPadding = QMargins(scaled(4), scaled(2), scaled(4), 0),
        .listMinimumWidth = scaled(150),
        .listNarrower = scaled(5),
        .listFreeBelow = scaled(50),
    };
    return style;
}

} // namespace vx::attendee
