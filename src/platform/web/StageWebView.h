#pragma once

#include "platform/runtime/OutsideBrowser.h"

#include <QJsonArray>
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
// addresses that the address gate let through, and a page it shows opens
// nothing beside it: a window the page asks for, or a link of a scheme the
// view does not show, goes to the address gate as any link does. Views are
// made by the client's StageWebViews.
class StageWebView : public QObject {
    Q_OBJECT
public:
    ~StageWebView() override;

    // Whether the view would load the address: http or https only.
    static bool isLoadable(const runtime::GatedAddress& address);

    // Loads the address; false (and nothing loads) for one it refuses. An
    // address that differs from the shown page only in its fragment moves
    // within that page without reloading it.
    bool loadURL(const runtime::GatedAddress& address);
    // Leaves the page for an empty one, so that the next address loads anew
    // even when it differs from the page left only in its fragment.
    void loadBlank();
    // Calls the function of that name of the page shown with the arguments,
    // each handed over as the JSON value it is, never spliced into script
    // text. Given an origin, the page runs it only while it is of that origin
    // (checked in the page, as the call reaches it). Nothing is read back;
    // false (and nothing runs) for an empty name.
    bool runPageFunction(const QString& name, const QJsonArray& arguments = {}, const QUrl& origin = {});
    // The origin of an address as a page reports its own: scheme, host and
    // the port unless it is the scheme's default; empty for no web address.
    static QString originOf(const QUrl& address);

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
    // Runs script in the page shown; nothing without one.
    virtual void runScript(const QString& script) = 0;
    virtual void placeOnStage() = 0;

private:
    QPointer<QWidget> _stage;
    QRect _viewPort;
};

// The maker of the client's web views: a slot of the client's context. The
// engine behind them is put in once, by the library that brings it; without
// one a view loads nothing, so code and tests that do not show pages need no
// browser engine.
class StageWebViews {
public:
    using Factory = std::function<std::unique_ptr<StageWebView>()>;
    // Returns the factory it replaces.
    Factory setFactory(Factory factory);
    // A view from the factory, or one that loads nothing.
    std::unique_ptr<StageWebView> create() const;

private:
    Factory _factory;
};

} // namespace vx::platform::web
