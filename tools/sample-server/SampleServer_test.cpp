/*
 * Drives a SampleServer over real loopback HTTP and checks what comes back on the wire, what the
 * server logs and which event files it accepts. The lowest helpers build messages, wrap them into
 * numbered packet bodies and post the bytes; callAnswer and callFault put one remote call on top
 * of that, subscribedClient and polled the messaging. Tests of event files write JSON into a
 * temporary directory, load it and then call the operations it defines, so a load has to succeed
 * before its answers can be asked for. A push reaches only clients that subscribed before it. The
 * last test starts the server as a separate process and reads its output and exit code.
 */
#include "SampleServer.h"
#include "SampleValues.h"

#include "platform/amf/Convert.h"
#include "platform/amf/FlexMessages.h"
#include "platform/amf/Packet.h"
#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/SpinUntil.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace vx::sampleserver {
namespace {

namespace amf = platform::amf;
using amf::Value;

struct HttpAnswer {
    // Stays 0 when no HTTP response came, for instance when the connection was refused, so a check
    // for any real status fails then.
    int status = 0;
    QByteArray contentType;
    // The raw header text, attributes included, which is why the ping test compares only its
    // beginning.
    QByteArray setCookie;
    QByteArray body;
};

// Waits for the reply and takes its answer.
HttpAnswer answerOf(QNetworkReply* reply)
{
    // EXPECT and not ASSERT, because gtest's fatal checks need a function that returns void. After
    // a timeout the function goes on and returns whatever the unfinished reply holds. A reply
    // finishes through this thread's events, so the wait has to let them run; a plain blocking
    // wait would not end.
    EXPECT_TRUE(vx::test::spinUntil([reply] { return reply->isFinished(); }));
    HttpAnswer a;
    // Without a response the attribute is an invalid QVariant, whose toInt() is 0.
    a.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    a.contentType = reply->rawHeader("Content-Type");
    a.setCookie = reply->rawHeader("Set-Cookie");
    // The body can be read for error statuses too, which the 413 and 404 checks rely on. It has to
    // be taken before the reply is deleted.
    a.body = reply->readAll();
    // The caller of an access manager owns its replies. Both callers keep their manager alive
    // until this function has returned, so the reply goes first.
    delete reply;
    return a;
}

// Posts the bytes and waits (bounded) for the answer.
HttpAnswer post(const QString& url, const QByteArray& bytes)
{
    // Each call has a manager of its own and so an empty cookie jar: a session cookie set by one
    // answer is not sent with the next post. Helpers that must be recognised as the same client
    // send the id in the "DSId" header instead.
    QNetworkAccessManager access;
    QNetworkRequest request{QUrl(url)};
    // The same content type goes out with the playback reports and control posts below, whose
    // bodies are not AMF; those routes answer all the same.
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-amf"));
    return answerOf(access.post(request, bytes));
}

// Builds the first message a client sends. With announceSmall it also says that it understands the
// small message forms, which decides the form of the acknowledgement.
std::shared_ptr<amf::CommandMessage> ping(bool announceSmall)
{
    auto m = std::make_shared<amf::CommandMessage>();
    // Operation code 5 is the client ping; the log shows the same number as
    // LoggedMessage::command.
    m->operation = 5;
    // Fixed, so that the test can find it again as the correlationId of the acknowledgement.
    m->messageId = QStringLiteral("5E1F2C3A-0000-4000-8000-00000000AAAA");
    m->clientId = QString();
    // "nil" is the text of a client that has no id yet. The server answers with a new id in the
    // same header.
    m->setHeader(QStringLiteral("DSId"), Value("nil"));
    if (announceSmall)
        m->setHeader(QStringLiteral("DSMessagingVersion"), Value(1));
    return m;
}

// Wraps one message as a packet body. The number n ties the answer to it: a body sent with n = 2
// is answered to "/2/onResult", or to "/2/onStatus" for a fault. Bodies of one packet therefore
// need different numbers.
amf::PacketBody requestBody(const Value& message, int n)
{
    // The message travels as the only element of an array, not bare; the test of the unreadable
    // body finds its place in the bytes by this array's header.
    auto array = std::make_shared<amf::Array>();
    array->dense.append(message);
    amf::PacketBody b;
    // The four-letter text "null", not a null QString.
    b.target = QStringLiteral("null");
    b.response = QStringLiteral("/%1").arg(n);
    b.value = Value(array);
    return b;
}

// Encodes the bodies as one packet, in list order. Several bodies make one HTTP request with
// several messages, each answered on its own.
QByteArray packetOf(const QList<amf::PacketBody>& bodies)
{
    amf::Packet p;
    p.bodies = bodies;
    return amf::encodePacket(p);
}

// gtest builds a new fixture for each test, so handlers, the log, subscriptions and the loaded
// event do not carry over from one test to another.
class SampleServerTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the server's
    // addresses without checking that it listens.
    void SetUp() override { ASSERT_TRUE(server.listen()); }
    SampleServer server;
};

// A first ping gets a session cookie and an acknowledgement framed as the platform's server frames it:
// length fields 1, empty response URI, the small form when the client announced it.
TEST_F(SampleServerTest, AnswersAPingAsThePlatformServerWritesIt)
{
    // Adds the "AppendToGatewayUrl" header to the reply. It is sent for requests without a session
    // cookie, and post() sends none.
    server.setSessionRewriting(true);
    const HttpAnswer a = post(server.amfUrl(), packetOf({requestBody(Value(ping(true)), 1)}));
    ASSERT_EQ(a.status, 200);
    EXPECT_EQ(a.contentType, QByteArrayLiteral("application/x-amf"));
    EXPECT_TRUE(a.setCookie.startsWith("JSESSIONID=")) << a.setCookie.constData();

    // version 3, one header: name, must-understand, length 1, AMF0 string
    const QByteArray& b = a.body;
    // The checks below read the raw bytes at computed offsets. With the 18-character header name
    // they go up to offset 28 (6 + 18 for the flag, then four length bytes from 25), so this size
    // has to be certain first.
    ASSERT_GT(b.size(), 40);
    EXPECT_EQ(qFromBigEndian<quint16>(b.constData()), 3);
    EXPECT_EQ(qFromBigEndian<quint16>(b.constData() + 2), 1);
    // The name starts at offset 6: two bytes each for the version, the number of headers and this
    // length, all in big-endian order.
    const int nameLength = qFromBigEndian<quint16>(b.constData() + 4);
    EXPECT_EQ(b.mid(6, nameLength), QByteArrayLiteral("AppendToGatewayUrl"));
    const char* afterName = b.constData() + 6 + nameLength;
    EXPECT_EQ(afterName[0], 1);
    EXPECT_EQ(qFromBigEndian<quint32>(afterName + 1), 1u);

    // The same bytes once more through the decoder. The raw reads above pin the framing, these
    // checks the meaning.
    const amf::Packet reply = amf::decodePacket(b);
    ASSERT_EQ(reply.headers.size(), 1);
    EXPECT_TRUE(reply.headers[0].value.toString().startsWith(QStringLiteral(";jsessionid=")));
    ASSERT_EQ(reply.bodies.size(), 1);
    EXPECT_EQ(reply.bodies[0].target, QStringLiteral("/1/onResult"));
    EXPECT_EQ(reply.bodies[0].response, QString());
    // The stated length, as the decoder read it from the packet, not the true size of the body.
    EXPECT_EQ(reply.bodies[0].length, 1u);
    // Read as AMF: 0x11 switches from AMF0 to AMF3, 0x0a opens an object, the first 0x07 marks a
    // class that writes its own content, and the second is the header of a three-character class
    // name (3 * 2 + 1). Looking for "DSK" with this prefix avoids a chance match of three letters
    // elsewhere.
    EXPECT_TRUE(b.contains(QByteArray::fromHex("110a0707") + "DSK"));
    auto ack = std::dynamic_pointer_cast<amf::AcknowledgeMessage>(reply.bodies[0].value.record());
    ASSERT_TRUE(ack);
    EXPECT_EQ(ack->correlationId, QStringLiteral("5E1F2C3A-0000-4000-8000-00000000AAAA"));
    // The id has to be a new one in place of "nil", in a form that uuidBytes turns into 16 bytes.
    EXPECT_EQ(amf::uuidBytes(ack->header(QStringLiteral("DSId")).toString()).size(), 16);
    EXPECT_EQ(ack->header(QStringLiteral("DSMessagingVersion")).toDouble(), 1.0);
}

// A client that did not announce small messages gets full acknowledgements.
TEST_F(SampleServerTest, FullAcknowledgementsWithoutSmallMessages)
{
    const HttpAnswer a = post(server.amfUrl(), packetOf({requestBody(Value(ping(false)), 1)}));
    ASSERT_EQ(a.status, 200);
    // Looks at the raw bytes because decoding hides the difference: the small form also passes as
    // an AcknowledgeMessage once decoded, as the ping test shows.
    EXPECT_FALSE(a.body.contains("DSK"));
    EXPECT_TRUE(a.body.contains(amf::AcknowledgeMessage::ALIAS));
}

// An unreadable body is answered on its own "/N/onStatus" with "Client.Message.Encoding"; the next body still is answered.
TEST_F(SampleServerTest, UnreadableBodyIsAnsweredWithAnEncodingFault)
{
    // The first body holds the number 0 instead of a message. Its bytes are spoiled below; the
    // second is a normal ping.
    QByteArray bytes = packetOf({requestBody(Value(0), 1), requestBody(Value(ping(true)), 2)});
    // Spoil the element of the first body's one-element array with an unknown marker.
    const qsizetype at = bytes.indexOf(QByteArray::fromHex("0a00000001"));
    // indexOf gives -1 when the pattern is missing, and at + 5 would then be offset 4, inside the
    // packet's start. The check stops the test before the wrong byte is changed.
    ASSERT_GT(at, 0);
    // The pattern is the array's marker byte and its four-byte count of 1, so the element's own
    // marker follows five bytes on. indexOf finds the first match, which belongs to the first
    // body.
    bytes[at + 5] = char(0x42);
    const HttpAnswer a = post(server.amfUrl(), bytes);
    ASSERT_EQ(a.status, 200);
    const amf::Packet reply = amf::decodePacket(a.body);
    ASSERT_EQ(reply.bodies.size(), 2);
    EXPECT_EQ(reply.bodies[0].target, QStringLiteral("/1/onStatus"));
    auto error = std::dynamic_pointer_cast<amf::ErrorMessage>(reply.bodies[0].value.record());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->faultCode, QStringLiteral("Client.Message.Encoding"));
    EXPECT_EQ(reply.bodies[1].target, QStringLiteral("/2/onResult"));
    ASSERT_EQ(server.requests().size(), 1);
    // An unreadable body keeps its place in the log with a null message, so index 1 is still the
    // second body of the packet.
    EXPECT_FALSE(server.requests()[0].messages[0].message);
    EXPECT_EQ(server.requests()[0].messages[1].command, 5);
}

// A body above the limit is refused with 413 and a short text, and is not kept; the server answers on.
TEST_F(SampleServerTest, RefusesABodyAboveTheLimit)
{
    // One byte over the limit, 1,048,577 in all. The log test posts exactly MAX_BODY_BYTES and is
    // not answered 413, so the two together fix the boundary.
    const HttpAnswer refused = post(server.amfUrl(), QByteArray(SampleServer::MAX_BODY_BYTES + 1, 'x'));
    EXPECT_EQ(refused.status, 413);
    EXPECT_EQ(refused.body, "request body too large");
    EXPECT_TRUE(server.requests().isEmpty());

    EXPECT_EQ(post(server.amfUrl(), packetOf({requestBody(Value(ping(false)), 1)})).status, 200);
    // Only the ping is there: the refused request left no entry, not even one without a body.
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].messages[0].command, 5);
}

// The log keeps the newest requests only: no more than its limit, and no more bodies than LOG_BYTES.
TEST_F(SampleServerTest, LogKeepsTheNewestRequestsWithinItsBounds)
{
    // With a limit of 3, the five posts below leave requests 3, 4 and 5. The oldest kept one is at
    // index 0, so index i carries the response URI "/(i + 3)".
    server.setLogLimit(3);
    for (int n = 1; n <= 5; ++n)
        ASSERT_EQ(post(server.amfUrl(), packetOf({requestBody(Value(ping(false)), n)})).status, 200);
    ASSERT_EQ(server.requests().size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(server.requests()[i].messages[0].responseUri, QStringLiteral("/%1").arg(i + 3));

    // Bodies of the largest size accepted: their bytes bound the log before its count does.
    server.setLogLimit(SampleServer::DEFAULT_LOG_LIMIT);
    const QByteArray large(SampleServer::MAX_BODY_BYTES, 'x'); // answered 400, logged
    // 16 MiB of log over 1 MiB per body gives 16, and four more make 20 posts. At most 16 such
    // bodies fit, so some must have been dropped, while the count stays far below the limit of
    // 1000.
    const int posts = int(SampleServer::LOG_BYTES / SampleServer::MAX_BODY_BYTES) + 4;
    for (int n = 0; n < posts; ++n)
        ASSERT_EQ(post(server.amfUrl(), large).status, 400);
    qsizetype kept = 0;
    for (const LoggedRequest& r : server.requests())
        kept += r.body.size();
    // Equality is allowed: sixteen bodies of the largest size fill the bound exactly.
    EXPECT_LE(kept, SampleServer::LOG_BYTES);
    EXPECT_LT(server.requests().size(), posts);
    // The newest request has to survive the trimming; what goes is taken from the old end.
    EXPECT_EQ(server.requests().last().body, large);
}

// Only the messaging endpoints answer; the secure paths map to the same ones.
TEST_F(SampleServerTest, AnswersOnTheMessagingPathsOnly)
{
    // One valid packet for each path, so the 404 at the end can only come from the path.
    const QByteArray bytes = packetOf({requestBody(Value(ping(false)), 1)});
    for (const char* path : {"/messagebroker/amf", "/messagebroker/amfpolling", "/messagebroker/amfsecure",
                             "/messagebroker/amfpollingsecure"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(post(server.baseUrl() + QLatin1String(path), bytes).status, 200);
    }
    EXPECT_EQ(post(server.baseUrl() + QStringLiteral("/messagebroker/other"), bytes).status, 404);
}

// Fetches the address and waits (bounded) for the answer.
HttpAnswer get(const QString& url)
{
    QNetworkAccessManager access;
    return answerOf(access.get(QNetworkRequest{QUrl(url)}));
}

// The event's static files are served with their type; nothing outside the
// static directory is, whether reached by "..", a link or a directory name.
TEST_F(SampleServerTest, ServesTheStaticFilesOfTheEventAndNothingOutside)
{
    QTemporaryDir event;
    ASSERT_TRUE(event.isValid());
    const QDir root(event.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("static/templates")));
    // The lambda returns void, so ASSERT may be used in it. A failure there leaves the lambda
    // only; the test itself goes on.
    auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(root.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    // An empty object is a complete event: it loads, and the static directory beside it is served.
    write(QStringLiteral("event.json"), "{}");
    // Lies in the event's directory but beside "static", the nearest place a path that climbs out
    // would reach.
    write(QStringLiteral("secret.txt"), "outside");
    write(QStringLiteral("static/templates/hall1.txt"), "{\"type\": \"MainHallRefData\"}");
    // QFile::link takes the existing file first and the new link's name second. The link's own
    // path is inside "static", so refusing it means looking at where it leads and not only at the
    // requested name.
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("secret.txt")), root.filePath(QStringLiteral("static/link.txt"))));
    QString error;
    ASSERT_TRUE(server.loadEvent(event.path(), &error)) << qPrintable(error);

    const HttpAnswer served = get(server.baseUrl() + QStringLiteral("/static/templates/hall1.txt"));
    EXPECT_EQ(served.status, 200);
    EXPECT_EQ(served.contentType, "text/plain");
    EXPECT_EQ(served.body, "{\"type\": \"MainHallRefData\"}");

    // "%2e%2e" is ".." percent-encoded. One step up from static, or two from static/templates,
    // ends at secret.txt in the event's directory. The other paths are the link, directories, a
    // missing file and a path outside STATIC_PATH.
    for (const char* path : {"/static/%2e%2e/secret.txt", "/static/templates/%2e%2e/%2e%2e/secret.txt",
                             "/static/link.txt", "/static/templates", "/static/missing.jpg", "/static/",
                             "/secret.txt"}) {
        SCOPED_TRACE(path);
        const HttpAnswer refused = get(server.baseUrl() + QLatin1String(path));
        EXPECT_EQ(refused.status, 404);
        // The status alone would not show a reply that says 404 and sends the file's bytes anyway.
        EXPECT_NE(refused.body, "outside");
    }
}

// The playback report route logs every post and fails while told to.
TEST_F(SampleServerTest, WebcastReportRouteLogsPostsAndFailsWhenTold)
{
    const QString report = server.baseUrl() + QLatin1String(SampleServer::WEBCAST_REPORT_PATH);
    // The report is plain JSON. It has to come back from webcastReports() byte for byte.
    const QByteArray first = R"({"webcastReportArray":[{"playbackEvent":"playing"}]})";
    EXPECT_EQ(post(report, first).status, 200);

    // The setting holds until it is changed, not for one post only. It is replaced by the control
    // posts further down.
    server.setWebcastReportFailure(503);
    EXPECT_EQ(post(report, "{\"webcastReportArray\":[]}").status, 503);

    // A running server is told through its control path; 0 heals it.
    const QString control = server.baseUrl() + QLatin1String(SampleServer::REPORT_FAILURE_PATH);
    EXPECT_EQ(post(control + QStringLiteral("/0"), {}).status, 200);
    EXPECT_EQ(post(report, "{}").status, 200);
    EXPECT_EQ(post(control + QStringLiteral("/500"), {}).status, 200);
    EXPECT_EQ(post(report, "{}").status, 500);
    // A refused control post must not change the setting, and neither a success status nor a text
    // is taken as a failure status.
    EXPECT_EQ(post(control + QStringLiteral("/200"), {}).status, 400) << "only error statuses fail";
    EXPECT_EQ(post(control + QStringLiteral("/x"), {}).status, 400);

    const QList<QByteArray> bodies = server.webcastReports();
    // Four posts went to the report path: one answered 200, one 503, then one 200 and one 500.
    // Failed ones are logged like the others, and the posts to the control path do not count as
    // reports.
    ASSERT_EQ(bodies.size(), 4);
    EXPECT_EQ(bodies.first(), first);
}

// A sample event of the test's own in a temporary directory, with its "parts".
struct EventDirectory {
    // Removes the directory when the struct is destroyed, so the EventDirectory has to outlive the
    // requests that are served from its files.
    QTemporaryDir dir;
    // Also creates "parts", so it must be called before the first write below that directory:
    // opening a QFile does not create missing directories.
    bool isValid() const { return dir.isValid() && QDir(dir.path()).mkpath(QStringLiteral("parts")); }
    QString path() const { return dir.path(); }
    bool write(const QString& name, const QByteArray& bytes) const
    {
        // Opening with WriteOnly empties an existing file, so writing a name again replaces it.
        // The tests use this to turn a good event.json into a malformed one and load again.
        QFile f(QDir(dir.path()).filePath(name));
        // A short write counts as a failure, so that a cut-off JSON text does not show up later as
        // a puzzling parse error.
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }
};

// Parts may add cases to an operation answered by argument; a case given
// twice is refused, as a record or an operation given twice is.
TEST_F(SampleServerTest, PartsJoinTheCasesOfAnOperation)
{
    EventDirectory event;
    ASSERT_TRUE(event.isValid());
    const auto write = [&](const QString& name, const QByteArray& bytes) { ASSERT_TRUE(event.write(name, bytes)); };
    // $byArgument 0 picks the case by the text of the call's first argument. The part written next
    // gives the same selector for the same operation, which lets its case "b" join "a".
    write(QStringLiteral("event.json"), R"({"answers": {"S": {"op": {"$byArgument": 0, "$cases": {"a": 1}}}}})");
    write(QStringLiteral("parts/one.json"), R"({"answers": {"S": {"op": {"$byArgument": 0, "$cases": {"b": 2}}}}})");
    QString error;
    EXPECT_TRUE(server.loadEvent(event.path(), &error)) << error.toStdString();
    // Repeats the case "a" of event.json. parts/one.json is still there and is loaded again, so
    // the repeated case is the only thing that changed since the load that worked.
    write(QStringLiteral("parts/two.json"), R"({"answers": {"S": {"op": {"$byArgument": 0, "$cases": {"a": 3}}}}})");
    EXPECT_FALSE(server.loadEvent(event.path(), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("given twice"))) << error.toStdString();
}

// The answer the loaded event gives to a call of the operation with these arguments.
Value callAnswer(const SampleServer& server, const QString& destination, const QString& operation,
                 const QList<Value>& arguments)
{
    // Sends one remote call as a request of its own and unpacks the body of the acknowledgement.
    // The order of the arguments matters: event files choose cases by their index in this list.
    auto m = std::make_shared<amf::RemotingMessage>();
    m->destination = destination;
    m->operation = operation;
    m->messageId = QStringLiteral("5E1F2C3A-0000-4000-8000-00000000BBBB");
    auto args = std::make_shared<amf::Array>();
    args->dense = arguments;
    m->body = Value(args);
    const HttpAnswer a = post(server.amfUrl(), packetOf({requestBody(Value(m), 1)}));
    const amf::Packet reply = amf::decodePacket(a.body);
    // Null stands for a reply without exactly one body, so a caller that goes on to use object()
    // should assert it first.
    if (reply.bodies.size() != 1)
        return Value();
    const auto ack = std::dynamic_pointer_cast<amf::AcknowledgeMessage>(reply.bodies[0].value.record());
    // A reply that is no acknowledgement comes back as the text "fault". It has no object(), so
    // tests that expect a record fail on their ASSERT instead of reading a wrong value. Use
    // callFault to look at the fault itself.
    return ack ? ack->body : Value(QStringLiteral("fault"));
}

// A case may be chosen by several arguments, their texts joined by "|"; parts
// that choose the same operation's cases by other arguments join as groups,
// the group of more arguments asked first, and one $otherwise answers the rest.
TEST_F(SampleServerTest, CasesChosenBySeveralArguments)
{
    EventDirectory event;
    ASSERT_TRUE(event.isValid());
    const auto write = [&](const QString& name, const QByteArray& bytes) { ASSERT_TRUE(event.write(name, bytes)); };
    // Defines no answers itself; those of this test come from the parts.
    write(QStringLiteral("event.json"), R"({"answers": {}})");
    // Loaded first: the room's pages by key and start.
    write(QStringLiteral("parts/a.json"),
          R"({"answers": {"S": {"page": {"$byArgument": [0, 1], "$cases": {"ROOM(1)|0": "room first", "ROOM(1)|50": "room earlier"}}}}})");
    // Chooses by the second argument alone, for the same operation as a.json, and brings the one
    // $otherwise that serves both groups.
    write(QStringLiteral("parts/b.json"),
          R"({"answers": {"S": {"page": {"$byArgument": 1, "$cases": {"0": "panel first", "50": "panel earlier"}, "$otherwise": "none"}}}})");
    QString error;
    ASSERT_TRUE(server.loadEvent(event.path(), &error)) << error.toStdString();

    struct Case {
        QList<Value> arguments;
        QString answer;
    };
    // For ("WEBCAST(2)", 50) the two-argument group looks up "WEBCAST(2)|50" and finds nothing,
    // then the one-argument group finds "50": "panel earlier". ("ROOM(1)", 50) matches
    // "ROOM(1)|50" in the first group and stops there. A start of 100 is in neither, so $otherwise
    // answers "none". The number 50.0 has the text "50", without decimals.
    const QList<Case> cases = {
        {{Value("ROOM(1)"), Value(0.0), Value(50.0)}, "room first"},
        {{Value("ROOM(1)"), Value(50.0), Value(50.0)}, "room earlier"},
        {{Value("WEBCAST(2)"), Value(0.0), Value(50.0)}, "panel first"},
        {{Value("WEBCAST(2)"), Value(50.0), Value(50.0)}, "panel earlier"},
        {{Value("ROOM(1)"), Value(100.0), Value(50.0)}, "none"},
        {{Value("ROOM(1)")}, "none"},
    };
    for (const Case& c : cases) {
        // value() and not at(), because the last case sends a single argument; value() gives a
        // default Value for the missing one.
        EXPECT_EQ(callAnswer(server, "S", "page", c.arguments).toString(), c.answer)
            << qPrintable(c.arguments.value(0).toString()) << " " << c.arguments.value(1).toDouble();
    }

    // Two groups with an $otherwise each, a case twice, or a selector that is no index are refused.
    struct Refusal {
        QByteArray part;
        const char* why;
    };
    // The first part brings a second $otherwise beside that of b.json, the second repeats
    // "ROOM(1)|0" of a.json. The message has to say which of the two it was.
    const QList<Refusal> refusals = {
        {R"({"answers": {"S": {"page": {"$byArgument": 2, "$cases": {}, "$otherwise": "again"}}}})", "$otherwise is given twice"},
        {R"({"answers": {"S": {"page": {"$byArgument": [0, 1], "$cases": {"ROOM(1)|0": "twice"}}}}})", "given twice"},
    };
    for (const Refusal& r : refusals) {
        // The same file is overwritten in each round, so each load meets one mistake at a time
        // beside the unchanged a.json and b.json.
        write(QStringLiteral("parts/c.json"), r.part);
        EXPECT_FALSE(server.loadEvent(event.path(), &error)) << r.part.constData();
        EXPECT_TRUE(error.contains(QString::fromLatin1(r.why))) << error.toStdString();
    }
    // Uses a new destination and operation, so the bad selector cannot be masked by a clash with
    // the cases of "page".
    write(QStringLiteral("parts/c.json"), R"({"answers": {"T": {"op": {"$byArgument": ["x"], "$cases": {}}}}})");
    EXPECT_FALSE(server.loadEvent(event.path(), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("not an index"))) << error.toStdString();
}

// A "$search" answer keeps the items of its list that hold every word of the
// text sent in one of its fields, whatever the case; an empty text keeps all.
// The text sent is echoed, and an answer that left items out takes "$fewer".
TEST_F(SampleServerTest, SearchAnswersKeepWhatHoldsTheTextSent)
{
    EventDirectory event;
    ASSERT_TRUE(event.isValid());
    const auto write = [&](const QString& name, const QByteArray& bytes) { ASSERT_TRUE(event.write(name, bytes)); };
    // The search text is argument 1. $in names the list to filter, $fields are paths into each
    // item, $echo is the member that takes the text, and $fewer holds the members to change when
    // items were left out. The record starts with hasMore true, so a false in an answer can only
    // come from $fewer.
    write(QStringLiteral("event.json"), R"({"records": {
        "ada": {"$alias": "P", "info": {"first": "Ada", "last": "Novak"}, "company": "Northwind"},
        "ben": {"$alias": "P", "info": {"first": "Ben", "last": "Adams"}, "company": "Contoso"},
        "all": {"$alias": "R", "users": [{"$ref": "ada"}, {"$ref": "ben"}], "hasMore": true, "searchText": ""}},
      "answers": {"S": {"find": {"$search": 1, "$in": "users", "$fields": ["info.first", "info.last", "company"],
                                 "$echo": "searchText", "$fewer": {"hasMore": false}, "$answer": {"$ref": "all"}}}}})");
    QString error;
    ASSERT_TRUE(server.loadEvent(event.path(), &error)) << error.toStdString();

    // "  ada   north " is the words "ada" and "north": Ada has one in her first name and one in
    // "Northwind", while Ben has "Adams" but works at Contoso. A word may match the beginning of a
    // longer one, so "ada" alone finds both. hasMore stays true only where both are found.
    const struct {
        const char* text;
        QStringList found;
        bool hasMore;
    } rows[] = {
        {"", {"Ada", "Ben"}, true},
        {"ada", {"Ada", "Ben"}, true}, // Ben Adams
        {"NOVAK", {"Ada"}, false},
        {"  ada   north ", {"Ada"}, false}, // every word, each in any field
        {"contoso ada", {"Ben"}, false},
        {"nobody", {}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        // The first argument is there to be passed over; the search has to read the one at index
        // 1.
        const Value answer = callAnswer(server, "S", "find", {Value("ignored"), Value(QString::fromLatin1(row.text))});
        const auto record = answer.object();
        ASSERT_TRUE(record);
        EXPECT_EQ(record->alias, QStringLiteral("R"));
        QStringList found;
        // An answer that finds nobody must still hold an empty list. A missing one would have no
        // array() to read here.
        for (const Value& user : record->member(QStringLiteral("users")).array()->dense)
            found << user.object()->member(QStringLiteral("info")).object()->member(QStringLiteral("first")).toString();
        EXPECT_EQ(found, row.found);
        EXPECT_EQ(record->member(QStringLiteral("hasMore")).toBool(), row.hasMore);
        // The text is echoed as it was sent, with its spaces and capitals, not in the form used
        // for matching.
        EXPECT_EQ(record->member(QStringLiteral("searchText")).toString(), QString::fromLatin1(row.text));
    }

    // In order: no $in, a $search that is no index, no fields at all, and an $answer that is a
    // list instead of a record. They share one message, which tells the whole form.
    const char* refusals[] = {
        R"({"answers": {"S": {"find": {"$search": 0, "$fields": ["a"], "$answer": {"$alias": "R", "users": []}}}}})",
        R"({"answers": {"S": {"find": {"$search": "x", "$in": "users", "$fields": ["a"], "$answer": {"$alias": "R"}}}}})",
        R"({"answers": {"S": {"find": {"$search": 0, "$in": "users", "$fields": [], "$answer": {"$alias": "R"}}}}})",
        R"({"answers": {"S": {"find": {"$search": 0, "$in": "users", "$fields": ["a"], "$answer": [1]}}}})",
    };
    for (const char* json : refusals) {
        write(QStringLiteral("event.json"), json);
        EXPECT_FALSE(server.loadEvent(event.path(), &error)) << json;
        EXPECT_TRUE(error.contains(QStringLiteral("$search takes"))) << error.toStdString();
    }
}

// "$shared" names one value wherever it comes, as a server that shares its
// objects writes it: a list holding one list twice at every level reaches the
// client as that graph: each list once on the wire, named again by reference.
TEST_F(SampleServerTest, ASharedRecordIsOneValueWhereverItIsNamed)
{
    EventDirectory event;
    ASSERT_TRUE(event.isValid());
    QByteArray records;
    // Builds d0 = [d1, d1] down to d25 = [d26, d26], with d26 empty. Written out in full that
    // would be 2^26, about 67 million, empty lists at the bottom; shared, it is 27 lists.
    for (int k = 0; k < 26; ++k)
        records += QStringLiteral(R"("d%1": [{"$shared": "d%2"}, {"$shared": "d%2"}], )").arg(k).arg(k + 1).toUtf8();
    // Each entry of the loop ends in a comma, so "d26" has to come last to close the object as
    // valid JSON.
    ASSERT_TRUE(event.write(QStringLiteral("event.json"),
                            R"({"records": {)" + records + R"("d26": []}, "answers": {"S": {"dag": {"$ref": "d0"}}}})"));
    QString error;
    ASSERT_TRUE(server.loadEvent(event.path(), &error)) << error.toStdString();
    Value level = callAnswer(server, "S", "dag", {});
    for (int k = 0; k < 26; ++k) {
        const auto list = level.array();
        ASSERT_TRUE(list) << k;
        ASSERT_EQ(list->dense.size(), 2) << k;
        // Equal identity means that both elements are one object in memory, not two lists with the
        // same content. The decoder can only produce that from a reference on the wire.
        EXPECT_EQ(list->dense[0].identity(), list->dense[1].identity()) << k;
        // Goes down one level through either element, as they are the same. The 26 rounds check d0
        // to d25.
        level = list->dense[0];
    }
}

// "$now" stands for the server's time when the answer goes out, plus its
// offset, wherever it sits; pushes and texts are no place for it.
TEST_F(SampleServerTest, NowIsTheServerTimeAtAnswerTime)
{
    // A fixed clock in milliseconds since 1970, so that the times in the answers can be compared
    // exactly.
    vx::test::ScopedVirtualClock clock(1'800'000'000'000);
    EventDirectory event;
    ASSERT_TRUE(event.isValid());
    const auto write = [&](const QString& name, const QByteArray& bytes) { ASSERT_TRUE(event.write(name, bytes)); };
    // $now appears as a member, inside a list and as the whole answer of a case. The operation
    // "fixed" has an ordinary number under the same member name, which has to stay as it is.
    write(QStringLiteral("event.json"),
          R"({"records": {"times": {"$alias": "T", "at": {"$now": 0}, "list": [1, {"$now": -1000}]}},
        "answers": {"S": {"plain": {"$ref": "times"}, "chosen": {"$byArgument": 0, "$cases": {"a": {"$now": 5000}}},
                          "fixed": {"at": 7}}}})");
    QString error;
    ASSERT_TRUE(server.loadEvent(event.path(), &error)) << error.toStdString();

    // The event is not loaded again between the two rounds. A time worked out at the load would
    // pass the first round and be 60,000 ms short in the second.
    for (const double start : {1'800'000'000'000.0, 1'800'000'060'000.0}) {
        SCOPED_TRACE(start);
        const Value plain = callAnswer(server, "S", "plain", {});
        ASSERT_TRUE(plain.object());
        EXPECT_EQ(plain.object()->alias, QStringLiteral("T"));
        EXPECT_EQ(plain.object()->member(QStringLiteral("at")).toDouble(), start);
        const auto list = plain.object()->member(QStringLiteral("list")).array();
        ASSERT_TRUE(list && list->dense.size() == 2);
        EXPECT_EQ(list->dense[0].toDouble(), 1);
        EXPECT_EQ(list->dense[1].toDouble(), start - 1000);
        EXPECT_EQ(callAnswer(server, "S", "chosen", {Value("a")}).toDouble(), start + 5000);
        EXPECT_EQ(callAnswer(server, "S", "fixed", {}).object()->member(QStringLiteral("at")).toDouble(), 7);
        // Moves the clock on to the second start time; both values of the loop depend on this
        // step.
        clock.advance(60'000);
    }

    // A push with $now is refused at the load and not when it is sent, so a wrong event file shows
    // at once.
    const struct {
        QByteArray json;
        const char* why;
    } refusals[] = {
        {R"({"answers": {"S": {"op": {"$now": "soon"}}}})", "$now takes a number"},
        {R"({"pushes": {"tick": {"featureType": "S", "flashDTO": {"at": {"$now": 0}}}}})", "$now is for answers only"},
    };
    for (const auto& r : refusals) {
        write(QStringLiteral("event.json"), r.json);
        EXPECT_FALSE(server.loadEvent(event.path(), &error)) << r.json.constData();
        EXPECT_TRUE(error.contains(QString::fromLatin1(r.why))) << error.toStdString();
    }
}

// A date written relative to the day the event is loaded is the text of
// that day, at its time, in its format; it is fixed at the load, and the
// form is refused without whole days, a time of day or a format.
TEST_F(SampleServerTest, RelativeDatesAreTheTextsOfTheirDays)
{
    // Noon on the last day of the year, in local time. One day on has to change the month and the
    // year too: 1 Jan 2027. Two days back is Tuesday, 29 Dec 2026, and without "at" the time is
    // 00:00.
    vx::test::ScopedVirtualClock clock(QDateTime(QDate(2026, 12, 31), QTime(12, 0)).toMSecsSinceEpoch());
    EventDirectory event;
    ASSERT_TRUE(event.isValid());
    const auto write = [&](const QString& name, const QByteArray& bytes) { ASSERT_TRUE(event.write(name, bytes)); };
    write(QStringLiteral("event.json"), R"({"answers": {"S": {
        "soon": {"$alias": "D", "dateDisplayName": {"$date": {"days": 1, "at": "16:00", "format": "d MMM yyyy, HH:mm"}}},
        "before": {"$date": {"days": -2, "format": "ddd, d MMM yyyy HH:mm"}}}}})");
    QString error;
    ASSERT_TRUE(server.loadEvent(event.path(), &error)) << error.toStdString();
    // Two days pass after the load and before the calls. The texts below still count from 31
    // December, unlike $now, which follows the clock.
    clock.advance(2 * 24 * 3600 * 1000);
    const Value soon = callAnswer(server, "S", "soon", {});
    ASSERT_TRUE(soon.object());
    EXPECT_EQ(soon.object()->member(QStringLiteral("dateDisplayName")).toString(), QStringLiteral("1 Jan 2027, 16:00"));
    EXPECT_EQ(callAnswer(server, "S", "before", {}).toString(), QStringLiteral("Tue, 29 Dec 2026 00:00"));

    // In order: a fraction of a day, a time past 23:59, no format and no days.
    for (const QByteArray& form : {QByteArray(R"({"days": 1.5, "format": "d"})"), QByteArray(R"({"days": 1, "at": "25:00", "format": "d"})"),
                                   QByteArray(R"({"days": 1})"), QByteArray(R"({"at": "10:00", "format": "d"})")}) {
        write(QStringLiteral("event.json"), R"({"answers": {"S": {"op": {"$date": )" + form + "}}}}");
        EXPECT_FALSE(server.loadEvent(event.path(), &error)) << form.constData();
        EXPECT_TRUE(error.contains(QStringLiteral("$date takes"))) << error.toStdString();
    }
}

// The fault the loaded event answers a call with; null when it answers a value.
std::shared_ptr<amf::ErrorMessage> callFault(const SampleServer& server, const QString& destination,
                                             const QString& operation, const QList<Value>& arguments)
{
    // The same call as callAnswer makes, but it keeps the error message instead of the
    // acknowledgement's body. It is a request of its own, so asking for both the fault and the
    // value runs the operation twice.
    auto m = std::make_shared<amf::RemotingMessage>();
    m->destination = destination;
    m->operation = operation;
    m->messageId = QStringLiteral("5E1F2C3A-0000-4000-8000-00000000CCCC");
    auto args = std::make_shared<amf::Array>();
    args->dense = arguments;
    m->body = Value(args);
    const HttpAnswer a = post(server.amfUrl(), packetOf({requestBody(Value(m), 1)}));
    const amf::Packet reply = amf::decodePacket(a.body);
    // Null also covers a reply without exactly one body, so a null alone does not prove that a
    // value came. The test that expects a value asks callAnswer for it as well.
    return reply.bodies.size() == 1 ? std::dynamic_pointer_cast<amf::ErrorMessage>(reply.bodies[0].value.record())
                                    : nullptr;
}

// "$throws" answers with the fault of the exception record it holds, as a
// service method that throws it: its class and message in the fault's text,
// the record as its root cause; as a plain answer, a case or the otherwise.
TEST_F(SampleServerTest, ThrowsAnswersWithTheExceptionsFault)
{
    EventDirectory event;
    ASSERT_TRUE(event.isValid());
    const auto write = [&](const QString& name, const QByteArray& bytes) { ASSERT_TRUE(event.write(name, bytes)); };
    // The record "missingCv" is itself a $throws and is used through $ref, so a fault can be
    // defined once and named by a case. In "plain", $message is given beside a displayMessage and
    // has to win over it.
    write(QStringLiteral("event.json"), R"({"records": {"missingCv": {"$throws": {"$alias": "x.y.CVNotUploadedException",
        "displayMessage": "Upload a CV first.", "uploadCVUrl": "/cv.html"}}},
        "answers": {"S": {
          "plain": {"$throws": {"$alias": "x.y.OperationNotAllowedException", "displayMessage": "No."}, "$message": "refused"},
          "apply": {"$byArgument": 0, "$cases": {"1": {"$alias": "x.y.Job", "id": 1}, "2": {"$ref": "missingCv"}},
                    "$otherwise": {"$throws": {"$alias": "x.y.Gone"}}}}}})");
    QString error;
    ASSERT_TRUE(server.loadEvent(event.path(), &error)) << error.toStdString();

    // The fault's text is the last part of the class name, " : " and the message.
    // "x.y.CVNotUploadedException" with "Upload a CV first." becomes "CVNotUploadedException :
    // Upload a CV first."; "x.y.Gone" has no message, so its text ends after the colon and space.
    struct Case {
        const char* operation;
        double argument;
        const char* faultString; // empty: a value
        const char* rootAlias;
    } cases[] = {
        {"plain", 0, "OperationNotAllowedException : refused", "x.y.OperationNotAllowedException"},
        {"apply", 1, "", ""},
        {"apply", 2, "CVNotUploadedException : Upload a CV first.", "x.y.CVNotUploadedException"},
        {"apply", 3, "Gone : ", "x.y.Gone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + " " + std::to_string(c.argument));
        const auto fault = callFault(server, "S", QString::fromLatin1(c.operation), {Value(c.argument)});
        // An empty faultString marks the row that expects a value. Its second call then shows that
        // a record was answered, which the missing fault alone would not.
        if (!*c.faultString) {
            EXPECT_FALSE(fault);
            EXPECT_EQ(callAnswer(server, "S", QString::fromLatin1(c.operation), {Value(c.argument)})
                          .object()->member(QStringLiteral("id")).toDouble(), 1);
            continue;
        }
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->faultString, QString::fromLatin1(c.faultString));
        ASSERT_TRUE(fault->rootCause.object());
        EXPECT_EQ(fault->rootCause.object()->alias, QString::fromLatin1(c.rootAlias));
    }
    // Members beyond the class and message have to reach the client as well, because the root
    // cause is the whole record.
    const auto cv = callFault(server, "S", "apply", {Value(2.0)});
    ASSERT_TRUE(cv && cv->rootCause.object());
    EXPECT_EQ(cv->rootCause.object()->member(QStringLiteral("uploadCVUrl")).toString(), QStringLiteral("/cv.html"));

    // An exception without its class is refused.
    write(QStringLiteral("event.json"), R"({"answers": {"S": {"op": {"$throws": {"displayMessage": "?"}}}}})");
    EXPECT_FALSE(server.loadEvent(event.path(), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("$throws takes an exception record"))) << error.toStdString();
}

// An answer that pushes after it answers with its own value, as a plain
// answer, a case and $otherwise; it may name only the event's pushes.
TEST_F(SampleServerTest, AnAnswerThatPushesAfterItAnswersItsValue)
{
    EventDirectory event;
    ASSERT_TRUE(event.isValid());
    const auto write = [&](const QString& name, const QByteArray& bytes) { ASSERT_TRUE(event.write(name, bytes)); };
    // $thenPush takes one name or a list of names, and the list may name the same push twice. The
    // client has to get what $answer holds, not the record that wraps it.
    write(QStringLiteral("event.json"), R"({"answers": {"S": {
          "plain": {"$answer": 1, "$thenPush": "told"},
          "chosen": {"$byArgument": 0, "$cases": {"a": {"$answer": 2, "$thenPush": ["told", "told"]}},
                     "$otherwise": {"$answer": 3, "$thenPush": "told"}}}},
        "pushes": {"told": {"featureType": "S", "messageType": "Told"}}})");
    QString error;
    ASSERT_TRUE(server.loadEvent(event.path(), &error)) << error.toStdString();
    EXPECT_EQ(callAnswer(server, "S", "plain", {}).toDouble(), 1);
    EXPECT_EQ(callAnswer(server, "S", "chosen", {Value("a")}).toDouble(), 2);
    EXPECT_EQ(callAnswer(server, "S", "chosen", {Value("b")}).toDouble(), 3);

    // This event has no "pushes" at all, so the name leads nowhere. It is refused at the load, and
    // the error repeats the name.
    write(QStringLiteral("event.json"), R"({"answers": {"S": {"plain": {"$answer": 1, "$thenPush": "untold"}}}})");
    EXPECT_FALSE(server.loadEvent(event.path(), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("untold"))) << error.toStdString();
}

// A quiz the attendee sent with these options of its two fields chosen.
Value sentQuiz(const QList<double>& first, const QList<double>& second)
{
    // Builds one field with all of its options, the unchosen ones included, as the server has to
    // copy marks in both directions. Each option also carries a typed text with its id, "typed 13"
    // for option 13.
    const auto field = [](double number, const QList<double>& ids, const QList<double>& chosen) {
        QList<Value> options;
        for (const double id : ids)
            options << record(QStringLiteral("x.Option"), {{QStringLiteral("optionId"), Value(id)},
                                                           {QStringLiteral("selectedByUser"), Value(chosen.contains(id))},
                                                           {QStringLiteral("userData"), Value(QStringLiteral("typed %1").arg(id))}});
        return record(QStringLiteral("x.Field"),
                      {{QStringLiteral("field"), Value(number)}, {QStringLiteral("fieldOptions"), listOf(options)}});
    };
    // The option ids 11 to 13 and 21 to 23 and the field numbers 1 and 2 are the same as in the
    // event file of the test, which is how sent options and record options are matched.
    const Value form = record(QStringLiteral("x.Form"), {{QStringLiteral("formFields"),
                                                          listOf({field(1, {11, 12, 13}, first), field(2, {21, 22, 23}, second)})}});
    // The sent status is FIRST_TRY, which chooses the case in "chosen"; the stored record says
    // SECOND_TRY, so the two can be told apart in the answer.
    return record(QStringLiteral("x.Quiz"), {{QStringLiteral("activityStatus"), Value("FIRST_TRY")},
                                             {QStringLiteral("regFormDTO"), form}});
}

// The options a field of the answered quiz marks as chosen, and its verdict.
struct MarkedField {
    // The ids of the options with selectedByUser set, in the order of the field's options. The
    // test's lists are in the same order, so they can be compared directly.
    QList<double> chosen;
    // Stays false when the field has no quizAnswer record.
    bool correct = false;
    // The chosen ids as the verdict repeats them; empty when the verdict has no such list.
    QList<double> userOptionIds;
};

// Reads one field of an answered quiz by its position, counted from 0, not by its "field" number.
// The quiz must hold a form with that many fields; the verdict may be missing.
MarkedField markedField(const Value& quiz, int index)
{
    MarkedField marked;
    const Value form = quiz.object()->member(QStringLiteral("regFormDTO"));
    const Value field = amf::listItems(form.object()->member(QStringLiteral("formFields")))->at(index);
    for (const Value& option : *amf::listItems(field.object()->member(QStringLiteral("fieldOptions"))))
        if (option.object()->member(QStringLiteral("selectedByUser")).toBool())
            marked.chosen << option.object()->member(QStringLiteral("optionId")).toDouble();
    const Value verdict = field.object()->member(QStringLiteral("quizAnswer"));
    if (const auto object = verdict.object()) {
        marked.correct = object->member(QStringLiteral("correct")).toBool();
        if (const auto* ids = amf::listItems(object->member(QStringLiteral("userOptionIds"))))
            for (const Value& id : *ids)
                marked.userOptionIds << id.toDouble();
    }
    return marked;
}

// A quiz answered "$marks" shows the options the attendee sent, each field's
// verdict by the key and the grade of the fields answered right; a case of
// $byArgument may be such an answer, and a malformed one is refused.
TEST_F(SampleServerTest, AMarkedAnswerShowsTheAttendeesOwnChoices)
{
    EventDirectory event;
    ASSERT_TRUE(event.isValid());
    const auto write = [&](const QString& name, const QByteArray& bytes) { ASSERT_TRUE(event.write(name, bytes)); };
    // The stored record disagrees with the attempts on purpose: option 11 is chosen, field 1 is
    // marked wrong, and both grades are 9. A value that was left over instead of worked out
    // therefore shows in the checks.
    write(QStringLiteral("event.json"), R"({"records": {"tried": {"$alias": "x.Quiz", "activityStatus": "SECOND_TRY",
          "state": {"$alias": "x.State", "grade": 9},
          "studentCourseActivityStateObj": {"$alias": "x.State", "studentCourseActivityGrade": 9},
          "regFormDTO": {"$alias": "x.Form", "formFields": [
            {"$alias": "x.Field", "field": 1, "quizAnswer": {"$alias": "x.Answer", "correct": false},
             "fieldOptions": [{"$alias": "x.Option", "optionId": 11, "selectedByUser": true},
                              {"$alias": "x.Option", "optionId": 12, "selectedByUser": false},
                              {"$alias": "x.Option", "optionId": 13, "selectedByUser": false}]},
            {"$alias": "x.Field", "field": 2, "quizAnswer": {"$alias": "x.Answer", "correct": true},
             "fieldOptions": [{"$alias": "x.Option", "optionId": 21, "selectedByUser": true},
                              {"$alias": "x.Option", "optionId": 22, "selectedByUser": true},
                              {"$alias": "x.Option", "optionId": 23, "selectedByUser": false}]}]}}},
        "answers": {"S": {
          "submit": {"$marks": 0, "$answer": {"$ref": "tried"}, "$correct": {"1": [13], "2": [21, 23]}},
          "chosen": {"$byArgument": 0, "$byField": "activityStatus",
                     "$cases": {"FIRST_TRY": {"$marks": 0, "$answer": {"$ref": "tried"}}}}}}})");
    QString error;
    ASSERT_TRUE(server.loadEvent(event.path(), &error)) << error.toStdString();

    // A field is right only when the chosen options are exactly those of the key. With the key 21
    // and 23, choosing 21 alone is wrong, and so is choosing 21, 22 and 23. The grade counts right
    // fields: {12} with {21, 23} gives 1.
    struct Case {
        QList<double> first, second;
        bool firstRight, secondRight;
        int grade;
    } cases[] = {
        {{13}, {21, 23}, true, true, 2},
        {{12}, {21, 23}, false, true, 1},
        {{13}, {21}, true, false, 1},
        {{11}, {21, 22, 23}, false, false, 0},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        const Value answer = callAnswer(server, "S", "submit", {sentQuiz(c.first, c.second)});
        ASSERT_TRUE(answer.object());
        // Comes from the stored record. Only the choices, verdicts and grade are filled in; the
        // rest of the sent quiz does not replace it.
        EXPECT_EQ(answer.object()->member(QStringLiteral("activityStatus")).toString(), QStringLiteral("SECOND_TRY"));
        const MarkedField first = markedField(answer, 0), second = markedField(answer, 1);
        EXPECT_EQ(first.chosen, c.first);
        EXPECT_EQ(second.chosen, c.second);
        EXPECT_EQ(first.correct, c.firstRight);
        EXPECT_EQ(second.correct, c.secondRight);
        EXPECT_EQ(second.userOptionIds, c.second);
        EXPECT_EQ(answer.object()->member(QStringLiteral("studentCourseActivityStateObj")).object()
                      ->member(QStringLiteral("studentCourseActivityGrade")).toDouble(), c.grade);
        EXPECT_EQ(answer.object()->member(QStringLiteral("state")).object()->member(QStringLiteral("grade")).toDouble(), 9)
            << "only the course activity's state takes the grade";
    }
    // What the attendee typed beside an option comes back with it.
    const Value typed = callAnswer(server, "S", "submit", {sentQuiz({13}, {})});
    const Value field = amf::listItems(typed.object()->member(QStringLiteral("regFormDTO")).object()
                                           ->member(QStringLiteral("formFields")))->at(0);
    // Index 2 of the first field is option 13, whose text was typed by the sender and is not in
    // the stored record.
    EXPECT_EQ(amf::listItems(field.object()->member(QStringLiteral("fieldOptions")))->at(2).object()
                  ->member(QStringLiteral("userData")).toString(), QStringLiteral("typed 13"));

    // Without a key the verdicts are the record's own.
    const Value chosen = callAnswer(server, "S", "chosen", {sentQuiz({12}, {23})});
    ASSERT_TRUE(chosen.object());
    EXPECT_EQ(markedField(chosen, 0).chosen, QList<double>{12});
    EXPECT_FALSE(markedField(chosen, 0).correct);
    EXPECT_TRUE(markedField(chosen, 1).correct);
    EXPECT_EQ(chosen.object()->member(QStringLiteral("studentCourseActivityStateObj")).object()
                  ->member(QStringLiteral("studentCourseActivityGrade")).toDouble(), 9);

    write(QStringLiteral("event.json"), R"({"answers": {"S": {"submit": {"$marks": "first", "$answer": {"$alias": "x.Quiz"}}}}})");
    EXPECT_FALSE(server.loadEvent(event.path(), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("$marks takes an argument index"))) << error.toStdString();
}

// A locale stored with setMyLocale is the attendee's from the next sign-in
// on: the user window carries it and the captions asked for without a
// locale are its own. Loading the event again forgets it.
TEST_F(SampleServerTest, AStoredLocaleIsTheNextSignInsAndItsCaptions)
{
    EventDirectory event;
    ASSERT_TRUE(event.isValid());
    // The sign-in's window says "en_US" and getDictionary is plainly "english". The German
    // captions exist only as a case of the operation that takes a locale, so they can reach
    // getDictionary only through the stored locale.
    ASSERT_TRUE(event.write(QStringLiteral("event.json"), R"({"keys": {"ticket": "T"}, "answers": {
        "FlashClientConnectionInterface": {"initMobileClientWithDetection":
            {"$alias": "x.y.ConnectResultFDTO", "userWindow": {"$alias": "x.y.UserWindowFDTO", "locale": "en_US"}}},
        "ExhibitionServiceInterface": {"getDictionary": "english",
            "getDictionaryWithSpecificLocale": {"$byArgument": 0, "$cases": {"de_DE": "german"}, "$otherwise": "english"}},
        "UserServiceInterface": {"setMyLocale": null}}})"));
    QString error;
    // Signs in with the event's ticket as third argument and gives the locale of the user window.
    // A refused sign-in gives an empty text, since a fault has no object to read.
    const auto signedIn = [&] {
        const Value result = callAnswer(server, "FlashClientConnectionInterface", "initMobileClientWithDetection",
                                        {Value("9001"), Value("LOC"), Value("T")});
        const auto window = result.object() ? result.object()->member(QStringLiteral("userWindow")).object() : nullptr;
        return window ? window->member(QStringLiteral("locale")).toString() : QString();
    };
    const auto captions = [&] { return callAnswer(server, "ExhibitionServiceInterface", "getDictionary", {}).toString(); };
    ASSERT_TRUE(server.loadEvent(event.path(), &error)) << error.toStdString();
    EXPECT_EQ(signedIn(), QStringLiteral("en_US"));
    EXPECT_EQ(captions(), QStringLiteral("english"));

    // The event answers null to this call and that stays its answer; storing the argument happens
    // beside it.
    EXPECT_TRUE(callAnswer(server, "UserServiceInterface", "setMyLocale", {Value("de_DE")}).isNull());
    EXPECT_EQ(signedIn(), QStringLiteral("de_DE"));
    EXPECT_EQ(captions(), QStringLiteral("german"));
    // Taking a stored locale into the sign-in's answer must not get round the check of the ticket.
    EXPECT_TRUE(callFault(server, "FlashClientConnectionInterface", "initMobileClientWithDetection",
                          {Value("9001"), Value("LOC"), Value("other")}))
        << "another ticket is still refused";

    ASSERT_TRUE(server.loadEvent(event.path(), &error)) << error.toStdString();
    EXPECT_EQ(signedIn(), QStringLiteral("en_US"));
    EXPECT_EQ(captions(), QStringLiteral("english"));
}

const QString USERS = QStringLiteral("UserServiceInterface");
const QString FORUMS = QStringLiteral("ForumServiceInterface");

// The value with the member set, copied: answers share their records.
Value copyWith(const Value& value, const QString& name, const Value& member)
{
    // Copies one level only: records inside it are still shared with the original. A change
    // further in needs a copy at each level on the way, which is what formsWith does. The value
    // must hold an object.
    auto copy = std::make_shared<amf::Object>(*value.object());
    copy->setMember(name, member);
    return Value(copy);
}

// The settings' registration forms with the data of the fields of these labels changed.
Value formsWith(const Value& settings, const QHash<QString, QString>& data)
{
    QList<Value> forms;
    for (const Value& form : *amf::listItems(settings.object()->member(QStringLiteral("registrationDetails")))) {
        QList<Value> fields;
        // Taken by value, because a field whose label is listed is replaced by its changed copy
        // before it joins the new list.
        for (Value field : *amf::listItems(form.object()->member(QStringLiteral("formFields")))) {
            const QString label =
                field.object()->member(QStringLiteral("label")).object()->member(QStringLiteral("displayName")).toString();
            // Fields with other labels go into the new form as they are, and a label that no field
            // has is passed over without a sign. Tests should therefore read the changed value
            // back.
            if (data.contains(label))
                field = copyWith(field, QStringLiteral("userData"), Value(data.value(label)));
            fields << field;
        }
        forms << copyWith(form, QStringLiteral("formFields"), listOf(fields));
    }
    return listOf(forms);
}

// The data of the settings' field of this label; empty without one.
QString fieldData(const Value& settings, const QString& label)
{
    // Copes with a value that is no record, such as the "fault" text of callAnswer, by giving an
    // empty text. The first field with the label is taken, across the forms.
    const auto* forms = settings.object() ? amf::listItems(settings.object()->member(QStringLiteral("registrationDetails")))
                                          : nullptr;
    // The conditional gives a list by value, which the range-for keeps alive for the whole loop;
    // without forms the loop runs over an empty one.
    for (const Value& form : forms ? *forms : QList<Value>{})
        for (const Value& field : *amf::listItems(form.object()->member(QStringLiteral("formFields"))))
            if (field.object()->member(QStringLiteral("label")).object()->member(QStringLiteral("displayName")).toString()
                == label)
                return field.object()->member(QStringLiteral("userData")).toString();
    return {};
}

// Builds the argument of setMySettings. Locale and e-mail choice are fixed, so a test varies only
// the forms and the time zone.
Value settingsUpdate(const Value& forms, const QString& timezone)
{
    auto update = std::make_shared<amf::Object>();
    update->alias = QStringLiteral("com.kestrova.proxy.flashproxy.features.user.pub.UserSettingsUpdateFDTO");
    // The sealed names and the members set below belong together: a member added to one has to be
    // added to the other.
    update->sealed = QStringList{QStringLiteral("registrationDetails"), QStringLiteral("locale"),
                                 QStringLiteral("timezone"), QStringLiteral("receiveNoteByEmail")};
    update->members = {{QStringLiteral("registrationDetails"), forms},
                       {QStringLiteral("locale"), Value("en_US")},
                       {QStringLiteral("timezone"), Value(timezone)},
                       {QStringLiteral("receiveNoteByEmail"), Value(false)}};
    return Value(update);
}

// What the attendee saves in the profile settings is what the settings
// answer on reopening, and the picture and name of the next sign-in's
// frame; a refused save keeps nothing, and loading the event again forgets.
TEST_F(SampleServerTest, SavedSettingsAreAnsweredFromThenOn)
{
    QString error;
    // Loads the repository's sample event, whose directory is set at build time. The names and
    // texts expected below are those of its files, so a change there can fail this test.
    ASSERT_TRUE(server.loadEvent(QStringLiteral(VX_SAMPLES_DIR "/event"), &error)) << error.toStdString();
    const Value original = callAnswer(server, USERS, "getMySettings", {});
    // Fixes the starting value. Without it, a sample that already had the new title would let the
    // checks below pass with nothing saved.
    ASSERT_EQ(fieldData(original, QStringLiteral("Job title")), QStringLiteral("Analyst"));
    const QString picture = server.baseUrl() + QStringLiteral("/useravatars/1.jpg");
    // formsWith copies what it changes, so "original" keeps its old texts.
    const Value edited = formsWith(original, {{QStringLiteral("Job title"), QStringLiteral("Head of Research")},
                                              {QStringLiteral("Picture"), picture},
                                              {QStringLiteral("Last name"), QStringLiteral("Sampler")}});
    EXPECT_TRUE(callAnswer(server, USERS, "setMySettings", {settingsUpdate(edited, QStringLiteral("Europe/London"))}).toBool());

    const Value reopened = callAnswer(server, USERS, "getMySettings", {});
    EXPECT_EQ(fieldData(reopened, QStringLiteral("Job title")), QStringLiteral("Head of Research"));
    EXPECT_EQ(fieldData(reopened, QStringLiteral("Picture")), picture);
    ASSERT_TRUE(reopened.object());
    EXPECT_EQ(reopened.object()->member(QStringLiteral("timezone")).toString(), QStringLiteral("Europe/London"));
    EXPECT_FALSE(reopened.object()->member(QStringLiteral("receiveNoteByEmail")).toBool());
    // The update has no cvInfo member. The saved settings have to be the old record with the
    // update's members set, not the update in its place.
    EXPECT_EQ(reopened.object()->member(QStringLiteral("cvInfo")).object()->member(QStringLiteral("cvFileName")).toString(),
              QStringLiteral("Sam Sample CV"))
        << "what the update does not carry stays";
    const Value me = callAnswer(server, USERS, "getMyUserInfo", {});
    ASSERT_TRUE(me.object());
    EXPECT_EQ(me.object()->member(QStringLiteral("avatarUrl")).toString(), picture);
    EXPECT_EQ(me.object()->member(QStringLiteral("lastName")).toString(), QStringLiteral("Sampler"));
    // The display name is put together anew from the unchanged first name and the saved last name.
    EXPECT_EQ(me.object()->member(QStringLiteral("displayName")).object()->member(QStringLiteral("name")).toString(),
              QStringLiteral("Sam Sampler"));

    // The sample refuses a save in the Auckland zone: what was saved stays.
    const Value refused = formsWith(reopened, {{QStringLiteral("Job title"), QStringLiteral("Intern")}});
    // The refusal is a normal answer of false, not a fault. The server has to look at its own
    // answer before it keeps what was sent.
    EXPECT_FALSE(callAnswer(server, USERS, "setMySettings", {settingsUpdate(refused, QStringLiteral("Pacific/Auckland"))})
                     .toBool());
    EXPECT_EQ(fieldData(callAnswer(server, USERS, "getMySettings", {}), QStringLiteral("Job title")),
              QStringLiteral("Head of Research"));

    ASSERT_TRUE(server.loadEvent(QStringLiteral(VX_SAMPLES_DIR "/event"), &error)) << error.toStdString();
    EXPECT_EQ(fieldData(callAnswer(server, USERS, "getMySettings", {}), QStringLiteral("Job title")),
              QStringLiteral("Analyst"));
}

// A client of the server's messaging: its id, given by a ping, and a
// subscription to the destination.
QString subscribedClient(const SampleServer& server, const QString& destination)
{
    // Pings first, because the subscription must carry an id that the server gave out. The ping
    // does not announce small messages.
    const amf::Packet pinged = amf::decodePacket(post(server.amfUrl(), packetOf({requestBody(Value(ping(false)), 1)})).body);
    const auto ack = pinged.bodies.isEmpty() ? nullptr
                                             : std::dynamic_pointer_cast<amf::AcknowledgeMessage>(pinged.bodies[0].value.record());
    // An empty id tells the caller that the ping was not acknowledged, so callers check it before
    // they go on.
    if (!ack)
        return {};
    const QString id = ack->header(QStringLiteral("DSId")).toString();
    auto subscribe = std::make_shared<amf::CommandMessage>();
    // Operation code 0 is a subscription to the message's destination.
    subscribe->operation = 0;
    subscribe->destination = destination;
    subscribe->clientId = QStringLiteral("SUBSCRIPTION-1");
    subscribe->messageId = QStringLiteral("5E1F2C3A-0000-4000-8000-00000000DDDD");
    // The id ties the subscription to the client. The next post brings no cookie, so later polls
    // are recognised by this header alone.
    subscribe->setHeader(QStringLiteral("DSId"), Value(id));
    post(server.amfUrl(), packetOf({requestBody(Value(subscribe), 2)}));
    return id;
}

// The bodies of the messages that a poll of the client brings.
QList<Value> polled(const SampleServer& server, const QString& clientId)
{
    // One poll, on the polling path and not the one used for calls. A message is delivered once:
    // callers that wait for a push collect the results of several polls, as a second poll does not
    // repeat the first one's.
    auto poll = std::make_shared<amf::CommandMessage>();
    poll->operation = 2;
    poll->messageId = QStringLiteral("5E1F2C3A-0000-4000-8000-00000000EEEE");
    poll->setHeader(QStringLiteral("DSId"), Value(clientId));
    const amf::Packet reply = amf::decodePacket(post(server.pollingUrl(), packetOf({requestBody(Value(poll), 3)})).body);
    // Pushed messages arrive as the body list of a command message. Any other reply, as when
    // nothing is waiting, leads to an empty list here.
    const auto batch = reply.bodies.isEmpty() ? nullptr
                                              : std::dynamic_pointer_cast<amf::CommandMessage>(reply.bodies[0].value.record());
    QList<Value> bodies;
    for (const Value& item : batch && amf::listItems(batch->body) ? *amf::listItems(batch->body) : QList<Value>{})
        if (const auto message = std::dynamic_pointer_cast<amf::AbstractMessage>(item.record()))
            bodies << message->body;
    return bodies;
}

QStringList messageTexts(const Value& list)
{
    // Gives an empty list when the value is no list, so a fault reads as a forum without messages.
    // Callers compare with a list that is known not to be empty, or look for a text.
    QStringList texts;
    for (const Value& m : amf::listItems(list) ? *amf::listItems(list) : QList<Value>{})
        texts << m.object()->member(QStringLiteral("messageText")).toString();
    return texts;
}

// A sign-in opens a new session, whose client counts its queue from the
// first message: the pushes to its destination are numbered from 0 again.
// A reconnection keeps its session, and the numbers go on.
TEST_F(SampleServerTest, ASignInNumbersItsQueueAnewAndAReconnectionGoesOn)
{
    QString error;
    ASSERT_TRUE(server.loadEvent(QStringLiteral(VX_SAMPLES_DIR "/event"), &error)) << error.toStdString();
    const QString queue = QStringLiteral("queue-9001");
    const QString client = subscribedClient(server, queue);
    ASSERT_FALSE(client.isEmpty());
    // Pushes one message, waits for it and gives its number. Each failure gives -1, which is no
    // valid number, so it shows up in the comparisons below.
    const auto nextNumber = [&] {
        // 0 means that nobody is subscribed to the queue and -1 that the event has no such push;
        // in both cases waiting would be in vain.
        if (server.pushNamed(QStringLiteral("keynoteHallLinkChanged"), queue) <= 0)
            return -1.0;
        QList<Value> pushed;
        if (!vx::test::spinUntil([&] {
                pushed += polled(server, client);
                return !pushed.isEmpty();
            }) || !pushed[0].object())
            return -1.0;
        return pushed[0].object()->member(QStringLiteral("eventId")).toDouble();
    };
    const auto signIn = [&] {
        return callAnswer(server, "FlashClientConnectionInterface", "initMobileClientWithDetection",
                          {Value("9001"), Value("LOC"), Value("SAMPLE-TICKET-0001")});
    };
    // The numbers seen are 0 and 1, then 0 and 1 again after the sign-in, then 2 after the
    // reconnection. The subscription stays the same throughout; only the count of its destination
    // starts again.
    EXPECT_EQ(nextNumber(), 0);
    EXPECT_EQ(nextNumber(), 1);
    ASSERT_TRUE(signIn().object());
    // The text after << is printed on failure, so here and below it says what went wrong, not what
    // is expected.
    EXPECT_EQ(nextNumber(), 0) << "a new session's queue goes on from the last one's";
    EXPECT_EQ(nextNumber(), 1);
    callAnswer(server, "FlashClientConnectionInterface", "reconnect", {});
    EXPECT_EQ(nextNumber(), 2) << "a reconnection starts its queue again";
}

// A reply posted to the lounge's forum is answered as stored, in its
// parent's thread and by the sample's attendee; it is pushed to the queue
// as the platform pushes a new message, and the forum lists it from then
// on, until it is deleted. A new thread is its own root.
TEST_F(SampleServerTest, APostedReplyIsPushedAndListed)
{
    QString error;
    ASSERT_TRUE(server.loadEvent(QStringLiteral(VX_SAMPLES_DIR "/event"), &error)) << error.toStdString();
    const QString forum = QStringLiteral("FORUM_LOUNGE_1");
    // The subscription has to exist before the reply is posted: a push is queued for the
    // subscribers of that moment.
    const QString client = subscribedClient(server, QStringLiteral("queue-9001"));
    ASSERT_FALSE(client.isEmpty());
    const QStringList before = messageTexts(callAnswer(server, FORUMS, "getForumMessages", {Value(forum)}));
    ASSERT_EQ(before.size(), 3);

    // The arguments are the forum, the id of the message replied to, the subject and the text. An
    // id of 0 in the second place, as used further down, opens a new thread.
    const Value stored = callAnswer(server, FORUMS, "postMessage",
                                    {Value(forum), Value(103.0), Value("RE: Slides of the keynote"), Value("Me too")});
    ASSERT_TRUE(stored.object());
    const auto member = [](const Value& v, const char* name) { return v.object()->member(QString::fromLatin1(name)); };
    const double id = member(stored, "messageId").toDouble();
    // New ids start above those of the listed messages and of the event's own pushes, so a posted
    // message cannot be taken for another one.
    EXPECT_GT(id, 107) << "no id of the forum nor of a message the event pushes";
    EXPECT_EQ(member(stored, "parnetMessageId").toDouble(), 103);
    // Message 103 opens its thread, so parent and root are the same here.
    EXPECT_EQ(member(stored, "rootMessageId").toDouble(), 103);
    EXPECT_EQ(member(stored, "messageSubject").toString(), QStringLiteral("RE: Slides of the keynote"));
    EXPECT_EQ(member(member(stored, "messageOwner"), "userPk").toString(), QStringLiteral("USR_SAMPLE_1"));
    EXPECT_FALSE(member(member(stored, "messageDate"), "dateDisplayName").toString().isEmpty());

    // Polls are added up until something has come, as the push may arrive after the first of them.
    QList<Value> pushed;
    EXPECT_TRUE(vx::test::spinUntil([&] {
        pushed += polled(server, client);
        return !pushed.isEmpty();
    }));
    ASSERT_EQ(pushed.size(), 1);
    ASSERT_TRUE(pushed[0].object());
    EXPECT_EQ(member(pushed[0], "featureType").toString(), FORUMS);
    EXPECT_EQ(member(pushed[0], "messageType").toString(), QStringLiteral("NewForumMessageAdded"));
    EXPECT_EQ(member(pushed[0], "entityPK").toString(), forum);
    ASSERT_TRUE(member(pushed[0], "flashDTO").object());
    // The push carries the stored message itself, with the id that the poster was told. A client
    // can thus see that both are the same message.
    EXPECT_EQ(member(member(pushed[0], "flashDTO"), "messageId").toDouble(), id);
    EXPECT_EQ(member(member(pushed[0], "flashDTO"), "messageText").toString(), QStringLiteral("Me too"));

    // The new message goes to the end of the list. The other forum, asked next, must not show it.
    EXPECT_EQ(messageTexts(callAnswer(server, FORUMS, "getForumMessages", {Value(forum)})), before + QStringList{"Me too"});
    EXPECT_FALSE(messageTexts(callAnswer(server, FORUMS, "getForumMessages", {Value("FORUM_BOOTH_1")})).contains("Me too"));

    const Value thread = callAnswer(server, FORUMS, "postMessage", {Value(forum), Value(0.0), Value("Lunch?"), Value("Who joins?")});
    ASSERT_TRUE(thread.object());
    // Ids go up by one with each post. With no parent, the message's own id becomes its root.
    EXPECT_EQ(member(thread, "messageId").toDouble(), id + 1);
    EXPECT_EQ(member(thread, "rootMessageId").toDouble(), id + 1);

    // The deletion takes a list of ids. Only the reply goes; the thread opened after it stays in
    // its place.
    EXPECT_TRUE(callAnswer(server, FORUMS, "purgeForumMessage", {Value(forum), listOf({Value(id)})}).toBool());
    EXPECT_EQ(messageTexts(callAnswer(server, FORUMS, "getForumMessages", {Value(forum)})), before + QStringList{"Who joins?"});
}

// A hall link the event pushes as changed is the one the hall lists when it
// is entered again, as on the platform; the other links stay as they were.
TEST_F(SampleServerTest, APushedHallLinkIsListedWhenTheHallIsEnteredAgain)
{
    QString error;
    ASSERT_TRUE(server.loadEvent(QStringLiteral(VX_SAMPLES_DIR "/event"), &error)) << error.toStdString();
    const QString locations = QStringLiteral("LocationServiceInterface");
    // Enters the hall anew at each call and gives the shown names by the link's key. A map
    // compares and prints as a whole, whatever the order of the links.
    const auto names = [&] {
        std::map<std::string, std::string> byKey;
        const Value hall = callAnswer(server, locations, "goToConferenceHall", {Value("LOC_CONF_HALL_1")});
        const QList<Value>* links = hall.object() ? amf::listItems(hall.object()->member(QStringLiteral("hallLinks"))) : nullptr;
        for (const Value& link : links ? *links : QList<Value>{}) {
            // The plain pointer stays valid because "link" itself holds the object for the length
            // of the loop body.
            const auto* o = link.object().get();
            byKey[o->member(QStringLiteral("webcastPK")).toString().toStdString()] =
                o->member(QStringLiteral("name")).object()->member(QStringLiteral("displayName")).toString().toStdString();
        }
        return byKey;
    };
    const std::map<std::string, std::string> before = names();
    const std::string keynote = "LIVE_WEBCAST(1,5,345)";
    // at() throws when the hall has no such link, and gtest reports that as a failure; operator[]
    // would not compile on a const map.
    ASSERT_EQ(before.at(keynote), "Opening Keynote");

    // A push without a destination reaches only subscribed ones, so one subscriber is needed for
    // the next line to give more than 0.
    ASSERT_GT(subscribedClient(server, QStringLiteral("queue-9002")).size(), 0);
    ASSERT_GT(server.pushNamed(QStringLiteral("keynoteHallLinkChanged")), 0);
    std::map<std::string, std::string> expected = before;
    // Changes one entry of the copy and compares the whole map, so a link that was lost, added or
    // renamed by mistake fails too.
    expected[keynote] = "Opening Keynote (extended)";
    EXPECT_EQ(names(), expected);
}

// Further static directories serve what the event's own static content does
// not hold, under the same rules: the event's file first, nothing outside.
TEST_F(SampleServerTest, FurtherStaticDirectoriesServeWhatTheEventLacks)
{
    EventDirectory event;
    ASSERT_TRUE(event.isValid());
    QTemporaryDir more;
    ASSERT_TRUE(more.isValid());
    ASSERT_TRUE(QDir(event.path()).mkpath(QStringLiteral("static")));
    ASSERT_TRUE(QDir(more.path()).mkpath(QStringLiteral("webcasts")));
    ASSERT_TRUE(event.write(QStringLiteral("event.json"), "{}"));
    ASSERT_TRUE(event.write(QStringLiteral("static/both.txt"), "the event's"));
    ASSERT_TRUE(event.write(QStringLiteral("secret.txt"), "outside"));
    const auto writeMore = [&](const QString& name, const QByteArray& bytes) {
        QFile f(QDir(more.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    writeMore(QStringLiteral("both.txt"), "the further one's");
    writeMore(QStringLiteral("webcasts/clip.mp4"), "clip");
    // The link lies in the further directory and leads to the event's secret.txt, outside both
    // static directories.
    ASSERT_TRUE(QFile::link(QDir(event.path()).filePath(QStringLiteral("secret.txt")),
                            QDir(more.path()).filePath(QStringLiteral("link.txt"))));
    EXPECT_FALSE(server.addStaticDirectory(QDir(more.path()).filePath(QStringLiteral("missing"))));
    // Added before the event is loaded, and still served after it: loading an event replaces the
    // event's static directory but keeps the further ones.
    ASSERT_TRUE(server.addStaticDirectory(more.path()));
    QString error;
    ASSERT_TRUE(server.loadEvent(event.path(), &error)) << qPrintable(error);

    const HttpAnswer clip = get(server.baseUrl() + QStringLiteral("/static/webcasts/clip.mp4"));
    EXPECT_EQ(clip.status, 200);
    EXPECT_EQ(clip.contentType, "video/mp4");
    EXPECT_EQ(clip.body, "clip");
    // Both directories have this file with different texts, so the body shows which one was asked
    // first.
    EXPECT_EQ(get(server.baseUrl() + QStringLiteral("/static/both.txt")).body, "the event's");
    for (const char* path : {"/static/link.txt", "/static/%2e%2e/secret.txt", "/static/webcasts"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(get(server.baseUrl() + QLatin1String(path)).status, 404);
    }
}

// The executable reports the port it listens on, and refuses an event directory it cannot read.
TEST(SampleServerExecutableTest, ReportsItsPortAndRefusesAMissingEventDirectory)
{
    {
        QProcess p;
        // Port 0 lets the system choose, so the test can run beside other servers. The port in use
        // is then known only from the first line of output.
        p.start(QStringLiteral(VX_SAMPLE_SERVER_EXE), {QStringLiteral("--port"), QStringLiteral("0")});
        ASSERT_TRUE(p.waitForStarted(vx::test::HANG_MS));
        ASSERT_TRUE(p.waitForReadyRead(vx::test::HANG_MS));
        const QString line = QString::fromUtf8(p.readLine()).trimmed();
        // Anchored at both ends, so the line must hold nothing else; the group captures the port
        // number.
        static const QRegularExpression listening(QStringLiteral("^listening on http://127\\.0\\.0\\.1:(\\d+)$"));
        const auto match = listening.match(line);
        ASSERT_TRUE(match.hasMatch()) << qPrintable(line);
        const QString url = QStringLiteral("http://127.0.0.1:") + match.captured(1) + QStringLiteral("/messagebroker/amf");
        EXPECT_EQ(post(url, packetOf({requestBody(Value(ping(false)), 1)})).status, 200);
        // Each remote call is a line of its output, saying when it goes unanswered.
        for (const char* operation : {"checkVersion", "noSuchOperation"}) {
            auto call = std::make_shared<amf::RemotingMessage>();
            call->destination = QStringLiteral("FlashClientConnectionInterface");
            call->operation = QString::fromLatin1(operation);
            call->messageId = QStringLiteral("5E1F2C3A-0000-4000-8000-00000000CCCC");
            call->body = Value(std::make_shared<amf::Array>());
            // An unanswered operation is a fault inside the packet, so its HTTP status is 200 as
            // well. Only the program's output tells the two calls apart.
            EXPECT_EQ(post(url, packetOf({requestBody(Value(call), 1)})).status, 200);
        }
        QByteArray output;
        // The output may come in several pieces, so it is collected until the later call shows up;
        // by then the line of the first has been read too.
        ASSERT_TRUE(vx::test::spinUntil([&] {
            output += p.readAllStandardOutput();
            return output.contains("noSuchOperation");
        }));
        // The line break right after the name shows that no remark about a missing answer follows
        // it.
        EXPECT_TRUE(output.contains("call FlashClientConnectionInterface.checkVersion\n")) << output.constData();
        EXPECT_TRUE(output.contains("call FlashClientConnectionInterface.noSuchOperation: not answered (fault)\n"))
            << output.constData();
        // The server runs until it is stopped. Waiting for its end afterwards keeps QProcess from
        // being destroyed while the child still runs.
        p.kill();
        p.waitForFinished(vx::test::HANG_MS);
    }
    {
        QProcess p;
        p.start(QStringLiteral(VX_SAMPLE_SERVER_EXE),
                {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--event"),
                 QStringLiteral("/nonexistent/sample-event")});
        // This time the program has to end by itself, within the time allowed. Exit code 1 shows
        // that it gave up in order and did not crash.
        ASSERT_TRUE(p.waitForFinished(vx::test::HANG_MS));
        EXPECT_EQ(p.exitCode(), 1);
        const QString err = QString::fromUtf8(p.readAllStandardError());
        // Exactly one line, naming the directory, so that the reason is not lost among other
        // output.
        EXPECT_EQ(err.count(u'\n'), 1);
        EXPECT_TRUE(err.contains(QStringLiteral("/nonexistent/sample-event")));
    }
    {
        QProcess p;
        // A directory given for further static files is checked at the start in the same way, with
        // no event named here.
        p.start(QStringLiteral(VX_SAMPLE_SERVER_EXE), {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--more-static"),
                                                       QStringLiteral("/nonexistent/clips")});
        ASSERT_TRUE(p.waitForFinished(vx::test::HANG_MS));
        EXPECT_EQ(p.exitCode(), 1);
        EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains(QStringLiteral("/nonexistent/clips")));
    }
}

} // namespace
} // namespace vx::sampleserver
