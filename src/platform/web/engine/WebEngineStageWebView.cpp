#include "platform/web/engine/WebEngineStageWebView.h"

#include "platform/logging/Log.h"
#include "platform/mvc/ClientContext.h"
#include "platform/ui/StageHost.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibrary>
#include <QOpenGLContext>

#include <unistd.h>
#include <utility>

// The application's shared drawing context, which the engine draws with.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace vx::platform::web {

namespace {

QOpenGLContext*& sharedContext()
{
    static QOpenGLContext* context = nullptr;
    return context;
}

void dropSharedContext()
{
    if (QOpenGLContext::globalShareContext() == sharedContext())
        qt_gl_set_global_share_context(nullptr);
    delete std::exchange(sharedContext(), nullptr);
}

// What the engine would have the application set up as it starts, done as
// its module loads instead: a shared drawing context (the system's OpenGL
// is loaded here, not at start) that the views' widgets share.
void prepareDrawing()
{
    if (QOpenGLContext::globalShareContext() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    sharedContext() = new QOpenGLContext;
    sharedContext()->setFormat(QSurfaceFormat::defaultFormat());
    // Without OpenGL the engine draws in software; it is told so by the
    // context it finds.
    sharedContext()->create();
    qt_gl_set_global_share_context(sharedContext());
    qAddPostRoutine(dropSharedContext);
    // The views' widgets share the context by this attribute. Qt warns that
    // it belongs before the application, where it would make the context
    // at start; it is made here, so that one line is let go.
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (previous && !message.contains(QLatin1String("AA_ShareOpenGLContexts")))
            previous(type, context, message);
    });
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qInstallMessageHandler(previous);
}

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

// The engine's module, loaded once, with the first page, and never let go:
// the engine cannot be unloaded. It lies beside the client, or where the
// build put it for the programs that run from the build's own directories.
CreateEnginePage engineModule()
{
    static const CreateEnginePage create = [] () -> CreateEnginePage {
        const QString name = QStringLiteral("libvx_web_engine.so");
        QStringList tried;
        for (const QString& dir : {QCoreApplication::applicationDirPath(), QStringLiteral(VX_WEB_ENGINE_MODULE_DIR)}) {
            const QString path = QDir(dir).filePath(name);
            if (tried.contains(path) || !QFileInfo::exists(path))
                continue;
            tried << path;
            prepareDrawing();
            QLibrary module(path);
            module.setLoadHints(QLibrary::ResolveAllSymbolsHint);
            if (auto entry = reinterpret_cast<CreateEnginePage>(module.resolve(CREATE_ENGINE_PAGE)))
                return entry;
            logger().error("the web engine's module {0} cannot be loaded: {1}; web pages stay blank", path,
                           module.errorString());
            return nullptr;
        }
        logger().error("no web engine module ({0}) beside the client; web pages stay blank", name);
        return nullptr;
    }();
    return create;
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

void registerWebEngine(platform::mvc::ClientContext& context)
{
    context.get<StageWebViews>().setFactory([] { return std::make_unique<WebEngineStageWebView>(); });
}

EnginePage* WebEngineStageWebView::page()
{
    if (_page)
        return _page.get();
    prepareEngine();
    const CreateEnginePage create = engineModule();
    if (!create)
        return nullptr;
    EnginePage::Handlers handlers;
    handlers.titleChanged = [this](const QString& title) { emit titleChanged(title); };
    handlers.locationChanged = [this](const QUrl& location) { emit locationChanged(location); };
    handlers.loadStarted = [this] { emit loadStarted(); };
    handlers.loadFinished = [this](bool ok, bool cutShort) {
        // The engine shows its own error page. The log names the host only:
        // a page's query may carry the launch ticket.
        if (!ok && !cutShort && _page)
            logger().warn("a page of {0} did not load", _page->requestedLocation().host());
        emit loadFinished(ok);
    };
    handlers.renderProcessFailed = [this](const char* how, int exitCode) {
        logger().warn("the render process of a page of {0} {1} (exit code {2}); the web view is blank until the next "
                      "page",
                      location().host(), how, exitCode);
        _failed = true;
        placeOnStage();
    };
    // The one way out of the client, as for any link.
    handlers.openElsewhere = [](const QUrl& address) {
        runtime::AddressGate::open(address.toString(QUrl::FullyEncoded), QStringLiteral("_blank"));
    };
    _page.reset(create(handlers));
    return _page.get();
}

void WebEngineStageWebView::release()
{
    _released = true;
    delete _view.data();
    _page.reset();
}

QUrl WebEngineStageWebView::location() const
{
    return _page ? _page->location() : QUrl();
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
    if (auto* shown = page())
        shown->load(address);
    placeOnStage();
}

void WebEngineStageWebView::runScript(const QString& script)
{
    // In the page's own world, where its functions are.
    if (_page && !_released)
        _page->runScript(script);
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
        _view = _page->createView(host);
        _view->setObjectName(QStringLiteral("stageWebView"));
        _viewStage = host;
    }
    // A stage drawn scaled in a desktop window cannot hold the browser: the
    // view lies over the window at the viewport's place, zoomed to match.
    if (auto* window = ui::StageHost::of(host)) {
        // The engine's view takes its zoom as a property: only the module
        // knows its class.
        window->placeOver(_view, host, viewPort(), [view = _view](qreal scale) {
            if (view)
                view->setProperty("zoomFactor", scale);
        });
        return;
    }
    _view->setGeometry(viewPort());
    _view->show();
    _view->raise();
}

} // namespace vx::platform::web
