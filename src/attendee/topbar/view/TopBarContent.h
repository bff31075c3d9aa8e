#pragma once

#include "attendee/topbar/view/TopBarButtonData.h"

#include <memory>

namespace vx::flashproxy::exhibition {
struct TrovInitDataFDTO;
struct TrovBrandingAndTOUConfigFDTO;
} // namespace vx::flashproxy::exhibition

namespace vx::attendee::topbar {

// What the bar is built from besides the venue's init data.
struct TopBarContext {
    bool nowLiveAvailable = true; // false: the now-live model is absent or failed
    int liveLocations = 0;      // of the now-live model; 0 without one
    bool stakeholder = false;   // organiser, service provider or venue owner
    QString avatarUrl;          // the attendee's picture, as the server gives it
    QString staticBase;         // the static content base address
    QString dynamicBase;        // the dynamic content base address
    std::shared_ptr<flashproxy::exhibition::TrovBrandingAndTOUConfigFDTO> branding; // privacy and terms
};

// What the venue's top-bar links say beside the URL entries.
struct TopBarLinks {
    QList<SettingsMenuEntry> urlEntries;
    bool hasSupport = false;
    bool hasLogout = false;
};

// The bar: its buttons in order, and what building it found.
struct TopBarContent {
    QList<TopBarButtonData> buttons;
    bool whatsNewOffered = false;
    bool hasBriefcase = false;
};

// An address completed with a base: "http…" and "mailto…" (any case) stay
// as they are; otherwise the base comes first, joined by one "/". No
// address stays no address.
QString completeAddress(const QString& base, const QString& address);

TopBarLinks readTopBarLinks(const flashproxy::exhibition::TrovInitDataFDTO& init);
// The settings menu, in its fixed order.
QList<SettingsMenuEntry> settingsMenu(const flashproxy::exhibition::TrovInitDataFDTO& init, const TopBarContext& context);
// The buttons the venue switches on, in their fixed order, the settings
// button last. Without the now-live model there is no Now Live button.
TopBarContent topBarContent(const flashproxy::exhibition::TrovInitDataFDTO& init, const TopBarContext& context);

} // namespace vx::attendee::topbar
