#include "attendee/yammer/model/YammerRecords.h"

#include "attendee/yammer/model/CacheManager.h"
#include "common/infra/ApplicationFacade.h"
#include "platform/mvc/ClientContext.h"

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
QString& baseUrl()
{
    return infra::ApplicationFacade::contextInUse()->get<YammerSite>().baseUrl;
}
} // namespace

YammerSite YammerSite::fromEnvironment()
{
    return {usable(qEnvironmentVariable("VX_YAMMER_BASE_URL", YammerURL::DEFAULT_BASE_URL))};
}

QString YammerURL::BASE_URL() { return baseUrl(); }
void YammerURL::setBaseUrl(const QString& url) { baseUrl() = usable(url); }

QString completeMugshot(const QString& stored)
{
    if (stored.isEmpty())
        return {};
    if (stored.contains(QLatin1String("http://")) || stored.contains(QLatin1String("https://")))
        return stored;
    if (stored.contains(QLatin1String("ttp://")) || stored.contains(QLatin1String("ttps://")))
        return QLatin1Char('h') + stored;
    return YammerURL::BASE_URL() + stored;
}

std::shared_ptr<YammerUser> YammerMessage::sender() const
{
    if (sender_type == YammerTypes::USER_TYPE)
        return CacheManager::instance().getUser(sender_id);
    if (sender_type == YammerTypes::BOT_TYPE)
        return CacheManager::instance().getBot(sender_id);
    return nullptr;
}

std::shared_ptr<YammerMessage> YammerMessage::recipient_message() const
{
    return CacheManager::instance().getMessage(reply_to_id);
}
std::shared_ptr<YammerThread> YammerMessage::thread() const { return CacheManager::instance().getThread(thread_id); }
std::shared_ptr<YammerGroup> YammerMessage::group() const { return CacheManager::instance().getGroup(group_id); }
std::shared_ptr<YammerUser> YammerMessage::direct_recipient() const
{
    return CacheManager::instance().getUser(direct_to_id);
}

YammerMessagePtr YammerMessageList::getMessage(const QString& messageId) const
{
    return CacheManager::instance().getMessage(messageId);
}

QList<YammerMessagePtr> YammerMessageList::getMessages() const
{
    QList<YammerMessagePtr> result;
    result.reserve(messages.size());
    for (const QString& messageId : messages)
        result << getMessage(messageId);
    return result;
}

CacheManager& CacheManager::instance()
{
    return infra::ApplicationFacade::contextInUse()->get<CacheManager>();
}

void CacheManager::addThread(const std::shared_ptr<YammerThread>& r)
{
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
