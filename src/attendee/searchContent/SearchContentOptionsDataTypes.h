/*
 * Holds the QString constants that tell the search's sections and sort choices apart, so that
 * other code can refer to a member instead of spelling out the text. They are static inline, so
 * all translation units share one object for each, and QStringLiteral lays out the characters at
 * compile time, which spares a heap copy at start-up.
 */
#pragma once

#include <QString>

namespace vx::attendee::searchContent {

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
