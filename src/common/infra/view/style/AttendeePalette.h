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
