#pragma once

#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Scale.h"

namespace vx::attendee::webcast {

// The texts of the questions panels and the reply popup.
struct QandAStyle {
    platform::ui::LabelStyle title;       // a panel's title on tablets
    platform::ui::LabelStyle phoneTitle;  // the same on phones: black, normal weight
    platform::ui::LabelStyle notice;      // thank-you and no-questions messages, centred
    platform::ui::LabelStyle question;    // a question in the stream
    platform::ui::LabelStyle muted;       // who answered; the stream's empty message
    platform::ui::LabelStyle link;        // load previous questions
    platform::ui::LabelStyle heading;     // the reply popup's headings
    platform::ui::LabelStyle body;        // the reply popup's note

    static const QandAStyle& standard();
};

// The sizes of the questions panels and the reply popup; already scaled.
struct QandASizes {
    // The question panel: on tablets a padded column with buttons under the field.
    platform::ui::Box panel;
    platform::ui::Box phonePanel;
    platform::ui::Box buttons;
    QMargins phoneInputPadding;
    QFont inputFont;      // the question field on tablets
    QFont phoneInputFont; // and on phones
    // The stream of questions, and a question in it.
    platform::ui::Box stream;
    QMargins rowsPadding;
    int rowsSpacing = 0;
    platform::ui::Box row;
    // The reply popup: a scrolled column of headings and texts.
    int noteMinimumWidth = 0;
    int noteMaximumWidth = 0;
    int noteMaximumScrollHeight = 0;
    int noteMargin = 0;
    int notePhoneMargin = 0;
    int noteFrameSpacing = 0;
    platform::ui::Box noteContent;
    int noteAnswerGap = 0; // between the question and the answer
    QSize phoneFallback; // the phone panel's size without a parent to fill

    // The tablet panel's least height, in stage pixels: the layouts size a
    // classic panel's holder to it.
    static constexpr int panelMinimumHeight = platform::ui::unscaled(150);

    static const QandASizes& standard();
};

} // namespace vx::attendee::webcast
