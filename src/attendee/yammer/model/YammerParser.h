#pragma once

#include "attendee/yammer/model/YammerRecords.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <stdexcept>

namespace vx::attendee::yammer {

class CacheManager;

// A reader's failure: its prefix, a line break, "Error: " and the cause.
class YammerParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    static YammerParseError wrap(const QString& prefix, const QString& cause);
    QString text() const { return QString::fromUtf8(what()); }
};

// The record makers: decoded JSON in, records out.
class YammerFactory {
public:
    YammerFactory() = delete;
    static YammerMessageList messageList(const QJsonValue& answer);
    static std::shared_ptr<YammerGroup> group(const QJsonValue& entry);
    static std::shared_ptr<YammerThread> thread(const QJsonValue& entry);
    static std::shared_ptr<YammerTag> tag(const QJsonValue& entry);
    static YammerTab tab(const QJsonValue& entry);
    static YammerSubscription subscription(const QJsonValue& entry);
    static YammerAttachment attachment(const QJsonValue& entry);
};

class YammerUserFactory {
public:
    YammerUserFactory() = delete;
    static std::shared_ptr<YammerUser> createUser(const QJsonValue& entry);
    static std::shared_ptr<YammerCurrentUser> createCurrentUser(const QJsonValue& answer);
};

class YammerMessageFactory {
public:
    YammerMessageFactory() = delete;
    // Never fails: a failing step leaves the later fields at their defaults.
    static std::shared_ptr<YammerMessage> createMessage(const QJsonValue& entry, const YammerMessageList& list);
    static QList<YammerLikedByNames> getLikedNames(const QJsonValue& entries);
};

class YammerParser {
public:
    YammerParser() = delete;
    // A feed page into the cache it is handed; errors of the readers reach
    // the caller. The records' pictures complete with the site's base address.
    static YammerMessageList parseMessages(const QJsonValue& answer, CacheManager& cache, const QString& siteBase);
    static std::shared_ptr<YammerCurrentUser> parseCurrentUser(const QJsonValue& answer, const QString& siteBase);
};

} // namespace vx::attendee::yammer
