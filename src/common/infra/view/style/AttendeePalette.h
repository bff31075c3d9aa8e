#pragma once

#include <QColor>

namespace vx::infra {

// The colours of the attendee client's screens, by role, each with where it
// is used. Styles take their colours from here; views paint from styles.
struct AttendeePalette {
    // Text
    QColor text{0x333333};        // messages, titles, labels of the windows and screens
    QColor textOnColour{0xFFFFFF}; // labels of green buttons
    QColor textOnColourDown{0xF0F0F0}; // a green button's label while held down
    QColor error{0xCC0000};       // an invalid entry in the log viewer's filter

    // Popup windows
    QColor windowBorder{0xB5B5B5};     // title window frame
    QColor windowBackground{0xFFFFFF}; // title window body
    QColor titleBar{0xF2F2F2};         // title bar of an active window; search title
    QColor titleBarInactive{0xE4E4E4}; // title bar of an inactive window
    QColor separator{0xD0D0D0};        // title separator line; search title rule; countdown ring
    QColor grip{0x999999};             // resize grip; unknown self-test state
    QColor phonePanelTop{0xFAFAFA};    // phone confirmation panel, top of its gradient
    QColor phonePanelBottom{0xE8E8E8}; // phone confirmation panel, bottom of its gradient
    QColor warningFill{0xF5B800};      // the warning triangle of alerts
    QColor warningStroke{0xC08A00};    // the warning triangle's outline
    QColor warningHighFill{0xD32F2F};   // the red connection-warning icon
    QColor warningHighStroke{0x9A1F1F}; // its outline

    // Venue overview
    QColor liveNow{0xE53935};          // the live indicator of now-live rows
    QColor liveBroadcast{0x6EBF26};    // "Live Broadcast" and the started-event badge of phone rows

    // Shared components
    QColor accent{0x6891A6};        // progress bar; countdown arc
    QColor accentLight{0xB7CCD6};   // progress bar's limited part
    QColor track{0xD9D9D9};         // progress bar's track
    QColor darkTrack{0x4D4D4D};     // the alternative progress bar's track
    QColor darkBar{0xF0A030};       // the alternative progress bar
    QColor darkLimited{0x8C8C8C};   // the alternative progress bar's limited part
    QColor link{0x1A6FB5};          // links and link buttons
    QColor searchIcon{0x4A7FA8};    // the advanced-search magnifier
    QColor closeMark{0x555555};     // the search title's close cross
    QColor clearMark{0x8A8A8A};     // clear and search marks of search fields
    QColor fieldBorder{0xC8C8C8};   // search field outline
    QColor fieldShadow{0, 0, 0, 60}; // search field shadow
    QColor stripFill{0xFFF4CC};     // status alerts strip
    QColor stripOutline{0xE0C060};  // status alerts strip's outline
    QColor stripIcon{0x4A4A4A};     // status alerts strip's icons

    // Shell: launcher, self-test, About
    QColor shellText{0x2B333D};        // launcher texts
    QColor shellTextMuted{0x5B6673};   // the launcher's "or tap" hint
    QColor shellTop{0xF7F9FB};         // launcher backdrop, top of its gradient
    QColor shellBottom{0xDCE4EE};      // launcher backdrop, bottom of its gradient
    QColor aboutTop{0xFDFDFD};         // phone About backdrop, top of its gradient
    QColor aboutBottom{0xD9E2EC};      // phone About backdrop, bottom of its gradient
    QColor panelBorder{0xC8CFD8};      // launcher panels
    QColor panelFill{0xFFFFFF};        // launcher panels, recent-event rows
    QColor selfTestBorder{0xD0D4DA};   // self-test box
    QColor selfTestFill{0xFF, 0xFF, 0xFF, 0xE6}; // self-test box, over the backdrop
    QColor busy{0x1F6FB5};             // self-test busy arc; the standard edition badge
    QColor passed{0x2E9B4F};           // self-test tick
    QColor failed{0xC62828};           // self-test cross
    QColor webcastEdition{0x7B3FA0};   // the webcast edition's badge
    QColor quessaEdition{0x1C8C6E};    // the quessa edition's badge
    QColor eventName{0x222A35};        // recent-event row name
    QColor rowBorder{0xD8DDE3};        // recent-event row outline
    QColor pictureBack{0xDDE3EA};      // default event picture, ground and window
    QColor pictureMark{0x8A97A8};      // default event picture, the page
    QColor badgeText{0xFFFFFF};        // letters on edition badges

    // Frames
    QColor frameBackground{0xB3B3B3};  // behind the application on a desktop
    QColor frameBar{0x333333};         // the frame's top bar
    QColor frameShade{0, 0, 0, 0x7F};  // shade over the frame while busy
    QColor frameVeil{0xFF, 0xFF, 0xFF, 0xC0}; // the busy indicator's veil
    QColor fullWindowBackdrop{0x7F, 0x7F, 0x7F, 0x99}; // behind the location area in full window (grey at 0.6)

    // The green button of popups ("GREEN")
    QColor greenTop{0x8CC63F};
    QColor greenBottom{0x5E9A1E};
    QColor greenStroke{0x4E8418};
    QColor greenOverTop{0x9BD350};
    QColor greenOverBottom{0x6AA826};
    QColor greenDownStroke{0x3F6E12};
    // Content lists (attendee/infra/view/renderers, the files popups)
    QColor listTitle{0x0068A7};     // the titles of the file, job, video, booth, forum and webcast rows
    QColor listDetail{0x777777};    // sizes, dates, descriptions and kind labels of those rows
    QColor listAction{0x5A7F93};    // the rows' action icons (abstract, briefcase, delete, apply)
};

// The palette the client's standard styles are built from.
const AttendeePalette& attendeePalette();

} // namespace vx::infra
