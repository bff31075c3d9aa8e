#pragma once

#include "platform/web/EnginePage.h"
#include "platform/web/StageWebView.h"

#include <memory>

namespace vx::platform::mvc {
class ClientContext;
}

namespace vx::platform::web {

// The embedded web view on the browser engine. The page lives in this
// object, the widget that draws it in the stage: when the stage goes, the
// page stays loaded and is drawn again on the next stage.
// The engine's library is loaded with the first page any view loads (it lies
// in a module beside the client), and the engine starts then, not before. A
// module that cannot be loaded leaves every view blank, with one error. A page
// that fails (its load, or its render process) fails this view alone: it goes
// blank until the next load, and the application runs on.
class WebEngineStageWebView : public StageWebView {
    Q_OBJECT
public:
    WebEngineStageWebView();
    ~WebEngineStageWebView() override;

    QUrl location() const override;
    QString title() const override;
    // Whether the page's render process ended abnormally since the last load.
    bool hasFailed() const { return _failed; }

protected:
    void load(const QUrl& address) override;
    void runScript(const QString& script) override;
    void placeOnStage() override;

private:
    // The page, made on first use; none without the engine's module.
    EnginePage* page();
    void release();

    std::unique_ptr<EnginePage> _page;
    QPointer<QWidget> _view;
    bool _failed = false;
    bool _released = false; // the application is quitting
    // The stage the view was made for; a stage in a desktop window does not
    // hold it.
    QPointer<QWidget> _viewStage;
};

// Puts the browser engine into the client: the context's StageWebViews make
// this engine's views.
void registerWebEngine(platform::mvc::ClientContext& context);

} // namespace vx::platform::web
