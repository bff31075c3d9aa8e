#include "common/infra/utils/UrlTunnelRequest.h"

#include "SampleServer.h"
#include "UrlTunnelPage.h"
#include "testsupport/FloodServer.h"
#include "testsupport/SpinUntil.h"

#include <gtest/gtest.h>

using vx::infra::UrlTunnelRequest;
using vx::infra::UrlTunnelRequester;
using vx::sampleserver::UrlTunnelPage;

namespace {

QString b64(const QString& text) { return QString::fromLatin1(text.toLatin1().toBase64()); }

// The request's address, part by part, for the forms its callers give.
TEST(UrlTunnelRequest, AddressIsBaseThenPageThenEncodedPartsUnescaped)
{
    const QString base = QStringLiteral("https://dyn.example:8443/ctx");
    // Chosen so that its Base64 holds "+", "/" and "=".
    const QString withQuery = QStringLiteral("https://api.example/1.1/search?q=%23ev&x=>>?~&y=1");
    struct Case {
        const char* name;
        QString header;
        std::optional<qint64> time;
        QString expected;
    };
    const QList<Case> cases{
        {"no header", {}, {}, base + "/proxy/URLTunnelProxy.asp?url=" + b64(withQuery)},
        {"empty header counts as none", QString(""), {}, base + "/proxy/URLTunnelProxy.asp?url=" + b64(withQuery)},
        {"bearer line", "Authorization, Bearer tok+/=", {},
         base + "/proxy/URLTunnelProxy.asp?url=" + b64(withQuery) + "&optionalHeader=" + b64("Authorization, Bearer tok+/=")},
        {"time appended last", "Authorization, Bearer t", 1767000000123,
         base + "/proxy/URLTunnelProxy.asp?url=" + b64(withQuery) + "&optionalHeader=" + b64("Authorization, Bearer t")
             + "&xp=1767000000123"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const UrlTunnelRequest request(UrlTunnelRequest::POST, base, withQuery, c.header, c.time);
        EXPECT_EQ(request.address(), c.expected);
        EXPECT_EQ(request.method(), QStringLiteral("POST"));
        // The network layer sends the query as built: nothing percent-encoded.
        EXPECT_EQ(QString::fromLatin1(request.url().toEncoded()), c.expected);
    }
    EXPECT_TRUE(b64(withQuery).contains(u'+') || b64(withQuery).contains(u'/'));
    EXPECT_TRUE(b64(withQuery).endsWith(u'='));
}

// The sample server's page decodes what the client sent: the outside address
// whole, with its own query, the header line and the time; it fetches
// nothing and refuses a host it does not script.
TEST(UrlTunnelRequest, ThePageReadsTheAddressAndHeaderItWasSent)
{
    vx::sampleserver::SampleServer server;
    ASSERT_TRUE(server.listen());
    UrlTunnelPage& page = server.urlTunnelPage();
    QList<UrlTunnelPage::Call> seen;
    page.setHost(QStringLiteral("outside.example"), [&](const UrlTunnelPage::Call& call) {
        seen << call;
        return UrlTunnelPage::Response{200, "answered " + call.address.query().toUtf8(), "text/plain"};
    });

    UrlTunnelRequester requester;
    const QString outside = QStringLiteral("https://outside.example/path?a=1&b=?=&c=%2F");
    std::optional<UrlTunnelRequester::Answer> answer;
    requester.send(UrlTunnelRequest(UrlTunnelRequest::GET, server.baseUrl(), outside,
                                    UrlTunnelRequest::bearerLine(QStringLiteral("tok-1")), 42),
                   [&](const UrlTunnelRequester::Answer& a) { answer = a; });
    ASSERT_TRUE(vx::test::spinUntil([&] { return answer.has_value(); }));
    EXPECT_TRUE(answer->ok);
    EXPECT_EQ(answer->body, QStringLiteral("answered a=1&b=?=&c=%2F"));
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].method, QStringLiteral("GET"));
    EXPECT_EQ(seen[0].addressText, outside);
    EXPECT_EQ(seen[0].headerName, QStringLiteral("Authorization"));
    EXPECT_EQ(seen[0].headerValue, QStringLiteral("Bearer tok-1"));
    EXPECT_EQ(seen[0].time, QStringLiteral("42"));

    // Another host: the page refuses, and the client sees a failed request.
    answer.reset();
    requester.send(UrlTunnelRequest(UrlTunnelRequest::GET, server.baseUrl(), QStringLiteral("https://elsewhere.example/")),
                   [&](const UrlTunnelRequester::Answer& a) { answer = a; });
    ASSERT_TRUE(vx::test::spinUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(answer->ok);
    EXPECT_FALSE(answer->error.contains(QStringLiteral("elsewhere")));
    EXPECT_EQ(seen.size(), 1);
    EXPECT_FALSE(page.calls().last().hasHeader);
}

// An outside answer is read up to its bound: one byte more and the request
// fails, with nothing of the body kept.
TEST(UrlTunnelRequest, AnAnswerPastItsBoundFails)
{
    vx::sampleserver::SampleServer server;
    ASSERT_TRUE(server.listen());
    qint64 size = 0;
    server.urlTunnelPage().setHost(QStringLiteral("outside.example"), [&](const UrlTunnelPage::Call&) {
        return UrlTunnelPage::Response{200, QByteArray(size, 'x'), "text/plain"};
    });
    const struct {
        qint64 size;
        bool ok;
    } cases[] = {{UrlTunnelRequester::MAX_ANSWER_BYTES, true}, {UrlTunnelRequester::MAX_ANSWER_BYTES + 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        size = c.size;
        UrlTunnelRequester requester;
        std::optional<UrlTunnelRequester::Answer> answer;
        requester.send(UrlTunnelRequest(UrlTunnelRequest::GET, server.baseUrl(), QStringLiteral("https://outside.example/")),
                       [&](const UrlTunnelRequester::Answer& a) { answer = a; });
        ASSERT_TRUE(vx::test::spinUntil([&] { return answer.has_value(); }));
        EXPECT_EQ(answer->ok, c.ok) << answer->error.toStdString();
        EXPECT_EQ(answer->body.size(), c.ok ? c.size : 0);
        EXPECT_FALSE(requester.isBusy());
    }
}

// An outside answer past the bound that comes in chunks as fast as loopback
// carries them fails as too long at once, and the client hangs up near the
// bound instead of taking the rest in.
TEST(UrlTunnelRequest, AFastChunkedAnswerPastItsBoundFailsNearIt)
{
    constexpr qint64 bound = UrlTunnelRequester::MAX_ANSWER_BYTES;
    vx::test::FloodServer flood(16 * bound, true);
    UrlTunnelRequester requester;
    std::optional<UrlTunnelRequester::Answer> answer;
    requester.send(UrlTunnelRequest(UrlTunnelRequest::GET, flood.base(), QStringLiteral("https://outside.example/")),
                   [&](const UrlTunnelRequester::Answer& a) { answer = a; });
    ASSERT_TRUE(vx::test::spinUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(answer->ok);
    EXPECT_EQ(answer->error.toStdString(), QStringLiteral("answer longer than %1 bytes").arg(bound).toStdString());
    ASSERT_TRUE(vx::test::spinUntil([&] { return flood.hangUps() == 1 || flood.sent() == flood.size(); }));
    EXPECT_EQ(flood.hangUps(), 1);
    EXPECT_LT(flood.sent(), 2 * bound);
}

} // namespace
