/*
 * Collects formatted log lines and posts them to the server in batches, one post at a time. Lines
 * below Info wait in a short context list until a line of Info or above moves them, with itself,
 * into the list to send. That line is posted at once or left to the timer, depending on whether a
 * post is out, the timer runs or a post succeeded shortly before. Sent lines stay stored until the
 * answer comes, so a failed post can be repeated.
 */
#include "common/infra/model/utils/logging/ServerLoggingTarget.h"

#include "common/infra/Version.h"
#include "platform/runtime/Scheduler.h"

#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>
#include <cmath>

namespace vx::infra {

using platform::logging::Log;
using platform::logging::LogEvent;
using platform::logging::LogLevel;

namespace {
const QString LOG_ENTRY_PATH = QStringLiteral("/flashdebug/addLogEntry.action");

QString decimal(double value)
{
    // QString::number would write "nan". The 'f' format below avoids an exponent: 1234567890123
    // stays in plain digits, where the default would give 1.23457e+12.
    if (std::isnan(value))
        return QStringLiteral("NaN");
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

// Every character but the unreserved ones is escaped, so that no value can
// add a parameter or change the meaning of another.
QString encoded(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
} // namespace

std::shared_ptr<ServerLoggingTarget> ServerLoggingTarget::instance;

ServerLoggingTarget::ServerLoggingTarget(qint32 exhibitionId, qint32 eventId, const QString& userPK,
                                         double sessionId, const QString& locationPK,
                                         const QString& dynamicContentUrl, const QString& ticket)
    : _url(dynamicContentUrl + LOG_ENTRY_PATH), _httpService(std::make_unique<QNetworkAccessManager>()),
      _ticket(ticket)
{
    // The post carries the ticket: no redirect may take it to another origin.
    _httpService->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("eid"), QString::number(exhibitionId));
    query.addQueryItem(QStringLiteral("seid"), QString::number(eventId));
    query.addQueryItem(QStringLiteral("userPK"), encoded(userPK));
    query.addQueryItem(QStringLiteral("sessionId"), decimal(sessionId));
    query.addQueryItem(QStringLiteral("locationPK"), encoded(locationPK));
    _url.setQuery(query);

    setFilters({QStringLiteral("com.kestrova.*")});
    // Debug lines must get in, because internalLog keeps them as context for a later line.
    setLevel(LogLevel::Debug);
    includeTime = true;
    includeLevel = true;
    includeCategory = true;
}

ServerLoggingTarget::~ServerLoggingTarget()
{
    // An answer must not reach a target that is gone.
    if (_reply) {
        // abort() emits finished(), so the connection is cut first; otherwise onPostFinished would
        // run and could start the timer during destruction.
        _reply->disconnect();
        _reply->abort();
    }
}

std::shared_ptr<ServerLoggingTarget> ServerLoggingTarget::createInstance(qint32 exhibitionId, qint32 eventId,
                                                                         const QString& userPK, double sessionId,
                                                                         const QString& locationPK,
                                                                         const QString& dynamicContentUrl,
                                                                         const QString& ticket)
{
    // The old target leaves Log before the new one takes its place. The new one receives no lines
    // until enableServerLogger() adds it.
    resetInstance();
    instance = std::make_shared<ServerLoggingTarget>(exhibitionId, eventId, userPK, sessionId, locationPK,
                                                     dynamicContentUrl, ticket);
    return instance;
}

void ServerLoggingTarget::resetInstance()
{
    if (instance)
        Log::removeTarget(instance);
    instance.reset();
}

void ServerLoggingTarget::enableServerLogger()
{
    if (instance)
        Log::addTarget(instance);
}

void ServerLoggingTarget::disableServerLogger()
{
    // Only detaches: waiting lines and a running timer stay, so lines already taken in are still
    // sent.
    if (instance)
        Log::removeTarget(instance);
}

bool ServerLoggingTarget::isTimerRunning() const
{
    return _intervalTimer && _intervalTimer->isActive();
}

void ServerLoggingTarget::internalLog(const QString& line, const LogEvent& event)
{
    _messageLevel = event.level;
    if (_messageLevel < LogLevel::Info) {
        _nonErrorMessageStorage.append(line);
        if (_nonErrorMessageStorage.size() > NON_ERROR_STORAGE_LIMIT)
            _nonErrorMessageStorage.removeFirst();
        return;
    }

    // The context goes in ahead of its line and is then cleared, so that it is queued once. After
    // 60 Debug lines and an error, the last 50 and the error are queued.
    _failedMessagesStorage.append(_nonErrorMessageStorage);
    _nonErrorMessageStorage.clear();
    _failedMessagesStorage.append(line.left(STORAGE_CHARS_LIMIT));
    trimStorage();

    const qint64 now = platform::runtime::scheduler().currentTimeMs();
    // A zero stamp means no success yet. With a success at 100000, a line at 107000 waits for the
    // timer, while one at 116000 may go at once.
    const bool recentSuccess = _lastMessageTimeStamp != 0 && now - _lastMessageTimeStamp < SERVICE_CALL_INTERVAL;
    if (_isServiceBusy || isTimerRunning() || recentSuccess)
        scheduleFlush();
    else
        flush();
}

void ServerLoggingTarget::trimStorage()
{
    qsizetype chars = 0;
    for (const QString& kept : std::as_const(_failedMessagesStorage))
        chars += kept.size() + 1;
    // The newest line always stays, even if its newline takes it past the character bound. If a
    // post carries 500 lines and one more arrives, the oldest goes and the index falls to 499, so
    // success leaves the new line stored.
    while (_failedMessagesStorage.size() > STORAGE_LIMIT
           || (chars > STORAGE_CHARS_LIMIT && _failedMessagesStorage.size() > 1)) {
        chars -= _failedMessagesStorage.takeFirst().size() + 1;
        // The dropped line was one the outstanding post carries: its success
        // must then remove one line fewer, or it would take unsent ones.
        if (_sendMessageIndex > 0)
            --_sendMessageIndex;
    }
}

void ServerLoggingTarget::scheduleFlush()
{
    if (_failedMessagesStorage.isEmpty())
        stopTimer();
    else if (!isTimerRunning())
        startTimer();
}

void ServerLoggingTarget::flush()
{
    sendMessage(_failedMessagesStorage.join(QLatin1Char('\n')), int(_failedMessagesStorage.size()));
}

void ServerLoggingTarget::sendMessage(const QString& text, int lineCount)
{
    // The waiting lines stay stored; the handler of the outstanding post's answer arranges their
    // sending.
    if (_isServiceBusy) {
        if (isTimerRunning())
            startTimer();
        return;
    }
    _isServiceBusy = true;
    stopTimer();
    if (lineCount > 0)
        _sendMessageIndex = lineCount;

    QByteArray form = "logEntry=" + QUrl::toPercentEncoding(text + QStringLiteral(" build number : ")
                                                            + Version::BUILD_NUMBER);
    if (!_ticket.isEmpty())
        form += "&KestrovaTicket=" + QUrl::toPercentEncoding(_ticket);

    QNetworkRequest request(_url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    _reply = _httpService->post(request, form);
    QNetworkReply* reply = _reply;
    QObject::connect(reply, &QNetworkReply::finished, _httpService.get(), [this, reply] { onPostFinished(reply); });
}

void ServerLoggingTarget::onPostFinished(QNetworkReply* reply)
{
    // The reply is still emitting its signal here, so it cannot be deleted directly.
    reply->deleteLater();
    if (reply == _reply)
        _reply = nullptr;
    // Without an HTTP answer the attribute is empty and gives 0, which leads to onPostFailed.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() == QNetworkReply::NoError)
        onPostSucceeded();
    else if (status == 413)
        onPostTooLarge();
    else
        onPostFailed();
}

void ServerLoggingTarget::onPostSucceeded()
{
    // New lines are appended, so the carried ones are at the front: with an index of 3 and 5
    // stored, the last 2 remain.
    const int carried = std::min(_sendMessageIndex, int(_failedMessagesStorage.size()));
    _failedMessagesStorage.remove(0, carried);
    _sendMessageIndex = 0;
    _lastMessageTimeStamp = platform::runtime::scheduler().currentTimeMs();
    _isServiceBusy = false;
    // Lines that came while the post was out started the timer; it sends them.
    scheduleFlush();
}

void ServerLoggingTarget::onPostTooLarge()
{
    const int carried = std::min(_sendMessageIndex, int(_failedMessagesStorage.size()));
    _failedMessagesStorage.remove(0, carried);
    _sendMessageIndex = 0;
    _isServiceBusy = false;
    scheduleFlush();
}

void ServerLoggingTarget::onPostFailed()
{
    _isServiceBusy = false;
    // The lines stay and go out again with newer ones after the interval. The index is cleared
    // because no post carries them now.
    _sendMessageIndex = 0;
    if (!isTimerRunning() && !_failedMessagesStorage.isEmpty())
        startTimer();
}

void ServerLoggingTarget::startTimer()
{
    if (!_intervalTimer)
        _intervalTimer = platform::runtime::scheduler().createTimer([this] { flush(); });
    _intervalTimer->start(SERVICE_CALL_INTERVAL, true);
}

void ServerLoggingTarget::stopTimer()
{
    if (_intervalTimer)
        _intervalTimer->stop();
}

} // namespace vx::infra
