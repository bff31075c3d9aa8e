/*
 * Gathers playback reports as JSON items and posts them in batches to an address built from the
 * session's dynamic base URL. createLoggingObject appends to _pending, and it, the interval timer
 * and the retry timer lead to sendMessageToServer, which lets one post be out at a time. Items
 * stay queued until onAnswer sees success, so a failed batch is sent again after the retry wait
 * together with newer items; a full queue gives up its oldest item. onRegister sets up the
 * address, the network manager and the interval, onRemove sends a last batch, and the destructor
 * lets that batch finish without the proxy.
 */
#include "attendee/webcast/infra/model/report/WebcastReportProxy.h"

#include "attendee/webcast/infra/model/interfaces/KestrovaWebcastProxyInterface.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "platform/mvc/Facade.h"
#include "platform/runtime/Scheduler.h"
#include "player/PlayerI.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "standaloneWebcast/model/interfaces/KestrovaWebcastApplicationProxyInterface.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <cmath>

namespace vx::attendee::webcast {

using infra::InfraModelProxiesNames;
using platform::runtime::scheduler;

namespace {

// JSON has no NaN or infinity: such a number is sent as null.
QJsonValue number(double value)
{
    return std::isfinite(value) ? QJsonValue(value) : QJsonValue(QJsonValue::Null);
}

// A null string becomes JSON null, while an empty but non-null one stays "", so the receiver can
// tell "not known" from "empty".
QJsonValue text(const QString& value)
{
    return value.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(value);
}

} // namespace

WebcastReportProxy::WebcastReportProxy() : BaseProxy(InfraModelProxiesNames::WEBCAST_REPORT_PROXY) {}

WebcastReportProxy::~WebcastReportProxy()
{
    if (!_reply)
        return;
    // An answer must not reach a proxy that is gone.
    _reply->disconnect();
    // Without a preceding onRemove there was no final post to save, so the request is dropped;
    // _http then goes with the members.
    if (!_removed) {
        _reply->abort();
        return;
    }
    // The final post of a left webcast outlives the report: its answer is only logged.
    QNetworkReply* reply = _reply;
    // The manager owns its replies, so destroying it here would end the post. Released, it lives
    // until the handler below deletes it.
    QNetworkAccessManager* http = _http.release();
    // Copied by value, since the handler runs when this object no longer exists.
    const platform::logging::Logger log = logger();
    QObject::connect(reply, &QNetworkReply::finished, http, [reply, http, log] {
        if (reply->error() == QNetworkReply::NoError)
            log.debug(QStringLiteral("Webcast logging service success"));
        else
            log.error(QStringLiteral("Webcast logging service failed with the following message - ")
                      + reply->errorString());
        // Both deletions are deferred because this runs inside a signal of the reply, which is
        // itself a child of http.
        reply->deleteLater();
        http->deleteLater();
    });
}

void WebcastReportProxy::onRegister()
{
    const auto vars = infra::sessionVariables(*facade());
    _url = QUrl((vars ? vars->kestrovaDynamicURL() : QString()) + REPORT_PATH);
    _http = std::make_unique<QNetworkAccessManager>();
    // The reports name the attendee and the session: they go to our server only.
    _http->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    // Ticks fall every interval from the start of the visit, not from the last post.
    _interval = scheduler().createTimer([this] { sendMessageToServer(); });
    _interval->start(WebcastReportConstants::LOGGING_INTERVAL, true);
}

void WebcastReportProxy::onRemove()
{
    logger().debug(QStringLiteral("WebcastReportProxy removed"));
    // The retry timer must go before the last send: an armed one would make sendMessageToServer
    // hold the batch back.
    _interval.reset();
    _retry.reset();
    // One last post by the usual rule; after it nothing is armed or retried.
    sendMessageToServer();
    // Set after the last send, because sendMessageToServer and armRetry return at once when it is
    // true.
    _removed = true;
}

bool WebcastReportProxy::isRetryArmed() const
{
    return _retry && _retry->isActive();
}

// Takes the third comma-separated field inside the first pair of parentheses: "x(a,b,42)" gives
// 42. An empty key gives -1; a key without parentheses, with fewer than three fields or with a
// third field that is no number gives 0.
qint64 WebcastReportProxy::locationIdOf(const QString& key)
{
    if (key.isEmpty())
        return -1;
    const qsizetype open = key.indexOf(u'(');
    const qsizetype close = open < 0 ? -1 : key.indexOf(u')', open);
    if (close < 0)
        return 0;
    const QStringList fields = key.mid(open + 1, close - open - 1).split(u',');
    if (fields.size() < 3)
        return 0;
    bool ok = false;
    const qint64 id = fields.at(2).trimmed().toLongLong(&ok);
    return ok ? id : 0;
}

// Needs a registered proxy, since makeItem reads the session and the webcast through the facade.
// The item is a snapshot of this moment, however late it is posted.
void WebcastReportProxy::createLoggingObject(const QString& playbackEvent, const QString& eventType,
                                             player::PlayerI* player, platform::rtmp::NetStream* netStream,
                                             bool sendNow)
{
    if (_pending.size() >= WebcastReportConstants::LOGGING_ERROR_MAX_ITEMS) {
        _pending.removeFirst();
        // The dropped item was one the post in flight carries: its success
        // must then remove one item fewer, or it would take an unsent one.
        if (_carried > 0)
            --_carried;
    }
    _pending.append(makeItem(playbackEvent, eventType, player, netStream));
    // The first item goes out at once; later ones wait for sendNow, a full batch or the next tick.
    // Asking often does no harm, as sendMessageToServer holds back during a post or a retry wait.
    if (sendNow || _pending.size() >= WebcastReportConstants::LOGGING_NORMAL_MAX_ITEMS || _firstItem) {
        _firstItem = false;
        sendMessageToServer();
    }
}

void WebcastReportProxy::sendMessageToServer()
{
    if (_removed)
        return;
    // After a failure, ticks and new items wait for the retry as well, so they cannot shorten the
    // pause.
    if (_busy || isRetryArmed()) {
        armRetry();
        return;
    }
    if (_pending.isEmpty())
        return;
    post();
}

void WebcastReportProxy::armRetry()
{
    if (_removed || !facade())
        return;
    if (!_retry)
        _retry = scheduler().createTimer([this] {
            // Stopped first: while the timer counts as active, sendMessageToServer would only wait
            // again and never post.
            _retry->stop();
            sendMessageToServer();
        });
    // A running wait is not restarted, so frequent requests cannot keep pushing the retry back.
    if (!_retry->isActive())
        _retry->start(WebcastReportConstants::LOGGING_RETRY_INTERVAL, true);
}

void WebcastReportProxy::post()
{
    if (!_http)
        return;
    _busy = true;
    logger().debug(QStringLiteral("Calling Webcast logging service"));
    // Remembers how many items from the front of the queue this post holds; new ones are appended
    // behind them.
    _carried = int(_pending.size());
    QJsonArray items;
    for (const QJsonObject& item : std::as_const(_pending))
        items.append(item);
    const QByteArray body =
        QJsonDocument(QJsonObject{{QStringLiteral("webcastReportArray"), items}}).toJson(QJsonDocument::Compact);
    QNetworkRequest request(_url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    _reply = _http->post(request, body);
    QNetworkReply* reply = _reply;
    // With the manager as context, the connection ends with it.
    QObject::connect(reply, &QNetworkReply::finished, _http.get(), [this, reply] { onAnswer(reply); });
}

void WebcastReportProxy::onAnswer(QNetworkReply* reply)
{
    reply->deleteLater();
    if (reply == _reply)
        _reply = nullptr;
    _busy = false;
    // With 5 items posted and 2 added meanwhile, the first 5 go and 2 stay. Had one posted item
    // been dropped for space, _carried would be 4.
    if (reply->error() == QNetworkReply::NoError) {
        // Items made while the post was out stay for the next one.
        _pending.remove(0, std::min(_carried, int(_pending.size())));
        _carried = 0;
        logger().debug(QStringLiteral("Webcast logging service success"));
        return;
    }
    _carried = 0;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Without an HTTP answer, such as on a lost connection, the status reads 0 and Qt's network
    // error number is logged instead.
    const QString code = status != 0 ? QString::number(status) : QString::number(int(reply->error()));
    logger().error(QStringLiteral("Webcast logging service failed with status '") + code
                   + QStringLiteral("' and the following message - ") + reply->errorString());
    armRetry();
}

// Without a webcast model the defaults are returned, so an item can still be made.
WebcastReportProxy::WebcastFacts WebcastReportProxy::webcastFacts() const
{
    WebcastFacts facts;
    const auto model = std::dynamic_pointer_cast<KestrovaWebcastProxyInterface>(
        facade()->retrieveProxy(InfraModelProxiesNames::WEBCAST_PROXY));
    if (!model)
        return facts;
    if (const auto runtime = model->webcastRuntimeState())
        facts.status = runtime->webcastStatus;
    facts.deliveryType = model->deliveryType();
    facts.fullscreen = model->isFullscreen();
    facts.live = model->liveState() != nullptr;
    facts.streamTime = model->currentStreamTime();
    return facts;
}

// Sources that are absent mostly give null fields, so an item is made even without a player or
// session variables. The net stream is not read.
QJsonObject WebcastReportProxy::makeItem(const QString& playbackEvent, const QString& eventType,
                                         player::PlayerI* player, platform::rtmp::NetStream*) const
{
    const platform::mvc::Facade& f = *facade();
    const auto vars = infra::sessionVariables(f);
    const auto application = std::dynamic_pointer_cast<standaloneWebcast::KestrovaWebcastApplicationProxyInterface>(
        f.retrieveProxy(InfraModelProxiesNames::MAIN_APPLICATION_PROXY));
    QString key;
    if (application)
        key = application->subLocationPK().isEmpty() ? application->locationPK() : application->subLocationPK();

    const WebcastFacts webcast = webcastFacts();
    QJsonObject item;
    item.insert(QStringLiteral("playbackEvent"), text(playbackEvent));
    item.insert(QStringLiteral("eventType"), text(eventType));
    // The device clock plus the delta, as the platform reads it.
    item.insert(QStringLiteral("clientDate"),
                number(double(scheduler().currentTimeMs()) + (vars ? vars->clientServerTimeDelta() : qQNaN())));
    item.insert(QStringLiteral("userPK"), vars ? text(vars->userPK()) : QJsonValue(QJsonValue::Null));
    item.insert(QStringLiteral("sessionSuffix"), vars ? number(vars->sessionSuffix()) : QJsonValue(QJsonValue::Null));
    item.insert(QStringLiteral("webcastId"), double(locationIdOf(key)));
    item.insert(QStringLiteral("webcastState"), text(webcast.status));
    item.insert(QStringLiteral("mediaUrl"), player ? text(player->targetUrl()) : QJsonValue(QJsonValue::Null));
    // The webcast's delivery type wins over the player's; with neither, the null string is sent as
    // JSON null.
    const QString origin = !webcast.deliveryType.isEmpty() ? webcast.deliveryType
                           : player                        ? player->cdnType()
                                                           : QString();
    item.insert(QStringLiteral("mediaOriginType"), text(origin));
    item.insert(QStringLiteral("volumeLevel"), player ? number(player->volume()) : QJsonValue(QJsonValue::Null));
    item.insert(QStringLiteral("isFullScreen"), webcast.fullscreen);
    // Our net stream keeps no transfer statistics to read a rate from.
    item.insert(QStringLiteral("connectionSpeed"), 0);
    // A live webcast reports the model's stream time, a recording the player's position; a
    // recording without a player gives NaN, hence null.
    const double elapsed = webcast.live ? webcast.streamTime : player ? player->currentTime() : qQNaN();
    item.insert(QStringLiteral("playbackElapsedTime"), number(elapsed));
    return item;
}

} // namespace vx::attendee::webcast
