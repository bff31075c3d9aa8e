#pragma once

#include <QColor>
#include <QString>

namespace vx::infra {

// The base roles: the colours the screens share, named by what they are for.
// The palette's entries name a role unless their colour is their own.
struct PaletteRoles {
    static constexpr QColor ground{0xFF, 0xFF, 0xFF};           // the white that windows, panels, rows and fields are laid on
    static constexpr QColor onColour{0xFF, 0xFF, 0xFF};         // texts and marks drawn over a coloured, dark or picture ground
    static constexpr QColor text{0x33, 0x33, 0x33};             // the body text of windows, screens and rows, and its dark marks
    static constexpr QColor darkGround{0x00, 0x00, 0x00};       // the ground of video, the stage and full-screen layers
    static constexpr QColor separator{0xD0, 0xD0, 0xD0};        // rules between rows and sections, and thin outlines
    static constexpr QColor frame{0xB5, 0xB5, 0xB5};            // the frames of windows, popups and menus
    static constexpr QColor fieldBorder{0xC8, 0xC8, 0xC8};      // the outlines of fields, forms and framed pictures
    static constexpr QColor paleGround{0xF2, 0xF2, 0xF2};       // title bars, headers and the hover of light rows
    static constexpr QColor glyph{0x55, 0x55, 0x55};            // small dark marks: chevrons, close and toggle marks
    static constexpr QColor arrow{0x8A, 0x8A, 0x8A};            // list arrows and the outlines of small marks
    static constexpr QColor textMuted{0x77, 0x77, 0x77};        // details under a row's name, disabled glyphs, empty results
    static constexpr QColor textSecondary{0x66, 0x66, 0x66};    // secondary texts: slogans, agenda texts, help navigation
    static constexpr QColor link{0x1A, 0x6F, 0xB5};             // links, and the marks of what is chosen
    static constexpr QColor linkTitle{0x00, 0x68, 0xA7};        // titles and links that answer a pointer
    static constexpr QColor live{0x6E, 0xBF, 0x26};             // the live green: live status, online, ticks and added marks
    static constexpr QColor passed{0x59, 0x85, 0x27};           // passed, completed and correct
    static constexpr QColor failed{0x9E, 0x0B, 0x0F};           // failed, in progress and closed
    static constexpr QColor highlight{0xF5, 0xB8, 0x00};        // warnings, a search hit and a selected control
    static constexpr QColor alert{0xD0, 0x02, 0x1B};            // live row marks, unread badges, the red icons
    static constexpr QColor error{0xCC, 0x00, 0x00};            // an invalid entry
    static constexpr QColor accent{0x68, 0x91, 0xA6};           // the event's accent: tabs, lines and accents of the control bar and booth rows
    static constexpr QColor online{0x7C, 0xA6, 0x29};           // a person or representative online
    static constexpr QColor shadow{0x00, 0x00, 0x00, 0x40};     // shadows and glows under frames and panels
    static constexpr QColor softShadow{0x00, 0x00, 0x00, 0x3C}; // soft shadows under fields and cards
    static constexpr QColor clear{0x00, 0x00, 0x00, 0x00};      // nothing drawn
};

// The one palette: every colour the client's screens, looks, skins and
// pictures paint, named by where it is used, each with a line saying where.
// Styles and looks take their colours from here by name; views paint from
// styles. Colours that come with the server's data stay data.
struct AttendeePalette {
    // Text
    QColor text{PaletteRoles::text};             // messages, titles, labels of the windows and screens
    QColor textOnColour{PaletteRoles::onColour}; // labels of green buttons
    QColor textOnColourDown{0xF0F0F0};           // a green button's label while held down
    QColor error{PaletteRoles::error};           // an invalid entry in the log viewer's filter

    // Popup windows
    QColor windowBorder{PaletteRoles::frame};      // title window frame
    QColor windowBackground{PaletteRoles::ground}; // title window body
    QColor titleBar{PaletteRoles::paleGround};     // title bar of an active window; search title
    QColor titleBarInactive{0xE4E4E4};             // title bar of an inactive window
    QColor separator{PaletteRoles::separator};     // title separator line; search title rule; countdown ring
    QColor grip{0x999999};                         // resize grip; unknown self-test state
    QColor phonePanelTop{0xFAFAFA};                // phone confirmation panel, top of its gradient
    QColor phonePanelBottom{0xE8E8E8};             // phone confirmation panel, bottom of its gradient
    QColor warningFill{PaletteRoles::highlight};   // the warning triangle of alerts
    QColor warningStroke{0xC08A00};                // the warning triangle's outline
    QColor warningHighFill{0xD32F2F};              // the red connection-warning icon
    QColor warningHighStroke{0x9A1F1F};            // its outline

    // Chat windows
    QColor chatEntryName{0x0069AA};              // the writer's name above a chat message
    QColor chatEntryTime{0x686868};              // the time beside a chat message's name
    QColor chatNotice{0xAA0000};                 // system messages, waiting and decline notices of a chat
    QColor chatTranslated{0xFF7901};             // the "Translated into" header of a translated message
    QColor chatLoaderBorder{0xCCCCCC};           // the frame of the chat's connection panel
    QColor chatFrame{PaletteRoles::separator};   // the frame of the chat view
    QColor chatParticipantsBack{0xF7F7F7};       // the participants column of the chat view
    QColor translateUpTop{PaletteRoles::ground}; // the translate toggle, off: stroke and top of its fill
    QColor translateUpBottom{0xE6E6E6};          // the translate toggle, off: bottom of its fill
    QColor translateOverTop{0xE5E1E1};           // the translate toggle under the pointer, held or disabled: top of its fill
    QColor translateOverBottom{0xCEC8C8};        // bottom of the fill of the translate toggle in every state but "up"
    QColor translateOnStroke{0xE0DADA};          // the translate toggle, on: its stroke
    QColor translateOnTop{0xE8E1E1};             // the translate toggle, on: top of its fill
    QColor languageRowHover{0xEAF2FA};           // a row of the chat's language list under the pointer or picked
    QColor chatInputBack{PaletteRoles::ground};  // the embedded chat's input area that opens the message popup
    QColor chatInputHint{0x8C8C8C};              // the invitation to type written in that area
    QColor loungeListBack{PaletteRoles::ground}; // the lounge's list of forums and chats

    // Venue overview
    QColor liveNow{0xE53935}; // the live indicator of now-live rows

    // Exhibition hall
    QColor hallPageDot{PaletteRoles::onColour};           // the booth strip's page dots (drawn at a quarter alpha unless selected)
    QColor hallPageDotText{PaletteRoles::text};           // the number of a hovered page dot
    QColor hallArrow{PaletteRoles::onColour};             // the booth strip's page arrows
    QColor hallArrowBackdrop{0, 0, 0, 90};                // the disc behind the strip's page arrows
    QColor hallTitle{PaletteRoles::onColour};             // the hall's name over its picture
    QColor hallTitleBackdrop{0, 0, 0, 110};               // the band behind the hall's name
    QColor boothPopupBackground{PaletteRoles::ground};    // a booth thumbnail's roll-over popup
    QColor boothPopupBorder{PaletteRoles::frame};         // its outline
    QColor boothThumbName{PaletteRoles::text};            // the booth's name in the roll-over popup
    QColor boothThumbSlogan{PaletteRoles::textSecondary}; // the booth's slogan in the roll-over popup
    QColor exhibitorsChevron{PaletteRoles::glyph};        // the exhibitors window's chevron that opens the popup list

    // Shared components
    QColor accent{PaletteRoles::accent};           // progress bar; countdown arc
    QColor accentLight{0xB7CCD6};                  // progress bar's limited part
    QColor track{0xD9D9D9};                        // progress bar's track
    QColor darkTrack{0x4D4D4D};                    // the alternative progress bar's track
    QColor darkBar{0xF0A030};                      // the alternative progress bar
    QColor darkLimited{0x8C8C8C};                  // the alternative progress bar's limited part
    QColor link{PaletteRoles::link};               // links and link buttons
    QColor searchIcon{0x4A7FA8};                   // the advanced-search magnifier
    QColor closeMark{PaletteRoles::glyph};         // the search title's close cross
    QColor clearMark{PaletteRoles::arrow};         // clear and search marks of search fields
    QColor fieldBorder{PaletteRoles::fieldBorder}; // search field outline
    QColor fieldShadow{PaletteRoles::softShadow};  // search field shadow
    QColor stripFill{0xFFF4CC};                    // status alerts strip
    QColor stripOutline{0xE0C060};                 // status alerts strip's outline
    QColor stripIcon{0x4A4A4A};                    // status alerts strip's icons

    // Shell: launcher, self-test, About
    QColor shellText{0x2B333D};                  // launcher texts
    QColor shellTextMuted{0x5B6673};             // the launcher's "or tap" hint
    QColor shellTop{0xF7F9FB};                   // launcher backdrop, top of its gradient
    QColor shellBottom{0xDCE4EE};                // launcher backdrop, bottom of its gradient
    QColor aboutTop{0xFDFDFD};                   // phone About backdrop, top of its gradient
    QColor aboutBottom{0xD9E2EC};                // phone About backdrop, bottom of its gradient
    QColor panelBorder{0xC8CFD8};                // launcher panels
    QColor panelFill{PaletteRoles::ground};      // launcher panels, recent-event rows
    QColor selfTestBorder{0xD0D4DA};             // self-test box
    QColor selfTestFill{0xFF, 0xFF, 0xFF, 0xE6}; // self-test box, over the backdrop
    QColor busy{0x1F6FB5};                       // self-test busy arc; the standard edition badge
    QColor passed{0x2E9B4F};                     // self-test tick
    QColor failed{0xC62828};                     // self-test cross
    QColor webcastEdition{0x7B3FA0};             // the webcast edition's badge
    QColor quessaEdition{0x1C8C6E};              // the quessa edition's badge
    QColor eventName{0x222A35};                  // recent-event row name
    QColor rowBorder{0xD8DDE3};                  // recent-event row outline
    QColor pictureBack{0xDDE3EA};                // default event picture, ground and window
    QColor pictureMark{0x8A97A8};                // default event picture, the page
    QColor badgeText{PaletteRoles::onColour};    // letters on edition badges

    // Frames
    QColor frameBackground{0xB3B3B3};                  // behind the application on a desktop
    QColor frameBar{0x333333};                         // the frame's top bar
    QColor frameShade{0, 0, 0, 0x7F};                  // shade over the frame while busy
    QColor frameVeil{0xFF, 0xFF, 0xFF, 0xC0};          // the busy indicator's veil
    QColor fullWindowBackdrop{0x7F, 0x7F, 0x7F, 0x99}; // behind the location area in full window (grey at 0.6)

    // The green button of popups ("GREEN"), and the phone's green three-slice button
    QColor greenTop{0x8CC63F};
    QColor greenBottom{0x5E9A1E};
    QColor greenStroke{0x4E8418};
    QColor greenOverTop{0x9BD350};
    QColor greenOverBottom{0x6AA826};
    QColor greenDownStroke{0x3F6E12};

    // The live status: badges, labels and marks of started webcasts everywhere
    QColor liveStatus{PaletteRoles::live};   // agenda, conference hall, now-live rows and badges, top bars, details
    QColor liveRowMark{PaletteRoles::alert}; // the live mark of directory, personal-map and monitoring rows

    // Agenda
    QColor agendaText{PaletteRoles::textSecondary};  // the agenda's notes and rows' times
    QColor agendaLive{0x3A7A10};                     // a row's "Live now" status: the live green, dark enough to read on any row fill
    QColor agendaEmptyPicture{0xB0B0B0};             // the picture of an empty agenda
    QColor agendaTitleOver{PaletteRoles::linkTitle}; // a row's title under the pointer
    QColor agendaRowFill{PaletteRoles::ground};      // a row at rest
    QColor agendaRowOver{0xE8E8E8};                  // a row under the pointer
    QColor agendaRowSelected{0xCEDEE3};              // the selected row
    QColor agendaDots{0xB0B0B0};                     // a row's dotted rule
    QColor agendaAdd{PaletteRoles::live};            // the add-to-agenda mark
    QColor agendaRemove{0xD9342B};                   // the remove-from-agenda mark
    QColor agendaMarkGlyph{PaletteRoles::onColour};  // the plus and minus drawn on those marks

    // Conference hall
    QColor webcastNotLive{0x006AA9};                   // the webcast type button of a not started webcast; webcast row links
    QColor webcastTypeGlyph{PaletteRoles::onColour};   // the webcast type button's picture
    QColor conferenceHallPanel{0xFF, 0xFF, 0xFF, 235}; // the module's panel over the backdrop
    QColor webcastRowBackground{PaletteRoles::ground}; // webcast rows
    QColor webcastOnDemand{0xBABABA};                  // the on-demand status of tablet webcast rows
    QColor phoneWebcastOnDemand{0x808080};             // the on-demand status of phone webcast rows

    // Directory, personal map, monitoring
    QColor directoryRowIcon{0x5A6B7B};              // the pictures of directory and personal-map rows
    QColor directoryRowSelected{0xC9D3DD};          // the selected phone directory row
    QColor directoryPanel{PaletteRoles::ground};    // the tablet directory panel's ground, under its list, buttons and related events
    QColor personalMapCheck{0x2E9E3F};              // the visited tick of personal-map rows
    QColor monitoringLink{PaletteRoles::linkTitle}; // the monitoring view's links

    // Shared attendee widgets
    QColor ratingStarFill{0xF5B400};                             // the filled part of a rating star
    QColor ratingStarOutline{0xB8B8B8};                          // every star's edge
    QColor ratingStarHollow{0xEDEDED};                           // the unfilled part
    QColor ratingShadow{0, 0, 0, 0x50};                          // the rating pop-up's shadow
    QColor ratingPopupFill{PaletteRoles::darkGround};            // the rating pop-up's fill until the owner gives one
    QColor ratingPopupText{PaletteRoles::onColour};              // the rating pop-up's count and thanks until the owner gives one
    QColor speakerText{0x484848};                                // speaker items in the attendee
    QColor speakerWebcastText{PaletteRoles::onColour};           // speaker items in a webcast
    QColor speakerBackground{0xF4F4F4};                          // behind speaker items in the attendee
    QColor speakerWebcastBackground{0x3A3A3A};                   // behind speaker items in a webcast
    QColor locationDataPanel{0xFF, 0xFF, 0xFF, 0x66};            // the location data panel
    QColor locationDataRow{PaletteRoles::ground};                // its rows
    QColor locationDataRowPressed{0xCCCCCC};                     // a pressed row
    QColor locationDataLowerHalf{0xD6D6D6};                      // a row's lower half
    QColor dropDownFrame{PaletteRoles::frame};                   // drop-down lists' frame; communication panel outline
    QColor dropDownFill{PaletteRoles::ground};                   // drop-down lists; their content
    QColor dropDownSelectedRow{0xE0ECF6};                        // the selected row of drop-down lists; a pressed communication row
    QColor dropDownShadow{0, 0, 0, 90};                          // the shadow of the attendee's drop-down lists
    QColor dropDownBorder{0x8C8C8C};                             // the bordered drop-down's edge
    QColor dropDownBorderBackground{0xF4F4F4};                   // ... and its ground
    QColor communicationOnline{PaletteRoles::online};            // an online representative
    QColor communicationOffline{0xBBBBBB};                       // an offline representative
    QColor communicationBackground{PaletteRoles::ground};        // the communication panel
    QColor communicationRepBackground{PaletteRoles::paleGround}; // representative rows
    QColor communicationSeparator{PaletteRoles::separator};      // between rows
    QColor boothTopStrip{0xE3E3E3};                              // the grey strip behind a fully customised booth's slogan, logo and ticker
    QColor mediaWallFrame{PaletteRoles::ground};                 // the frame of main-hall media wall items
    QColor mediaWallFrameEdge{PaletteRoles::fieldBorder};        // its edge

    // Player
    QColor playerBackground{PaletteRoles::darkGround}; // behind the video, in a window and in full screen
    QColor playerBorder{0x99, 0x99, 0x99};             // the player's outline
    QColor greetingStroke{0xcc, 0xcc, 0xcc};           // the greeting's box outline
    QColor greetingFill{0x22, 0x22, 0x22};             // the greeting's box
    QColor virtualHostButton{0x40, 0x40, 0x40};        // the virtual host button's ground
    QColor volumePanel{0, 0, 0, 170};                  // the volume slider's panel
    QColor volumeKnob{PaletteRoles::onColour};         // the volume slider's knob
    QColor volumeMuted{0xe0, 0x30, 0x30};              // the cross of a muted volume
    QColor playerMessageText{PaletteRoles::onColour};  // the video container's message
    QColor playerMessageGround{0, 0, 0, 160};          // behind it

    // Forms
    QColor formError{PaletteRoles::error};          // the registration form's error text
    QColor formSeparator{0xC0C0C0};                 // the registration form's separator line
    QColor formLoading{0x989898};                   // the registration form's loading text
    QColor formOptionRule{PaletteRoles::separator}; // the rule of option controls
    QColor formOptionSelection{0xE8E8E8};           // a selected option
    QColor formOptionCorrect{PaletteRoles::passed}; // the text of a correct answer
    QColor formAnswerCorrect{PaletteRoles::passed}; // the badge of a quiz item's right answer
    QColor formAnswerWrong{PaletteRoles::failed};   // the badge of a quiz item's wrong answer
    QColor formAnswerMark{PaletteRoles::ground};    // the tick or cross on the badge

    // Tablet top bar
    QColor topBarFill{0x2F3B47};                         // the bar
    QColor topBarBand{0, 0, 0, 40};                      // the band along its bottom
    QColor topBarButtonLabel{PaletteRoles::onColour};    // its buttons' labels
    QColor topBarButtonHighlight{255, 255, 255, 46};     // a button under the pointer
    QColor topBarSeparator{255, 255, 255, 50};           // between buttons
    QColor nowLiveButtonUp1{0xA6F657};                   // the now-live button, four stops at rest
    QColor nowLiveButtonUp2{0x7AD137};
    QColor nowLiveButtonActive1{0xADF268};               // ... and under the pointer or held down
    QColor nowLiveButtonActive2{0x8AE048};
    QColor nowLiveButtonActive3{0x7FD633};
    QColor nowLiveButtonActive4{0x7DD134};
    QColor topBarGlyph{PaletteRoles::onColour};          // the now-live icon, the chevron, the search icon, the menu glyph
    QColor topBarMenuText{PaletteRoles::text};           // the drop-down menu's items
    QColor topBarMenuBackground{PaletteRoles::ground};   // the menu; the search field
    QColor topBarMenuHighlight{0xE8EEF3};                // an item under the pointer
    QColor topBarMenuPressed{0xC9D6E0};                  // an item held down
    QColor topBarMenuSeparator{PaletteRoles::separator}; // between items

    // Webcast screens
    QColor webcastText{PaletteRoles::onColour};                     // countdown texts, subtitles, the information bar's labels
    QColor webcastTextMuted{0xB8C0C8};                              // the countdown's count label in the moderated chat
    QColor webcastTextOnLight{0, 0, 0};                             // the phone countdown's texts on the light pre-webcast panel; phone Q&A titles
    QColor webcastCountdownText{PaletteRoles::text};                // the countdown's message and count on light grounds
    QColor webcastDigitFace{0x2A2F36};                              // the countdown's digit tiles
    QColor webcastDigitText{PaletteRoles::onColour};                // the digits
    QColor webcastSubtitleGround{0, 0, 0, 0xB3};                    // behind the subtitle lines on tablets
    QColor webcastSubtitleGroundPhone{PaletteRoles::darkGround};    // behind them on phones: fully opaque
    QColor webcastSeparator{0x4A5058};                              // the switch button's separator line; the bar's rules
    QColor webcastSwitchMark{PaletteRoles::onColour};               // the switch picture's arrows
    QColor webcastSwitchGlow{0x6FB7E8};                             // its glow
    QColor webcastSponsorTile{PaletteRoles::ground};                // behind a sponsor's logo
    QColor webcastSliderArrow{0xDDDDDD};                            // the speaker slider's arrows
    QColor webcastSliderArrowDisabled{PaletteRoles::textSecondary}; // a disabled arrow
    QColor webcastDeliveryFace{0x3C7EB8};                           // behind the delivery kind's letters
    QColor webcastDeliveryText{PaletteRoles::onColour};             // the delivery kind's letters
    QColor webcastBackground{PaletteRoles::darkGround};             // the webcast main's ground; the phone webcast's video ground
    QColor webcastTemplateGround{0xEEF1F5};                         // the tablet webcast template's ground
    QColor webcastPhoneTemplateGround{0xE9EDF2};                    // the phone webcast template's ground
    QColor webcastTemplateTitle{0x222A35};                          // webcast templates' titles; the desktop-share name
    QColor externalWebcastStroke{0x2F5D8A};                         // the external webcast picture's outline and arrow
    QColor externalWebcastFill{0xDDE6EF};                           // the external webcast picture's window
    QColor templateToolTipGround{0, 0, 0, 0xA0};                    // behind template tooltips
    QColor templateToolTipText{PaletteRoles::onColour};             // their text
    QColor phoneWebcastShade{0, 0, 0, 140};                         // the phone webcast's shaded picture

    // Help screen
    QColor helpText{PaletteRoles::text};                 // help pages' text
    QColor helpLabel{0xEEEEEE};                          // help texts of the "helpText" style, over the dark pictures
    QColor helpBackground{PaletteRoles::darkGround};     // behind a help page
    QColor helpNavigation{PaletteRoles::textSecondary};  // the page dots
    QColor helpNavigationOver{0x999999};                 // a dot under the pointer
    QColor helpNavigationSelected{PaletteRoles::ground}; // the page in view; the help page's title

    // Lucky draw
    QColor luckyDrawWinner{PaletteRoles::onColour};       // the winner's name
    QColor luckyDrawScrim{0, 0, 0, 110};                  // behind the card
    QColor luckyDrawCard{PaletteRoles::ground};           // the card
    QColor luckyDrawGlow{255, 210, 80, 150};              // the glow around the card
    QColor luckyDrawRibbonFront{0xD9342B};                // the ribbon
    QColor luckyDrawRibbonBack{0xA3241D};
    QColor luckyDrawRibbonShade{0x7A1A15};
    QColor luckyDrawGold{0xF2B632};                       // the medal
    QColor luckyDrawConfetti1{0x99EC4E};                  // the confetti, four colours
    QColor luckyDrawConfetti2{0x3A83D5};
    QColor luckyDrawConfetti3{0xE7524A};
    QColor luckyDrawConfetti4{0xAD3AD5};
    QColor luckyDrawCardShadow{PaletteRoles::softShadow}; // under the card

    // Polls
    QColor pollRowOver{0xF4F4F4};               // an answer under the pointer
    QColor pollMarkBorder{0x9A9A9A};            // an answer's box
    QColor pollTick{PaletteRoles::live};        // the chosen answer's tick
    QColor pollMarkFill{PaletteRoles::ground};  // inside an answer's box
    QColor pollAnswer1{0x99EC4E};               // the answers' highlight colours, in order
    QColor pollAnswer2{0xE0A329};
    QColor pollAnswer3{0x3A83D5};
    QColor pollAnswer4{0xD2D037};
    QColor pollAnswer5{0xAD3AD5};
    QColor pollAnswer6{0xE7524A};
    QColor pollResultGreen{PaletteRoles::live}; // the result bars, by their named colour
    QColor pollResultOrange{0xCD8A18};
    QColor pollResultBlue{0x2672BF};
    QColor pollResultYellow{0xBFB726};
    QColor pollResultPurple{0x9326BF};
    QColor pollResultRed{0xBF2E26};
    QColor pollResultOutline{0, 0, 0, 70};      // a result bar's outline
    QColor pollResultShadow{0, 0, 0, 40};       // under a result bar

    // Moderated chat (rich text)
    QColor questionTitle{0x6DAC00}; // the title of a question and of a post
    QColor answerTitle{0x4F7FC0};   // the title of an answer
    QColor chatName{0x8F8C8C};      // the writer's name
    QColor chatText{0x262626};      // the message

    // White board
    QColor whiteBoardInk{0, 0, 0};                    // text and shapes before a colour is chosen
    QColor whiteBoardPaper{PaletteRoles::ground};     // the board
    QColor whiteBoardInputFill{PaletteRoles::ground}; // the phone text input
    QColor whiteBoardInputBorder{0xA3AFBF};           // its outline
    QColor whiteBoardPen{0xFF0000};                   // the colour drawn with until one is chosen
    QColor whiteBoardMarker{0xFFFF00};                // the marker
    QColor whiteBoardSwatch1{0xFF0000};               // the colours offered, in order
    QColor whiteBoardSwatch2{0xFF9900};
    QColor whiteBoardSwatch3{0xFFFF00};
    QColor whiteBoardSwatch4{0x33CC33};
    QColor whiteBoardSwatch5{0x0066FF};
    QColor whiteBoardSwatch6{0x9933CC};
    QColor whiteBoardSwatch7{0, 0, 0};
    QColor whiteBoardSwatch8{0xFFFFFF};

    // Phone screens
    QColor phoneTopBarText{PaletteRoles::onColour};         // top bars' titles and names; group title windows' titles
    QColor phoneTopBarCompany{0xC8C8C8};                    // the company under the name
    QColor phoneSettingsText{PaletteRoles::text};           // the settings rows
    QColor phoneSettingsRow{PaletteRoles::ground};
    QColor phoneSettingsRowPressed{0xDCE6EF};
    QColor phoneMainhallBackground{0xEDEDED};               // the phone main hall
    QColor phoneMainhallRow{PaletteRoles::ground};
    QColor phoneMainhallRowBorder{PaletteRoles::separator};
    QColor phoneMainhallText{PaletteRoles::text};
    QColor phoneAppBackground{PaletteRoles::ground};        // the phone application's container
    QColor groupTitleBackground{0xf4, 0xf4, 0xf4};          // group title windows
    QColor groupTitleBar{0x2b, 0x2f, 0x36};
    QColor groupTitleBottomBar{0xe2, 0xe4, 0xe8};
    QColor scriptedLoader{0x333333};                        // the loading animation's default colour
    QColor mobileTextBackground{PaletteRoles::ground};      // the mobile text wrapper
    QColor desktopShareMuted{0x8A9099};                     // the desktop-share screen's hints
    QColor desktopShareSubTitle{0x4A505A};                  // its subtitle
    QColor desktopShareStrip{0xFFD84D};                     // its yellow strip
    QColor desktopShareGround{0x1B1F24};                    // below the strip

    // Stand-alone webcast footer
    QColor footerSheenTop{255, 255, 255, 70};           // the footer's sheen, top to bottom
    QColor footerSheenMiddle{255, 255, 255, 0};
    QColor footerSheenBottom{PaletteRoles::softShadow};
    QColor footerFill{PaletteRoles::darkGround};        // the footer when the branding gives no colour

    // Promotion and search
    QColor promotionBackground{PaletteRoles::darkGround}; // behind the promotion
    QColor searchMark{PaletteRoles::onColour};            // the search button's magnifier

    // Skins still painted by code (their files take these names when they move to icon files)
    QColor directoryButton{0xf4, 0xf4, 0xf4};                // the directory's picture buttons at rest
    QColor directoryButtonActive{PaletteRoles::fieldBorder}; // ... hovered or held down
    QColor directoryButtonPicture{0x55, 0x55, 0x55};         // their pictures
    QColor directoryButtonPictureActive{0x1e, 0x78, 0xc8};   // ... hovered or held down
    QColor directoryDotLight{0xd6, 0xd6, 0xd6};              // the directory's dotted rule, light dots
    QColor directoryDotDark{0x44, 0x44, 0x44};               // ... dark dots
    QColor colorableButtonBase{PaletteRoles::darkGround};    // a colourable button's base when its host names none
    QColor progressTrack{0x55, 0x55, 0x55};                  // the player's progress slider: track
    QColor progressBar{0x2a, 0x9d, 0xe0};                    // ... its played part
    QColor progressThumbFill{0xee, 0xee, 0xee};              // ... its thumb
    QColor progressThumbStroke{PaletteRoles::text};          // ... the thumb's outline; the track-less slider's outline
    QColor sliderTipBackground{0, 0, 0, 200};                // the time tip over the player's sliders
    QColor sliderTipText{PaletteRoles::onColour};            // its text
    QColor trackLessSliderFill1{PaletteRoles::paleGround};   // the phone's track-less slider thumb, four stops
    QColor trackLessSliderFill2{0xFFFFFF};
    QColor trackLessSliderFill3{PaletteRoles::separator};
    QColor trackLessSliderFill4{0x99, 0x99, 0x99};
    QColor playerStrip{0x1e, 0x1e, 0x1e, 0xdd};              // the player's control strip
    QColor playerGreetingBar{0, 0, 0, 0x99};                 // the greeting's bar
    QColor playerButtonBackground{PaletteRoles::clear};      // the player's buttons: no ground of their own
    QColor playerIcon{0xf0, 0xf0, 0xf0};                     // the player's button pictures
    QColor playerIconSelected{0xe0, 0x30, 0x30};             // a selected picture; the muted cross
    QColor playerGlow{0x8c, 0xd0, 0xff, 0x70};               // a button's glow
    QColor playerLabel{0xdd, 0xdd, 0xdd};                    // the player's labels
    QColor controlBarBackground{0x2B2B2B};                   // the webcast control bar on tablets
    QColor controlBarBackgroundPhone{0, 0, 0, 178};          // ... on phones
    QColor controlBarGlyph{PaletteRoles::onColour};          // its pictures at rest; badge, row and duration texts
    QColor controlBarGlyphOver{0xDDEEFF};                    // ... under the pointer
    QColor controlBarGlyphDown{0xAAAAAA};                    // ... held down
    QColor controlBarGlyphDisabled{PaletteRoles::textMuted}; // ... disabled
    QColor controlBarMuted{0xE53935};                        // the cross of the muted sound picture
    QColor controlBarHighlight{PaletteRoles::highlight};     // captions switched on; the HD mark
    QColor controlBarBacking{0x555555};                      // behind a picture's backing
    QColor controlBarBadge{0x444444};                        // the counters' badge
    QColor controlBarDivider{0x111111};                      // between groups; the callout's outline
    QColor controlBarDividerShade{0x4A4A4A};                 // the divider's light side
    QColor controlBarCallout{0x333333};                      // the menus' callout
    QColor controlBarAccent{PaletteRoles::accent};           // a selected menu row; the played part of the track
    QColor controlBarTrack{0x555555};                        // the progress track
    QColor controlBarTrackLimited{0x888888};                 // the track's limited part
    QColor whiteBoardIconInk{0x3C, 0x48, 0x58};              // the white board's tool pictures
    QColor whiteBoardIconHighlight{0xFFE14D};                // the marker tool's stroke
    QColor whiteBoardIconPaper{0xDDE3EA};                    // the picture tool's frame
    QColor whiteBoardIconPaperWindow{PaletteRoles::ground};  // ... and its window
    QColor whiteBoardInUse{0x8CC63E};                        // the outline of the tool in use and of a pressed button
    QColor whiteBoardButtonFrame{0xC9D1DB};                  // white board buttons' frame
    QColor whiteBoardButtonFill{0xEEF1F5};                   // their plain fill
    QColor whiteBoardButtonWhite{PaletteRoles::ground};      // the white buttons' fill; the gradient's top; list grounds
    QColor whiteBoardButtonBottom{0xD8E0EA};                 // the gradient's bottom
    QColor whiteBoardOutline{0xA3AFBF};                      // a hovered or held button; list outline; swatch edges
    QColor whiteBoardArrow{0x4D5B6B};                        // the drop-down list's arrow
    QColor whiteBoardSeparator{0xD0D6DE};                    // between list items
    QColor whiteBoardCaption{PaletteRoles::text};            // list and control captions; the selected swatch's edge
    QColor whiteBoardControls{0xF4F6F9};                     // the controls' ground
    QColor pagedListDotSelected{PaletteRoles::link};         // the dot of the page in view
    QColor pagedListDot{PaletteRoles::shadow};               // the other dots: black at a quarter alpha

    // Attendee control skins: white, green and grey buttons, window controls, marks, bars
    // White buttons: tablet popup control bars, forum buttons
    QColor whiteButtonStroke{PaletteRoles::onColour};
    QColor whiteButtonTop{PaletteRoles::ground};
    QColor whiteButtonBottom{0xE6E6E6};
    QColor whiteButtonActiveStroke{0xEFEBEB};         // hovered, pressed and disabled alike
    QColor whiteButtonActiveTop{0xEDE8E8};
    QColor whiteButtonActiveBottom{0xD6D4D4};
    QColor whiteButtonLabel{PaletteRoles::text};
    QColor dropDownArrow{0x5A5A5A};                   // the drop-down button's arrow
    // Green buttons, four stops: body top and bottom, gloss top and bottom
    QColor greenButtonUp1{0xB6E356};
    QColor greenButtonUp2{0x8DBB30};
    QColor greenButtonUp3{0xF2FBD9};
    QColor greenButtonUp4{0xB4D85C};
    QColor greenButtonUpStroke{0x6E9429};
    QColor greenButtonUpLabel{0x3D5916};
    QColor greenButtonUpShadow{0xB8D96A};
    QColor greenButtonOver1{0xD4FE80};
    QColor greenButtonOver2{0xA6CE54};
    QColor greenButtonOver3{0xFFFFFF};
    QColor greenButtonOver4{0xC8E173};
    QColor greenButtonOverStroke{0x7FA632};
    QColor greenButtonOverLabel{0x5A8026};
    QColor greenButtonOverShadow{0xC8E479};
    QColor greenButtonDown1{0x6A8D23};
    QColor greenButtonDown2{0x82B124};
    QColor greenButtonDown3{0xB0C83B};
    QColor greenButtonDown4{0x9BC12B};
    QColor greenButtonDownStroke{0x4F731D};
    QColor greenButtonDownLabel{0x3D5916};
    QColor greenButtonDownShadow{0xA1C32F};
    // Grey buttons
    QColor grayButtonUp1{0xE6E6E6};
    QColor grayButtonUp2{0xC9C9C9};
    QColor grayButtonUp3{0xFAFAFA};
    QColor grayButtonUp4{0xDADADA};
    QColor grayButtonUpStroke{0x999999};
    QColor grayButtonUpLabel{0x595959};
    QColor grayButtonUpShadow{0xE0E0E0};
    QColor grayButtonOver1{0xF2F2F2};
    QColor grayButtonOver2{0xDADADA};
    QColor grayButtonOver3{0xFFFFFF};
    QColor grayButtonOver4{0xE6E6E6};
    QColor grayButtonOverStroke{0xA6A6A6};
    QColor grayButtonOverLabel{0x737373};
    QColor grayButtonOverShadow{0xF2F2F2};
    QColor grayButtonDown1{0x9B9B9B};
    QColor grayButtonDown2{0xCCCCCC};
    QColor grayButtonDown3{0xE5E5E5};
    QColor grayButtonDown4{0xDEDEDE};
    QColor grayButtonDownStroke{0x8C8C8C};
    QColor grayButtonDownLabel{0x4D4D4D};
    QColor grayButtonDownShadow{0xD2D2D2};
    // Disabled green and grey buttons share one look
    QColor stackedButtonDisabled1{0x999999};
    QColor stackedButtonDisabled2{0xCCCCCC};
    QColor stackedButtonDisabled3{0x999999};
    QColor stackedButtonDisabled4{0xCCCCCC};
    QColor stackedButtonDisabledStroke{0x7A7A7A};
    QColor stackedButtonDisabledLabel{0x878787};
    QColor stackedButtonDisabledShadow{0xCCCCCC};
    // The plain back button
    QColor backButtonFill{0x4D4D4D};
    QColor backButtonLabel{PaletteRoles::onColour};
    // The big list arrows (networking lists)
    QColor listArrowBackground{PaletteRoles::clear};
    QColor listArrow{PaletteRoles::arrow};
    // Window controls
    QColor windowCloseUp{0x707070};                 // close button background at rest
    QColor windowCloseActive{0xAF0000};             // hovered, pressed and disabled
    QColor windowCloseMark{PaletteRoles::onColour}; // the cross
    QColor windowToggleMark{PaletteRoles::glyph};   // contract/enlarge arrows
    // Colourable buttons: the stack over the host's base colour
    QColor colorableButtonFrame{PaletteRoles::shadow};           // the outline under everything
    QColor colorableButtonFirstFill{0x00, 0x00, 0x00, 0x20};     // lower half; turns white when pressed
    QColor colorableButtonSecondFill{0xFF, 0xFF, 0xFF, 0x40};    // upper half; turns black when pressed
    QColor colorableButtonFirstFillDown{0xFF, 0xFF, 0xFF, 0x20};
    QColor colorableButtonSecondFillDown{PaletteRoles::shadow};
    QColor colorableButtonHover{0xFF, 0xFF, 0xFF, 0x26};         // laid over while hovered
    QColor colorableButtonPressed{0x00, 0x00, 0x00, 0x33};       // laid over while pressed
    QColor colorableButtonLabel{PaletteRoles::onColour};
    // Check boxes and radio buttons
    QColor checkBoxStroke{PaletteRoles::arrow};
    QColor checkBoxFill{PaletteRoles::ground};
    QColor checkBoxMark{PaletteRoles::text};
    QColor checkBoxGreen{0x5E9A1E};             // the green check box's mark and outline
    QColor checkBoxLabel{PaletteRoles::text};
    // Tab bar
    QColor tabBarBorder{0x808080};
    QColor tabBarNotSelected{0xA0A0A0};
    QColor tabBarSelected{PaletteRoles::ground};
    QColor tabBarLabelNotSelected{PaletteRoles::onColour};
    QColor tabBarLabel{PaletteRoles::text};
    // The tablet header bar and its picture buttons
    QColor headerBarBackground{PaletteRoles::paleGround};
    QColor headerBarRule{0xCCCCCC};                       // the line under the bar
    QColor headerBarGlyph{0x4D4D4D};                      // the buttons' pictures
    QColor headerBarGlyphPressed{PaletteRoles::link};     // the pressed picture laid over
    QColor headerBarLabel{PaletteRoles::text};
    // Small pieces
    QColor unreadBadgeFill{PaletteRoles::alert};    // unread messages counter
    QColor unreadBadgeFrame{PaletteRoles::ground};
    QColor unreadBadgeText{PaletteRoles::onColour};
    QColor thinBar{0xFF, 0xFF, 0xFF, 0xE6};         // the attendee thin bar
    QColor thinBarGlow{PaletteRoles::shadow};
    QColor dottedLineDot{0x00, 0x00, 0x00};         // a new dotted line's dots
    QColor dottedLineSpacer{PaletteRoles::ground};  // ... and its gaps, drawn transparent

    // Phone pictures (the phone image catalogue and its looks)
    // Strips and lines
    QColor phoneMenuStripTop{0x3A3A3A};                  // menu rows
    QColor phoneMenuStripBottom{0x2B2B2B};
    QColor phonePressedStripTop{0x2F6FA8};               // a pressed menu row
    QColor phonePressedStripBottom{0x245A8A};
    QColor phoneDarkStripTop{0x262626};                  // dark bars
    QColor phoneDarkStripBottom{0x141414};
    QColor phoneHoodTop{0x4A4A4A};                       // the top bars' hood
    QColor phoneHoodBottom{0x303030};
    QColor phoneTabStrip{0xE6E6E6};                      // the strip of an area without tabs
    QColor phoneDivideLine{PaletteRoles::separator};     // between rows
    QColor phoneDevideLine{0x9A9A9A};                    // between groups
    QColor phonePollDevide{0xBFBFBF};                    // between poll answers
    QColor phoneEggShell{0xF4F1EA};                      // backgrounds
    QColor phoneEggShellDot{0x00, 0x00, 0x00, 0x0D};     // its 5 % black grain
    QColor phoneEggShellDark{0x3B3A36};
    QColor phoneEggShellDarkDot{0xFF, 0xFF, 0xFF, 0x10};
    // Icons
    QColor phoneIconDark{PaletteRoles::text};
    QColor phoneIconWhite{PaletteRoles::onColour};
    QColor phoneIconGreen{0x5E9A1E};
    QColor phoneIconBlue{0x1DA1F2};
    QColor phoneIconYammer{0x0072C6};
    QColor phoneIconRed{PaletteRoles::alert};
    QColor phoneIconTablet{0x4A7FA8};
    // Arrows and frames
    QColor phoneArrow{PaletteRoles::arrow};
    QColor phoneBackFill{0x3A3A3A};
    QColor phoneBackPressedFill{0x1F1F1F};
    QColor phoneFrameStroke{PaletteRoles::fieldBorder};
    QColor phoneFrameFill{PaletteRoles::ground};
    // Three-slice buttons: top and bottom of their gradients, plain and pressed
    // (the green one is the popups' green, above)
    QColor phoneVoteTop{PaletteRoles::ground};
    QColor phoneVoteBottom{0xDADADA};
    QColor phoneVotePressedTop{0xC8C8C8};
    QColor phoneVotePressedBottom{0xE6E6E6};
    QColor phoneVoteStroke{0xA8A8A8};
    QColor phoneGreenPressedTop{0x4E8418};
    QColor phoneGreenPressedBottom{0x6AA826};
    QColor phoneGreenStroke{0x3F6E12};
    QColor phoneCancelTop{0x5A5A5A};
    QColor phoneCancelBottom{0x2E2E2E};
    QColor phoneCancelPressedTop{0x1F1F1F};
    QColor phoneCancelPressedBottom{0x3A3A3A};
    QColor phoneCancelStroke{0x141414};
    // Webcast controls
    QColor phoneControl{PaletteRoles::ground};
    QColor phoneControlPressed{0x8CC63F};
    QColor phoneControlSelected{PaletteRoles::highlight};
    QColor phoneGrip{0x9A9A9A};
    QColor phoneGlow{0xFF, 0xFF, 0xFF, 0x80};
    // Check boxes and radio buttons
    QColor phoneBoxStroke{PaletteRoles::arrow};
    QColor phoneBoxFill{PaletteRoles::ground};
    QColor phoneBoxMark{0x5E9A1E};
    // Button-bar pieces: regular and selected
    QColor phoneBarRegularTop{0xF2F2F2};
    QColor phoneBarRegularBottom{0xD9D9D9};
    QColor phoneBarSelectedTop{0x4A4A4A};
    QColor phoneBarSelectedBottom{0x2B2B2B};
    QColor phoneBarEdge{0xB3B3B3};                        // the right piece's edge between buttons
    QColor phoneBarLabel{PaletteRoles::text};
    QColor phoneBarLabelSelected{PaletteRoles::onColour};
    // The right-pointing triangle of rows that lead somewhere
    QColor phoneTriangleFill{0xB0B0B0};
    QColor phoneTriangleStroke{0x9A9A9A};

    // The phone webcast's information area, its sections and rows
    QColor informationBackground{0xF4F1EA};                    // the area behind every section
    QColor informationRowFill{PaletteRoles::ground};           // list rows and tiles
    QColor informationRowPressed{0xE2E8EE};                    // a row under a finger
    QColor informationRowStroke{PaletteRoles::separator};      // between rows; the rounded ends of a group
    QColor informationTitle{PaletteRoles::text};               // section titles and names
    QColor informationText{0x555555};                          // summaries, job titles
    QColor informationLink{0x2F6FA8};                          // "continue reading", "more"
    QColor informationTabFill{0xE6E6E6};                       // the tab bar
    QColor informationTabSelected{0x2B2B2B};                   // the chosen tab's fill
    QColor informationTabText{PaletteRoles::text};
    QColor informationTabSelectedText{PaletteRoles::onColour};

    // Content lists (attendee/infra/view/renderers, the files popups)
    QColor listTitle{PaletteRoles::linkTitle};  // the titles of the file, job, video, booth, forum and webcast rows
    QColor listDetail{PaletteRoles::textMuted}; // sizes, dates, descriptions and kind labels of those rows
    QColor listAction{0x5A7F93};                // the rows' action icons (abstract, briefcase, delete, apply)
    QColor courseRowOver{0x003F66};             // the course row's name and labels while hovered or selected (attendee/coursesHall)
    // The briefcase and its conversation popup (attendee/briefcase)
    QColor briefcaseRowHover{0xEEF4F8};                    // a contact's, conversation's or course's row under the finger
    QColor briefcaseNameHovered{PaletteRoles::linkTitle};  // a contact's or sender's name while the row is hovered; the credit-list link
    QColor briefcaseCourseCompleted{PaletteRoles::passed}; // "Course Completed"
    QColor briefcaseCourseClosed{PaletteRoles::failed};    // "In Progress", "Course Expired", "Course Closed"
    QColor briefcaseCourseEnrolled{0x262626};              // "Enrolled"
    QColor briefcaseCheck{PaletteRoles::passed};           // a completed course's check mark
    QColor briefcaseCard{0x5A7F93};                        // the business-card mark of a contact
    QColor noteOwnFill{0xE7EEFD};                          // the attendee's own note
    QColor noteOwnBorder{0xBAC0CD};
    QColor noteOtherFill{0xE1EEDB};                        // another attendee's or a booth's note
    QColor noteOtherBorder{0xC4CFBF};
    // Profiles, business cards, the settings window and the send-message window (common/profile)
    QColor profileBlock{0xFF0000};                    // the block link of a profile that is not blocked
    QColor profileBlocked{0x282828};                  // the block link of a blocked profile
    QColor profileCard{PaletteRoles::ground};         // the profile window's and the business card's ground
    QColor profileHeader{0xF4F6F8};                   // the profile's header band; the selected settings section
    QColor profileRowLabel{PaletteRoles::textMuted};  // a details row's label; the settings' notes
    QColor profileRowSeparator{0xE3E3E3};             // lines between details rows and contact rows
    QColor profileNotice{0xFFF8DC};                   // the backdrop of the settings' "cannot edit" notice
    QColor profileCallout{PaletteRoles::ground};      // the avatar's capture-or-upload callout
    QColor profileCalloutBorder{PaletteRoles::frame}; // its outline and arrow

    // Booths (attendee/booth)
    QColor boothTickerText{PaletteRoles::text};           // the ticker's phrases when the template names no colour
    QColor boothSloganText{PaletteRoles::onColour};       // the slogan on the booth's sign
    QColor boothMenuTop{PaletteRoles::ground};            // booth menu buttons, top of their gradient
    QColor boothMenuBottom{0xDDE3EA};                     // ... and bottom
    QColor boothMenuFrame{PaletteRoles::frame};           // booth menu buttons' outline
    QColor boothMenuText{PaletteRoles::text};             // booth menu buttons' labels
    QColor boothSubmenuBorder{0, 0, 0};                   // the forum sub-menu's box outline
    QColor boothSubmenuBackground{PaletteRoles::ground};  // the forum sub-menu's box, drawn at 0.3
    QColor boothInformationRow{0xFF, 0xFF, 0xFF, 0xE6};   // the rows of the information list menu
    QColor boothInformationRowPressed{0xE0ECF6};          // a row held down
    QColor boothInformationRowLine{PaletteRoles::accent}; // the accent line at a row's left
    QColor boothInformationText{PaletteRoles::text};      // the rows' labels

    // The networking area of the tablet frame (attendee/networking/view)
    QColor networkingBarBackground{0xE9E9E9};               // the thin bar behind the bar's buttons
    QColor networkingButtonTop{0xF6F6F6};                   // a bar button at rest, top of its gradient
    QColor networkingButtonBottom{0xDCDCDC};                // a bar button at rest, bottom of its gradient
    QColor networkingButtonLit{PaletteRoles::onColour};     // a bar button hovered or selected
    QColor networkingButtonDown{0xEEEEEE};                  // a bar button held down
    QColor networkingButtonChrome{0x555555};                // the bar buttons' arrows and icons
    QColor networkingButtonLabel{PaletteRoles::text};       // the bar buttons' captions
    QColor networkingCount{PaletteRoles::linkTitle};        // the visitor counts on the visitors button
    QColor networkingSeparator{0xBDBDBD};                   // the stroke beside the representatives button
    QColor networkingPanelStroke{PaletteRoles::frame};      // the frame of the people and share panels
    QColor networkingPanelShadow{PaletteRoles::shadow};     // the panels' drop shadow
    QColor networkingPanelBackground{PaletteRoles::ground}; // the panels' body
    QColor networkingTab{0xE0E0E0};                         // a panel's tab button
    QColor networkingTile{0xDDDDDD};                        // a strip tile with no picture yet
    QColor networkingTileGlyph{PaletteRoles::onColour};     // the person drawn on such a tile
    QColor networkingLinkedIn{0x0A66C2};                    // the LinkedIn mark on a strip tile
    QColor networkingArrowFill{PaletteRoles::clear};        // behind the strip's paging arrows
    QColor networkingArrow{PaletteRoles::arrow};            // the strip's paging arrows

    // Networking people views (attendee/networking: share list, people grid,
    // advanced search, user card, invite a friend)
    QColor shareRowFill{PaletteRoles::ground};        // a share row at rest
    QColor shareRowHovered{0xEEF3F6};                 // a share row under the pointer
    QColor shareRowSelected{0xDDE7EE};                // a share row held down
    QColor shareRowText{PaletteRoles::text};          // the share rows' captions
    QColor shareFacebook{0x3B5998};                   // the Facebook row's mark
    QColor shareTwitter{0x1DA1F2};                    // the Twitter row's mark
    QColor tweetTileHover{PaletteRoles::paleGround};  // a text-only tweet row under the pointer (attendee/twitter)
    QColor shareLinkedIn{0x0077B5};                   // the LinkedIn row's mark; LinkedIn marks of people tiles and cards
    QColor shareGooglePlus{0xDD4B39};                 // the Google+ row's mark
    QColor shareWeiboRed{0xE6162D};                   // the Weibo picture's eye
    QColor shareWeiboGold{0xF5A623};                  // the Weibo picture's spark
    QColor shareMail{0x6B7B86};                       // the e-mail row's envelope
    QColor peopleTileFill{PaletteRoles::ground};      // a people tile; the user card's body
    QColor peopleTileSelected{0xDCE8F0};              // a selected people tile (its mobile selection background)
    QColor peopleTileEmpty{0xF4F6F8};                 // the empty tiles that fill a grid page
    QColor peopleTileStroke{0xDADFE4};                // the outline of tiles and of the user card
    QColor peopleAvatarBack{0xE3E7EA};                // behind a person's picture while it loads, and without one
    QColor peopleAvatarMark{0xB6BEC5};                // the stand-in head of a person without a picture
    QColor peopleName{PaletteRoles::text};            // names on tiles and cards
    QColor peopleDetail{PaletteRoles::textMuted};     // companies and titles on tiles and cards
    QColor peopleEmail{PaletteRoles::link};           // e-mail addresses on privileged tiles
    QColor statusOnLocation{0x2E9E3E};                // the on-location status mark
    QColor statusOnline{PaletteRoles::online};        // the online status mark
    QColor statusOffline{0xA0A0A0};                   // the offline status mark
    QColor linkedInFirst{0x0077B5};                   // the first-degree connection badge
    QColor linkedInFirstText{PaletteRoles::onColour}; // the "1st" inside it
    QColor peopleArrow{PaletteRoles::arrow};          // the grid's previous and next arrows
    QColor noResults{PaletteRoles::textMuted};        // the no-results line of the grid
    QColor advancedBackLink{PaletteRoles::link};      // the advanced search's back link

    // Information kiosk (attendee/information)
    QColor kioskBackground{PaletteRoles::ground};           // the kiosk panel's tree column, content area and tile wall
    QColor kioskRule{PaletteRoles::separator};              // its separator lines
    QColor kioskHeader{PaletteRoles::text};                 // the text area's header
    QColor kioskTreeText{PaletteRoles::text};               // the tree rows' labels
    QColor kioskTreeOver{0xEDEDED};                         // a tree row under the pointer
    QColor kioskTreeSelected{0xCEDEE3};                     // the selected tree row
    QColor kioskTreeMark{PaletteRoles::textSecondary};      // the tree rows' disclosure marks and the videos folder's picture
    QColor kioskTileText{PaletteRoles::onColour};           // the media-wall tiles' titles
    QColor kioskTileShadow{0, 0, 0};                        // the tiles' drop shadow, drawn at its opacities
    QColor kioskCrumb{PaletteRoles::linkTitle};             // the breadcrumbs above the current level, and the back link
    QColor kioskCrumbCurrent{0, 0, 0};                      // the last crumb, the level shown
    QColor kioskCrumbMark{0x999999};                        // the mark between crumbs
    QColor kioskRepOnline{PaletteRoles::live};              // the communication button's frame and live dot while a representative is online
    QColor kioskRepOfflineFrame{PaletteRoles::fieldBorder}; // the communication button's frame otherwise
    QColor kioskMenuFill{PaletteRoles::ground};             // the communication button's fill
    QColor kioskMenuText{PaletteRoles::text};               // its label and chevron
    // Forums (common/forum, attendee/forum)
    QColor forumClosedBox{0xECECEC};                   // a closed message box
    QColor forumExpandedBox{0xDFF0FA};                 // an open message box
    QColor forumSearchHit{PaletteRoles::highlight};    // the mark beside a message that matches the search
    QColor forumThreadIcon{PaletteRoles::link};        // the status icon of a thread's first message
    QColor forumReplyIcon{0x4A9FD8};                   // the status icon of a reply
    QColor forumFormBorder{PaletteRoles::fieldBorder}; // the outline of the reply and new-thread forms
    // Course page (attendee/courseOverview)
    QColor coursePassed{PaletteRoles::passed};     // passed and completed course texts, the passed heading
    QColor courseInProgress{PaletteRoles::failed}; // "In Progress" and the failed footer text
    QColor courseFailedHeading{0x970000};          // the failed heading of the overview's status block
    QColor courseLink{PaletteRoles::linkTitle};    // the credit-list link, a hovered or selected activity's name
    QColor courseStatusText{0x252525};             // the enrolled and not-enrolled footer texts
    QColor courseTabHighlight{0xE6EEF5};           // a hovered or selected tab row and activity row
    QColor courseLive{0xD32F2F};                   // the live marks of the activities tab and webcast rows
    QColor courseIcon{0x4A4A4A};                   // the activity rows' type, state and disclosure marks
    // Quiz and survey popup (attendee/quizSurvey)
    QColor quizErrorTitle{0xFF0000};               // the state line of a completed, expired, failed or retried activity
    QColor quizPassTitle{PaletteRoles::passed};    // the state line of a passed quiz
    QColor quizCompletedRun{PaletteRoles::passed}; // "(Completed)" after the window title
    QColor quizFailedRun{PaletteRoles::failed};    // "(Failed)" after the window title
    // In-app web view (common/mobileStageWebView)
    QColor webViewHeader{0x2B2F36};                   // the panel's header over the page
    QColor webViewHeaderText{PaletteRoles::onColour}; // its controls' labels and icons
    QColor webViewHeaderPressed{0x4A505A};            // a control's ground while pressed
    QColor webViewGround{PaletteRoles::ground};       // the page area until the page draws over it
};

// The palette the client's standard styles are built from.
const AttendeePalette& attendeePalette();

// A palette colour as a style sheet writes it, alpha included.
inline QString styleSheetColour(const QColor& colour)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(colour.alpha());
}

} // namespace vx::infra
