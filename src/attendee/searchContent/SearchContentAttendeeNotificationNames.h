#pragma once

#include "attendee/topbar/TopBarNotificationNames.h"

#include <QString>

#define VX_SEARCH_CONTENT_POSTFIX "_com.kestrova.attendee.searchContent.SearchContentAttendeeNotificationNames"

namespace vx::attendee::searchContent {

class SearchContentAttendeeNotificationNames {
public:
    // Body: the SearchContentModule. Bound only while the module is on stage.
    static inline const QString START_UP = QStringLiteral("start_up_search_content" VX_SEARCH_CONTENT_POSTFIX);
    static inline const QString UNREGISTER = QStringLiteral("unregister_search_content" VX_SEARCH_CONTENT_POSTFIX);
    // Body: the search text (QString); sent by the tablet top bar.
    static inline const QString& SHOW_SEARCH_CONTENT_WINDOW = topbar::TopBarFeatureRequests::SHOW_SEARCH_CONTENT_WINDOW;
    static inline const QString CLOSE_SEARCH_CONTENT_WINDOW =
        QStringLiteral("close_search_content_window" VX_SEARCH_CONTENT_POSTFIX);
    // Body: the server's error message (QString).
    static inline const QString SEARCH_CONTENT_ERROR = QStringLiteral("search_content_error" VX_SEARCH_CONTENT_POSTFIX);
};

// The types of the sections and of the sort options; each value is its name.
class SearchContentOptionsDataTypes {
public:
    static inline const QString ALL = QStringLiteral("ALL");
    static inline const QString FILES = QStringLiteral("FILES");
    static inline const QString VIDEOS = QStringLiteral("VIDEOS");
    static inline const QString BOOTHS = QStringLiteral("BOOTHS");
    static inline const QString WEBCASTS = QStringLiteral("WEBCASTS");
    static inline const QString JOBS = QStringLiteral("JOBS");
    static inline const QString PRESENTATIONS = QStringLiteral("PRESENTATIONS");
    static inline const QString PRODUCTS = QStringLiteral("PRODUCTS");
    static inline const QString PARTNERS = QStringLiteral("PARTNERS");
    static inline const QString FORUMS = QStringLiteral("FORUMS");
    static inline const QString COURSES = QStringLiteral("COURSES");
    static inline const QString RELEVANCY = QStringLiteral("RELEVANCY");
    static inline const QString ABC = QStringLiteral("ABC");
    static inline const QString RATING = QStringLiteral("RATING");
};

} // namespace vx::attendee::searchContent
