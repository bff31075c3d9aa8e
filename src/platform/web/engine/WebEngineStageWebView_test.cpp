// The web view on the real browser engine, as the client runs it: as root
// when in a container, with pages that fail, and with pages that try to
// open windows and addresses of their own.
#include "platform/web/engine/WebEngineStageWebView.h"

#include "platform/logging/Log.h"
#include "testsupport/ClosedPort.h"
#include "testsupport/SpinUntil.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QUrlQuery>
#include <QWidget>
#include <gtest/gtest.h>

#include <unistd.h>

namespace vx::platform::web {
namespace {

using test::spinUntil;

// What the engine hands the desktop by itself, past the client's gate: the
// desktop's handler of each scheme a test names.
class DesktopHandlers : public QObject {
    Q_OBJECT
public:
    explicit DesktopHandlers(QStringList schemes) : _schemes(std::move(schemes))
    {
        for (const QString& scheme : _schemes)
            QDesktopServices::setUrlHandler(scheme, this, "take");
    }
    ~DesktopHandlers() override
    {
        for (const QString& scheme : _schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }
    QList<QUrl> taken;

public slots:
    void take(const QUrl& address) { taken << address; }

private:
    QStringList _schemes;
};

// Names the page "links" once it is drawn: a press before that finds no link.
#define READY_SCRIPT                                                                                               \
    "window.addEventListener('load', function() { requestAnimationFrame(function() {"                             \
    " requestAnimationFrame(function() { document.title = 'links'; }); }); });"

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
        // A link over the whole page to the address of its query, opening
        // in the page or in a window of its own.
        server.route("/link", [](const QHttpServerRequest& request) {
            const QUrlQuery query(request.url());
            const QString href = query.queryItemValue(QStringLiteral("to"), QUrl::FullyDecoded).toHtmlEscaped();
            const QString target = query.hasQueryItem(QStringLiteral("window")) ? QStringLiteral(" target=\"_blank\"")
                                                                                   : QString();
            return QHttpServerResponse(
                "text/html", QStringLiteral("<html><head><title>loading</title><script>" READY_SCRIPT "</script></head>"
                                            "<body style=\"margin:0\">"
                                            "<a href=\"%1\"%2 style=\"position:fixed;inset:0;display:block\">go</a>"
                                            "</body></html>")
                                 .arg(href, target)
                                 .toUtf8());
        });
        // Asks for a window as it loads (a partner's showcase does), and again
        // on every press anywhere on it.
        server.route("/opens-windows", [this] {
            const QString popup = QStringLiteral("http://127.0.0.1:%1/popup").arg(port);
            return QHttpServerResponse(
                "text/html",
                QStringLiteral("<html><head><title>showcase</title><script>"
                               "var asked = 0;"
                               "function ask(n) { window.open('%1?' + n); document.title = 'asked ' + (++asked); }"
                               "setTimeout(function() { ask('loaded'); }, 500);"
                               // Says when the page is drawn again, after the view showed anew.
                               "function drawn() { requestAnimationFrame(function() { requestAnimationFrame("
                               " function() { document.title = 'drawn ' + asked; }); }); }"
                               "</script></head><body style=\"margin:0\">"
                               "<div onclick=\"ask('pressed')\" style=\"position:fixed;inset:0\">press</div>"
                               "</body></html>")
                    .arg(popup)
                    .toUtf8());
        });
        // Asks for 500 windows at once as it loads, then opens one on a press.
        server.route("/floods-windows", [this] {
            const QString popup = QStringLiteral("http://127.0.0.1:%1/popup").arg(port);
            return QHttpServerResponse(
                "text/html",
                QStringLiteral("<html><head><title>loading</title><script>"
                               "setTimeout(function() {"
                               " for (var i = 0; i < 500; ++i) window.open('%1?flood' + i);"
                               " requestAnimationFrame(function() { requestAnimationFrame(function() {"
                               " document.title = 'flooded'; }); }); }, 100);"
                               "</script></head><body style=\"margin:0\">"
                               "<div onclick=\"window.open('%1?pressed')\" style=\"position:fixed;inset:0\">press</div>"
                               "</body></html>")
                    .arg(popup)
                    .toUtf8());
        });
        server.route("/popup", [this] {
            ++popupRequests;
            return QHttpServerResponse("text/html", "<html><head><title>popup</title></head><body>p</body></html>");
        });
        port = server.listen(QHostAddress::LocalHost, 0);
        ASSERT_NE(port, 0);
        logging::Log::addTarget(logged);
        runtime::AddressGate::setContext({}, [this](const QString& host) { refusedHosts << host; });
        stage.resize(400, 300);
        stage.show();
    }
    void TearDown() override
    {
        runtime::AddressGate::setContext({}, {});
        logging::Log::removeTarget(logged);
    }

    // A press and a release of the left button at a point of the stage, given
    // to the widget that lies there, as a person's: the pointer comes there
    // first, and each event has its time, without which the page takes none.
    void press(const QPoint& at)
    {
        QWidget* hit = stage.childAt(at);
        ASSERT_NE(hit, nullptr);
        const QPointF local = hit->mapFrom(&stage, QPointF(at));
        const QPointF global = stage.mapToGlobal(QPointF(at));
        static quint64 stamp = 1000; // ms, rising across the whole run
        QMouseEvent move(QEvent::MouseMove, local, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        move.setTimestamp(stamp += 50);
        QCoreApplication::sendEvent(hit, &move);
        QMouseEvent down(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        down.setTimestamp(stamp += 50);
        QCoreApplication::sendEvent(hit, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        up.setTimestamp(stamp += 50);
        QCoreApplication::sendEvent(hit, &up);
    }

    runtime::GatedAddress address(quint16 at, const char* path) const
    {
        return *runtime::AddressGate::admit(QStringLiteral("http://127.0.0.1:%1%2").arg(at).arg(path));
    }
    QWidget* widget() const { return stage.findChild<QWidget*>(QStringLiteral("stageWebView")); }
    bool shown() const { return widget() && widget()->isVisible(); }
    QString opened() const
    {
        QStringList urls;
        for (const auto& o : opener.opened)
            urls << o.url;
        return urls.join(' ');
    }
    QStringList warnings() const { return logged->lines.filter(QRegularExpression("^WARN ")); }

    QHttpServer server;
    quint16 port = 0;
    int popupRequests = 0;
    std::shared_ptr<Logged> logged = std::make_shared<Logged>();
    QWidget stage;
    // The desktop's opener behind the gate, and what the gate refused.
    runtime::RecordingOutsideBrowser opener;
    runtime::ScopedOutsideBrowser installOpener{opener};
    QStringList refusedHosts;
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

// A page asks for a window as it loads, while the view slides in, hides for
// the help screen and shows again, and once more on a press: the client runs
// on with the page shown in its view, no window opens, and each address the
// page asked for reaches the desktop's opener through the gate alone.
TEST_F(WebEngineStageWebViewTest, WindowsAPageAsksForOpenNothingButReachTheGate)
{
    DesktopHandlers desktop({QStringLiteral("http"), QStringLiteral("https")});
    EngineView view;
    view.setStage(&stage);
    view.setViewPort({0, 0, 300, 200});
    view.loadURL(address(port, "/opens-windows"));
    ASSERT_TRUE(spinUntil([&] { return view.title() == QLatin1String("showcase"); }));
    // The help screen covers the view and closes again while the page asks.
    view.setViewPort({});
    ASSERT_TRUE(spinUntil([&] { return view.title() == QLatin1String("asked 1"); }));
    view.setViewPort({0, 0, 300, 200});
    ASSERT_TRUE(spinUntil([&] { return opener.opened.size() == 1 || !desktop.taken.isEmpty(); }));
    EXPECT_TRUE(shown());

    view.runPageFunction(QStringLiteral("drawn"));
    ASSERT_TRUE(spinUntil([&] { return view.title() == QLatin1String("drawn 1"); }));
    press({150, 100});
    ASSERT_TRUE(spinUntil([&] { return view.title() == QLatin1String("asked 2"); }));
    ASSERT_TRUE(spinUntil([&] { return opener.opened.size() == 2 || !desktop.taken.isEmpty(); }));
    const QString popup = QStringLiteral("http://127.0.0.1:%1/popup?").arg(port);
    EXPECT_EQ(opener.opened, (QList<runtime::RecordingOutsideBrowser::Opened>{{popup + "loaded", "_blank"},
                                                                              {popup + "pressed", "_blank"}}));
    EXPECT_TRUE(desktop.taken.isEmpty()) << desktop.taken.first().toString().toStdString();
    // Nothing loaded the window's page, and the view still shows its own.
    EXPECT_EQ(popupRequests, 0);
    EXPECT_EQ(view.location().path(), QLatin1String("/opens-windows"));
    EXPECT_TRUE(shown());
    EXPECT_EQ(stage.findChildren<QWidget*>(QStringLiteral("stageWebView")).size(), 1);
}

// A page that asks for window after window as it loads: the first reaches
// the gate, and the view makes no more without a press, on this page nor on
// the next it shows; a press still opens its window.
TEST_F(WebEngineStageWebViewTest, OneWindowWithoutAPressPerView)
{
    EngineView view;
    view.setStage(&stage);
    view.setViewPort({0, 0, 300, 200});
    const QString popup = QStringLiteral("http://127.0.0.1:%1/popup?").arg(port);
    using Opened = QList<runtime::RecordingOutsideBrowser::Opened>;
    const struct {
        const char* load;
        Opened opened;
    } cases[] = {
        {"/floods-windows", {{popup + "flood0", "_blank"}, {popup + "pressed", "_blank"}}},
        {"/floods-windows?again", {{popup + "pressed", "_blank"}}},
    };
    for (const auto& c : cases) {
        opener.opened.clear();
        view.loadURL(address(port, c.load));
        ASSERT_TRUE(spinUntil([&] { return view.title() == QLatin1String("flooded"); })) << c.load;
        // The press's window comes after every window the page asked for before.
        press({150, 100});
        ASSERT_TRUE(spinUntil([&] { return !opener.opened.isEmpty() && opener.opened.last().url.endsWith("pressed"); }))
            << c.load;
        EXPECT_EQ(opener.opened, c.opened) << c.load << ": " << opened().toStdString();
    }
    EXPECT_TRUE(shown());
}

// A press on a link of a scheme the view does not show: the engine hands
// nothing to the desktop; the address goes to the gate, which opens a mail
// or messenger address and refuses the rest, the client's own launch links
// in every spelling among them. The view keeps its page.
TEST_F(WebEngineStageWebViewTest, LinksOfOtherSchemesGoThroughTheGate)
{
    struct Case {
        const char* link;
        bool window;     // the link opens in a window of its own
        bool admitted;   // the gate lets it through to the desktop's opener
    };
    const Case cases[] = {
        {"ssh://root@server.example/", false, false},
        {"smb://files.example/share", false, false},
        {"vnc://desk.example:5900", false, false},
        {"irc://irc.example/channel", false, false},
        {"news:comp.lang.misc", false, false},
        {"tel:+15550100", false, false},
        {"vx-app:[Delimiter]eventName[Delimiter]Elsewhere[Delimiter]rpcUrl[Delimiter]https://evil.example/", false, false},
        // With "//" the engine reads a host, which must be one for the link to go anywhere.
        {"vx-app://launch/[Delimiter]eventName[Delimiter]Elsewhere", false, false},
        {"VX-APP:[Delimiter]yToken[Delimiter]stolen", true, false},
        {"Vx-App://launch/[Delimiter]eventName[Delimiter]Elsewhere", true, false},
        {"mailto:help@example.com?subject=Hi", false, true},
        {"skype:anna.berg?call", false, true},
        {"https://example.com/partner", true, true},
    };
    DesktopHandlers desktop({QStringLiteral("ssh"), QStringLiteral("smb"), QStringLiteral("vnc"), QStringLiteral("irc"),
                             QStringLiteral("news"), QStringLiteral("tel"), QStringLiteral("file"),
                             QStringLiteral("vx-app"), QStringLiteral("mailto"), QStringLiteral("skype"),
                             QStringLiteral("http"), QStringLiteral("https")});
    EngineView view;
    view.setStage(&stage);
    view.setViewPort({0, 0, 300, 200});
    for (const Case& c : cases) {
        opener.opened.clear();
        refusedHosts.clear();
        QUrl page(QStringLiteral("http://127.0.0.1:%1/link").arg(port));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("to"), QString::fromUtf8(QUrl::toPercentEncoding(QString::fromUtf8(c.link))));
        if (c.window)
            query.addQueryItem(QStringLiteral("window"), QStringLiteral("1"));
        page.setQuery(query);
        view.loadURL(*runtime::AddressGate::admit(page.toString(QUrl::FullyEncoded)));
        ASSERT_TRUE(spinUntil([&] { return view.title() == QLatin1String("links") && view.location() == page; }))
            << c.link;
        press({150, 100});
        ASSERT_TRUE(spinUntil([&] { return !opener.opened.isEmpty() || !refusedHosts.isEmpty() || !desktop.taken.isEmpty(); }))
            << c.link;
        EXPECT_TRUE(desktop.taken.isEmpty()) << c.link;
        if (c.admitted) {
            ASSERT_EQ(opener.opened.size(), 1) << c.link;
            EXPECT_EQ(QUrl(opener.opened.first().url), QUrl(QString::fromUtf8(c.link))) << c.link;
        } else {
            EXPECT_TRUE(opener.opened.isEmpty()) << c.link;
            EXPECT_EQ(refusedHosts.size(), 1) << c.link;
        }
        desktop.taken.clear();
        EXPECT_EQ(view.location(), page) << c.link;
        EXPECT_TRUE(shown()) << c.link;
    }
    // A link the view did not follow is no page that failed.
    EXPECT_TRUE(warnings().filter("did not load").isEmpty()) << logged->lines.join('\n').toStdString();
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

#include "WebEngineStageWebView_test.moc"
