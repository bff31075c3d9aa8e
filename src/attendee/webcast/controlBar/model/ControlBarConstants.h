#pragma once

#include "attendee/files/FilesNotificationNames.h"
#include "attendee/courseOverview/CourseOverviewNotificationNames.h"
#include "platform/ui/Event.h"

#include <QString>

// The control bars' vocabulary: view states, modes, event names, the seek and
// volume events and the user menu's entries. Names the bar shares with
// neighbours that have no library of their own yet are here too.

namespace vx::attendee::webcast {

class ControlBarConstants {
public:
    static inline const QString NO_CONTROLS = QStringLiteral("NoControls");
    static inline const QString PLAYING = QStringLiteral("Playing");
    static inline const QString PAUSED = QStringLiteral("Paused");
    static inline const QString ON_DEMAND = QStringLiteral("ON_DEMAND");
    static inline const QString LIVE = QStringLiteral("LIVE");

    static inline const QString PLAY_PAUSE_CLICKED = QStringLiteral("PLAY_PAUSE_CLICKED");
    static inline const QString CHAPTER_SELECTED = QStringLiteral("CHAPTER_SELECTED");
    static inline const QString CHAPTERS_OPENED = QStringLiteral("CHAPTERS_OPENED");
    static inline const QString CHAPTERS_CLOSED = QStringLiteral("CHAPTERS_CLOSED");
    static inline const QString SUBS_OPENED = QStringLiteral("SUBS_OPENED");
    static inline const QString SUBS_CLOSED = QStringLiteral("SUBS_CLOSED");
    static inline const QString SEEK_BUSY = QStringLiteral("SEEK_BUSY");
    static inline const QString SEEK_FREE = QStringLiteral("SEEK_FREE");
    static inline const QString SUBTITLES_SELECTED = QStringLiteral("SUBTITLES_SELECTED"); // bubbles
    static inline const QString USER_MENU_ACTION = QStringLiteral("USER_MENU_ACTION");

    // Raised by the progress bar.
    static inline const QString PLAYING_EVENT = QStringLiteral("playing");
    static inline const QString PAUSED_EVENT = QStringLiteral("paused");
    static inline const QString UPDATE_PROGRESS = QStringLiteral("update_progress"); // bubbles
    // Gains of the furthest position between two progress reports.
    static constexpr int UPDATE_PROGRESS_INTERVAL = 38;
};

// No "_" between the short name and the suffix.
class UserMenuActionConstants {
public:
    static inline const QString POSTFIX = QStringLiteral("com.kestrova.attendee.webcast.infra.data.UserMenuActionConstants");
    static inline const QString SHOW_SUMMARY = QStringLiteral("SHOW_SUMMARY") + POSTFIX;
    static inline const QString SHOW_PODCAST = QStringLiteral("SHOW_PODCAST") + POSTFIX;
    static inline const QString SHOW_FILES = QStringLiteral("SHOW_FILES") + POSTFIX;
    static inline const QString SHOW_FORUM = QStringLiteral("SHOW_FORUM") + POSTFIX;
    static inline const QString CHANGE_LANGUAGE = QStringLiteral("LANGUAGE") + POSTFIX;
    static inline const QString GET_SUPPORT = QStringLiteral("SUPPORT") + POSTFIX;
    static inline const QString EXIT = QStringLiteral("EXIT") + POSTFIX;
    static inline const QString LOGOUT = QStringLiteral("LOGOUT") + POSTFIX;
    static inline const QString ABOUT = QStringLiteral("ABOUT") + POSTFIX;
    static inline const QString REFRESH = QStringLiteral("REFRESH") + POSTFIX;
    static inline const QString HELP = QStringLiteral("HELP") + POSTFIX;
};

// One entry of the webcast's user menu.
struct UserMenuItem {
    QString label;
    QString action; // a UserMenuActionConstants value
    QString data;   // the podcast address of SHOW_PODCAST
};

// The progress bar's seek request; a copy keeps seekTo.
class WebcastSeekEvent : public platform::ui::Event {
public:
    static inline const QString SEEK = QStringLiteral("SEEK");
    WebcastSeekEvent(const QString& type, double seekTo) : Event(type, false), seekTo(seekTo) {}
    double seekTo; // seconds on the media's time line
};

// A volume level from a volume control to whoever applies it.
class VolumeEvent : public platform::ui::Event {
public:
    static inline const QString SUFFIX = QStringLiteral("_com.kestrova.attendee.webcast.controlBar.events.VolumeEvent");
    static inline const QString SET_VOLUME = QStringLiteral("SET_VOLUME") + SUFFIX;
    static inline const QString HIDE_VOLUME = QStringLiteral("HIDE_VOLUME") + SUFFIX;
    VolumeEvent(const QString& type, double volume, bool bubbles = false) : Event(type, bubbles), _volume(volume) {}
    double _volume; // 0 silent to 1 full
};

// Names of neighbours the control bar sends to, their owners' own.
class ControlBarPeerNames {
public:
    static inline const auto& SHOW_FILES = files::FilesNotificationNames::SHOW_FILES;
    static inline const auto& COURSE_STATE_CHANGED = courseOverview::CourseOverviewNotificationNames::COURSE_STATE_CHANGED;
};

} // namespace vx::attendee::webcast
