#include "attendee/infra/view/components/AttendeeWidgetsStyle.h"

#include "common/infra/view/style/AttendeePalette.h"
#include "platform/ui/style/Derive.h"
#include "platform/ui/style/TextRamp.h"

namespace vx::attendee {

const RatingStyle& RatingStyle::standard()
{
    static const RatingStyle style = [] {
        RatingStyle st;
        st.votes.font = platform::ui::textRamp().footnote();
        st.votes.color = infra::attendeePalette().text;
        st.popupText.font = platform::ui::textRamp().bold();
        st.popupText.alignment = Qt::AlignCenter;
        return st;
    }();
    return style;
}

const DropDownStyle& DropDownStyle::standard()
{
    static const DropDownStyle style = [] {
        DropDownStyle st;
        st.text.font = platform::ui::textRamp().body();
        st.text.color = infra::attendeePalette().text;
        st.dropShadow = infra::attendeePalette().dropDownShadow;
        st.dropShadowBlur = platform::ui::scaled(6);
        return st;
    }();
    return style;
}

const DropDownStyle& DropDownStyle::mobile()
{
    static const DropDownStyle style = platform::ui::derive(standard(), [](DropDownStyle& st) {
        st.dropShadow = QColor();
        st.dropShadowBlur = 0;
        st.borderAlpha = 0.6;
        st.closesNextFrame = true;
    });
    return style;
}

const SpeakerItemStyle& SpeakerItemStyle::standard()
{
    static const SpeakerItemStyle style = [] {
        SpeakerItemStyle st;
        st.name.font = platform::ui::textRamp().subtitle(QFont::Bold);
        st.title.font = platform::ui::textRamp().caption();
        st.title.wordWrap = true;
        return st;
    }();
    return style;
}

const LocationDataPanelStyle& LocationDataPanelStyle::standard()
{
    static const LocationDataPanelStyle style = [] {
        LocationDataPanelStyle st;
        st.label.font = platform::ui::textRamp().callout(QFont::Bold);
        st.label.color = infra::attendeePalette().text;
        st.label.alignment = Qt::AlignCenter;
        st.label.padding = platform::ui::scaled(QMargins(10, 0, 10, 0));
        return st;
    }();
    return style;
}

const WebcastMoreDetailsStyle& WebcastMoreDetailsStyle::standard()
{
    static const WebcastMoreDetailsStyle style = [] {
        WebcastMoreDetailsStyle st;
        st.status.font = platform::ui::textRamp().bold();
        st.status.color = infra::attendeePalette().text;
        st.text.font = platform::ui::textRamp().body();
        st.text.color = infra::attendeePalette().text;
        return st;
    }();
    return style;
}

const MediaWallStyle& MediaWallStyle::standard()
{
    static const MediaWallStyle style;
    return style;
}

} // namespace vx::attendee
