#pragma once

#include "attendee/webcast/infra/data/WebcastSidePanelNotificationNames.h"
#include "attendee/files/FilesNotificationNames.h"
#include "attendee/yammer/YammerNotificationNames.h"
#include "common/luckyDraw/LuckyDrawPresentationNotificationNames.h"
#include "common/mobileStageWebView/MobileStageWebviewNotificationNames.h"
#include "common/poll/PollsNotificationNames.h"
#include "common/twitter/TwitterNotificationNames.h"
#include "common/whiteBoard/WhiteBoardNotificationNames.h"
#include "mobile/infra/MobileOLVDesktopShare/MobileOLVDesktopSharingNotificationNames.h"

#include <QString>

#include <functional>

namespace vx::attendee::webcast {

// What the webcast core sends to the neighbours that are built beside it (the
// slides pane, control bar, whiteboard, polls, social panels and lucky-draw
// presentation). Each name is its owner's.
class WebcastPeerNames {
public:
    // Control bar.
    static inline const auto& UPDATE_TOGGLE_BUTTONS = ControlBarNotificationNames::UPDATE_TOGGLE_BUTTONS;
    static inline const auto& UPDATE_CONTROLS = ControlBarNotificationNames::UPDATE_CONTROLS;
    static inline const auto& UPDATE_WEBCAST_RESTARTING_INDICATION =
        ControlBarNotificationNames::UPDATE_WEBCAST_RESTARTING_INDICATION;
    // Social panels.
    static inline const auto& YAMMER_HIDDEN = yammer::YammerNotificationNames::YAMMER_HIDDEN;
    static inline const auto& TWITTER_HIDDEN = common::twitter::TwitterNotificationNames::TWITTER_HIDDEN;
    // Raised on a social panel by its close control (both feeds' value).
    static inline const QString CLOSE_VIEW = QStringLiteral("close_view");
    // Slides pane.
    static inline const auto& LOAD_SLIDE = WebcastSlidesNotificationNames::LOAD_SLIDE;
    static inline const auto& FIRST_SLIDE_LOADED = WebcastSlidesNotificationNames::FIRST_SLIDE_LOADED;
    // Whiteboard: CUE_POINT carries a WhiteBoardFDTO.
    static inline const auto& WHITE_BOARD_CUE_POINT = common::whiteBoard::WhiteBoardNotificationNames::CUE_POINT;
    static inline const auto& CLEAR_DUE_TO_SEEK = common::whiteBoard::WhiteBoardNotificationNames::CLEAR_DUE_TO_SEEK;
    // Polls (bare names).
    static inline const auto& SHOW_POLL = common::poll::PollsNotificationNames::SHOW_POLL;
    static inline const auto& SHOW_RESULTS = common::poll::PollsNotificationNames::SHOW_RESULTS;
    static inline const auto& CLOSE_POLL = common::poll::PollsNotificationNames::CLOSE_POLL;
    // Documents: a rated FileFDTO.
    static inline const auto& FILE_RATING_UPDATED = files::FilesNotificationNames::FILE_RATING_UPDATED;
    // Desktop-sharing viewer popup; carries the viewer address.
    static inline const auto& SHOW_OLV_POPUP = mobile::MobileOLVDesktopSharingNotificationNames::SHOW_OLV_POPUP;
    // Closes it; no body.
    static inline const auto& HIDE_OLV_POPUP = mobile::MobileOLVDesktopSharingNotificationNames::HIDE_OLV_POPUP;
    // In-app web view; carries the address.
    static inline const auto& SHOW_WEB_VIEW = common::mobileStageWebView::MobileStageWebviewNotificationNames::SHOW_WEB_VIEW;
    // Lucky-draw presentation; carries a LuckyDrawPresentationPayload.
    static inline const auto& UPDATE_LUCKY_DRAW_PRESENTATION =
        common::luckyDraw::LuckyDrawPresentationNotificationNames::UPDATE_LUCKY_DRAW_PRESENTATION;
};

// Body of UPDATE_LUCKY_DRAW_PRESENTATION: the presentation's own.
using LuckyDrawPresentationPayload = common::luckyDraw::LuckyDrawPresentationPayload;

// Hooks into neighbours that are not notifications: the neighbour registers
// each in the facade as a provider under its name here when it starts;
// until then there is none, and nothing happens.
struct WebcastPeerHooks {
    using Hook = std::function<void(const QString& value)>;
    // The desktop-sharing viewer: its address, then the server's time of each cue point.
    static inline const QString INITIALIZE_OLV_DESKTOP_SHARE = QStringLiteral("initializeOLVDesktopShare");
    static inline const QString SET_DESKTOP_SHARE_SYNC = QStringLiteral("setDesktopShareSync");
};

} // namespace vx::attendee::webcast
