// The browser engine's module, loaded by the client when it shows its first
// page (WebEngineStageWebView): the only code linked with the engine.
#include "platform/web/EnginePage.h"

#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <utility>

// The engine's own set-up of the drawing it does in the application, which
// it runs as the application starts when linked to it.
namespace QtWebEngineCore {
Q_DECL_IMPORT void initialize();
}

namespace {

using vx::platform::web::EnginePage;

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

// The engine's "aborted": a navigation cancelled before it committed, as a
// refused link's is, or a load the next one replaced.
bool cutShort(const QWebEngineLoadingInfo& info)
{
    constexpr int ABORTED = -3;
    return info.errorCode() == ABORTED && info.errorDomain() != QWebEngineLoadingInfo::HttpStatusCodeDomain;
}

// Schemes whose pages the view shows itself; every other address a page
// asks for leaves through the client.
bool showsItself(const QUrl& address)
{
    const QString scheme = address.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("about")
        || scheme == QLatin1String("data") || scheme == QLatin1String("blob");
}

// The engine's page with the one way out of it: a window the page asks for
// opens nothing, and an address of a scheme the view does not show is not
// handed to the desktop by the engine. Both go to the client, which opens
// what its gate lets through.
class GatedPage final : public QWebEnginePage {
public:
    explicit GatedPage(std::function<void(const QUrl&)> elsewhere) : _elsewhere(std::move(elsewhere))
    {
        // The engine asks acceptNavigationRequest before it hands an address
        // of another scheme to the desktop, and only after a press: said
        // here, since this page refuses them all.
        settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::AllowUnknownUrlSchemesFromUserInteraction);
        connect(this, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest& request) {
            if (!request.isUserInitiated() && !unaskedWindow())
                return;
            _elsewhere(request.requestedUrl());
        });
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        // What the client loads itself came through its gate.
        if (type == NavigationTypeTyped || showsItself(url))
            return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
        _elsewhere(url);
        return false;
    }
    // The window's address went to the client with the request; no page of
    // the engine takes it.
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }

private:
    // The view's page may ask for one window without a press (a partner's
    // page shows its player so as it loads). Each window a page asks for
    // costs the engine a page of its own on this thread, so past the first
    // the engine makes none without a press: a page asking in a loop would
    // hold the application.
    bool unaskedWindow()
    {
        if (std::exchange(_askedUnpressed, true))
            return false;
        settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        return true;
    }

    std::function<void(const QUrl&)> _elsewhere;
    bool _askedUnpressed = false;
};

class ModulePage final : public EnginePage {
public:
    explicit ModulePage(Handlers handlers) : _handlers(std::move(handlers)), _page(_handlers.openElsewhere)
    {
        // The page is the context: nothing reaches the handlers once it goes.
        QObject::connect(&_page, &QWebEnginePage::titleChanged, &_page,
                         [this](const QString& title) { _handlers.titleChanged(title); });
        QObject::connect(&_page, &QWebEnginePage::urlChanged, &_page,
                         [this](const QUrl& location) { _handlers.locationChanged(location); });
        QObject::connect(&_page, &QWebEnginePage::loadStarted, &_page, [this] { _handlers.loadStarted(); });
        QObject::connect(&_page, &QWebEnginePage::loadingChanged, &_page, [this](const QWebEngineLoadingInfo& info) {
            switch (info.status()) {
            case QWebEngineLoadingInfo::LoadSucceededStatus:
                _handlers.loadFinished(true, false);
                break;
            case QWebEngineLoadingInfo::LoadStoppedStatus:
                _handlers.loadFinished(false, true);
                break;
            case QWebEngineLoadingInfo::LoadFailedStatus:
                _handlers.loadFinished(false, cutShort(info));
                break;
            case QWebEngineLoadingInfo::LoadStartedStatus:
                break;
            }
        });
        QObject::connect(&_page, &QWebEnginePage::renderProcessTerminated, &_page,
                         [this](QWebEnginePage::RenderProcessTerminationStatus status, int exitCode) {
                             if (status != QWebEnginePage::NormalTerminationStatus)
                                 _handlers.renderProcessFailed(terminationName(status), exitCode);
                         });
    }

    void load(const QUrl& address) override { _page.load(address); }
    void runScript(const QString& script) override { _page.runJavaScript(script); }
    QUrl location() const override { return _page.url(); }
    QUrl requestedLocation() const override { return _page.requestedUrl(); }
    QString title() const override { return _page.title(); }
    QWidget* createView(QWidget* parent) override
    {
        auto* view = new QWebEngineView(parent);
        view->setPage(&_page);
        return view;
    }

private:
    Handlers _handlers; // outlives the page, whose signals call it
    GatedPage _page;
};

} // namespace

extern "C" Q_DECL_EXPORT EnginePage* vx_create_engine_page(const EnginePage::Handlers& handlers)
{
    static const bool initialized = [] {
        QtWebEngineCore::initialize();
        return true;
    }();
    Q_UNUSED(initialized);
    return new ModulePage(handlers);
}
