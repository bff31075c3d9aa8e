/*
 * Serves AMF messaging clients, plus some plain web pages, on the loopback address. A POST to a
 * message broker path becomes an Exchange with one reply slot per body; answer() fills a slot at
 * once or leaves it empty for resolve(), and finish() writes the response when no slot is empty.
 * Remoting calls are answered by scripts keyed by destination and operation, while pushed messages
 * wait in client queues until a poll collects them. Handlers, queues and sessions live in Private,
 * shared by the public setters and the request path; requests are logged before their replies are
 * written.
 */
#include "SampleServer.h"

#include "KeptState.h"
#include "OutsideServices.h"
#include "SampleEvent.h"
#include "TwitterPages.h"
#include "UrlTunnelPage.h"

#include "platform/amf/Amf0Reader.h"
#include "platform/amf/Amf0Writer.h"
#include "platform/amf/AmfError.h"
#include "platform/amf/Convert.h"
#include "platform/amf/FlexMessages.h"
#include "platform/amf/Packet.h"
#include "platform/remoting/CommandOperation.h"
#include "platform/runtime/Scheduler.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <QtHttpServer/QHttpServer>
#include <QtHttpServer/QHttpServerRequest>
#include <QtHttpServer/QHttpServerResponder>
#include <QtNetwork/QTcpSocket>

#include <exception>

#include <sys/socket.h>

namespace vx::sampleserver {

namespace amf = platform::amf;
using amf::AbstractMessage;
using amf::Value;

namespace {

using platform::remoting::CommandOperation;

QString newUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

// Message timestamps come from the scheduler that also runs the reply delays and parked polls, as
// milliseconds in a double.
double now()
{
    return double(platform::runtime::scheduler().currentTimeMs());
}

// The newline keeps pairs apart that would otherwise join to the same text: "ab" with "c" and "a"
// with "bc" give different keys. This holds as long as neither part contains a newline itself.
QString key(const QString& destination, const QString& operation)
{
    return destination + u'\n' + operation;
}

// What goes back for one request body.
struct Reply {
    // The body's response URI followed by "/onResult" or "/onStatus", which is how the client
    // finds the responder that waits for it.
    QString target;
    Value value;
};

} // namespace

// Joins class name and message with " : ", so "a.B" and "no seat" give the fault string "a.B : no
// seat". The detail and the extended data keep their defaults.
ServerFault ServerFault::exception(const QString& className, const QString& message, amf::Value rootCause)
{
    ServerFault f;
    f.faultCode = QStringLiteral("Server.Processing");
    f.faultString = className + QStringLiteral(" : ") + message;
    f.rootCause = std::move(rootCause);
    return f;
}

// An entry logged for an unreadable body has no message; it yields null here, so callers can ask
// without checking first.
Value LoggedMessage::header(const QString& name) const
{
    return message ? message->header(name) : Value::null();
}

// Header names are compared without regard to case and the first match wins. A missing header and
// one with an empty value both come back empty.
QByteArray LoggedRequest::httpHeader(const QByteArray& name) const
{
    for (const auto& [k, v] : httpHeaders) {
        if (k.compare(name, Qt::CaseInsensitive) == 0)
            return v;
    }
    return {};
}

// The server's whole request state. Ownership matters most here: the open list owns the exchanges
// that still wait for a reply, while slots refer to them weakly, so a late reply to a vanished
// exchange has no effect.
struct SampleServer::Private {
    struct Script {
        // May be empty, because setting a hold, a delay or a rewrite also creates the script;
        // remoting() then answers that the method was not found.
        OperationHandler handler;
        // Takes precedence over delayMs: a held reply waits for releaseHeld(), however long or
        // short the delay is.
        bool hold = false;
        int delayMs = 0;
        ReplyRewrite rewrite;
    };
    // One HTTP request until every one of its bodies is answered.
    struct Exchange {
        std::unique_ptr<QHttpServerResponder> responder;
        // Turns null when the socket is deleted, which is how finish() notices that nobody is left
        // to write to.
        QPointer<QTcpSocket> socket;
        quint16 version = 3;
        // One entry per body, in request order. An entry without a value is still pending and
        // holds back the whole response.
        QList<std::optional<Reply>> replies;
        // Stays empty when the request named a known session; finish() then sends no Set-Cookie
        // header.
        QByteArray setCookie;
        QString gatewaySuffix;
        ReplyRewrite rewrite; // of an operation the request calls
    };
    using ExchangePtr = std::shared_ptr<Exchange>;
    // The place of one pending reply. The reference is weak so that held replies, delay timers and
    // parked polls do not keep an exchange alive by themselves.
    struct Slot {
        std::weak_ptr<Exchange> exchange;
        int index = 0;
    };
    struct Held {
        Slot slot;
        Reply reply;
    };
    struct Client {
        QString id;
        // Decided by the client's last ping or login; later acknowledgements follow it, whereas
        // errors and message batches go out in the full form.
        bool small = false;
        QHash<QString, QString> subscriptions; // subscription id -> destination
        // Messages in the order they were pushed, kept until batch() takes them all or the client
        // disconnects.
        QList<Value> queue;
        // Set while a poll waits for a message. The fields below belong to that poll and are
        // needed to build its reply later.
        std::optional<Slot> parked;
        std::shared_ptr<AbstractMessage> parkedPoll;
        QString parkedUri;
        // Counts the parkings, so that the timer of an earlier poll can tell that the parked one
        // is no longer its own.
        int parkGeneration = 0;
    };

    SampleServer* q;
    QHttpServer http;
    std::unique_ptr<platform::runtime::Timer> queuePing;
    OutsideServices outside;
    // Translation requests the silent translator holds.
    std::vector<std::pair<QUrl, std::unique_ptr<QHttpServerResponder>>> heldTranslations;
    UrlTunnelPage tunnel;
    TwitterPages twitter;
    QHash<QString, Script> scripts;
    QSet<QString> sessions;
    QHash<QString, std::shared_ptr<Client>> clients;
    // The owning references. Once onRequest() has returned, a pending exchange lives only through
    // this list, until finish() removes it.
    QList<ExchangePtr> open;
    QList<Held> held;
    // Without a value the wait header is left out of poll replies altogether; 0 is a value and is
    // sent.
    std::optional<int> pollWait;
    // 0 turns parking off, and an empty poll is then answered at once.
    int parkMs = 0;
    std::optional<ServerFault> pollFault;
    QHash<QString, ServerFault> subscribeFaults;
    int httpFailure = 0;
    int reportFailure = 0;
    bool sessionRewriting = true;
    // The event's static content (pictures, templates), canonical; empty when none.
    QString staticDirectory;
    QStringList moreStaticDirectories; // canonical, asked after the event's
    // The clients' connections, reset when the server goes.
    QList<QPointer<QTcpSocket>> connections;
    // Handed to the scheduler together with the one-shot timers, whose callbacks use this object;
    // it lives exactly as long as the object does.
    std::shared_ptr<int> alive = std::make_shared<int>(0);

    explicit Private(SampleServer* owner) : q(owner) {}

    void onRequest(const QHttpServerRequest& request, QHttpServerResponder&& responder);
    void serveStatic(const QString& relative, QHttpServerResponder&& responder);
    void webcastReport(const QHttpServerRequest& request, QHttpServerResponder&& responder);
    std::optional<Reply> answer(const ExchangePtr& exchange, int index, const QString& responseUri,
                                const std::shared_ptr<AbstractMessage>& m, LoggedMessage& log, bool onlyBody);
    std::optional<Reply> remoting(const ExchangePtr& exchange, int index, const QString& responseUri,
                                  const std::shared_ptr<amf::RemotingMessage>& m, const std::shared_ptr<Client>& client);
    std::optional<Reply> poll(const ExchangePtr& exchange, int index, const QString& responseUri,
                              const std::shared_ptr<AbstractMessage>& m, const std::shared_ptr<Client>& client,
                              bool onlyBody);
    std::shared_ptr<Client> clientFor(const QString& dsId);
    void resolve(const Slot& slot, Reply reply);
    void finish(const ExchangePtr& exchange);
    void answerParked(Client& client, std::optional<Reply> reply = {});
    Reply batch(Client& client, const QString& responseUri, const std::shared_ptr<AbstractMessage>& pollMessage);

    // An acknowledgement of the request carrying the body; with a fresh client
    // id, or else the request's own when it has one.
    std::shared_ptr<amf::AcknowledgeMessage> acknowledgement(const std::shared_ptr<AbstractMessage>& request,
                                                             const Value& body, bool freshClientId) const;
    static Reply resultReply(const QString& responseUri, const std::shared_ptr<amf::AcknowledgeMessage>& a,
                             bool small);
    Reply ack(const QString& responseUri, const std::shared_ptr<AbstractMessage>& request, const Value& body,
              bool small) const;
    Reply error(const QString& responseUri, const std::shared_ptr<AbstractMessage>& request,
                const ServerFault& fault) const;
    void addPollWait(AbstractMessage& m) const;
};

// ---- replies ----

std::shared_ptr<amf::AcknowledgeMessage> SampleServer::Private::acknowledgement(
    const std::shared_ptr<AbstractMessage>& request, const Value& body, bool freshClientId) const
{
    auto a = std::make_shared<amf::AcknowledgeMessage>();
    // Without a request the correlation id is an empty string rather than a null one.
    a->correlationId = request ? request->messageId : QStringLiteral("");
    // A request with client id "S" gets "S" back unless a fresh id was asked for. A request
    // without a client id gets a new one in either case. Subscribing relies on this to return the
    // subscription's id.
    a->clientId = !freshClientId && request && !request->clientId.isEmpty() ? request->clientId : newUuid();
    a->destination = QString();
    a->messageId = newUuid();
    a->timestamp = now();
    a->body = body;
    return a;
}

// A response URI "/5" becomes the target "/5/onResult". The small form is chosen by the caller,
// since this function does not know the client.
Reply SampleServer::Private::resultReply(const QString& responseUri,
                                         const std::shared_ptr<amf::AcknowledgeMessage>& a, bool small)
{
    return Reply{responseUri + QStringLiteral("/onResult"), small ? amf::toSmallMessage(a) : Value(a)};
}

Reply SampleServer::Private::ack(const QString& responseUri, const std::shared_ptr<AbstractMessage>& request,
                                 const Value& body, bool small) const
{
    return resultReply(responseUri, acknowledgement(request, body, false), small);
}

// Errors keep the full message form even for clients that use small messages. The request is null
// when its body could not be read; correlation is then an empty string, and client id and
// destination keep their defaults.
Reply SampleServer::Private::error(const QString& responseUri, const std::shared_ptr<AbstractMessage>& request,
                                   const ServerFault& fault) const
{
    auto e = std::make_shared<amf::ErrorMessage>();
    if (request) {
        e->correlationId = request->messageId;
        e->clientId = request->clientId;
        e->destination = request->destination;
    } else {
        e->correlationId = QStringLiteral("");
    }
    e->messageId = newUuid();
    e->timestamp = now();
    e->body = Value::null();
    e->faultCode = fault.faultCode;
    e->faultString = fault.faultString;
    e->faultDetail = fault.faultDetail;
    e->rootCause = fault.rootCause;
    e->extendedData = fault.extendedData;
    return Reply{responseUri + QStringLiteral("/onStatus"), Value(e)};
}

void SampleServer::Private::addPollWait(AbstractMessage& m) const
{
    if (pollWait)
        m.setHeader(QStringLiteral("DSPollWait"), Value(qint32(*pollWait)));
}

// Does not return null. An empty id or "nil" marks a first contact and creates a client under a
// new id, whatever kind of message brought it; the caller must send that id back if the client is
// to be recognised later.
std::shared_ptr<SampleServer::Private::Client> SampleServer::Private::clientFor(const QString& dsId)
{
    if (dsId.isEmpty() || dsId == QLatin1String("nil")) {
        auto c = std::make_shared<Client>();
        c->id = newUuid();
        clients.insert(c->id, c);
        return c;
    }
    auto it = clients.find(dsId);
    if (it != clients.end())
        return *it;
    // An id the server does not know is adopted rather than refused, so a client that kept its id
    // from an earlier run carries on, though without its former subscriptions.
    auto c = std::make_shared<Client>();
    c->id = dsId;
    clients.insert(dsId, c);
    return c;
}

// ---- requests ----

namespace {

// One body of the packet as read; the request's target string is skipped, because routing goes by
// the message inside.
struct ReadBody {
    QString response;
    std::optional<Value> value; // nullopt: unreadable
    bool small = false;         // the message came in a small form
};

// A one-element strict array, the switch to AMF3, then an inline externalizable
// traits of a three-letter alias: "DSC", "DSA" or "DSK".
bool isSmallForm(QByteArrayView body)
{
    static const QByteArray prefix = QByteArray::fromHex("0a00000001110a0707");
    // The size test must come first, as first() and sliced() need their range to exist. The prefix
    // has 9 bytes and the alias 3, so anything under 12 bytes is not a small form. Only the first
    // two letters of the alias are compared.
    return body.size() >= prefix.size() + 3 && body.first(prefix.size()) == QByteArrayView(prefix)
           && body.sliced(prefix.size(), 2) == QByteArrayView("DS");
}

// The packet framing, read body by body so that one unreadable body is
// answered as such and the others still are. Nullopt when the framing itself is broken.
std::optional<std::pair<quint16, QList<ReadBody>>> readRequest(const QByteArray& bytes)
{
    // Where the current reader's view begins in the whole packet. Reader positions count from
    // there, so the absolute position is the sum of both.
    qsizetype offset = 0;
    try {
        auto reader = std::make_unique<amf::Amf0Reader>(QByteArrayView(bytes));
        const quint16 version = reader->readU16();
        const quint16 headerCount = reader->readU16();
        // Headers are read only to get past them. Their declared lengths are ignored, so a header
        // value that cannot be decoded makes the whole packet unreadable.
        for (quint16 i = 0; i < headerCount; ++i) {
            reader->readUtf8();
            reader->readU8();
            reader->readU32();
            reader->reset();
            reader->readValue();
        }
        const quint16 bodyCount = reader->readU16();
        QList<ReadBody> bodies;
        for (quint16 i = 0; i < bodyCount; ++i) {
            ReadBody b;
            reader->readUtf8(); // target
            b.response = reader->readUtf8();
            const quint32 length = reader->readU32();
            const qsizetype start = offset + reader->position();
            // A usable length makes the body independent of its content: it is decoded from its
            // own slice, and reading resumes behind it even if decoding failed. With offset 0,
            // position 30 and length 50, the slice covers bytes 30 to 79 and the next reader
            // starts at 80.
            if (length != amf::UNKNOWN_LENGTH && start + qsizetype(length) <= bytes.size()) {
                b.small = isSmallForm(QByteArrayView(bytes).sliced(start, length));
                try {
                    b.value = amf::decodeAmf0(QByteArrayView(bytes).sliced(start, length));
                } catch (const amf::DecodeError&) {
                }
                offset = start + length;
                reader = std::make_unique<amf::Amf0Reader>(QByteArrayView(bytes).sliced(offset));
            } else {
                // With no usable length, only reading the value shows where the next body begins.
                // A decoding error here therefore leaves the loop and fails the whole packet, and
                // the small form is not detected.
                reader->reset();
                b.value = reader->readValue();
            }
            bodies.append(std::move(b));
        }
        return std::make_pair(version, bodies);
    } catch (const amf::DecodeError&) {
        return std::nullopt;
    }
}

// Precondition: each reply has a value, since they are dereferenced unchecked; finish() makes sure
// of it. The order of the replies is the order of the request's bodies.
QByteArray encodeReply(quint16 version, const QString& gatewaySuffix, const QList<std::optional<Reply>>& replies)
{
    // As the platform's server writes it: every length field 1, response URIs empty.
    QByteArray out;
    amf::Amf0Writer w(out);
    w.writeU16(version);
    w.writeU16(gatewaySuffix.isEmpty() ? 0 : 1);
    if (!gatewaySuffix.isEmpty()) {
        // This header tells the client to append the suffix to the address it calls from now on,
        // which carries the session for clients that do not send cookies.
        w.writeUtf8(QStringLiteral("AppendToGatewayUrl"));
        w.writeU8(1);
        w.writeU32(1);
        w.reset();
        w.writeValue(Value(gatewaySuffix));
    }
    w.writeU16(quint16(replies.size()));
    for (const auto& r : replies) {
        w.writeUtf8(r->target);
        w.writeUtf8(QString());
        w.writeU32(1);
        w.reset();
        w.writeValue(r->value);
    }
    return out;
}

// Splits "a=1; JSESSIONID=AB" at the semicolons, trims the parts and returns "AB"; the 11 skipped
// characters are the name with its equals sign. The name is case-sensitive, the first match wins,
// and the result is empty when there is none.
QString cookieSession(const QByteArray& cookieHeader)
{
    for (const QByteArray& part : cookieHeader.split(';')) {
        const QByteArray p = part.trimmed();
        if (p.startsWith("JSESSIONID="))
            return QString::fromLatin1(p.mid(11));
    }
    return {};
}

} // namespace

// The path is stored unchecked. It must be canonical and without a trailing slash, because
// serveStatic() compares it, with a slash added, to the start of canonical file paths. An empty
// path switches the directory off.
void SampleServer::setStaticDirectory(const QString& canonicalPath)
{
    d->staticDirectory = canonicalPath;
}

// Returns false only when the path is not a readable directory; adding the same one again is a
// success that changes nothing. Directories are searched in the order they were added.
bool SampleServer::addStaticDirectory(const QString& directory)
{
    const QFileInfo info(directory);
    if (!info.isDir() || !info.isReadable())
        return false;
    const QString canonical = info.canonicalFilePath();
    if (!d->moreStaticDirectories.contains(canonical))
        d->moreStaticDirectories.append(canonical);
    return true;
}

// Takes a name relative to the static directories and sends the first regular file found, the
// event's own directory before the added ones. Whatever goes wrong ends in the same 404.
void SampleServer::Private::serveStatic(const QString& relative, QHttpServerResponder&& responder)
{
    auto notFound = [&responder] {
        responder.write(QByteArrayLiteral("not found"), QByteArrayLiteral("text/plain"),
                        QHttpServerResponder::StatusCode::NotFound);
    };
    if (relative.isEmpty())
        return notFound();
    QString canonical;
    for (const QString& directory : QStringList{staticDirectory} + moreStaticDirectories) {
        if (directory.isEmpty())
            continue;
        // Only files inside the static directories: no way out through "..", links or absolute paths.
        const QString found = QFileInfo(QDir(directory).filePath(relative)).canonicalFilePath();
        // The slash matters: without it the directory "/srv/a" would also admit "/srv/ab/x". The
        // canonical path is empty when the file does not exist, so that case falls through to the
        // next directory.
        if (!found.isEmpty() && found.startsWith(directory + u'/') && QFileInfo(found).isFile()) {
            canonical = found;
            break;
        }
    }
    if (canonical.isEmpty())
        return notFound();
    QFile file(canonical);
    if (!file.open(QIODevice::ReadOnly))
        return notFound();
    static const QHash<QString, QByteArray> types{
        {QStringLiteral("jpg"), "image/jpeg"}, {QStringLiteral("jpeg"), "image/jpeg"},
        {QStringLiteral("png"), "image/png"},  {QStringLiteral("gif"), "image/gif"},
        {QStringLiteral("txt"), "text/plain"}, {QStringLiteral("json"), "application/json"},
        {QStringLiteral("html"), "text/html; charset=utf-8"}, {QStringLiteral("pdf"), "application/pdf"},
        {QStringLiteral("ics"), "text/calendar"}, {QStringLiteral("mp4"), "video/mp4"},
        {QStringLiteral("mp3"), "audio/mpeg"}, {QStringLiteral("flv"), "video/x-flv"}};
    // The type goes by the last suffix of the resolved file, so a link is typed by its target.
    // Upper case is accepted, and unknown suffixes are sent as plain bytes.
    const QByteArray type = types.value(QFileInfo(canonical).suffix().toLower(), "application/octet-stream");
    responder.write(file.readAll(), type);
}

// The report is logged before the failure is decided, so webcastReports() also returns those that
// were answered with an error.
void SampleServer::Private::webcastReport(const QHttpServerRequest& request, QHttpServerResponder&& responder)
{
    LoggedRequest log;
    log.path = request.url().path();
    log.body = request.body();
    log.httpHeaders = request.headers();
    q->log(std::move(log));
    if (reportFailure != 0) {
        responder.write(QByteArrayLiteral("failure"), QByteArrayLiteral("text/plain"),
                        QHttpServerResponder::StatusCode(reportFailure));
        return;
    }
    responder.write(QByteArrayLiteral("{}"), QByteArrayLiteral("application/json"));
}

// Tries the fixed pages in turn and treats what is left as a message broker call. Each branch must
// either write to the responder or hand it over, and then return. Only webcast reports and broker
// calls reach the log.
void SampleServer::Private::onRequest(const QHttpServerRequest& request, QHttpServerResponder&& responder)
{
    // Sockets deleted since the last request have turned null and are dropped, which keeps the
    // list from growing over a long run. The destructor needs the remaining ones.
    connections.removeAll(nullptr);
    if (QTcpSocket* socket = responder.socket(); socket && !connections.contains(socket))
        connections.append(socket);
    if (request.body().size() > MAX_BODY_BYTES) {
        responder.write(QByteArrayLiteral("request body too large"), QByteArrayLiteral("text/plain"),
                        QHttpServerResponder::StatusCode::PayloadTooLarge);
        return;
    }
    const QString fullPath = request.url().path();
    // "/messagebroker/amf;jsessionid=AB" is routed as "/messagebroker/amf"; the part after the
    // semicolon is looked at again when the session is determined.
    const qsizetype semicolon = fullPath.indexOf(u';');
    const QString path = semicolon < 0 ? fullPath : fullPath.left(semicolon);
    if (path == QLatin1String(MOBILE_CONFIG_PATH) && request.method() == QHttpServerRequest::Method::Get) {
        // The remote mobile configuration: the attendee edition accepts every
        // version from 0.1 on, so the sample never forces an update.
        const QString document = QStringLiteral("{\"halvoria\": {\"android_min_version\": \"0.1\", "
                                                "\"playStore_link\": \"%1/store.html\"}}")
                                     .arg(q->baseUrl());
        responder.write(document.toUtf8(), QByteArrayLiteral("application/javascript"));
        return;
    }
    if (path.startsWith(QLatin1String(STATIC_PATH) + u'/') && request.method() == QHttpServerRequest::Method::Get) {
        serveStatic(path.mid(qsizetype(qstrlen(STATIC_PATH)) + 1), std::move(responder));
        return;
    }
    if (path.startsWith(QLatin1String(QUIZ_PAGE_PATH) + u'/') && request.method() == QHttpServerRequest::Method::Get) {
        // The quiz page lies under the dynamic content address, the server's
        // root here; its files are among the static ones.
        const QString file = path.mid(1);
        // Only the leading slash was dropped, so the quiz page's own folder remains part of the
        // file name, unlike the static prefix above, which is cut off. An address ending in a
        // slash means that folder's index page.
        serveStatic(file.endsWith(u'/') ? file + QStringLiteral("index.html") : file, std::move(responder));
        return;
    }
    if (path.startsWith(QLatin1String(PUSH_PATH) + u'/') && request.method() == QHttpServerRequest::Method::Post) {
        const QString name = path.mid(qsizetype(qstrlen(PUSH_PATH)) + 1);
        // Counts destinations, not clients. 0 means the push exists but nobody is subscribed,
        // which is still a success; only a negative number means an unknown name.
        const int reached = q->pushNamed(name);
        if (reached < 0) {
            responder.write(QByteArrayLiteral("no such push"), QByteArrayLiteral("text/plain"),
                            QHttpServerResponder::StatusCode::NotFound);
            return;
        }
        responder.write(QStringLiteral("pushed to %1\n").arg(reached).toUtf8(), QByteArrayLiteral("text/plain"));
        return;
    }
    if (path == QLatin1String(WEBCAST_REPORT_PATH) && request.method() == QHttpServerRequest::Method::Post) {
        webcastReport(request, std::move(responder));
        return;
    }
    if (path.startsWith(QLatin1String(REPORT_FAILURE_PATH) + u'/') && request.method() == QHttpServerRequest::Method::Post) {
        bool ok = false;
        const int status = path.mid(qsizetype(qstrlen(REPORT_FAILURE_PATH)) + 1).toInt(&ok);
        // 0 turns failing off; anything else must be an HTTP error status.
        if (!ok || (status != 0 && (status < 400 || status > 599))) {
            responder.write(QByteArrayLiteral("status 0 or 400-599"), QByteArrayLiteral("text/plain"),
                            QHttpServerResponder::StatusCode::BadRequest);
            return;
        }
        // Stays in force for all later webcast reports until 0 is posted or the setter changes it.
        reportFailure = status;
        responder.write(QStringLiteral("report failure %1\n").arg(status).toUtf8(), QByteArrayLiteral("text/plain"));
        return;
    }
    if (path == QLatin1String(OutsideServices::USER_FILES_PATH) && request.method() == QHttpServerRequest::Method::Post) {
        const OutsideServices::Response response = outside.upload(request.url(), request.body(), q->baseUrl());
        responder.write(response.body, response.contentType, QHttpServerResponder::StatusCode(response.status));
        return;
    }
    // Avatars are recognised by their path alone, whatever the request method; no value means the
    // path is not an uploaded avatar, and routing goes on.
    if (const auto avatar = outside.uploadedAvatar(path)) {
        responder.write(*avatar, QByteArrayLiteral("image/jpeg"));
        return;
    }
    if (path == QLatin1String(OutsideServices::TRANSLATOR_PATH)) {
        // Without a response the translator is being silent: the responder moves into the held
        // list, which keeps the request unanswered until releaseTranslations().
        if (const auto response = outside.translate(request.url()))
            responder.write(response->body, response->contentType, QHttpServerResponder::StatusCode(response->status));
        else
            heldTranslations.push_back({request.url(), std::make_unique<QHttpServerResponder>(std::move(responder))});
        return;
    }
    if (path == QLatin1String(UrlTunnelPage::PATH)) {
        const auto method = request.method() == QHttpServerRequest::Method::Get
                                ? QStringLiteral("GET")
                                : request.method() == QHttpServerRequest::Method::Post ? QStringLiteral("POST")
                                                                                        : QStringLiteral("OTHER");
        const UrlTunnelPage::Response response = tunnel.answer(method, request.url().query(QUrl::FullyEncoded).toLatin1());
        responder.write(response.body, response.contentType, QHttpServerResponder::StatusCode(response.status));
        return;
    }
    if (OutsideServices::handles(path)) {
        // The outside services' peer checks the signature of the address as sent.
        QUrl url = request.url();
        // Scheme, host and port are replaced by the address the server listens on, so the check
        // does not depend on how the request's own URL was put together. Path and query stay as
        // they came.
        url.setScheme(QStringLiteral("http"));
        url.setHost(QStringLiteral("127.0.0.1"));
        url.setPort(q->port());
        const auto method = request.method() == QHttpServerRequest::Method::Get ? QStringLiteral("GET") : QStringLiteral("OTHER");
        const OutsideServices::Response response = outside.answer(method, url);
        responder.write(response.body, response.contentType, QHttpServerResponder::StatusCode(response.status));
        return;
    }
    static const QStringList endpoints{
        QStringLiteral("/messagebroker/amf"), QStringLiteral("/messagebroker/amfpolling"),
        QStringLiteral("/messagebroker/amfsecure"), QStringLiteral("/messagebroker/amfpollingsecure")};
    if (!endpoints.contains(path) || request.method() != QHttpServerRequest::Method::Post) {
        responder.write(QByteArrayLiteral("not found"), QByteArrayLiteral("text/plain"),
                        QHttpServerResponder::StatusCode::NotFound);
        return;
    }

    LoggedRequest log;
    log.path = fullPath;
    log.body = request.body();
    log.httpHeaders = request.headers();

    // A failing server still logs the raw request, but it reads no messages and starts no session.
    if (httpFailure != 0) {
        q->log(std::move(log));
        responder.write(QByteArrayLiteral("failure"), QByteArrayLiteral("text/plain"),
                        QHttpServerResponder::StatusCode(httpFailure));
        return;
    }

    auto exchange = std::make_shared<Exchange>();
    // The cookie takes precedence; the address parameter counts only when the cookie is missing or
    // empty. The parameter has to follow the first semicolon directly, and its name is matched in
    // lower case.
    QString session = cookieSession(log.httpHeader("Cookie"));
    const bool sawCookie = !session.isEmpty();
    if (session.isEmpty() && semicolon >= 0) {
        const QString param = fullPath.mid(semicolon + 1);
        if (param.startsWith(QLatin1String("jsessionid=")))
            session = param.mid(11);
    }
    // An unknown id is replaced rather than adopted, unlike client ids. A client that sent an
    // outdated cookie gets only a new cookie, as it has shown that it returns them; one without a
    // cookie gets the cookie and, if rewriting is on, the address suffix as well.
    if (!sessions.contains(session)) {
        session = QUuid::createUuid().toString(QUuid::Id128).toUpper();
        sessions.insert(session);
        log.newSession = true;
        exchange->setCookie = "JSESSIONID=" + session.toLatin1() + "; Path=/; HttpOnly";
        if (sessionRewriting && !sawCookie)
            exchange->gatewaySuffix = QStringLiteral(";jsessionid=") + session;
    }
    log.sessionId = session;

    const auto read = readRequest(log.body);
    if (!read) {
        q->log(std::move(log));
        responder.write(QByteArrayLiteral("unreadable packet"), QByteArrayLiteral("text/plain"),
                        QHttpServerResponder::StatusCode::BadRequest);
        return;
    }
    exchange->version = read->first;
    // The socket has to be fetched before the next line moves the responder away.
    exchange->socket = responder.socket();
    exchange->responder = std::make_unique<QHttpServerResponder>(std::move(responder));
    const QList<ReadBody>& bodies = read->second;
    // Creates the slots empty, that is, pending. A packet without bodies has no slots, so finish()
    // answers it immediately with an empty list.
    exchange->replies.resize(bodies.size());
    // From here the exchange outlives this call if a reply is held, delayed or parked.
    open.append(exchange);

    for (int i = 0; i < bodies.size(); ++i) {
        const ReadBody& b = bodies[i];
        LoggedMessage m;
        m.responseUri = b.response;
        std::shared_ptr<AbstractMessage> message;
        if (b.value) {
            // The message must be the only item of a list. Any other shape leaves the pointer null
            // and is answered like an unreadable body, while the remaining bodies are still
            // processed.
            const QList<Value>* items = amf::listItems(*b.value);
            const Value inner = items && items->size() == 1 ? items->first() : Value();
            message = std::dynamic_pointer_cast<AbstractMessage>(inner.record());
        }
        if (!message) {
            exchange->replies[i] = error(b.response, nullptr,
                                         ServerFault{QStringLiteral("Client.Message.Encoding"),
                                                     QStringLiteral("Cannot read the message of this body."),
                                                     QString(), Value(), Value()});
            log.messages.append(std::move(m));
            continue;
        }
        m.message = message;
        m.alias = message->amfAlias();
        m.destination = message->destination;
        m.small = b.small;
        // Also fills in the log entry's operation and arguments, so the entry may be appended only
        // afterwards. The last argument tells poll() whether parking would hold up other bodies.
        exchange->replies[i] = answer(exchange, i, b.response, message, m, bodies.size() == 1);
        // A rewrite applies to the whole response, so if several operations of one request have
        // one, the last wins. It is copied here; changing the script later does not affect a
        // response that is still pending.
        if (!m.operation.isEmpty()) {
            const auto script = scripts.constFind(key(m.destination, m.operation));
            if (script != scripts.constEnd() && script->rewrite)
                exchange->rewrite = script->rewrite;
        }
        log.messages.append(std::move(m));
    }
    // Logging comes first, so whoever listens to requestLogged() hears of the request before this
    // call to finish() writes the response. If slots are pending, finish() simply returns.
    q->log(std::move(log));
    finish(exchange);
}

std::optional<Reply> SampleServer::Private::answer(const ExchangePtr& exchange, int index, const QString& responseUri,
                                                   const std::shared_ptr<AbstractMessage>& m, LoggedMessage& log,
                                                   bool onlyBody)
{
    // The client id handed out by a ping or login; without it the message is treated as coming
    // from a new client.
    const QString dsId = m->header(QStringLiteral("DSId")).toString();
    if (auto remote = std::dynamic_pointer_cast<amf::RemotingMessage>(m)) {
        log.operation = remote->operation;
        if (const QList<Value>* args = amf::listItems(remote->body))
            log.arguments = *args;
        return remoting(exchange, index, responseUri, remote, clientFor(dsId));
    }
    auto cmd = std::dynamic_pointer_cast<amf::CommandMessage>(m);
    if (!cmd)
        return ack(responseUri, m, Value::null(), clientFor(dsId)->small); // a plain message: nothing routes it
    log.command = cmd->operation;
    switch (cmd->operation) {
    case CommandOperation::CLIENT_PING:
    case CommandOperation::LOGIN: {
        auto client = clientFor(dsId);
        // Must be settled before the acknowledgement is built below, since this very reply already
        // uses the agreed form.
        client->small = m->header(QStringLiteral("DSMessagingVersion")).toDouble() >= 1;
        auto a = acknowledgement(m, Value::null(), true);
        // Tells the client the id to send from now on. Without it, its next message would create
        // another client, and its subscriptions would be spread over several queues.
        a->setHeader(QStringLiteral("DSId"), Value(client->id));
        a->setHeader(QStringLiteral("DSMessagingVersion"), Value(1.0));
        return resultReply(responseUri, a, client->small);
    }
    case CommandOperation::SUBSCRIBE: {
        auto client = clientFor(dsId);
        auto refused = subscribeFaults.constFind(m->destination);
        if (refused != subscribeFaults.constEnd())
            return error(responseUri, m, *refused);
        // A client that names its own subscription keeps that name; subscribing again under the
        // same id replaces the destination instead of adding a second entry.
        const QString subscription = m->clientId.isEmpty() ? newUuid() : m->clientId;
        client->subscriptions.insert(subscription, m->destination);
        // The acknowledgement names the subscription.
        auto named = std::make_shared<amf::CommandMessage>(*cmd);
        // acknowledgement() takes the client id from the request, so a request without one would
        // be acknowledged with a random id that matches no subscription. The change is made on a
        // copy because the log holds the original message.
        named->clientId = subscription;
        return ack(responseUri, named, Value::null(), client->small);
    }
    case CommandOperation::UNSUBSCRIBE: {
        auto client = clientFor(dsId);
        // An unknown subscription id is acknowledged all the same. Messages already queued for the
        // subscription stay queued.
        client->subscriptions.remove(m->clientId);
        return ack(responseUri, m, Value::null(), client->small);
    }
    case CommandOperation::DISCONNECT: {
        auto client = clientFor(dsId);
        // The client itself stays registered under its id, so a later subscribe with that id still
        // finds it.
        client->subscriptions.clear();
        client->queue.clear();
        return ack(responseUri, m, Value::null(), client->small);
    }
    case CommandOperation::POLL:
        return poll(exchange, index, responseUri, m, clientFor(dsId), onlyBody);
    default:
        return ack(responseUri, m, Value::null(), clientFor(dsId)->small);
    }
}

std::optional<Reply> SampleServer::Private::remoting(const ExchangePtr& exchange, int index, const QString& responseUri,
                                                     const std::shared_ptr<amf::RemotingMessage>& m,
                                                     const std::shared_ptr<Client>& client)
{
    auto it = scripts.constFind(key(m->destination, m->operation));
    // The entry may exist without a handler, when only a hold, delay or rewrite was set for the
    // operation.
    if (it == scripts.constEnd() || !it->handler) {
        return error(responseUri, m,
                     ServerFault{QStringLiteral("Server.ResourceUnavailable"),
                                 QStringLiteral("Method '") + m->operation + QStringLiteral("' not found on '")
                                     + m->destination + QStringLiteral("'."),
                                 QString(), Value(), Value()});
    }
    // Copied because the handler may set other handlers while it runs, which can move or replace
    // the entry the iterator points to.
    const Script script = *it;
    Reply reply;
    try {
        QList<Value> args;
        if (const QList<Value>* a = amf::listItems(m->body))
            args = *a;
        // The handler runs at once even for held or delayed operations; only its reply waits, so
        // its effects on the server's state are visible beforehand.
        const Answer answer = script.handler(args);
        if (const ServerFault* f = std::get_if<ServerFault>(&answer))
            reply = error(responseUri, m, *f);
        else
            reply = ack(responseUri, m, std::get<Value>(answer), client->small);
    } catch (const std::exception& e) {
        reply = error(responseUri, m,
                      ServerFault{QStringLiteral("Server.Processing"), QString::fromUtf8(e.what()), QString(), Value(),
                                  Value()});
    }
    if (script.hold) {
        held.append(Held{Slot{exchange, index}, std::move(reply)});
        return std::nullopt;
    }
    if (script.delayMs > 0) {
        // The timer keeps only the weak slot and the finished reply. If the exchange is gone when
        // it fires, resolve() does nothing.
        const Slot slot{exchange, index};
        platform::runtime::scheduler().singleShot(script.delayMs, [this, slot, reply] { resolve(slot, reply); }, alive);
        return std::nullopt;
    }
    return reply;
}

// Moves the client's whole queue into a single reply to a poll, in queue order. The queue is empty
// afterwards, so the caller must deliver the reply or the messages are lost.
Reply SampleServer::Private::batch(Client& client, const QString& responseUri,
                                   const std::shared_ptr<AbstractMessage>& pollMessage)
{
    auto sync = std::make_shared<amf::CommandMessage>();
    sync->operation = CommandOperation::CLIENT_SYNC;
    sync->correlationId = pollMessage ? pollMessage->messageId : QStringLiteral("");
    sync->clientId = QString();
    sync->destination = QString();
    sync->messageId = newUuid();
    sync->timestamp = now();
    auto array = std::make_shared<amf::Array>();
    array->dense = client.queue;
    client.queue.clear();
    sync->body = Value(std::move(array));
    addPollWait(*sync);
    return Reply{responseUri + QStringLiteral("/onResult"), Value(sync)};
}

std::optional<Reply> SampleServer::Private::poll(const ExchangePtr& exchange, int index, const QString& responseUri,
                                                 const std::shared_ptr<AbstractMessage>& m,
                                                 const std::shared_ptr<Client>& client, bool onlyBody)
{
    // The order of the cases matters. A fault is tested first and leaves the queue untouched, so
    // its messages are delivered once the fault is lifted; waiting messages come before any
    // parking.
    if (pollFault)
        return error(responseUri, m, *pollFault);
    if (!client->queue.isEmpty())
        return batch(*client, responseUri, m);
    if (parkMs > 0 && client->parked) {
        // A second poll while one is parked: answered at once, to be ignored.
        auto noOp = std::make_shared<amf::CommandMessage>();
        noOp->operation = CommandOperation::CLIENT_SYNC;
        noOp->correlationId = m->messageId;
        noOp->clientId = QString();
        noOp->destination = QString();
        noOp->messageId = newUuid();
        noOp->timestamp = now();
        noOp->body = Value(std::make_shared<amf::Array>());
        noOp->setHeader(QStringLiteral("DSNoOpPoll"), Value(true));
        return Reply{responseUri + QStringLiteral("/onResult"), Value(noOp)};
    }
    // A poll that shares its request with other bodies is not parked: the response goes out only
    // when all slots are filled, so the other replies would have to wait too.
    if (parkMs > 0 && onlyBody) {
        client->parked = Slot{exchange, index};
        client->parkedPoll = m;
        client->parkedUri = responseUri;
        const int generation = ++client->parkGeneration;
        const std::weak_ptr<Client> weakClient = client;
        platform::runtime::scheduler().singleShot(parkMs, [this, weakClient, generation] {
            auto c = weakClient.lock();
            // Suppose poll 1 is answered early by a push and poll 2 is parked next, under
            // generation 2. The timer of poll 1 still fires, finds 2 instead of 1, and leaves the
            // newer poll to its own timer.
            if (c && c->parked && c->parkGeneration == generation)
                answerParked(*c);
        }, alive);
        return std::nullopt;
    }
    // Nothing to deliver and no parking: an empty acknowledgement, with the suggested wait before
    // the next poll if one is set.
    auto a = acknowledgement(m, Value::null(), true);
    addPollWait(*a);
    return resultReply(responseUri, a, client->small);
}

// Ends a parked poll with the given reply or, when the time ran out, with an empty
// acknowledgement. It does nothing when no poll is parked.
void SampleServer::Private::answerParked(Client& client, std::optional<Reply> reply)
{
    if (!client.parked)
        return;
    const Slot slot = *client.parked;
    auto pollMessage = client.parkedPoll;
    const QString uri = client.parkedUri;
    // Cleared before the reply is sent, so that the client counts as free for its next poll; the
    // values needed below were copied first.
    client.parked.reset();
    client.parkedPoll.reset();
    if (!reply) {
        // Nothing arrived while the poll was parked.
        auto a = acknowledgement(pollMessage, Value::null(), true);
        addPollWait(*a);
        reply = resultReply(uri, a, client.small);
    }
    resolve(slot, std::move(*reply));
}

// Fills one pending slot and sends the response if it was the last one. A slot whose exchange no
// longer exists is ignored, which is the normal end for replies released too late.
void SampleServer::Private::resolve(const Slot& slot, Reply reply)
{
    auto exchange = slot.exchange.lock();
    if (!exchange || slot.index < 0 || slot.index >= exchange->replies.size())
        return;
    exchange->replies[slot.index] = std::move(reply);
    finish(exchange);
}

void SampleServer::Private::finish(const ExchangePtr& exchange)
{
    // Called after each filled slot; as long as one of them is pending there is nothing to send. A
    // request with one immediate and one held reply is thus written only when the held one is
    // released.
    for (const auto& r : exchange->replies) {
        if (!r)
            return;
    }
    // Removed even if the client has gone, so that openExchanges() stops counting it. The caller's
    // pointer keeps the exchange alive for the rest of this function.
    open.removeAll(exchange);
    if (!exchange->socket || !exchange->responder)
        return; // the client went away
    QByteArray bytes = encodeReply(exchange->version, exchange->gatewaySuffix, exchange->replies);
    // Works on the encoded packet, headers included, so a rewrite can produce bytes the writer
    // itself would not.
    if (exchange->rewrite)
        bytes = exchange->rewrite(bytes);
    if (exchange->setCookie.isEmpty()) {
        exchange->responder->write(bytes, {{"Content-Type", "application/x-amf"}, {"Cache-Control", "no-cache"}});
    } else {
        exchange->responder->write(bytes, {{"Content-Type", "application/x-amf"},
                                           {"Cache-Control", "no-cache"},
                                           {"Set-Cookie", exchange->setCookie}});
    }
}

// ---- the server ----

SampleServer::SampleServer(QObject* parent) : QObject(parent), d(std::make_unique<Private>(this))
{
    // No routes are registered, so all requests arrive at this handler and onRequest() does the
    // routing.
    d->http.setMissingHandler([this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
        d->onRequest(request, std::move(responder));
    });
}

SampleServer::~SampleServer()
{
    // Open exchanges hold responders on the server's sockets: they go first.
    d->held.clear();
    for (auto& c : d->clients)
        c->parked.reset();
    d->open.clear();
    // Reset rather than closed: a closed connection would hold its port for
    // a minute, and tests that start many servers would run out of ports.
    for (const QPointer<QTcpSocket>& socket : std::as_const(d->connections)) {
        // The pointer is null for a deleted socket, and the descriptor is negative for one already
        // closed; neither has an option left to set.
        if (!socket || socket->socketDescriptor() < 0)
            continue;
        // Lingering switched on with a time of zero makes the system reset the connection when the
        // socket is closed, instead of closing it in the ordinary way.
        const linger reset{1, 0};
        ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    }
}

// Port 0 lets the system choose a free port, and the one actually used is kept for baseUrl(). A
// result of 0 means that listening failed.
bool SampleServer::listen(quint16 port)
{
    _port = d->http.listen(QHostAddress::LocalHost, port);
    return _port != 0;
}

UrlTunnelPage& SampleServer::urlTunnelPage()
{
    return d->tunnel;
}

TwitterPages& SampleServer::twitterPages()
{
    return d->twitter;
}

OutsideServices& SampleServer::outsideServices()
{
    return d->outside;
}

int SampleServer::releaseTranslations()
{
    // The list is emptied before the answers are written; they go out in the order the requests
    // arrived, and the count is returned.
    auto held = std::exchange(d->heldTranslations, {});
    for (auto& [url, responder] : held) {
        const auto response = d->outside.releasedAnswer(url);
        responder->write(response.body, response.contentType, QHttpServerResponder::StatusCode(response.status));
    }
    return int(held.size());
}

// Usable only after listen() has succeeded, because the port is part of it.
QString SampleServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:") + QString::number(_port);
}

QString SampleServer::amfUrl() const
{
    return baseUrl() + QLatin1String(AMF_PATH);
}

QString SampleServer::pollingUrl() const
{
    return baseUrl() + QLatin1String(POLLING_PATH);
}

// Replaces the handler alone; a hold, delay or rewrite already set for the operation stays in
// force.
void SampleServer::setHandler(const QString& destination, const QString& operation, OperationHandler handler)
{
    d->scripts[key(destination, operation)].handler = std::move(handler);
}

// Returns a copy, empty when the operation has none, so a caller can keep it and call it from a
// replacement handler.
OperationHandler SampleServer::handlerOf(const QString& destination, const QString& operation) const
{
    return d->scripts.value(key(destination, operation)).handler;
}

void SampleServer::setAnswer(const QString& destination, const QString& operation, const Value& value)
{
    setHandler(destination, operation, [value](const QList<Value>&) { return Answer(value); });
}

void SampleServer::setFault(const QString& destination, const QString& operation, const ServerFault& fault)
{
    setHandler(destination, operation, [fault](const QList<Value>&) { return Answer(fault); });
}

bool SampleServer::hasHandler(const QString& destination, const QString& operation) const
{
    const auto it = d->scripts.constFind(key(destination, operation));
    return it != d->scripts.constEnd() && it->handler;
}

// Concerns later calls only. Turning the hold off does not send the replies already held;
// releaseHeld() does that.
void SampleServer::setHold(const QString& destination, const QString& operation, bool hold)
{
    d->scripts[key(destination, operation)].hold = hold;
}

void SampleServer::setReplyRewrite(const QString& destination, const QString& operation, ReplyRewrite rewrite)
{
    d->scripts[key(destination, operation)].rewrite = std::move(rewrite);
}

// Zero or less means an immediate reply. The delay has no effect while the operation is on hold.
void SampleServer::setDelay(const QString& destination, const QString& operation, int ms)
{
    d->scripts[key(destination, operation)].delayMs = ms;
}

int SampleServer::heldCount() const
{
    return int(d->held.size());
}

void SampleServer::releaseHeld()
{
    // The list is taken out first, so that replies held while this loop runs go into a fresh list
    // and wait for the next release.
    const auto held = std::move(d->held);
    d->held.clear();
    for (const auto& h : held)
        d->resolve(h.slot, h.reply);
}

// Queues one message per matching subscription, so a client subscribed twice to the destination
// gets two. Clients with a parked poll receive theirs at once, the others with their next poll.
void SampleServer::push(const QString& destination, const Value& body)
{
    for (auto& client : d->clients) {
        for (auto it = client->subscriptions.cbegin(); it != client->subscriptions.cend(); ++it) {
            if (it.value() != destination)
                continue;
            auto m = std::make_shared<amf::AsyncMessage>();
            // The subscription's id, by which the client tells which of its consumers the message
            // is for.
            m->clientId = it.key();
            m->destination = destination;
            m->body = body;
            m->messageId = newUuid();
            m->timestamp = now();
            client->queue.append(Value(m));
        }
        if (client->parked && !client->queue.isEmpty())
            d->answerParked(*client, d->batch(*client, client->parkedUri, client->parkedPoll));
    }
}

void SampleServer::pushAfterAnswer(const QStringList& names)
{
    if (names.isEmpty())
        return;
    // The queued call runs from the event loop after the current handler has returned, so an
    // immediate reply is written before the pushes. A held or delayed reply is not waited for.
    // Unknown names are skipped silently.
    QMetaObject::invokeMethod(
        this,
        [this, names] {
            for (const QString& name : names)
                pushNamed(name);
        },
        Qt::QueuedConnection);
}

// Returns -1 for an unknown name, otherwise the number of destinations pushed to, which may be 0.
int SampleServer::pushNamed(const QString& name, const QString& destination)
{
    const auto found = _namedPushes.constFind(name);
    if (found == _namedPushes.constEnd())
        return -1;
    return pushMessage(*found, name, destination);
}

// Sends a stored message to the given destination or, when that is empty, to each destination
// somebody is subscribed to. Returns the number of destinations; a given one counts even without
// subscribers.
int SampleServer::pushMessage(const Value& serverMessage, const QString& name, const QString& destination)
{
    const auto stored = serverMessage.object();
    if (!stored)
        return 0;
    // The changed link is remembered before the destinations are determined, so the kept state is
    // updated even when nobody is subscribed.
    if (_kept && memberOf(serverMessage, QStringLiteral("messageType")).toString() == QLatin1String("WebcastHallLinkChanged"))
        _kept->hallLinks.insert(memberOf(serverMessage, QStringLiteral("entityPK")).toString(),
                                memberOf(serverMessage, QStringLiteral("flashDTO")));
    QStringList destinations;
    if (!destination.isEmpty()) {
        destinations << destination;
    } else {
        for (const auto& client : d->clients) {
            for (const QString& dest : client->subscriptions) {
                if (!destinations.contains(dest))
                    destinations << dest;
            }
        }
    }
    for (const QString& dest : destinations) {
        // A copy per destination, numbered in its own sequence.
        auto message = std::make_shared<amf::Object>(*stored);
        // The first message to a destination is number 0. A push "p" to "news" thus has the id
        // "p-news-0", the next one "p-news-1", while other destinations count on their own. The
        // number advances even if no subscriber receives the message.
        const double number = _pushSequence.value(dest, 0);
        _pushSequence.insert(dest, number + 1);
        // Overwrites the member if the stored message has it. Otherwise the name is added to the
        // sealed names together with the value, so that both lists stay in step.
        const auto set = [&](const QString& field, const Value& value) {
            for (auto& member : message->members) {
                if (member.first == field) {
                    member.second = value;
                    return;
                }
            }
            message->sealed.append(field);
            message->members.append({field, value});
        };
        set(QStringLiteral("messageId"), Value(name + u'-' + dest + u'-' + QString::number(number)));
        set(QStringLiteral("eventId"), Value(number));
        set(QStringLiteral("timestamp"), Value(now()));
        push(dest, Value(std::move(message)));
    }
    return int(destinations.size());
}

void SampleServer::setQueuePing(const QString& pushName, int intervalMs)
{
    // Any earlier ping stops here, so at most one runs at a time; an interval of zero or less only
    // stops it.
    d->queuePing.reset();
    if (intervalMs <= 0)
        return;
    d->queuePing = platform::runtime::scheduler().createTimer([this, pushName] { pushNamed(pushName); });
    d->queuePing->start(intervalMs, true);
}

QStringList SampleServer::pushNames() const
{
    QStringList names = _namedPushes.keys();
    names.sort();
    return names;
}

// Ends all subscriptions to the destination and queues a notice for each, which tells the client
// that the subscription is gone.
void SampleServer::invalidateSubscriptions(const QString& destination)
{
    for (auto& client : d->clients) {
        for (auto it = client->subscriptions.begin(); it != client->subscriptions.end();) {
            if (it.value() != destination) {
                ++it;
                continue;
            }
            auto m = std::make_shared<amf::CommandMessage>();
            m->operation = CommandOperation::SUBSCRIPTION_INVALIDATE;
            m->clientId = it.key();
            m->destination = destination;
            m->messageId = newUuid();
            m->timestamp = now();
            m->body = Value::null();
            client->queue.append(Value(m));
            // erase() returns the entry after the removed one, which is why the loop advances only
            // in the branch that keeps an entry. The id was copied into the notice before.
            it = client->subscriptions.erase(it);
        }
        if (client->parked && !client->queue.isEmpty())
            d->answerParked(*client, d->batch(*client, client->parkedUri, client->parkedPoll));
    }
}

// Counts subscriptions rather than clients: one client with two subscriptions to the destination
// counts as two.
int SampleServer::subscriptionCount(const QString& destination) const
{
    int n = 0;
    for (const auto& client : d->clients) {
        for (const QString& dest : client->subscriptions) {
            if (dest == destination)
                ++n;
        }
    }
    return n;
}

void SampleServer::setPollWait(std::optional<int> ms) { d->pollWait = ms; }
// Negative times count as 0, which turns parking off. A poll already parked keeps the timer it was
// given.
void SampleServer::setPollParking(int waitMs) { d->parkMs = std::max(0, waitMs); }
void SampleServer::setPollFault(std::optional<ServerFault> fault) { d->pollFault = std::move(fault); }

// Passing no fault lifts the refusal. Subscriptions made earlier are not affected, because the
// fault is looked up only while subscribing.
void SampleServer::setSubscribeFault(const QString& destination, std::optional<ServerFault> fault)
{
    if (fault)
        d->subscribeFaults.insert(destination, *fault);
    else
        d->subscribeFaults.remove(destination);
}

// Applies to the message broker paths only and lasts until it is set back to 0; the other pages go
// on answering.
void SampleServer::setHttpFailure(int status) { d->httpFailure = status; }
void SampleServer::setWebcastReportFailure(int status) { d->reportFailure = status; }

// Taken from the request log, so reports that were trimmed or cleared from it are missing here.
QList<QByteArray> SampleServer::webcastReports() const
{
    QList<QByteArray> bodies;
    for (const LoggedRequest& r : _requests)
        if (r.path == QLatin1String(WEBCAST_REPORT_PATH))
            bodies << r.body;
    return bodies;
}
// Matters only when a session is created for a request without a session cookie; existing sessions
// are not touched.
void SampleServer::setSessionRewriting(bool enabled) { d->sessionRewriting = enabled; }

QList<LoggedMessage> SampleServer::messages() const
{
    QList<LoggedMessage> all;
    for (const LoggedRequest& r : _requests)
        all += r.messages;
    return all;
}

void SampleServer::clearLog()
{
    _requests.clear();
    _loggedBytes = 0;
}

void SampleServer::log(LoggedRequest request)
{
    // The size must be added before the request is moved into the list. Trimming then comes before
    // the signal, and as it spares the newest entry, listeners find the request they are told
    // about.
    _loggedBytes += request.body.size();
    _requests.append(std::move(request));
    trimLog();
    emit requestLogged();
}

// Drops the oldest requests until both the count and the total of body bytes are within their
// limits. The newest one stays even if it alone exceeds the byte limit. The subtraction must
// mirror what log() added.
void SampleServer::trimLog()
{
    while (_requests.size() > 1 && (_requests.size() > _logLimit || _loggedBytes > LOG_BYTES)) {
        _loggedBytes -= _requests.first().body.size();
        _requests.removeFirst();
    }
}

void SampleServer::setLogLimit(int requests)
{
    // At least one request is kept, so 0 acts like 1; a lower limit takes effect immediately.
    _logLimit = std::max(1, requests);
    trimLog();
}

// Counts the requests still waiting for at least one reply, whether held, delayed or parked.
int SampleServer::openExchanges() const
{
    return int(d->open.size());
}

} // namespace vx::sampleserver
