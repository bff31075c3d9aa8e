#include "platform/web/engine/WebEngineStageWebView.h"

#include "platform/logging/Log.h"
#include "platform/ui/StageHost.h"

#include <QCoreApplication>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <unistd.h>
#include <utility>

namespace vx::platform::web {

namespace {

const logging::Logger& logger()
{
    static const logging::Logger l = logging::Log::getLogger(QStringLiteral("vx.platform.web.WebEngineStageWebView"));
    return l;
}

// Before the engine's first page. Its sandbox refuses to run as root (as in
// containers and CI) and ends the whole process when it does; the engine
// reads the switch once, as it starts.
void prepareEngine()
{
    static bool prepared = false;
    if (std::exchange(prepared, true))
        return;
    if (::geteuid() != 0)
        return;
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    logger().warn("running as root: the web engine starts without its sandbox");
}

const char* terminationName(QWebEnginePage::RenderProcessTerminationStatus status)
{
    switch (status) {
    case QWebEnginePage::NormalTerminationStatus:
        return "ended";
    case QWebEnginePage::AbnormalTerminationStatus:
        return "ended abnormally";
    case QWebEnginePage::CrashedTerminationStatus:
        return "crashed";
    case QWebEnginePage::KilledTerminationStatus:
        return "was killed";
    }
    return "ended";
}

} // namespace

WebEngineStageWebView::WebEngineStageWebView()
{
    // The engine must let its pages go while the application still runs.
    if (auto* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &WebEngineStageWebView::release);
}

WebEngineStageWebView::~WebEngineStageWebView()
{
    release();
}

void registerWebEngine()
{
    StageWebView::setFactory([] { return std::make_unique<WebEngineStageWebView>(); });
}

QWebEnginePage& WebEngineStageWebView::page()
{
    if (_page)
        return *_page;
    prepareEngine();
    _page = std::make_unique<QWebEnginePage>();
    connect(_page.get(), &QWebEnginePage::titleChanged, this, &StageWebView::titleChanged);
    connect(_page.get(), &QWebEnginePage::urlChanged, this, &StageWebView::locationChanged);
    connect(_page.get(), &QWebEnginePage::loadStarted, this, &StageWebView::loadStarted);
    connect(_page.get(), &QWebEnginePage::loadFinished, this, [this](bool ok) {
        // The engine shows its own error page. The log names the host only:
        // a page's query may carry the launch ticket.
        if (!ok && _page)
            logger().warn("a page of {0} did not load", _page->requestedUrl().host());
        emit loadFinished(ok);
    });
    connect(_page.get(), &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status, int exitCode) {
                if (status == QWebEnginePage::NormalTerminationStatus)
                    return;
                logger().warn("the render process of a page of {0} {1} (exit code {2}); the web view is blank until the next "
                              "page",
                              location().host(), terminationName(status), exitCode);
                _failed = true;
                placeOnStage();
            });
    return *_page;
}

void WebEngineStageWebView::release()
{
    _released = true;
    delete _view.data();
    _page.reset();
}

QUrl WebEngineStageWebView::location() const
{
    return _page ? _page->url() : QUrl();
}

QString WebEngineStageWebView::title() const
{
    return _page ? _page->title() : QString();
}

void WebEngineStageWebView::load(const QUrl& address)
{
    if (_released)
        return;
    // A new render process draws the next page.
    _failed = false;
    page().load(address);
    placeOnStage();
}

void WebEngineStageWebView::runScript(const QString& script)
{
    // In the page's own world, where its functions are.
    if (_page && !_released)
        _page->runJavaScript(script);
}

void WebEngineStageWebView::placeOnStage()
{
    QWidget* host = stage();
    if (_view && _viewStage != host) {
        // The widget of another stage goes; the page, which it does not own,
        // is drawn by a new one.
        delete _view.data();
    }
    if (!host || !_page || _failed || viewPort().isEmpty()) {
        if (_view)
            _view->hide();
        return;
    }
    if (!_view) {
        _view = new QWebEngineView(host);
        _view->setObjectName(QStringLiteral("stageWebView"));
        _view->setPage(_page.get());
        _viewStage = host;
    }
    // A stage drawn scaled in a desktop window cannot hold the browser: the
    // view lies over the window at the viewport's place, zoomed to match.
    if (auto* window = ui::StageHost::of(host)) {
        window->placeOver(_view, host, viewPort(), [view = _view](qreal scale) {
            if (view)
                view->setZoomFactor(scale);
        });
        return;
    }
    _view->setGeometry(viewPort());
    _view->show();
    _view->raise();
}

} // namespace vx::platform::web
