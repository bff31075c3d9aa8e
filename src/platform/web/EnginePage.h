#pragma once

#include <QString>
#include <QUrl>
#include <QtGlobal>

#include <functional>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace vx::platform::web {

// A page of the browser engine as the engine's module hands it out. The
// client holds this interface only: the engine's library, and the drawing
// contexts it sets up as it loads, cost nothing until the first page.
// Header only, so that the module and the client share no code of ours.
class EnginePage {
public:
    // What the page tells; every handler is set.
    struct Handlers {
        std::function<void(const QString& title)> titleChanged;
        std::function<void(const QUrl& location)> locationChanged;
        std::function<void()> loadStarted;
        // A load's end: loaded, or failed. A load cut short (by a refused
        // link's navigation or the next page asked for) ends with cutShort
        // and ok false: no page that failed.
        std::function<void(bool ok, bool cutShort)> loadFinished;
        // The render process ended other than normally: how, in words, and
        // its exit code.
        std::function<void(const char* how, int exitCode)> renderProcessFailed;
        // The page asked for an address the view does not show itself: a
        // window, or a link of another scheme. The engine opened nothing.
        std::function<void(const QUrl& address)> openElsewhere;
    };

    virtual ~EnginePage() = default;

    virtual void load(const QUrl& address) = 0;
    virtual void runScript(const QString& script) = 0;
    virtual QUrl location() const = 0;
    // The address last asked for, also while it fails to load.
    virtual QUrl requestedLocation() const = 0;
    virtual QString title() const = 0;
    // A widget drawing this page, a child of parent; the page outlives it.
    // Its zoom is its property "zoomFactor".
    virtual QWidget* createView(QWidget* parent) = 0;
};

// The module's one entry, looked up by this name.
using CreateEnginePage = EnginePage* (*)(const EnginePage::Handlers& handlers);
inline constexpr char CREATE_ENGINE_PAGE[] = "vx_create_engine_page";

} // namespace vx::platform::web
