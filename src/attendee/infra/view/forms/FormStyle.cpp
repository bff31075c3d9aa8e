#include "attendee/infra/view/forms/FormStyle.h"

#include "platform/ui/Scale.h"
#include "platform/ui/style/TextRamp.h"

namespace vx::attendee {

using platform::ui::scaled;
using platform::ui::textRamp;

const FormStyle& FormStyle::standard()
{
    static const FormStyle style{
        .labelFont = textRamp().body(),
        .itemPadding = QMargins(0, scaled(3), 0, scaled(3)),
        .labelColumn = scaled(110),
        .quizItemPadding = QMargins(0, scaled(4), 0, scaled(4)),
        .quizSignWidth = scaled(40),
        .formSignWidth = scaled(10),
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
