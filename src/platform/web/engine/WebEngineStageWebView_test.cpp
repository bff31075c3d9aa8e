// The web view on the real browser engine, as the client runs it: as root
// when in a container, and with pages that fail.
#include "platform/web/engine/WebEngineStageWebView.h"

#include "platform/logging/Log.h"
#include "testsupport/ClosedPort.h"
#include "testsupport/SpinUntil.h"

#include <QHttpServer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWidget>
#include <gtest/gtest.h>

#include <unistd.h>

namespace vx::platform::web {
namespace {

using test::spinUntil;

struct Logged : logging::LogTarget {
    QStringList lines;
    void logEvent(const logging::LogEvent& event) override
    {
        lines << logging::levelName(event.level) + " " + event.message;
    }
};

// Also loads what a user could not: the engine's own debugging pages.
class EngineView : public WebEngineStageWebView {
public:
    using WebEngineStageWebView::load;
};

class WebEngineStageWebViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        server.route("/page", [] {
            return QHttpServerResponse("text/html", "<html><head><title>Local page</title></head><body>x</body></html>");
        });
        // Writes what its function is handed into its title.
        server.route("/functions", [] {
            return QHttpServerResponse(
                "text/html", "<html><head><title>ready</title><script>"
                             "function echo() { document.title = 'echo ' + JSON.stringify(Array.from(arguments)); }"
                             "</script></head><body>x</body></html>");
        });
        port = server.listen(QHostAddress::LocalHost, 0);
        ASSERT_NE(port, 0);
        logging::Log::addTarget(logged);
        stage.resize(400, 300);
        stage.show();
    }
    void TearDown() override { logging::Log::removeTarget(logged); }

    runtime::GatedAddress address(quint16 at, const char* path) const
    {
        return *runtime::AddressGate::admit(QStringLiteral("http://127.0.0.1:%1%2").arg(at).arg(path));
    }
    QWidget* widget() const { return stage.findChild<QWidget*>(QStringLiteral("stageWebView")); }
    bool shown() const { return widget() && widget()->isVisible(); }
    QStringList warnings() const { return logged->lines.filter(QRegularExpression("^WARN ")); }

    QHttpServer server;
    quint16 port = 0;
    std::shared_ptr<Logged> logged = std::make_shared<Logged>();
    QWidget stage;
};

// The engine starts with the first page, not with the view; as root it
// starts without its sandbox and says so, and the page loads and is shown.
TEST_F(WebEngineStageWebViewTest, StartsWithTheFirstPageAndWithoutSandboxAsRoot)
{
    const bool setBefore = !qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX");
    EngineView view;
    view.setStage(&stage);
    view.setViewPort({10, 10, 300, 200});
    EXPECT_EQ(widget(), nullptr);
    EXPECT_TRUE(logged->lines.isEmpty()) << logged->lines.join('\n').toStdString();
    if (!setBefore) {
        EXPECT_TRUE(qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"));
    }

    bool loaded = false;
    QObject::connect(&view, &StageWebView::loadFinished, &stage, [&](bool ok) { loaded = ok; });
    ASSERT_TRUE(view.loadURL(address(port, "/page")));
    ASSERT_TRUE(spinUntil([&] { return view.title() == QLatin1String("Local page") && loaded; }));
    EXPECT_TRUE(shown());
    EXPECT_EQ(widget()->geometry(), QRect(10, 10, 300, 200));
    if (::geteuid() == 0) {
        EXPECT_FALSE(qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"));
        EXPECT_EQ(logged->lines.filter("without its sandbox").size(), 1) << logged->lines.join('\n').toStdString();
    }
}

// A render process that crashes blanks its view only, with a warning; the
// next page brings the view back.
TEST_F(WebEngineStageWebViewTest, RenderProcessCrashFailsTheViewAlone)
{
    EngineView view;
    view.setStage(&stage);
    view.setViewPort({0, 0, 300, 200});
    view.loadURL(address(port, "/page"));
    ASSERT_TRUE(spinUntil([&] { return view.title() == QLatin1String("Local page"); }));
    ASSERT_TRUE(shown());

    view.load(QUrl(QStringLiteral("chrome://crash")));
    ASSERT_TRUE(spinUntil([&] { return view.hasFailed(); }));
    EXPECT_FALSE(shown());
    EXPECT_EQ(warnings().filter("render process").size(), 1) << logged->lines.join('\n').toStdString();

    view.loadURL(address(port, "/page?again"));
    ASSERT_TRUE(spinUntil([&] { return view.location().query() == QLatin1String("again")
                                       && view.title() == QLatin1String("Local page"); }));
    EXPECT_FALSE(view.hasFailed());
    EXPECT_TRUE(shown());
}

// A page that cannot be had is told by a warning naming its host and a
// failed load; the view stays usable.
TEST_F(WebEngineStageWebViewTest, FailedLoadIsWarnedOf)
{
    test::ClosedPort closed;
    ASSERT_TRUE(closed.isValid());
    EngineView view;
    view.setStage(&stage);
    view.setViewPort({0, 0, 300, 200});
    std::optional<bool> finished;
    QObject::connect(&view, &StageWebView::loadFinished, &stage, [&](bool ok) { finished = ok; });
    view.loadURL(address(closed.port(), "/page?KestrovaTicket=secret"));
    ASSERT_TRUE(spinUntil([&] { return finished.has_value(); }));
    EXPECT_FALSE(*finished);
    EXPECT_EQ(warnings().filter("did not load").size(), 1) << logged->lines.join('\n').toStdString();
    // The address's query may hold the ticket: the log names the host only.
    EXPECT_TRUE(logged->lines.filter("secret").isEmpty()) << logged->lines.join('\n').toStdString();

    finished.reset();
    view.loadURL(address(port, "/page"));
    ASSERT_TRUE(spinUntil([&] { return finished.has_value() && view.title() == QLatin1String("Local page"); }));
    EXPECT_TRUE(*finished);
}

// A page function gets its arguments as the very JSON values handed over,
// whatever quotes and script they hold; with an origin it runs only in a
// page of that origin.
TEST_F(WebEngineStageWebViewTest, RunsPageFunctionsWithJsonArgumentsInTheirOriginOnly)
{
    EngineView view;
    view.setStage(&stage);
    view.setViewPort({0, 0, 300, 200});
    view.loadURL(address(port, "/functions"));
    ASSERT_TRUE(spinUntil([&] { return view.title() == QLatin1String("ready"); }));

    const QString tricky = QStringLiteral("{\"a\":\"it's\\\\\"\"}');document.title='spliced';//\u2028</script>");
    const QJsonArray arguments{QStringLiteral("configure"), tricky, 7.5, QJsonObject{{"isQuiz", true}}};
    const QUrl own(QStringLiteral("http://127.0.0.1:%1/elsewhere?x").arg(port));
    ASSERT_TRUE(view.runPageFunction(QStringLiteral("echo"), arguments, own));
    ASSERT_TRUE(spinUntil([&] { return view.title().startsWith(QLatin1String("echo ")); }));
    EXPECT_EQ(QJsonDocument::fromJson(view.title().mid(5).toUtf8()).array(), arguments);

    // Another port is another origin: the page does not run the call.
    const QUrl other(QStringLiteral("http://127.0.0.1:%1/").arg(port + 1));
    view.runPageFunction(QStringLiteral("echo"), {QStringLiteral("other")}, other);
    view.runPageFunction(QStringLiteral("echo"), {QStringLiteral("any")});
    ASSERT_TRUE(spinUntil([&] { return view.title() == QLatin1String("echo [\"any\"]"); }));
    EXPECT_FALSE(view.runPageFunction(QString()));
}

TEST(StageWebViewOrigin, IsWhatThePageReports)
{
    const struct {
        const char* address;
        const char* origin;
    } cases[] = {
        {"http://Example.COM/a/b?c#d", "http://example.com"},
        {"https://example.com:443/x", "https://example.com"},
        {"http://example.com:80/", "http://example.com"},
        {"https://example.com:8443/x", "https://example.com:8443"},
        {"http://user:pw@127.0.0.1:5000/q", "http://127.0.0.1:5000"},
        {"about:blank", ""},
        {"file:///etc/passwd", ""},
        {"mailto:a@example.com", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StageWebView::originOf(QUrl(QString::fromLatin1(c.address))), QString::fromLatin1(c.origin))
            << c.address;
}

} // namespace
} // namespace vx::platform::web
