/*
 * Sends messages to a server as AMF packets over HTTP POST and hands the answers back to the calls
 * they belong to. Calls wait until a ping has connected the channel, then pass through the outbox
 * and flush into post, which numbers them and keeps them in flight until an answer, a timeout or a
 * failure takes them out. Answers go from handleReply, directly or by way of a worker thread, to
 * handlePacket and deliver. Polls travel the same way and bring pushed messages for the consumers.
 * Handlers may destroy the channel, so code that goes on after one checks the alive guard first.
 */
#include "platform/remoting/AmfChannel.h"

#include "platform/amf/AmfError.h"
#include "platform/amf/Convert.h"
#include "platform/amf/FlexMessages.h"
#include "platform/amf/Packet.h"
#include "platform/logging/Log.h"
#include "platform/net/AnswerReader.h"
#include "platform/remoting/CommandOperation.h"
#include "platform/remoting/Consumer.h"
#include "platform/remoting/FlexClient.h"
#include "platform/runtime/Scheduler.h"

#include <QtCore/QFutureWatcher>
#include <QtCore/QPointer>
#include <QtCore/QPromise>
#include <QtCore/QThreadPool>
#include <QtCore/QUrl>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

#include <algorithm>
#include <deque>
#include <map>

namespace vx::platform::remoting {

using amf::AbstractMessage;
using amf::AcknowledgeMessage;
using amf::CommandMessage;
using amf::ErrorMessage;
using amf::Value;

namespace {

const logging::Logger& logger()
{
    static const logging::Logger l = logging::Log::getLogger(QStringLiteral("vx.platform.remoting.AmfChannel"));
    return l;
}

// Decides how a failure spreads: a failed Ping fails the attempt to connect, an unreadable answer
// to Agent calls fails just those, and one to a Poll takes the channel down. Polls also have no
// request timeout and may travel in the small form.
enum class Kind { Agent, Poll, Ping };

// Exceptions never cross the event loop: a failing handler is logged and the
// channel goes on with the other replies.
template <class F> void safely(F&& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        logger().error("a message handler failed: {0}", QString::fromUtf8(e.what()));
    } catch (...) {
        logger().error("a message handler failed");
    }
}

std::shared_ptr<CommandMessage> command(qint32 operation)
{
    auto m = std::make_shared<CommandMessage>();
    m->operation = operation;
    m->messageId = FlexClient::newMessageId();
    m->clientId = QString();
    return m;
}

// "/N/onResult" or "/N/onStatus": N, and whether it reports a fault; N 0 when unreadable.
std::pair<int, bool> parseTarget(const QString& target)
{
    // "/7/onResult" splits into an empty part, "7" and "onResult". Numbers are given out from 1,
    // so a result of 0 matches no call.
    const QStringList parts = target.split(u'/');
    if (parts.size() != 3 || !parts[0].isEmpty())
        return {0, false};
    bool ok = false;
    const int n = parts[1].toInt(&ok);
    if (!ok || n <= 0)
        return {0, false};
    if (parts[2] == QLatin1String("onResult"))
        return {n, false};
    if (parts[2] == QLatin1String("onStatus"))
        return {n, true};
    return {0, false};
}

// A reply this long is read on a worker thread: a hostile or huge answer
// would hold the GUI thread for seconds.
constexpr qsizetype READ_ASIDE_BYTES = 64 * 1024;

// A reply's packet, or why it could not be read.
struct ReadReply {
    amf::Packet packet;
    QString error;
};

// Runs on the event thread or on a pool thread, so it must touch nothing but its two arguments. A
// decoding error is handed on as text, for handlePacket to report on the event thread.
void readReply(const QByteArray& bytes, ReadReply& into)
{
    try {
        into.packet = amf::decodePacket(bytes);
    } catch (const amf::DecodeError& e) {
        into.error = QString::fromUtf8(e.what());
    }
}

} // namespace

// A call is held in one place at a time: waiting before the connection stands, outbox until the
// next flush, inFlight once posted, reading while its answer is decoded on a worker. It is moved
// out of there before its handler runs, which is what keeps it from being answered twice.
struct AmfChannel::Private {
    struct Outgoing {
        std::shared_ptr<AbstractMessage> message;
        Kind kind = Kind::Agent;
        ResultHandler onResult;
        FaultHandler onFault;
        // Given by post, and given anew when a packet is split because one of its messages cannot
        // be encoded.
        int number = 0;
        // Not owned: it ties the call to the request that carried it.
        QNetworkReply* reply = nullptr;
    };
    // Connecting lasts from the posting of the ping to its answer or failure. Calls made meanwhile
    // join waiting without sending a second ping.
    enum class State { Disconnected, Connecting, Connected };

    AmfChannel* q;
    QString id;
    QString endpoint;
    QString suffix; // from "AppendToGatewayUrl"
    State state = State::Disconnected;
    // Learned from the ping's answer; post applies it to polls alone.
    bool smallMessages = false;
    GatewayUrlHook gatewayHook;
    // In milliseconds; 0 means that no timer is set.
    int requestTimeout = 0;
    qint64 maxAnswerBytes = DEFAULT_MAX_ANSWER_BYTES;
    int counter = 0; // the N of "/N"

    QList<Outgoing> waiting; // until connected
    QList<Outgoing> outbox;  // for the next request
    // Keeps it to one scheduled flush, however many calls are enqueued in the same turn.
    bool flushScheduled = false;
    // Keyed by the call's number, by which both the timeout and the answer find it.
    std::map<int, Outgoing> inFlight;
    // Guarded: at exit the network manager may delete its replies first.
    QList<QPointer<QNetworkReply>> replies;

    bool pollingEnabled = true;
    int pollingInterval = DEFAULT_POLLING_INTERVAL;
    // True from the moment a poll is enqueued until its answer, its fault or the drop of the
    // connection; while it is set, no second poll goes out.
    bool pollOutstanding = false;
    // Guarded, because a consumer may be deleted while still listed. Null entries are swept out
    // before the list is used to decide on a poll.
    QList<QPointer<Consumer>> pollingConsumers;
    std::unique_ptr<runtime::Timer> pollTimer;

    // Scheduled calls and re-entrant handlers check it: a handler may destroy the channel.
    std::shared_ptr<int> alive = std::make_shared<int>(0);

    // Replies being read aside, answered in the order they came: once one
    // is read aside, the ones after it wait for it.
    struct Reading {
        QList<Outgoing> items;
        // Shared with the worker, which may still be writing to it after the channel is gone.
        std::shared_ptr<ReadReply> read;
        std::unique_ptr<QFutureWatcher<void>> watcher;
    };
    std::deque<Reading> reading;

    explicit Private(AmfChannel* owner) : q(owner) {}

    void enqueue(Outgoing o);
    void scheduleFlush();
    void flush();
    void post(QList<Outgoing> items);
    void connectChannel();
    void handleReply(QNetworkReply* reply, const QList<int>& numbers, const net::AnswerReader& answer);
    void readAside(QList<Outgoing> items, QByteArray bytes);
    void readingDone();
    void handlePacket(QList<Outgoing> items, const ReadReply& read);
    void transportFailure(QList<Outgoing> items, const QString& detail);
    // The calls of a request still waiting for it, taken out of those in flight.
    QList<Outgoing> takeAwaiting(QNetworkReply* reply, const QList<int>& numbers);
    // Aborts a request whose calls all timed out.
    void giveUpIfUnawaited(QNetworkReply* reply);
    // Stops reading an answer past the bound and fails its calls.
    void refuseLongAnswer(QNetworkReply* reply, const QList<int>& numbers);
    void deliver(Outgoing& item, const Value& value, bool isStatus);
    void pingAnswered(const std::shared_ptr<AbstractMessage>& reply);
    void pingFailed(const Fault& fault);
    void connectFailed(const Fault& fault);
    // State only: polling stops, in-flight replies stay; the polling consumers
    // are forgotten by the caller once they have heard of the failure.
    void dropConnection();
    void abortInFlight(const Fault& fault);
    void failQueued(QList<Outgoing>& list, const Fault& fault);
    void forgetReply(QNetworkReply* reply);

    void poll();
    void schedulePoll(int delayMs);
    void pollAnswered(const std::shared_ptr<AbstractMessage>& reply);
    void pollFailed(const Fault& fault);
    void dispatchPushed(const Value& v);
    Consumer* consumerFor(const QString& clientId) const;

    QString failureDetail(int httpStatus) const;
};

// ---- sending ----

void AmfChannel::Private::enqueue(Outgoing o)
{
    if (state == State::Connected) {
        outbox.append(std::move(o));
        scheduleFlush();
        return;
    }
    waiting.append(std::move(o));
    if (state == State::Disconnected)
        connectChannel();
}

void AmfChannel::Private::scheduleFlush()
{
    if (flushScheduled)
        return;
    flushScheduled = true;
    // What is sent in one turn of the event loop travels in one request.
    runtime::scheduler().callLater([this] { safely([this] { flush(); }); }, alive);
}

void AmfChannel::Private::flush()
{
    // Cleared first, so that a call enqueued while this batch is being sent schedules a flush of
    // its own.
    flushScheduled = false;
    if (outbox.isEmpty())
        return;
    // The connection may have dropped since the flush was scheduled. The calls then go back to
    // waiting, and a ping starts unless one is already out.
    if (state != State::Connected) {
        waiting.append(outbox);
        outbox.clear();
        if (state == State::Disconnected)
            connectChannel();
        return;
    }
    QList<Outgoing> items;
    // Swapped out before posting: post emits requestSending, and a slot of it may enqueue further
    // calls.
    items.swap(outbox);
    post(std::move(items));
}

// Posts the ping directly, because the outbox moves only on a connected channel. Setting the state
// first makes calls enqueued from a slot of requestSending wait for this ping instead of starting
// another.
void AmfChannel::Private::connectChannel()
{
    state = State::Connecting;
    auto ping = command(CommandOperation::CLIENT_PING);
    ping->destination = QStringLiteral("");
    // Tells the server which messaging version this side knows. pingAnswered reads the same header
    // from the answer to learn whether polls may use the small form.
    ping->setHeader(QStringLiteral("DSMessagingVersion"), Value(qint32(1)));
    Outgoing o;
    o.message = ping;
    o.kind = Kind::Ping;
    o.onResult = [this](const std::shared_ptr<AbstractMessage>& reply) { pingAnswered(reply); };
    o.onFault = [this](const Fault& f) { pingFailed(f); };
    QList<Outgoing> items;
    items.append(std::move(o));
    post(std::move(items));
}

namespace {

Value packetBodyValue(const std::shared_ptr<AbstractMessage>& message, bool small)
{
    auto array = std::make_shared<amf::Array>();
    // The message travels as the single item of an array.
    array->dense.append(small ? amf::toSmallMessage(message) : Value(amf::RecordPtr(message)));
    return Value(std::move(array));
}

} // namespace

// Sends the items as one packet with a body for each. Nothing is registered until the encoding has
// succeeded, so a failure there leaves neither a call in flight nor a reply behind. The items must
// not be empty when the encoding fails, since the fault goes to the first one.
void AmfChannel::Private::post(QList<Outgoing> items)
{
    const QString clientId = FlexClient::id();
    amf::Packet packet;
    packet.version = 3;
    for (Outgoing& item : items) {
        // The seventh call goes out with the response "/7", and the server addresses its answer to
        // "/7/onResult" or "/7/onStatus". handlePacket finds the call again by that number.
        item.number = ++counter;
        AbstractMessage& m = *item.message;
        // As long as the client has no id the header says "nil"; the answer to a ping can then
        // bring one.
        m.setHeader(QStringLiteral("DSId"), Value(clientId.isEmpty() ? QStringLiteral("nil") : clientId));
        if (item.kind == Kind::Agent)
            m.setHeader(QStringLiteral("DSEndpoint"), Value(id));
        amf::PacketBody body;
        body.target = QStringLiteral("null");
        body.response = QStringLiteral("/") + QString::number(item.number);
        body.value = packetBodyValue(item.message, smallMessages && item.kind == Kind::Poll);
        packet.bodies.append(std::move(body));
    }

    QByteArray bytes;
    try {
        bytes = amf::encodePacket(packet);
    } catch (const amf::EncodeError& e) {
        // One message the codec cannot carry must not take the others of its turn with it.
        if (items.size() > 1) {
            // Each message is posted alone under a new number: of three calls with one that cannot
            // be encoded, two go out in requests of their own and one fails. The recursion ends
            // there, as a packet of one is not split again.
            for (Outgoing& item : items) {
                QList<Outgoing> one;
                one.append(std::move(item));
                post(std::move(one));
            }
            return;
        }
        const Fault f = Fault::client(QString::fromLatin1(FaultCodes::INVOKE_FAILED),
                                      QStringLiteral("Error encoding the message"), QString::fromUtf8(e.what()));
        auto handler = std::move(items.first().onFault);
        // Scheduled instead of run here. When a packet is being split, this call sits inside the
        // loop over the other messages, and a handler run at once could destroy the channel under
        // that loop.
        runtime::scheduler().callLater([handler, f] { safely([&] { handler(f); }); }, alive);
        return;
    }

    emit q->requestSending();
    QNetworkRequest request{QUrl(q->requestUrl())};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-amf"));
    QNetworkReply* reply = FlexClient::networkAccess().post(request, bytes);
    replies.append(reply);
    QList<int> numbers;
    for (Outgoing& item : items) {
        numbers.append(item.number);
        item.reply = reply;
        const int number = item.number;
        inFlight.emplace(number, std::move(item));
        // Polls are left out, because the server may hold a poll back until it has something to
        // push.
        if (requestTimeout > 0 && inFlight.at(number).kind != Kind::Poll) {
            runtime::scheduler().singleShot(requestTimeout, [this, number] {
                // The timer is not cancelled when an answer comes. A number no longer in the map
                // means that the call has been answered or has failed already, and nothing is left
                // to do.
                auto it = inFlight.find(number);
                if (it == inFlight.end())
                    return;
                Outgoing timedOut = std::move(it->second);
                inFlight.erase(it);
                // The call has been erased by now, so only the others of the request count. With
                // calls 4 and 5 in one request, the timeout of 4 lets the reply run on and that of
                // 5 aborts it.
                giveUpIfUnawaited(timedOut.reply);
                const Fault f = Fault::client(
                    QString::fromLatin1(FaultCodes::REQUEST_TIMEOUT), QStringLiteral("Request timed out"),
                    QStringLiteral("The request timeout for the sent message was reached without receiving a "
                                   "response from the server."));
                // Comes last, since the handler may destroy the channel.
                safely([&] { timedOut.onFault(f); });
            }, alive);
        }
    }
    const net::AnswerReader answer(reply, q, maxAnswerBytes,
                                   [this, reply, numbers] { safely([&] { refuseLongAnswer(reply, numbers); }); });
    // The connection holds a copy of the reader, which shares its state, so what has been read is
    // still there for handleReply when the reply finishes.
    QObject::connect(reply, &QNetworkReply::finished, q,
                     [this, reply, numbers, answer] { safely([&] { handleReply(reply, numbers, answer); }); });
}

// Hands over the calls of this request that are still open; those that timed out are no longer in
// the map and are passed over. The result may be empty. The caller then owns the calls and has to
// see to it that each gets its result or fault.
QList<AmfChannel::Private::Outgoing> AmfChannel::Private::takeAwaiting(QNetworkReply* reply, const QList<int>& numbers)
{
    QList<Outgoing> items;
    for (int n : numbers) {
        auto it = inFlight.find(n);
        if (it != inFlight.end() && it->second.reply == reply) {
            items.append(std::move(it->second));
            inFlight.erase(it);
        }
    }
    return items;
}

void AmfChannel::Private::giveUpIfUnawaited(QNetworkReply* reply)
{
    // A reply that has been forgotten already is left alone.
    if (!reply || !replies.contains(reply))
        return;
    const bool awaited =
        std::any_of(inFlight.cbegin(), inFlight.cend(), [reply](const auto& entry) { return entry.second.reply == reply; });
    if (awaited)
        return;
    // Nobody waits for it: a trickling answer stops taking memory and a connection.
    forgetReply(reply);
    // abort emits finished, but forgetReply has cut that connection, so handleReply does not run
    // for a reply given up here.
    reply->abort();
}

void AmfChannel::Private::refuseLongAnswer(QNetworkReply* reply, const QList<int>& numbers)
{
    // Takes the calls out first and answers them as handlePacket does for an answer that could not
    // be decoded: with an error text and an empty packet. Agent calls thus fail alone, while a
    // ping or poll among them counts as a failure of the channel.
    QList<Outgoing> items = takeAwaiting(reply, numbers);
    forgetReply(reply);
    reply->abort();
    logger().warn("the answer from {0} is longer than {1} bytes: not read", q->requestUrl(), maxAnswerBytes);
    if (items.isEmpty())
        return;
    ReadReply read;
    read.error = QStringLiteral("the answer is longer than %1 bytes").arg(maxAnswerBytes);
    handlePacket(std::move(items), read);
}

// ---- receiving ----

void AmfChannel::Private::forgetReply(QNetworkReply* reply)
{
    replies.removeAll(reply);
    QObject::disconnect(reply, nullptr, q, nullptr);
    // Deleted later, not at once: this runs inside the reply's own signals, and handleReply still
    // reads status and error from the reply after forgetting it.
    reply->deleteLater();
}

QString AmfChannel::Private::failureDetail(int httpStatus) const
{
    // A status of 0 stands for a request without an HTTP status or, when handlePacket asks, for an
    // answer that could not be read.
    const QString what = httpStatus > 0 ? QStringLiteral("Status ") + QString::number(httpStatus) : QStringLiteral("Failed");
    return QStringLiteral("NetConnection.Call.Failed: HTTP: ") + what + QStringLiteral(": url: '") + q->requestUrl()
           + QStringLiteral("'");
}

void AmfChannel::Private::handleReply(QNetworkReply* reply, const QList<int>& numbers, const net::AnswerReader& answer)
{
    std::optional<QByteArray> whole = answer.whole();
    if (!whole)
        return; // refused as too long
    forgetReply(reply);
    QList<Outgoing> items = takeAwaiting(reply, numbers);
    if (items.isEmpty())
        return; // timed out or given up meanwhile

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Both tests are needed. A 204 is no network error to Qt, yet it brings no packet to read.
    if (reply->error() != QNetworkReply::NoError || status != 200) {
        logger().warn("request to {0} failed: {1}", q->requestUrl(), reply->errorString());
        transportFailure(std::move(items), failureDetail(status));
        return;
    }
    QByteArray bytes = std::move(*whole);
    // A short answer also goes aside while an earlier one is still queued there, or it would
    // overtake it: 1 KB that arrives while 100 KB are being read waits its turn.
    if (bytes.size() >= READ_ASIDE_BYTES || !reading.empty()) {
        readAside(std::move(items), std::move(bytes));
        return;
    }
    ReadReply read;
    readReply(bytes, read);
    handlePacket(std::move(items), read);
}

void AmfChannel::Private::readAside(QList<Outgoing> items, QByteArray bytes)
{
    auto read = std::make_shared<ReadReply>();
    auto promise = std::make_shared<QPromise<void>>();
    auto watcher = std::make_unique<QFutureWatcher<void>>();
    // Connected before the watcher gets its future, so that the end of the reading cannot be
    // missed. The entry is also queued before the worker starts, for readingDone looks for it at
    // the front of the queue.
    QObject::connect(watcher.get(), &QFutureWatcherBase::finished, q, [this] { readingDone(); });
    watcher->setFuture(promise->future());
    reading.push_back({std::move(items), read, std::move(watcher)});
    promise->start();
    // The worker touches only the bytes and its result: the channel may go
    // meanwhile.
    QThreadPool::globalInstance()->start([read, promise, bytes = std::move(bytes)] {
        readReply(bytes, *read);
        // From here on the event thread may look at the result, so it has to be complete before
        // this call.
        promise->finish();
    });
}

void AmfChannel::Private::readingDone()
{
    const std::weak_ptr<int> guard = alive;
    // Stops at the first entry still being read, which keeps the order. If the second finishes
    // before the first, its signal hands out nothing, and the signal of the first then hands out
    // both.
    while (!reading.empty() && reading.front().watcher->isFinished()) {
        // Moved out and popped before any handler runs: a handler may destroy the channel, and the
        // local entry keeps the packet alive until handlePacket returns.
        Reading next = std::move(reading.front());
        reading.pop_front();
        handlePacket(std::move(next.items), *next.read);
        // A large answer's records go on a worker too, those nobody kept.
        QThreadPool::globalInstance()->start([read = std::move(next.read)]() mutable { read.reset(); });
        if (guard.expired())
            return;
    }
}

// Matches the bodies of the packet to the calls by number and fails the calls that got none. The
// headers are read first, so that a new gateway suffix already applies to what a handler sends in
// response.
void AmfChannel::Private::handlePacket(QList<Outgoing> items, const ReadReply& read)
{
    const amf::Packet& packet = read.packet;
    if (!read.error.isEmpty()) {
        logger().warn("unreadable reply from {0}: {1}", q->requestUrl(), read.error);
        const bool callsOnly =
            std::all_of(items.cbegin(), items.cend(), [](const Outgoing& item) { return item.kind == Kind::Agent; });
        // A ping or poll is the channel's own message. If its answer cannot be read, the whole
        // request is treated like a lost connection.
        if (!callsOnly) {
            transportFailure(std::move(items), failureDetail(0));
            return;
        }
        // The server answered and the channel stands: only these calls fail,
        // as calls whose answer could not be read, not as a lost connection.
        failQueued(items, Fault::client(QString::fromLatin1(FaultCodes::UNREADABLE_ANSWER), QStringLiteral("error"),
                                        QStringLiteral("the answer could not be read: ") + read.error
                                            + QStringLiteral(": url: '") + q->requestUrl() + QStringLiteral("'")));
        return;
    }

    const std::weak_ptr<int> guard = alive;
    for (const amf::PacketHeader& h : packet.headers) {
        if (h.name != QLatin1String("AppendToGatewayUrl"))
            continue;
        const QString text = h.value.toString();
        // A hook takes the header over entirely; the suffix then stays as it was.
        if (gatewayHook) {
            gatewayHook(text);
            if (guard.expired())
                return;
        } else {
            // The suffix may only add to the path; it must not move the requests elsewhere.
            const QUrl base(endpoint);
            const QUrl withSuffix(endpoint + text);
            if (withSuffix.isValid() && withSuffix.scheme() == base.scheme() && withSuffix.host() == base.host()
                && withSuffix.port() == base.port())
                suffix = text;
            else
                logger().warn("ignored a gateway suffix that changes the address: {0}", text);
        }
    }
    for (const amf::PacketBody& body : packet.bodies) {
        const auto [n, isStatus] = parseTarget(body.target);
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (items[i].number != n)
                continue;
            // Taken out before delivery, so a second body with the same number finds no call and
            // is passed over. What is left in items after the loop has had no answer.
            Outgoing item = items.takeAt(i);
            safely([&] { deliver(item, body.value, isStatus); });
            if (guard.expired())
                return;
            break;
        }
    }
    for (Outgoing& item : items) {
        const Fault f = Fault::client(QString::fromLatin1(FaultCodes::ACKNOWLEDGE_FAILED),
                                      QStringLiteral("Didn't receive an acknowledgement of message"),
                                      QStringLiteral("The server sent no reply for message '")
                                          + item.message->messageId + QStringLiteral("'."));
        safely([&] { item.onFault(f); });
        if (guard.expired())
            return;
    }
}

// Calls either onResult or onFault, once. A status answer has to be an ErrorMessage. A result has
// to name the id of the message that was sent, which catches an answer placed under the wrong
// number.
void AmfChannel::Private::deliver(Outgoing& item, const Value& value, bool isStatus)
{
    auto message = std::dynamic_pointer_cast<AbstractMessage>(value.record());
    auto async = std::dynamic_pointer_cast<amf::AsyncMessage>(message);
    const QString expected = item.message->messageId;
    auto notAcknowledged = [&](const QString& got) {
        item.onFault(Fault::client(QString::fromLatin1(FaultCodes::ACKNOWLEDGE_FAILED),
                                   QStringLiteral("Didn't receive an acknowledgement of message"),
                                   QStringLiteral("Was expecting message '") + expected
                                       + QStringLiteral("' but received '") + got + QStringLiteral("'.")));
    };
    // Without an AsyncMessage there is no correlation id to compare, so the answer cannot be tied
    // to the message.
    if (!async) {
        notAcknowledged(QString());
        return;
    }
    if (isStatus) {
        auto error = std::dynamic_pointer_cast<ErrorMessage>(message);
        // An error raised before the server could read the message carries no correlation id.
        if (!error || (!error->correlationId.isEmpty() && error->correlationId != expected)) {
            notAcknowledged(async->correlationId);
            return;
        }
        item.onFault(Fault::fromErrorMessage(error));
        return;
    }
    if (async->correlationId != expected) {
        notAcknowledged(async->correlationId);
        return;
    }
    item.onResult(message);
}

// ---- failures ----

void AmfChannel::Private::failQueued(QList<Outgoing>& list, const Fault& fault)
{
    const std::weak_ptr<int> guard = alive;
    // The list is emptied before the first handler runs. A call that a handler sends in response
    // is added to the now empty list and does not fail along with the old ones. The local list
    // also lasts if a handler destroys the channel.
    QList<Outgoing> items;
    items.swap(list);
    for (Outgoing& item : items) {
        safely([&] { item.onFault(fault); });
        if (guard.expired())
            return;
    }
}

// Collects the calls, empties the map and aborts the replies before any handler hears of it, so
// that a request started by one of these handlers is not aborted in the same sweep.
void AmfChannel::Private::abortInFlight(const Fault& fault)
{
    QList<Outgoing> items;
    for (auto& [n, item] : inFlight)
        items.append(std::move(item));
    inFlight.clear();
    // A copy, since forgetReply removes entries from replies while the loop runs.
    const auto pending = replies;
    for (const QPointer<QNetworkReply>& r : pending) {
        if (!r)
            continue;
        forgetReply(r);
        r->abort();
    }
    failQueued(items, fault);
}

void AmfChannel::Private::dropConnection()
{
    state = State::Disconnected;
    // Reset so that a poll can go out again on the next connection.
    pollOutstanding = false;
    if (pollTimer)
        pollTimer->stop();
}

void AmfChannel::Private::transportFailure(QList<Outgoing> items, const QString& detail)
{
    const std::weak_ptr<int> guard = alive;
    emit q->statusEvent(QStringLiteral("NetConnection.Call.Failed"), QStringLiteral("error"));
    if (guard.expired())
        return;
    // The ping travels alone in its request, so looking at the first item is enough.
    const bool connecting = !items.isEmpty() && items.first().kind == Kind::Ping;
    if (connecting) {
        connectFailed(Fault::client(QString::fromLatin1(FaultCodes::CHANNEL_CONNECT_FAILED), QStringLiteral("error"),
                                    detail));
        return;
    }
    // Read before dropConnection changes the state: disconnected is emitted only if the channel
    // had been connected.
    const bool wasConnected = state == State::Connected;
    dropConnection();
    const Fault f = Fault::client(QString::fromLatin1(FaultCodes::CHANNEL_CALL_FAILED), QStringLiteral("error"), detail);
    // Every reply still pending on the channel shares the failure.
    failQueued(items, f);
    if (guard.expired())
        return;
    abortInFlight(f);
    if (guard.expired())
        return;
    pollingConsumers.clear();
    emit q->fault(f);
    if (guard.expired())
        return;
    if (wasConnected)
        emit q->disconnected();
}

void AmfChannel::Private::connectFailed(const Fault& fault)
{
    const std::weak_ptr<int> guard = alive;
    // Set before the waiting calls fail: a handler that sends again then starts a new ping, where
    // it would otherwise wait for the one that has just failed.
    state = State::Disconnected;
    failQueued(waiting, fault);
    if (guard.expired())
        return;
    emit q->fault(fault);
}

void AmfChannel::Private::pingAnswered(const std::shared_ptr<AbstractMessage>& reply)
{
    const QString dsId = reply->header(QStringLiteral("DSId")).toString();
    // An id that is already set is kept.
    if (FlexClient::id().isEmpty() && !dsId.isEmpty())
        FlexClient::setId(dsId);
    smallMessages = reply->header(QStringLiteral("DSMessagingVersion")).toDouble() >= 1;
    state = State::Connected;
    const std::weak_ptr<int> guard = alive;
    emit q->connected();
    // A slot of connected may have destroyed the channel or disconnected it again; the waiting
    // calls must not go out then.
    if (guard.expired() || state != State::Connected)
        return;
    // Calls that waited for the connection go ahead of those a slot of connected has just
    // enqueued.
    outbox = waiting + outbox;
    waiting.clear();
    // Sends at once. If such a slot has scheduled a flush as well, that one finds the outbox empty
    // and returns.
    flush();
}

void AmfChannel::Private::pingFailed(const Fault& fault)
{
    // Without a message from the server there is no id or version to read.
    if (!fault.message) {
        connectFailed(fault);
        return;
    }
    // The server's refusal still tells the client its id and messaging version.
    const QString dsId = fault.message->header(QStringLiteral("DSId")).toString();
    // "nil" is what post sends in place of a missing id, so it must not be taken for one.
    if (FlexClient::id().isEmpty() && !dsId.isEmpty() && dsId != QLatin1String("nil"))
        FlexClient::setId(dsId);
    // The server asks for authentication but has answered, so the channel counts as connected and
    // the waiting calls go out.
    if (fault.faultCode == QLatin1String(FaultCodes::CLIENT_AUTHENTICATION)) {
        pingAnswered(fault.message);
        return;
    }
    connectFailed(Fault::client(QString::fromLatin1(FaultCodes::CHANNEL_PING_FAILED), fault.faultString,
                                fault.faultCode + QStringLiteral(": ") + fault.faultDetail));
}

// ---- polling ----

Consumer* AmfChannel::Private::consumerFor(const QString& clientId) const
{
    for (const QPointer<Consumer>& c : pollingConsumers) {
        if (c && c->clientId() == clientId)
            return c;
    }
    return nullptr;
}

// Does nothing if polling is off, a poll is already out or no consumer is left. On a disconnected
// channel enqueue sends the ping first, so adding a consumer is enough to connect.
void AmfChannel::Private::poll()
{
    pollingConsumers.removeAll(nullptr);
    if (!pollingEnabled || pollOutstanding || pollingConsumers.isEmpty())
        return;
    // Set before enqueue, which can emit requestSending right away: a slot that adds a consumer
    // would otherwise start a second poll.
    pollOutstanding = true;
    auto m = command(CommandOperation::POLL);
    m->destination = QStringLiteral("");
    Outgoing o;
    o.message = m;
    o.kind = Kind::Poll;
    o.onResult = [this](const std::shared_ptr<AbstractMessage>& reply) { pollAnswered(reply); };
    o.onFault = [this](const Fault& f) { pollFailed(f); };
    enqueue(std::move(o));
}

void AmfChannel::Private::schedulePoll(int delayMs)
{
    pollingConsumers.removeAll(nullptr);
    // A consumer that has just received a message may have removed itself or disconnected the
    // channel.
    if (!pollingEnabled || pollingConsumers.isEmpty() || state != State::Connected)
        return;
    if (!pollTimer)
        pollTimer = runtime::scheduler().createTimer([this] { safely([this] { poll(); }); });
    // A negative wait, which the server's header could bring, counts as none.
    pollTimer->start(std::max(0, delayMs), false);
}

void AmfChannel::Private::pollAnswered(const std::shared_ptr<AbstractMessage>& reply)
{
    pollOutstanding = false;
    auto cmd = std::dynamic_pointer_cast<CommandMessage>(reply);
    // Another poll of this client is parked on the server; its answer schedules the next one.
    if (cmd && reply->header(QStringLiteral("DSNoOpPoll")).toBool())
        return;
    const std::weak_ptr<int> guard = alive;
    // Only this kind of answer carries pushed messages; others merely lead to the next poll.
    if (cmd && cmd->operation == CommandOperation::CLIENT_SYNC) {
        if (const QList<Value>* messages = amf::listItems(reply->body)) {
            // A copy, so that the loop does not depend on the reply's body while consumers run.
            const QList<Value> batch = *messages;
            for (const Value& v : batch) {
                dispatchPushed(v);
                if (guard.expired())
                    return;
            }
        }
    }
    // The server's wait takes precedence for this one round: 0 polls again at once, and without
    // the header the configured interval applies.
    const Value wait = reply->header(QStringLiteral("DSPollWait"));
    schedulePoll(wait.isNumber() ? wait.toInt() : pollingInterval);
}

// Finds the consumer by the message's clientId, which names the subscription. Errors and commands
// are AsyncMessages too, so they are sorted out before the ordinary delivery, or they would reach
// the subscriber as data. A command other than an invalidation is dropped.
void AmfChannel::Private::dispatchPushed(const Value& v)
{
    auto message = std::dynamic_pointer_cast<amf::AsyncMessage>(v.record());
    if (!message) {
        logger().warn("ignored a pushed value that is no message");
        return;
    }
    Consumer* consumer = consumerFor(message->clientId);
    if (!consumer) {
        logger().debug("no consumer for pushed message {0} (subscription {1})", message->messageId, message->clientId);
        return;
    }
    if (auto error = std::dynamic_pointer_cast<ErrorMessage>(message)) {
        consumer->pushedFault(Fault::fromErrorMessage(error));
        return;
    }
    if (auto cmd = std::dynamic_pointer_cast<CommandMessage>(message)) {
        if (cmd->operation == CommandOperation::SUBSCRIPTION_INVALIDATE)
            consumer->subscriptionInvalidated();
        return;
    }
    consumer->deliver(message);
}

void AmfChannel::Private::pollFailed(const Fault& fault)
{
    pollOutstanding = false;
    const std::weak_ptr<int> guard = alive;
    // A copy, since a consumer told of the fault may take itself or others off the list.
    const auto consumers = pollingConsumers;
    for (const QPointer<Consumer>& c : consumers) {
        if (c)
            c->pushedFault(fault);
        if (guard.expired())
            return;
    }
    if (!fault.fromServer())
        return; // a transport failure: the channel is already down
    // The server refused the poll: polling stops and the channel goes down.
    const bool wasConnected = state == State::Connected;
    // Changes the state only: calls in flight keep their requests and can still be answered.
    dropConnection();
    pollingConsumers.clear();
    emit q->fault(Fault::client(QString::fromLatin1(FaultCodes::CHANNEL_POLLING_ERROR), fault.faultString,
                                fault.faultCode + QStringLiteral(": ") + fault.faultDetail));
    if (guard.expired())
        return;
    if (wasConnected)
        emit q->disconnected();
}

// ---- the channel ----

AmfChannel::AmfChannel(const QString& id, const QString& endpoint, QObject* parent)
    : QObject(parent), d(std::make_unique<Private>(this))
{
    d->id = id;
    d->endpoint = endpoint;
}

// Calls still held are dropped without their handlers being run. Each reply is cut off from the
// channel before its abort, so the signals of the abort do not reach an object that is being
// destroyed.
AmfChannel::~AmfChannel()
{
    const auto pending = d->replies;
    for (const QPointer<QNetworkReply>& r : pending) {
        if (!r)
            continue;
        d->forgetReply(r);
        r->abort();
    }
}

QString AmfChannel::id() const { return d->id; }
QString AmfChannel::endpoint() const { return d->endpoint; }
QString AmfChannel::requestUrl() const { return d->endpoint + d->suffix; }
bool AmfChannel::isSecure() const { return d->endpoint.startsWith(QLatin1String("https://"), Qt::CaseInsensitive); }
bool AmfChannel::isConnected() const { return d->state == Private::State::Connected; }
bool AmfChannel::usesSmallMessages() const { return d->smallMessages; }

int AmfChannel::pendingRequests() const
{
    // Counts requests, not calls: five calls sent in one turn count as one. The farewell request
    // of disconnect is not among them.
    return int(std::count_if(d->replies.cbegin(), d->replies.cend(), [](const auto& r) { return !r.isNull(); }));
}

void AmfChannel::send(std::shared_ptr<AbstractMessage> message, ResultHandler onResult, FaultHandler onFault)
{
    Private::Outgoing o;
    o.message = std::move(message);
    o.kind = Kind::Agent;
    o.onResult = std::move(onResult);
    o.onFault = std::move(onFault);
    d->enqueue(std::move(o));
}

// Tells the server goodbye, then fails the calls in two groups. Those in flight are reported as in
// doubt, because the server may have carried them out; those still queued are reported as not
// sent.
void AmfChannel::disconnect()
{
    const bool wasConnected = d->state == Private::State::Connected;
    if (wasConnected) {
        // Fire and forget: the reply is not awaited and may outlive the channel.
        auto m = command(CommandOperation::DISCONNECT);
        m->destination = QStringLiteral("");
        m->setHeader(QStringLiteral("DSId"), Value(FlexClient::id()));
        amf::Packet packet;
        amf::PacketBody body;
        body.target = QStringLiteral("null");
        body.response = QStringLiteral("/") + QString::number(++d->counter);
        body.value = packetBodyValue(m, false);
        packet.bodies.append(std::move(body));
        emit requestSending();
        QNetworkRequest request{QUrl(requestUrl())};
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-amf"));
        QNetworkReply* reply = FlexClient::networkAccess().post(request, amf::encodePacket(packet));
        // Nobody reads its answer: past the bound it is cut off. The reader
        // lives as long as the reply's connection that holds it.
        const net::AnswerReader answer(reply, reply, d->maxAnswerBytes, [reply] { reply->abort(); });
        QObject::connect(reply, &QNetworkReply::finished, reply, [reply, answer] { reply->deleteLater(); });
    }
    const std::weak_ptr<int> guard = d->alive;
    // Taken aside before the handlers of the calls in flight run, so that a call sent by one of
    // them is not failed here as unsent.
    QList<Private::Outgoing> unsent = d->waiting + d->outbox;
    d->waiting.clear();
    d->outbox.clear();
    d->dropConnection();
    d->abortInFlight(Fault::client(QString::fromLatin1(FaultCodes::DELIVERY_IN_DOUBT),
                                   QStringLiteral("Channel disconnected"),
                                   QStringLiteral("Channel disconnected before an acknowledgement was received")));
    if (guard.expired())
        return;
    d->failQueued(unsent, Fault::client(QString::fromLatin1(FaultCodes::MESSAGE_SEND),
                                        QStringLiteral("Send failed"),
                                        QStringLiteral("The channel was disconnected before the message was sent.")));
    if (guard.expired())
        return;
    d->pollingConsumers.clear();
    if (wasConnected)
        emit disconnected();
}

void AmfChannel::setGatewayUrlHook(GatewayUrlHook hook) { d->gatewayHook = std::move(hook); }
// Anything below 0 counts as 0, which sets no timer. The value is read when a request is posted,
// so requests already out keep theirs.
void AmfChannel::setRequestTimeout(int ms) { d->requestTimeout = std::max(0, ms); }
// At least one byte. A reader gets the bound when its request is posted, so a change applies to
// later requests.
void AmfChannel::setMaxAnswerBytes(qint64 bytes) { d->maxAnswerBytes = std::max<qint64>(1, bytes); }
qint64 AmfChannel::maxAnswerBytes() const { return d->maxAnswerBytes; }
int AmfChannel::requestTimeout() const { return d->requestTimeout; }

void AmfChannel::setPollingEnabled(bool enabled)
{
    d->pollingEnabled = enabled;
    // Stops just the timer. A poll already out is still answered and its messages are delivered,
    // but schedulePoll starts no further one.
    if (!enabled && d->pollTimer)
        d->pollTimer->stop();
    else if (enabled)
        d->poll();
}

bool AmfChannel::pollingEnabled() const { return d->pollingEnabled; }

void AmfChannel::setPollingInterval(int ms)
{
    d->pollingInterval = std::max(0, ms);
    // A timer that is running starts over with the new interval. Otherwise the value is picked up
    // when the next poll has been answered.
    if (d->pollTimer && d->pollTimer->isActive())
        d->pollTimer->start(d->pollingInterval, false);
}

int AmfChannel::pollingInterval() const { return d->pollingInterval; }

void AmfChannel::addPollingConsumer(Consumer* consumer)
{
    d->pollingConsumers.removeAll(nullptr);
    if (!d->pollingConsumers.contains(consumer))
        d->pollingConsumers.append(consumer);
    // A new subscription polls at once, unless a poll is already out or due.
    if (!d->pollTimer || !d->pollTimer->isActive())
        d->poll();
}

void AmfChannel::removePollingConsumer(Consumer* consumer)
{
    d->pollingConsumers.removeAll(consumer);
    d->pollingConsumers.removeAll(nullptr);
    // A poll already out is left to finish; with no consumer listed, its answer schedules no
    // other.
    if (d->pollingConsumers.isEmpty() && d->pollTimer)
        d->pollTimer->stop();
}

} // namespace vx::platform::remoting
