#pragma once

#include "platform/ui/Icon.h"

#include <QFont>
#include <QMargins>
#include <QSize>

namespace vx::attendee::webcast {

// The sizes of the webcast's layouts, tablet and phone; already scaled.
struct WebcastTemplateStyle {
    // Every template.
    int controlBarHeight = 0;
    int subsHeight = 0;
    int desktopShareStripHeight = 0;
    int listSpacing = 0; // the speakers' list
    int sideBySideLeftWidth = 0;
    int otherLeftWidth = 0; // the left column of the layouts that are not side by side

    // The windowed tablet template: a page of a left column, the centre and a side column.
    QMargins pagePadding;
    int bodySpacing = 0;
    int leftWidth = 0;
    int sideWidth = 0;
    int sideSpacing = 0; // between the questions and the social holder

    // The webcast's name over a tablet and a phone template, and a template's tip over its parts.
    QFont titleFont;
    QFont mobileTitleFont;
    QFont tipFont;

    // The single content templates.
    int centreSpacing = 0;
    int informationHeight = 0;
    int leftSpacing = 0;
    int singleSocialSpace = 0; // the full-screen social column, in plain pixels

    // The divided full-screen templates.
    QSize userSwitch;
    int dividedSocialSpace = 0;
    int switchOffset = 0; // how far left of the divider the switch button sits, in plain pixels

    // The external webcast.
    QSize externalPicture;
    platform::ui::Icon externalScreen; // a screen with a play mark: the external webcast's picture
    QMargins externalPadding;
    int externalSpacing = 0;

    // Before and after the webcast: the text column's padding and gap, and those of the text group in it.
    int prePostColumnPadding = 0;
    int prePostColumnGap = 0;
    int prePostGroupPadding = 0;
    int prePostGroupGap = 0;
    int preMinimumImageHeight = 0;
    int preTextMargin = 0;
    int preEnhancedQnaTop = 0;
    int postMinimumImageHeight = 0;
    int postTextMargin = 0; // in plain pixels
    int postEnhancedQnaTop = 0; // in plain pixels

    // The phone templates.
    QMargins mobilePagePadding;
    int mobilePageSpacing = 0;
    int mobileBodySpacing = 0; // the row under the stage
    int mobileColumnSpacing = 0; // inside the left container and the holders
    int mobileQnaWidth = 0;
    QSize mobileSmallBox; // the small box of the talking head's stage
    int mobileEnhancedQnaTop = 0; // how far the enhanced panel starts below the top of the base holder

    static const WebcastTemplateStyle& standard();
};

} // namespace vx::attendee::webcast
