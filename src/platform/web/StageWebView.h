#pragma once

#include "platform/runtime/OutsideBrowser.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>

namespace vx::platform::web {

// An embedded web view: loads pages, tells their title and address, and is
// drawn over the application's stage inside a viewport rectangle (stage
// coordinates); an empty rectangle hides it. It loads only http and https
// addresses that the address gate let through. The engine behind it is
// chosen once, by the application (setFactory); without one a view loads
// nothing, so code and tests that do not show pages need no browser engine.
class StageWebView : public QObject {
    Q_OBJECT
public:
    ~StageWebView() override;

    // A view from the installed factory, or one that loads nothing.
    static std::unique_ptr<StageWebView> create();
    using Factory = std::function<std::unique_ptr<StageWebView>()>;
    // Returns the factory it replaces.
    static Factory setFactory(Factory factory);

    // Whether the view would load the address: http or https only.
    static bool isLoadable(const runtime::GatedAddress& address);

    // Loads the address; false (and nothing loads) for one it refuses. An
    // address that differs from the shown page only in its fragment moves
    // within that page without reloading it.
    bool loadURL(const runtime::GatedAddress& address);
    // The address of the page shown, empty before the first load.
    virtual QUrl location() const = 0;
    virtual QString title() const = 0;

    void setStage(QWidget* stage);
    QWidget* stage() const { return _stage; }
    void setViewPort(const QRect& viewPort);
    const QRect& viewPort() const { return _viewPort; }

signals:
    void titleChanged(const QString& title);
    void locationChanged(const QUrl& location);
    // A page (not a move within a page) started or finished loading.
    void loadStarted();
    void loadFinished(bool ok);

protected:
    StageWebView() = default;
    virtual void load(const QUrl& address) = 0;
    virtual void placeOnStage() = 0;

private:
    QPointer<QWidget> _stage;
    QRect _viewPort;
};

} // namespace vx::platform::web
