// The browser engine's module, loaded by the client when it shows its first
// page (WebEngineStageWebView): the only code linked with the engine.
#include "platform/web/EnginePage.h"

#include <QWebEnginePage>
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

class ModulePage final : public EnginePage {
public:
    explicit ModulePage(Handlers handlers) : _handlers(std::move(handlers))
    {
        // The page is the context: nothing reaches the handlers once it goes.
        QObject::connect(&_page, &QWebEnginePage::titleChanged, &_page,
                         [this](const QString& title) { _handlers.titleChanged(title); });
        QObject::connect(&_page, &QWebEnginePage::urlChanged, &_page,
                         [this](const QUrl& location) { _handlers.locationChanged(location); });
        QObject::connect(&_page, &QWebEnginePage::loadStarted, &_page, [this] { _handlers.loadStarted(); });
        QObject::connect(&_page, &QWebEnginePage::loadFinished, &_page, [this](bool ok) { _handlers.loadFinished(ok); });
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
    QWebEnginePage _page;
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
