/*
 * Turns raw addresses and ids into usable ones: web roots are normalised, stored picture addresses
 * completed, and the relations of messages resolved through the CacheManager they point to.
 * Nothing found is kept on the record, so a lookup reflects what the cache holds at that moment.
 */
#include "attendee/yammer/model/YammerRecords.h"

#include "attendee/yammer/model/CacheManager.h"

namespace vx::attendee::yammer {

namespace {
// Only an https root is taken; it always ends in "/".
QString usable(QString url)
{
    url = url.trimmed();
    if (!url.startsWith(QLatin1String("https://")))
        return YammerURL::DEFAULT_BASE_URL;
    return url.endsWith(QLatin1Char('/')) ? url : url + QLatin1Char('/');
}
} // namespace

YammerSite YammerSite::fromEnvironment()
{
    // The second argument only covers an unset variable; one set to empty text reaches usable()
    // and gets the default there.
    return {usable(qEnvironmentVariable("VX_YAMMER_BASE_URL", YammerURL::DEFAULT_BASE_URL))};
}

void YammerSite::setBaseUrl(const QString& url) { baseUrl = usable(url); }

QString completeMugshot(const QString& stored, const QString& siteBase)
{
    if (stored.isEmpty())
        return {};
    if (stored.contains(QLatin1String("http://")) || stored.contains(QLatin1String("https://")))
        return stored;
    if (stored.contains(QLatin1String("ttp://")) || stored.contains(QLatin1String("ttps://")))
        return QLatin1Char('h') + stored;
    return siteBase + stored;
}

std::shared_ptr<YammerUser> YammerMessage::sender() const
{
    if (!cache)
        return nullptr;
    // Users and bots live in separate tables, so sender_id means nothing without sender_type;
    // other types give null.
    if (sender_type == YammerTypes::USER_TYPE)
        return cache->getUser(sender_id);
    if (sender_type == YammerTypes::BOT_TYPE)
        return cache->getBot(sender_id);
    return nullptr;
}

std::shared_ptr<YammerMessage> YammerMessage::recipient_message() const
{
    return cache ? cache->getMessage(reply_to_id) : nullptr;
}
std::shared_ptr<YammerThread> YammerMessage::thread() const { return cache ? cache->getThread(thread_id) : nullptr; }
std::shared_ptr<YammerGroup> YammerMessage::group() const { return cache ? cache->getGroup(group_id) : nullptr; }
std::shared_ptr<YammerUser> YammerMessage::direct_recipient() const
{
    return cache ? cache->getUser(direct_to_id) : nullptr;
}

YammerMessagePtr YammerMessageList::getMessage(const QString& messageId) const
{
    return cache ? cache->getMessage(messageId) : nullptr;
}

QList<YammerMessagePtr> YammerMessageList::getMessages() const
{
    // Without a cache the result keeps its length but holds only null pointers.
    QList<YammerMessagePtr> result;
    result.reserve(messages.size());
    for (const QString& messageId : messages)
        result << getMessage(messageId);
    return result;
}

void CacheManager::addThread(const std::shared_ptr<YammerThread>& r)
{
    // Fixed notation keeps the key in plain digits: 1234567890 stays "1234567890", where the
    // default format would give "1.23457e+09".
    _threads.insert(std::isnan(r->id) ? QString() : QString::number(r->id, 'f', 0), r);
}

void CacheManager::flushCache()
{
    _messages.clear();
    _users.clear();
    _bots.clear();
    _groups.clear();
    _threads.clear();
    _tags.clear();
}

} // namespace vx::attendee::yammer
