#pragma once

#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RichTextView.h"

#include <QColor>
#include <QFont>
#include <QSize>

namespace vx::attendee::twitter {

// The looks of the Twitter rolls, their rows and the tweet box; sizes already scaled.
struct TwitterStyle {
    platform::ui::LabelStyle hashTag;    // the roll's hashtag in its header
    platform::ui::LabelStyle account;    // the signed-in line
    platform::ui::LabelStyle link;       // sign out
    platform::ui::LabelStyle notice;     // no tweets, the connection problem, thank you
    platform::ui::LabelStyle age;        // a row's age
    platform::ui::RichTextStyle author;  // a row's author line
    platform::ui::RichTextStyle text;    // a row's text and the sign-in explanation
    platform::ui::Box panel;             // a roll's column
    platform::ui::Box header;
    platform::ui::Box row;               // a row: picture beside the texts
    platform::ui::Box rowTexts;
    platform::ui::Box box;               // the tweet box
    QMargins popupPadding;               // the roll shown in a popup
    QSize picture;                       // a row's picture, tablet
    QSize phonePicture;                  // and phone
    QSize icon;                          // the Twitter mark
    platform::ui::Icon mark;             // ... in the link colour
    QString windowIconSource;            // the Twitter window's title-bar picture
    QFont input;                         // the text areas
    int boxHeight = 0;                   // the tweet box when back in its panel
    int composerHeight = 0;              // the compose popup's text area
    QColor tileHover;                    // a text-only row under the pointer

    static const TwitterStyle& standard();
};

} // namespace vx::attendee::twitter
