/*
 * Searches a hashtag through the URL tunnel and turns the JSON answers into the tweet list. A
 * search needs both a hashtag and a token, which comes from a pushed status or from the protected
 * store; setHashTag searches at once and the timer repeats it. An answer goes to handleResult,
 * which rebuilds the list if the first status changed, or to handleError, which counts in
 * _failures. Callbacks of the timer, the store and the requester hold _alive weakly and do nothing
 * once the proxy is gone.
 */
#include "attendee/twitter/model/TwitterProxy.h"

#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/utils/UrlTunnelRequest.h"
#include "common/twitter/TwitterNotificationNames.h"
#include "attendee/twitter/model/Tweet.h"
#include "platform/collections/ListCollection.h"
#include "platform/collections/ObjectRef.h"
#include "platform/mvc/Facade.h"
#include "platform/oauth/OAuth1Signer.h"
#include "platform/store/ProtectedStore.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/TextLinkifier.h"
#include "proxy/flashproxy/features/twitter/pub/TwitterRecords.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <cmath>
#include <stdexcept>

namespace vx::attendee::twitter {

using common::twitter::TwitterNotificationNames;
using flashproxy::twitter::TwitterConnectionStatusFDTO;
using flashproxy::twitter::TwitterTokenFDTO;
using platform::oauth::OAuth1Signer;

namespace {

// An empty array and the number 0 are not empty here: "statuses": [] goes on to the comparison in
// handleResult, while a missing field ends before it.
bool isEmptyValued(const QJsonValue& value)
{
    return value.isUndefined() || value.isNull() || (value.isBool() && !value.toBool())
        || (value.isString() && value.toString().isEmpty());
}

QJsonArray asList(const QJsonValue& statuses)
{
    if (statuses.isArray())
        return statuses.toArray();
    return QJsonArray{statuses};
}

// A required field that is missing or null throws, and handleResult catches it; a value of another
// type, such as a number, reads as an empty string.
QString text(const QJsonObject& object, const char* key, bool required)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (required && (value.isUndefined() || value.isNull()))
        throw std::runtime_error(std::string("the status has no ") + key);
    return value.toString();
}

} // namespace


TwitterProxy::TwitterProxy(const TwitterSettings& settings)
    : BaseProxy(infra::InfraModelProxiesNames::TWITTER_PROXY), _settings(settings),
      _tweets(new platform::collections::ListCollection), _requester(std::make_unique<infra::UrlTunnelRequester>()),
      _seconds([] { return platform::runtime::scheduler().currentTimeMs() / 1000; })
{
}

// QPointer does not own the list, so it is deleted here; data() is null if something else deleted
// it before.
TwitterProxy::~TwitterProxy() { delete _tweets.data(); }

void TwitterProxy::onRegister() { restoreFromStore(); }

platform::runtime::Timer& TwitterProxy::timer()
{
    if (!_timer) {
        const std::weak_ptr<int> alive = _alive;
        _timer = platform::runtime::scheduler().createTimer([this, alive] {
            if (alive.lock())
                search();
        });
    }
    return *_timer;
}

bool TwitterProxy::isPolling() const { return _timer && _timer->isActive(); }

bool TwitterProxy::isSearching() const { return _requester->isBusy(); }

void TwitterProxy::stopPolling()
{
    if (_timer)
        _timer->stop();
}

void TwitterProxy::startPolling()
{
    if (!timer().isActive())
        timer().start(POLLING_INTERVAL, true);
}

bool TwitterProxy::isLoggedIn() { return _token.has_value(); }

void TwitterProxy::restoreFromStore()
{
    if (_storeTouched || _token)
        return;
    _storeTouched = true;
    const std::weak_ptr<int> alive = _alive;
    platform::runtime::ProtectedStore::instance().read(STORED_TOKEN, [this, alive](std::optional<QString> record) {
        // A sign-in that came first wins over the stored one.
        if (!alive.lock() || !record || _token)
            return;
        // A record that isn't JSON gives an empty object, whose empty secret is refused below.
        const QJsonObject stored = QJsonDocument::fromJson(record->toUtf8()).object();
        const auto vars = facade() ? infra::sessionVariables(*facade()) : nullptr;
        // Only a record of the session's own user signs in; without session variables there is no
        // user to compare, so the record is left unused.
        if (stored.value(QLatin1String("secret")).toString().isEmpty() || !vars
            || stored.value(QLatin1String("userPK")).toString() != vars->userPK())
            return;
        auto token = std::make_shared<TwitterTokenFDTO>();
        token->userPK = stored.value(QLatin1String("userPK")).toString();
        token->token = stored.value(QLatin1String("token")).toString();
        token->secret = stored.value(QLatin1String("secret")).toString();
        token->screenName = stored.value(QLatin1String("screenName")).toString();
        // NaN stands for no exhibition id, which saveToken leaves out of the record.
        token->exhibitionId = stored.value(QLatin1String("exhibitionId")).toDouble(std::nan(""));
        auto status = std::make_shared<TwitterConnectionStatusFDTO>();
        status->status = CONNECTED;
        status->accessToken = token;
        // Takes the same way as a pushed status, so _token and _lastStatus are set together; the
        // record is also written again.
        handleTwitterConnectionStatusChangedMessage(nullptr, status);
    });
}

void TwitterProxy::saveToken(const TwitterTokenFDTO& token)
{
    _storeTouched = true;
    QJsonObject record{{QStringLiteral("userPK"), token.userPK},
                       {QStringLiteral("token"), token.token},
                       {QStringLiteral("secret"), token.secret},
                       {QStringLiteral("screenName"), token.screenName}};
    // JSON has no NaN; leaving the field out makes restoreFromStore come back to NaN.
    if (!std::isnan(token.exhibitionId))
        record.insert(QStringLiteral("exhibitionId"), token.exhibitionId);
    platform::runtime::ProtectedStore::instance().write(
        STORED_TOKEN, QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact)));
}

void TwitterProxy::handleTwitterConnectionStatusChangedMessage(const std::shared_ptr<flashproxy::ServerMessage>&,
                                                               const std::shared_ptr<TwitterConnectionStatusFDTO>& status)
{
    _lastStatus = status;
    if (status && status->status == CONNECTED && status->accessToken) {
        _token = Token{status->accessToken->token, status->accessToken->secret};
        saveToken(*status->accessToken);
        return;
    }
    // Any other status drops the token in memory only: the stored record stays, and the next timed
    // search finds no token and stops the timer.
    _token.reset();
}

void TwitterProxy::logout()
{
    _token.reset();
    _lastStatus.reset();
    _previous.reset();
    stopPolling();
    _requester->cancel();
    _tweets->removeAll();
    _failures = 0;
    _storeTouched = true;
    platform::runtime::ProtectedStore::instance().remove(STORED_TOKEN);
}

void TwitterProxy::setHashTag(const QString& hashTag)
{
    _hashTag = hashTag;
    _tweets->removeAll();
    // Without this the new tag's first answer would be compared with the old tag's newest tweet,
    // and an equal created_at would leave the cleared list empty.
    _previous.reset();
    _failures = 0;
    search();
}

QString TwitterProxy::signedSearchAddress() const
{
    if (!_token)
        return {};
    // The tag is encoded here, as a bare # would start the fragment: "#event" becomes q=%23event.
    // The result is written out fully encoded below, so that the address sent is the one signed.
    const QUrl search(_settings.searchAddress() + QStringLiteral("?q=") + OAuth1Signer::percentEncode(_hashTag),
                      QUrl::StrictMode);
    const platform::oauth::OAuthCredentials credentials{_settings.consumerKey, _settings.consumerSecret,
                                                        _token->token, _token->secret};
    return OAuth1Signer::signedQueryUrl(QStringLiteral("GET"), search, credentials, OAuth1Signer::newNonce(),
                                        _seconds())
        .toString(QUrl::FullyEncoded);
}

// Past the first check facade() is dereferenced, so the proxy must be registered before it holds
// both a hashtag and a token.
void TwitterProxy::search()
{
    if (_hashTag.isEmpty() || !_token) {
        logger().error(QStringLiteral("no hashtag(={0}) or accessToken (={1})"), _hashTag,
                       _token ? QStringLiteral("held") : QStringLiteral("none"));
        stopPolling();
        return;
    }
    // The OAuth travels in the query; the tunnel carries no header line, so
    // the token goes nowhere but into the signature.
    const auto vars = infra::sessionVariables(*facade());
    const infra::UrlTunnelRequest request(infra::UrlTunnelRequest::GET, vars ? vars->kestrovaDynamicURL() : QString(),
                                          signedSearchAddress());
    const std::weak_ptr<int> alive = _alive;
    _requester->send(request, [this, alive](const infra::UrlTunnelRequester::Answer& answer) {
        if (!alive.lock())
            return;
        if (answer.ok)
            handleResult(answer.body);
        else
            handleError(QStringLiteral("twitter request failed, %1").arg(answer.error));
    });
}

// The result holds copies of the host and the targets and no pointer to the proxy, so a tweet can
// still be linked after the proxy is gone.
Tweet::Linker TwitterProxy::linker() const
{
    platform::ui::TextLinkifier::Targets targets;
    targets.prefix = QStringLiteral("event:");
    const QString web = _settings.webHost;
    targets.web = [](const QString& address) {
        return address.contains(QStringLiteral("://")) ? address : QStringLiteral("http://") + address;
    };
    targets.email = [](const QString& address) { return QStringLiteral("mailto:") + address; };
    targets.mention = [web](const QString& name) { return QStringLiteral("http://") + web + QLatin1Char('/') + name; };
    targets.hashtag = [web](const QString& tag) {
        return QStringLiteral("http://") + web + QStringLiteral("/search?q=%23") + OAuth1Signer::percentEncode(tag);
    };
    return [targets](const QString& text) { return platform::ui::TextLinkifier::linkify(text, targets); };
}

void TwitterProxy::handleResult(const QString& body)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body.toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        // Both values go into one arg call, so a %2 inside the body is not taken for a
        // placeholder.
        handleError(QStringLiteral("Error in twitter result, result=%1, error=%2").arg(body, parseError.errorString()),
                    body);
        return;
    }
    // Told for each answer that parses, before the list is looked at; a rebuild from a list with
    // entries tells it again below. So a first answer with tweets gives two, an unchanged one
    // gives one.
    sendNotification(TwitterNotificationNames::TWITS_UPDATED);
    const QJsonValue statuses = document.object().value(QLatin1String("statuses"));
    if (isEmptyValued(statuses))
        return;
    const QJsonArray list = asList(statuses);
    // Only the first statuses are compared. An empty new list counts as unchanged and keeps the
    // rows. So does a first status without metadata, provided the earlier one had a created_at.
    if (_previous && !_previous->isEmpty()) {
        const QJsonObject before = _previous->first().toObject();
        bool changed = false;
        if (!list.isEmpty()) {
            const QJsonValue first = list.first();
            changed = !before.contains(QLatin1String("created_at"))
                || (first.isObject() && first.toObject().contains(QLatin1String("metadata"))
                    && first.toObject().value(QLatin1String("created_at")) != before.value(QLatin1String("created_at")));
        }
        if (!changed)
            return;
    }
    // Kept before the rebuild, so a faulty answer that comes again with the same first created_at
    // is not rebuilt and counted each time.
    _previous = list;
    try {
        rebuild(list);
    } catch (const std::exception& error) {
        handleError(QStringLiteral("Error in twitter result, result=%1, error=%2")
                        .arg(body, QString::fromUtf8(error.what())),
                    body);
        return;
    }
    if (!list.isEmpty())
        sendNotification(TwitterNotificationNames::TWITS_UPDATED);
    // Reached only after a rebuild: an unchanged answer returns earlier and leaves the count, so
    // failures add up across it.
    _failures = 0;
}

void TwitterProxy::rebuild(const QJsonArray& statuses)
{
    // One instant for all rows of an answer, so their ages agree with each other.
    const qint64 now = platform::runtime::scheduler().currentTimeMs();
    // Linked when a row shows its tweet, not all at once here.
    const auto link = std::make_shared<const Tweet::Linker>(linker());
    QVariantList items;
    items.reserve(statuses.size());
    try {
        addTweets(statuses, now, link, items);
    } catch (...) {
        // The statuses before the faulty one still show.
        _tweets->setSource(std::move(items));
        throw;
    }
    // One change for the whole answer, not one per tweet.
    _tweets->setSource(std::move(items));
}

void TwitterProxy::addTweets(const QJsonArray& statuses, qint64 now, const std::shared_ptr<const Tweet::Linker>& link,
                             QVariantList& items) const
{
    for (const QJsonValue& entry : statuses) {
        if (entry.isNull() || entry.isUndefined())
            continue;
        const QJsonObject status = entry.toObject();
        const QJsonValue userValue = status.value(QLatin1String("user"));
        if (!userValue.isObject())
            throw std::runtime_error("the status has no user");
        const QJsonObject user = userValue.toObject();
        auto tweet = std::make_shared<Tweet>();
        tweet->content = text(status, "text", true);
        // A missing time throws; one that can't be read only leaves the age empty.
        const QString createdAt = text(status, "created_at", true);
        tweet->image = user.value(QLatin1String("profile_image_url_https")).toString();
        tweet->link = status.value(QLatin1String("source")).toString();
        tweet->linker = link;
        tweet->author = user.value(QLatin1String("name")).toString();
        tweet->authorURL = QStringLiteral("https://") + _settings.webHost + QLatin1Char('/')
            + user.value(QLatin1String("screen_name")).toString();
        tweet->time = TweetTime::returnTweetAge(createdAt, now);
        // Appended once filled, so a throw at a later status leaves whole tweets in items, which
        // rebuild still shows.
        items.append(platform::collections::objectItem(tweet));
    }
}

void TwitterProxy::handleError(const QString& message, const QString& body)
{
    logger().error(QStringLiteral("{0}"), message);
    if (!body.isEmpty())
        logger().debug(body);
    // Failures one and two return here; the third goes on. The count then starts again at 0, so
    // polling started anew has three more failures to go.
    if (++_failures < FAILURES_BEFORE_PROBLEM)
        return;
    _failures = 0;
    _tweets->removeAll();
    sendNotification(TwitterNotificationNames::TWITTER_CONNECTION_PROBLEM);
    stopPolling();
}

} // namespace vx::attendee::twitter
