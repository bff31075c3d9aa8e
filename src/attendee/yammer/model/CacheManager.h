#pragma once

#include "attendee/yammer/model/YammerRecords.h"

#include <QHash>

namespace vx::attendee::yammer {

// The one Yammer object cache of the application: records by id, the newest
// under each id; nothing in the feed empties it. It is a slot of the client
// context, which the proxy hands the parser, so that a test's context starts
// with an empty one.
class CacheManager {
public:
    CacheManager() = default;
    CacheManager(const CacheManager&) = delete;
    CacheManager& operator=(const CacheManager&) = delete;

    void addMessage(const std::shared_ptr<YammerMessage>& r) { _messages.insert(r->id, r); }
    void addUser(const std::shared_ptr<YammerUser>& r) { _users.insert(r->id, r); }
    void addBot(const std::shared_ptr<YammerUser>& r) { _bots.insert(r->id, r); }
    void addGroup(const std::shared_ptr<YammerGroup>& r) { _groups.insert(r->id, r); }
    void addThread(const std::shared_ptr<YammerThread>& r);
    void addTag(const std::shared_ptr<YammerTag>& r) { _tags.insert(r->id, r); }

    std::shared_ptr<YammerMessage> getMessage(const QString& id) const { return _messages.value(id); }
    std::shared_ptr<YammerUser> getUser(const QString& id) const { return _users.value(id); }
    std::shared_ptr<YammerUser> getBot(const QString& id) const { return _bots.value(id); }
    std::shared_ptr<YammerGroup> getGroup(const QString& id) const { return _groups.value(id); }
    std::shared_ptr<YammerThread> getThread(const QString& id) const { return _threads.value(id); }
    std::shared_ptr<YammerTag> getTag(const QString& id) const { return _tags.value(id); }

    void removeMessage(const QString& id) { _messages.remove(id); }
    void clearMessages() { _messages.clear(); }
    void flushCache();

private:
    QHash<QString, std::shared_ptr<YammerMessage>> _messages;
    QHash<QString, std::shared_ptr<YammerUser>> _users;
    QHash<QString, std::shared_ptr<YammerUser>> _bots;
    QHash<QString, std::shared_ptr<YammerGroup>> _groups;
    QHash<QString, std::shared_ptr<YammerThread>> _threads;
    QHash<QString, std::shared_ptr<YammerTag>> _tags;
};

} // namespace vx::attendee::yammer
