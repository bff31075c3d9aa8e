// A loopback messaging server that answers as the platform's server does:
// sessions, client pings, remote calls routed to scripted handlers,
// subscriptions and polls with pushed messages. Tests script it; the
// executable serves the sample event.
#pragma once

#include "platform/amf/Value.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace vx::platform::amf {
class AbstractMessage;
}

namespace vx::sampleserver {

class OutsideServices;
class TwitterPages;
class UrlTunnelPage;

struct ServerFault {
    QString faultCode = QStringLiteral("Server.Processing");
    QString faultString;
    QString faultDetail;
    platform::amf::Value rootCause;    // e.g. the exception as a typed record
    platform::amf::Value extendedData;

    // What the server makes of an exception a service method throws: its
    // class name and message in faultString, the exception itself as rootCause.
    static ServerFault exception(const QString& className, const QString& message, platform::amf::Value rootCause);
};

using Answer = std::variant<platform::amf::Value, ServerFault>;
using OperationHandler = std::function<Answer(const QList<platform::amf::Value>& arguments)>;
// Turns the encoded reply of a request into the bytes that are sent.
using ReplyRewrite = std::function<QByteArray(const QByteArray& reply)>;

// One message of a request, as the server read it.
struct LoggedMessage {
    std::shared_ptr<platform::amf::AbstractMessage> message; // null when the body was unreadable
    QString alias;        // the message class
    QString destination;
    QString operation;    // a remote call's method name
    int command = -1;     // a command's operation code
    QList<platform::amf::Value> arguments;
    bool small = false;   // arrived in its small form
    QString responseUri;  // "/N"

    platform::amf::Value header(const QString& name) const; // Null when absent
};

struct LoggedRequest {
    QString path;
    QByteArray body; // the raw request bytes
    QList<QPair<QByteArray, QByteArray>> httpHeaders;
    QString sessionId;
    bool newSession = false;
    QList<LoggedMessage> messages;

    QByteArray httpHeader(const QByteArray& name) const; // case-insensitive; empty when absent
};

class SampleServer : public QObject {
    Q_OBJECT

public:
    static constexpr const char* AMF_PATH = "/messagebroker/amf";
    static constexpr const char* POLLING_PATH = "/messagebroker/amfpolling";
    static constexpr const char* MOBILE_CONFIG_PATH = "/mobile_config.js";
    // The event's static content: the files of its directory "static".
    static constexpr const char* STATIC_PATH = "/static";
    // The stand-in for the platform's quiz and survey page, under the
    // dynamic content address (the server's root): GET QUIZ_PAGE_PATH/ and
    // QUIZ_PAGE_PATH/reloadQuiz.html serve static Html5SurveyQuiz/index.html
    // and Html5SurveyQuiz/reloadQuiz.html.
    static constexpr const char* QUIZ_PAGE_PATH = "/Html5SurveyQuiz";
    // A larger request body is refused with 413 and not kept.
    static constexpr qsizetype MAX_BODY_BYTES = 1 << 20;
    // The log keeps the newest requests: this many at most, and no more
    // bodies than LOG_BYTES together (the newest request stays).
    static constexpr int DEFAULT_LOG_LIMIT = 1000;
    static constexpr qsizetype LOG_BYTES = 16 << 20;

    explicit SampleServer(QObject* parent = nullptr);
    ~SampleServer() override;

    // Listens on 127.0.0.1 only; port 0 picks a free one. False when it cannot.
    bool listen(quint16 port = 0);
    quint16 port() const { return _port; }
    QString baseUrl() const;    // "http://127.0.0.1:PORT"
    QString amfUrl() const;     // baseUrl() + AMF_PATH
    QString pollingUrl() const; // baseUrl() + POLLING_PATH

    // Answers the connection service from the sample event in the directory
    // (its event.json) and serves the files of its "static" directory under
    // STATIC_PATH; false, with the reason, when it cannot be read. What the
    // attendee told the server since the last load (language, settings,
    // forum posts) is forgotten.
    bool loadEvent(const QString& directory, QString* error = nullptr);
    // Serves the files of the directory under STATIC_PATH too, where the
    // event's own static content has none of that name (files made when the
    // server starts, such as clips); false when it is not a readable directory.
    bool addStaticDirectory(const QString& directory);
    // What "${rtmp}" in the event's texts stands for (the live streams'
    // media server); set before loadEvent. Default "rtmp://127.0.0.1".
    void setRtmpBase(const QString& base) { _rtmpBase = base; }
    // What "${chat}" in the event's texts stands for: the chat server's host
    // and port, without a scheme ("127.0.0.1:port" by default: the port is
    // hunted for); set before loadEvent.
    void setChatServer(const QString& hostAndPort) { _chatServer = hostAndPort; }
    // The launch keys of the loaded event.
    const QHash<QString, QString>& eventKeys() const { return _eventKeys; }

    // Remote calls.
    void setHandler(const QString& destination, const QString& operation, OperationHandler handler);
    void setAnswer(const QString& destination, const QString& operation, const platform::amf::Value& value);
    void setFault(const QString& destination, const QString& operation, const ServerFault& fault);
    // Whether a call of the operation is answered (else it gets a fault).
    bool hasHandler(const QString& destination, const QString& operation) const;
    // Held answers wait until releaseHeld(); delayed ones for `ms` on the scheduler.
    void setHold(const QString& destination, const QString& operation, bool hold);
    void setDelay(const QString& destination, const QString& operation, int ms);
    // The reply of every request that calls the operation is sent as the
    // rewrite makes it (cut, flipped, emptied); null sends it as encoded.
    void setReplyRewrite(const QString& destination, const QString& operation, ReplyRewrite rewrite);
    int heldCount() const;
    void releaseHeld();

    // Messaging.
    // Queues a message for every subscription of the destination; answers parked polls.
    void push(const QString& destination, const platform::amf::Value& body);
    // Pushes the event's message of this name (its "pushes") to the queue
    // destination, or to every subscribed destination when none is given, each
    // with the next message number of its destination. The number of
    // destinations reached; -1 when the event names no such message.
    // POST PUSH_PATH/NAME does the same for a running server.
    int pushNamed(const QString& name, const QString& destination = {});
    QStringList pushNames() const;
    // As the platform's server does, pings every subscribed queue now and
    // then (the event's push of this name, every interval on the scheduler),
    // so that a client watching its queue for silence hears that it lives.
    // 0 stops it; off unless set.
    void setQueuePing(const QString& pushName, int intervalMs);
    static constexpr const char* QUEUE_PING_PUSH = "queuePing";
    static constexpr int QUEUE_PING_INTERVAL_MS = 60000;
    static constexpr const char* PUSH_PATH = "/sample/push";
    // Drops the subscriptions of the destination and tells their clients so.
    void invalidateSubscriptions(const QString& destination);
    int subscriptionCount(const QString& destination) const;
    void setPollWait(std::optional<int> ms);     // sent as "DSPollWait" on poll replies
    void setPollParking(int waitMs);             // 0: polls are answered at once
    void setPollFault(std::optional<ServerFault> fault);
    void setSubscribeFault(const QString& destination, std::optional<ServerFault> fault);

    // The webcast playback report: posts to this path are logged as requests
    // and answered 200, or with the failure status while one is set (0: off).
    // POST REPORT_FAILURE_PATH/STATUS sets it on a running server.
    static constexpr const char* WEBCAST_REPORT_PATH = "/restapi/event/webcastreport";
    static constexpr const char* REPORT_FAILURE_PATH = "/sample/webcastreport/fail";
    void setWebcastReportFailure(int status);
    // The bodies of the logged report posts, oldest first.
    QList<QByteArray> webcastReports() const;

    // The outside services' peer that answers LinkedIn's paths on this
    // server; loadEvent reads its account and answers from the event's
    // "linkedin.json" when there is one.
    OutsideServices& outsideServices();
    // Answers the translation requests the silent translator holds; how many.
    int releaseTranslations();
    // The URL tunnelling page and its scripted outside hosts.
    UrlTunnelPage& urlTunnelPage();
    // Twitter's search on that page; loadEvent reads it from the parts' "tunnel"."twitter".
    TwitterPages& twitterPages();

    // Transport.
    void setHttpFailure(int status);        // 0: off; else every request gets this status
    void setSessionRewriting(bool enabled); // "AppendToGatewayUrl" for a request without a session cookie

    // The newest requests, oldest first: at most logLimit() of them.
    const QList<LoggedRequest>& requests() const { return _requests; }
    // All messages of the logged requests, in order.
    QList<LoggedMessage> messages() const;
    void clearLog();
    void setLogLimit(int requests);
    int logLimit() const { return _logLimit; }
    // Messaging requests read but not answered yet (held, delayed, parked).
    int openExchanges() const;

signals:
    void requestLogged();

private:
    // What the attendee has told the server since the event was loaded.
    struct KeptState;
    // As the platform keeps them for the run: the settings that setMySettings
    // takes are those that getMySettings answers, and the name and picture
    // that getMyUserInfo answers; a forum post is listed by getForumMessages
    // and pushed to every queue as NewForumMessageAdded. Installed over the
    // event's own answers of these operations, when it has them.
    void keepSettings();
    void keepForumPosts();
    // A webcast's hall link, once pushed as changed, is the one the hall
    // lists when it is entered again.
    void keepPushedHallLinks();
    // Pushes the ServerMessage to the destination, or to every subscribed
    // one, numbered in each one's sequence; the number of destinations.
    int pushMessage(const platform::amf::Value& message, const QString& name, const QString& destination);
    void setStaticDirectory(const QString& canonicalPath);
    // The handler of the operation; null when it has none.
    OperationHandler handlerOf(const QString& destination, const QString& operation) const;
    // Pushes the named messages once the answer being made has gone out.
    void pushAfterAnswer(const QStringList& names);
    void log(LoggedRequest request);
    void trimLog();

    struct Private;
    std::unique_ptr<Private> d;
    quint16 _port = 0;
    QList<LoggedRequest> _requests;
    int _logLimit = DEFAULT_LOG_LIMIT;
    qsizetype _loggedBytes = 0;
    QHash<QString, QString> _eventKeys;
    QString _rtmpBase = QStringLiteral("rtmp://127.0.0.1");
    QString _chatServer = QStringLiteral("127.0.0.1:port");
    QHash<QString, platform::amf::Value> _namedPushes;
    QHash<QString, double> _pushSequence; // per destination, the next message number
    std::shared_ptr<KeptState> _kept;
};

} // namespace vx::sampleserver
