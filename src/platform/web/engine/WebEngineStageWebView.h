#pragma once

#include "platform/web/StageWebView.h"

#include <memory>

QT_BEGIN_NAMESPACE
class QWebEnginePage;
class QWebEngineView;
QT_END_NAMESPACE

namespace vx::platform::web {

// The embedded web view on the browser engine. The page lives in this
// object, the widget that draws it in the stage: when the stage goes, the
// page stays loaded and is drawn again on the next stage.
class WebEngineStageWebView : public StageWebView {
    Q_OBJECT
public:
    WebEngineStageWebView();
    ~WebEngineStageWebView() override;

    // Makes StageWebView::create() use this engine.
    static void install();

    QUrl location() const override;
    QString title() const override;

protected:
    void load(const QUrl& address) override;
    void placeOnStage() override;

private:
    void release();

    std::unique_ptr<QWebEnginePage> _page;
    QPointer<QWebEngineView> _view;
    // The stage the view was made for; a stage in a desktop window does not
    // hold it.
    QPointer<QWidget> _viewStage;
};

} // namespace vx::platform::web
