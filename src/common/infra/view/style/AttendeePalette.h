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

    // The green button of popups ("GREEN")
    QColor greenTop{0x8CC63F};
    QColor greenBottom{0x5E9A1E};
    QColor greenStroke{0x4E8418};
    QColor greenOverTop{0x9BD350};
    QColor greenOverBottom{0x6AA826};
    QColor greenDownStroke{0x3F6E12};
};

// The palette the client's standard styles are built from.
const AttendeePalette& attendeePalette();

} // namespace vx::infra
