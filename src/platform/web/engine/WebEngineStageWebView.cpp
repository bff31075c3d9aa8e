#include "platform/web/engine/WebEngineStageWebView.h"

#include "platform/ui/StageHost.h"

#include <QCoreApplication>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace vx::platform::web {

WebEngineStageWebView::WebEngineStageWebView() : _page(std::make_unique<QWebEnginePage>())
{
    connect(_page.get(), &QWebEnginePage::titleChanged, this, &StageWebView::titleChanged);
    connect(_page.get(), &QWebEnginePage::urlChanged, this, &StageWebView::locationChanged);
    connect(_page.get(), &QWebEnginePage::loadStarted, this, &StageWebView::loadStarted);
    connect(_page.get(), &QWebEnginePage::loadFinished, this, &StageWebView::loadFinished);
    // The engine must let its pages go while the application still runs.
    if (auto* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &WebEngineStageWebView::release);
}

WebEngineStageWebView::~WebEngineStageWebView()
{
    release();
}

void WebEngineStageWebView::install()
{
    StageWebView::setFactory([] { return std::make_unique<WebEngineStageWebView>(); });
}

void WebEngineStageWebView::release()
{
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
    if (_page)
        _page->load(address);
}

void WebEngineStageWebView::placeOnStage()
{
    QWidget* host = stage();
    if (_view && _viewStage != host) {
        // The widget of another stage goes; the page, which it does not own,
        // is drawn by a new one.
        delete _view.data();
    }
    if (!host || !_page || viewPort().isEmpty()) {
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
