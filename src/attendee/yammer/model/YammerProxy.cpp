/*
 * Signs the user in to Yammer, keeps the token in protected storage and turns feed answers into a
 * list of posts grouped by thread. Work enters by two routes: openLogin waits for a token event
 * and has the account's network checked, while the poll timer runs updateData, whose answer passes
 * through onFeed and fill. _token gets its value in handleYammerConnectionStatusChangedMessage,
 * for a new status and a restored record alike, and updateData sends no request without it.
 * Callbacks of the store, the requesters and the token event do nothing once _alive has expired.
 */
#include "attendee/yammer/model/YammerProxy.h"

#include "attendee/yammer/YammerNotificationNames.h"
#include "attendee/yammer/model/CacheManager.h"
#include "attendee/yammer/model/YammerParser.h"
#include "platform/mvc/Facade.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/utils/NavigateToURL.h"
#include "mobile/attendee/components/yammer/GotTokenEvent.h"
#include "platform/collections/ObjectRef.h"
#include "platform/store/ProtectedStore.h"
#include "platform/runtime/Scheduler.h"
#include "proxy/flashproxy/features/yammer/pub/YammerRecords.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <cmath>

namespace vx::attendee::yammer {

using flashproxy::yammer::YammerConnectionStatusFDTO;
using flashproxy::yammer::YammerTokenFDTO;
using Names = YammerNotificationNames;

namespace {
// Both NaN, the initial value of _feedId, and 0 mean that no single group is chosen. NaN needs its
// own test because it equals nothing.
bool wholeNetwork(double feedId) { return std::isnan(feedId) || feedId == 0; }
} // namespace

// The timer's callback may capture this without the _alive check, since the proxy owns the timer.
YammerProxy::YammerProxy()
    : BaseProxy(NAME), _yammersArray(std::make_unique<platform::collections::ListCollection>()),
      _pollTimer(platform::runtime::scheduler().createTimer([this] { updateData(); }))
{
}

// Defined here because the header only declares Timer, and destroying the unique_ptr needs the
// complete type. _alive is the last member declared, so it goes first and the weak references
// expire before the requesters are destroyed.
YammerProxy::~YammerProxy() = default;

// Blanks, "(" and "," become "_", and ":" becomes "-"; a closing bracket stays. For example "a
// b:c(d" gives "yammer_token_a_b-c_d". Changing this mapping would make records already stored
// under the old names unreachable.
QString YammerProxy::storeName(const QString& userPK)
{
    QString name = userPK;
    static const QRegularExpression blank(QStringLiteral("\\s"));
    name.replace(blank, QStringLiteral("_"));
    name.replace(u':', u'-');
    name.replace(u'(', u'_');
    name.replace(u',', u'_');
    return STORE_PREFIX + name;
}

QString YammerProxy::userPK() const
{
    const auto vars = infra::sessionVariables(*facade());
    return vars ? vars->userPK() : QString();
}

bool YammerProxy::isPolling() const { return _pollTimer->isActive(); }

// Built anew on every call, so a changed base address in the context applies from the next request
// on.
YammerPaths YammerProxy::paths() const
{
    return YammerPaths(facade()->context().get<YammerSite>().baseUrl);
}

void YammerProxy::stopPolling() { _pollTimer->stop(); }

// A running timer is left alone, so repeated calls do not restart its interval.
void YammerProxy::startPolling()
{
    if (!_pollTimer->isActive())
        _pollTimer->start(POLL_INTERVAL_MS, true);
}

void YammerProxy::resetAndUpdate()
{
    _yammersArray->removeAll();
    _failures = 0;
    updateData();
}

// Asks the store at most once until logout() allows it again. A store that answers inside read()
// has set _token before the return below; with a slower one this returns false and restored()
// announces the sign-in later.
bool YammerProxy::isLoggedIn()
{
    if (!_token && !_storeOpened) {
        _storeOpened = true;
        // The number is copied into the callback; logout() raises the member, so an answer to an
        // earlier read no longer matches and is dropped.
        const int generation = _storeGeneration;
        const std::weak_ptr<int> weak = _alive;
        // Set only for the duration of the read() call, which lets restored() tell an immediate
        // answer from a late one.
        _reading = true;
        platform::runtime::ProtectedStore::instance().read(
            storeName(userPK()), [this, weak, generation](const std::optional<QString>& record) {
                if (!weak.expired() && _storeGeneration == generation)
                    restored(record);
            });
        _reading = false;
    }
    return _token.has_value();
}

void YammerProxy::restored(const std::optional<QString>& record)
{
    // A token that arrived while the store was being read wins over the stored one.
    if (_token || !record)
        return;
    const QJsonObject stored = QJsonDocument::fromJson(record->toUtf8()).object();
    const QString token = stored.value(QLatin1String("token")).toString();
    // logout() leaves a record with an empty token behind, and unreadable JSON ends here as well.
    if (token.isEmpty())
        return;
    auto status = std::make_shared<YammerConnectionStatusFDTO>();
    status->status = CONNECTED;
    status->accessToken = std::make_shared<YammerTokenFDTO>();
    status->accessToken->token = token;
    status->accessToken->userPK = stored.value(QLatin1String("userPK")).toString();
    // A missing or null exhibitionId becomes NaN, which the writing side leaves out of the record
    // again.
    status->accessToken->exhibitionId = stored.value(QLatin1String("exhibitionId")).toDouble(NOT_A_NUMBER);
    const bool late = !_reading;
    // Takes the same path as a status from the server, so _lastStatus and _token are set together
    // and the record is written back.
    handleYammerConnectionStatusChangedMessage(nullptr, status);
    // A keychain answers after the panel asked: the panels hear it as a sign-in.
    if (late)
        sendNotification(Names::YAMMER_TOKEN, status);
}

// Only CONNECTED with a non-empty token counts as signed in. Any other status, including null,
// clears _token but leaves the stored record as it is.
void YammerProxy::handleYammerConnectionStatusChangedMessage(const std::shared_ptr<flashproxy::ServerMessage>&,
                                                             const YammerStatusPtr& status)
{
    _lastStatus = status;
    if (status && status->status == CONNECTED && status->accessToken && !status->accessToken->token.isEmpty()) {
        _token = status->accessToken->token;
        QJsonObject record;
        record.insert(QStringLiteral("token"), status->accessToken->token);
        record.insert(QStringLiteral("userPK"), status->accessToken->userPK);
        // JSON has no NaN, so an unset id is left out.
        if (!std::isnan(status->accessToken->exhibitionId))
            record.insert(QStringLiteral("exhibitionId"), status->accessToken->exhibitionId);
        platform::runtime::ProtectedStore::instance().write(
            storeName(userPK()), QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact)));
    } else {
        _token.reset();
    }
}

void YammerProxy::logout()
{
    _token.reset();
    _lastStatus.reset();
    stopPolling();
    _yammersArray->removeAll();
    _failures = 0;
    _feedRequester.cancel();
    // The record is overwritten under the same user's name, so that the next isLoggedIn() finds no
    // token in it.
    platform::runtime::ProtectedStore::instance().write(
        storeName(userPK()), QStringLiteral("{\"token\":\"\",\"userPK\":\"\",\"exhibitionId\":null}"));
    _storeOpened = false;
    // Together with the cleared _storeOpened this permits a new read while discarding one still
    // under way.
    ++_storeGeneration;
}

// The tunnel request itself goes to the session's dynamic URL and carries the Yammer address and
// the bearer line as arguments. Without session variables the tunnel address is empty.
infra::UrlTunnelRequest YammerProxy::request(const QString& address, const QString& token) const
{
    const auto vars = infra::sessionVariables(*facade());
    return infra::UrlTunnelRequest(infra::UrlTunnelRequest::POST, vars ? vars->kestrovaDynamicURL() : QString(), address,
                                   infra::UrlTunnelRequest::bearerLine(token),
                                   platform::runtime::scheduler().currentTimeMs());
}

// Needs a token and either a network or a group id. If that is missing, polling stops too, so the
// timer does not repeat the error every minute.
void YammerProxy::updateData()
{
    if ((_network.isEmpty() && wholeNetwork(_feedId)) || !_token) {
        logger().error(QStringLiteral("no network(={0}) or feed (={1}) or accessToken (={2})"), _network,
                       QString::number(_feedId), _token ? QStringLiteral("true") : QStringLiteral("false"));
        stopPolling();
        return;
    }
    // The cast to qint64 keeps the id in plain digits: as a double, 12345678 would print as
    // "1.23457e+07".
    const QString address =
        wholeNetwork(_feedId)
            ? paths().POST_MESSAGE()
            : paths().MESSAGES() + YammerPaths::MESSAGES_IN_GROUP + QString::number(qint64(_feedId)) + YammerPaths::JSON;
    // The latest status takes precedence over _token, which serves when there is no status or it
    // has no access token.
    const QString token = _lastStatus && _lastStatus->accessToken ? _lastStatus->accessToken->token : *_token;
    const std::weak_ptr<int> weak = _alive;
    _feedRequester.send(request(address, token), [this, weak](const infra::UrlTunnelRequester::Answer& answer) {
        if (!weak.expired())
            onFeed(answer);
    });
}

void YammerProxy::onFeed(const infra::UrlTunnelRequester::Answer& answer)
{
    if (!answer.ok) {
        logger().error(QStringLiteral("yammer request failed, {0}"), answer.error);
        countFailure();
        return;
    }
    const QString text = answer.body;
    // These bodies are compared as plain text before any JSON is parsed. Listeners are notified,
    // but the shown posts and the failure count stay as they were.
    if (text == QLatin1String("401") || text == QLatin1String("404")) {
        sendNotification(Names::POSTS_UPDATED);
        return;
    }
    _threads.clear();
    YammerMessageList list;
    try {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
        // A valid array such as [1] is rejected too; in that case Qt reports no parse error, hence
        // the separate text.
        if (!doc.isObject())
            throw std::runtime_error(error.error == QJsonParseError::NoError ? "the answer is not an object"
                                                                             : error.errorString().toStdString());
        // May throw after part of the references has entered the cache. The catch below then
        // counts a failure, and the posts already shown stay until the limit is reached.
        list = YammerParser::parseMessages(doc.object(), facade()->context().get<CacheManager>(), paths().BASE_URL());
    } catch (const std::exception& e) {
        // The answer is the feed's own text, never the token.
        logger().error(QStringLiteral("Error in yammer result, result={0}, error={1}"), text.left(500),
                       QString::fromUtf8(e.what()));
        countFailure();
        return;
    }
    // An empty page leaves the shown posts in place and does not reset the failure count; only a
    // filled page does.
    if (list.messages.isEmpty()) {
        sendNotification(Names::POSTS_UPDATED);
        return;
    }
    fill(list.getMessages());
    sendNotification(Names::POSTS_UPDATED);
    _failures = 0;
}

// Two passes, because a reply may come before its thread's first message in the feed: the first
// collects the messages that answer nothing and fixes the order of threads, the second adds the
// replies.
void YammerProxy::fill(const QList<YammerMessagePtr>& messages)
{
    QStringList order;
    for (const YammerMessagePtr& m : messages) {
        if (!m || !m->reply_to_id.isEmpty())
            continue;
        _threads[m->thread_id].append(m);
        order << m->thread_id;
    }
    for (const YammerMessagePtr& m : messages) {
        if (!m || m->reply_to_id.isEmpty())
            continue;
        // Replies whose thread has no opening message on this page are left out. The check for an
        // empty list also keeps index 1 valid.
        auto found = _threads.find(m->thread_id);
        // Each reply goes in directly behind the opening message, so replies end up in reverse
        // feed order: R with replies a, b, c becomes R, c, b, a.
        if (found != _threads.end() && !found->isEmpty())
            found->insert(1, m);
    }
    QVariantList items;
    for (const QString& thread : order)
        for (const YammerMessagePtr& m : _threads.value(thread))
            if (!items.contains(platform::collections::objectItem(m)))
                items << platform::collections::objectItem(m);
    _yammersArray->setSource(items);
}

// With a limit of 3, the first two failures change only the count. The third clears the posts,
// reports the problem, stops polling and starts the count again from zero.
void YammerProxy::countFailure()
{
    if (++_failures < FAILURES_TO_STOP)
        return;
    _failures = 0;
    _yammersArray->removeAll();
    sendNotification(Names::YAMMER_CONNECTION_PROBLEM);
    stopPolling();
}

QString YammerProxy::authorizationUrl() const
{
    const QString scheme = _appPath == QLatin1String("webcast")  ? QStringLiteral("webcast-app")
                           : _appPath == QLatin1String("quessa") ? QStringLiteral("qs-app")
                                                                 : QStringLiteral("vx-app");
    // The question mark is written as %3F so that "app=" stays part of the redirect address and
    // does not read as the start of a query in the outer one.
    QString redirect = addDynamicUrl(QStringLiteral("Client/social/yammer.html%3Fapp=") + scheme);
    if (redirect.startsWith(QLatin1String("http:")))
        redirect.replace(0, 5, QStringLiteral("https:"));
    return paths().BASE_URL() + QStringLiteral("dialog/oauth?client_id=") + _clientId +
           QStringLiteral("&redirect_uri=") + redirect + QStringLiteral("&response_type=token");
}

void YammerProxy::openLogin(bool open)
{
    if (!open)
        return;
    infra::NavigateToURL::call(authorizationUrl(), QStringLiteral("_blank"));
    // A repeated call opens the browser again but keeps the one listener already waiting.
    if (_tokenListener)
        return;
    const std::weak_ptr<int> weak = _alive;
    _tokenListener = std::make_shared<std::function<void(const mobile::GotTokenEvent&)>>(
        [this, weak](const mobile::GotTokenEvent& event) {
            if (!weak.expired())
                onToken(event.token);
        });
    mobile::GotTokenEvent::addListener(_tokenListener);
}

void YammerProxy::onToken(const QString& token)
{
    // Only the first token after openLogin is taken: clearing the listener makes further events
    // end here, until openLogin registers a new one.
    if (!_tokenListener)
        return;
    _tokenListener.reset();
    auto status = std::make_shared<YammerConnectionStatusFDTO>();
    status->accessToken = std::make_shared<YammerTokenFDTO>();
    status->accessToken->token = token;
    // The same object goes into the callback below, so the name and state that onCurrentUser fills
    // in are visible through _lastStatus as well. _token stays untouched here.
    _lastStatus = status;
    const std::weak_ptr<int> weak = _alive;
    _userRequester.send(request(paths().CURRENT_USER(), token),
                        [this, weak, status](const infra::UrlTunnelRequester::Answer& answer) {
                            if (!weak.expired())
                                onCurrentUser(answer, status);
                        });
}

// A failed request or an unreadable answer ends the sign-in without a notification, and the status
// does not become CONNECTED.
void YammerProxy::onCurrentUser(const infra::UrlTunnelRequester::Answer& answer, const YammerStatusPtr& status)
{
    if (!answer.ok) {
        logger().error(QStringLiteral("yammer request failed, {0}"), answer.error);
        return;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(answer.body.toUtf8());
    if (!doc.isObject())
        return;
    std::shared_ptr<YammerCurrentUser> user;
    try {
        user = YammerParser::parseCurrentUser(doc.object(), paths().BASE_URL());
    } catch (const std::exception& e) {
        logger().error(QStringLiteral("yammer current user unreadable, {0}"), QString::fromUtf8(e.what()));
        return;
    }
    status->accessToken->screenName = user->full_name;
    status->status = CONNECTED;
    // Only the configured network is lowered, so the domains are expected in lower case:
    // "Example.COM" matches "example.com". With no network configured the account counts as being
    // on the wrong one.
    if (!_network.isEmpty() && user->network_domains.contains(_network.toLower()))
        sendNotification(Names::YAMMER_TOKEN, status);
    else
        sendNotification(Names::YAMMER_WRONG_NETWORK, user->full_name);
}

} // namespace vx::attendee::yammer
