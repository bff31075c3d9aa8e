#pragma once

#include "platform/ui/ButtonSkin.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"

#include <QColor>
#include <QFont>
#include <QSize>

namespace vx::common::chat {

// The sizes and looks of the chat window's parts; already scaled.
struct ChatViewStyle {
    // The whole view
    QSize withParticipants;    // the view's size in the states with the participants column
    QSize withoutParticipants; // its size in the states without it
    QSize minimumWithParticipants;
    QSize minimumWithoutParticipants;
    platform::ui::Box body;    // the participants column beside the conversation column
    platform::ui::Box conversation; // conversation, status line, translation row, input row
    int frameWidth = 0;
    QColor frame;
    QColor participantsBack;
    int participantsWidth = 0;
    int inputHeight = 0;       // the input row
    QFont input;               // what is typed there, and in the message popup that stands in for it
    int embeddedInputHeight = 0; // the input area of an embedded chat, a tap target
    QColor embeddedInputBack;  // that area, drawn as a field to type into
    QColor embeddedInputFrame;
    int embeddedInputRadius = 0;
    platform::ui::LabelStyle embeddedInputHint; // the invitation to type written in it
    platform::ui::LabelStyle status;   // the last-message and typing line
    platform::ui::LabelStyle small;    // "into", the picked language, the clear-chat link
    platform::ui::LabelStyle link;     // the picked language and the clear-chat control
    platform::ui::LabelStyle panelTitle; // the language panel's title
    int languagePanelWidth = 0;
    int languagePanelHeight = 0;
    // The conversation's entries
    int entryFontSize = 0;
    int nameFontSize = 0;
    int timeFontSize = 0;
    int nameRightInset = 0;
    int entrySpacer = 0;
    QColor entryName;
    QColor entryTime;
    QColor notice;
    QColor translated;
    // The participant rows
    QSize avatar;
    int rowHeight = 0;
    platform::ui::Box row;
    platform::ui::LabelStyle participantName;
    platform::ui::LabelStyle participantCompany;
    int tileMinimumWidth = 0; // the narrowest a participant tile of the others list may be
    int tileSpacing = 0;
    // The connection panel
    int loaderRadius = 0;
    int loaderBorder = 0;
    QColor loaderBorderColour;
    QSize loaderSize;
    QSize loaderAnimation;
    platform::ui::Icon loaderPicture; // the activity picture, turned while connecting
    platform::ui::Icon businessCard;  // beside the business-card link, in the link's colour
    platform::ui::Box loaderBody;
    platform::ui::LabelStyle loaderText;
    int loaderTurnMs = 0; // one turn of the activity picture
    // The language rows
    int languageRowHeight = 0;
    platform::ui::LabelStyle languageRow;
    QColor languageRowHover;
    // The translate toggle
    platform::ui::ButtonStyle translateButton;
    // The invitation form
    QSize inviteForm;
    platform::ui::Box inviteBody;
    int inviteMessageHeight = 0;
    platform::ui::LabelStyle inviteCaption;
    // The prompt of a chat request: its width, the inviter's picture and the
    // font size its markup writes the inviter's name in.
    int requestWidth = 0;
    QSize requestPicture;
    int requestNameSize = 0;

    static const ChatViewStyle& standard();
};

} // namespace vx::common::chat
