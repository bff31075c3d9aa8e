#pragma once

#include <QPointer>
#include <QString>
#include <functional>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace vx::mobile {

class BackDropI;
class MobileApplicationInterface;

// The shell's screens as the application object gives them: the launcher,
// the preloader, the loading animation (the view of the platform's busy
// indicator), the frames' holder and the logger; and the frame built last.
// The client context holds the running client's; the busy indicator shows
// on the ones of the access layer's context, which binds it.
class ShellScreens {
public:

    void setReferences(BackDropI* backDrop, QWidget* preloader, QWidget* loaderAnimation, QWidget* appContainer,
                       QWidget* loggingView);
    BackDropI* backDrop() const { return _backDrop; }
    QWidget* preloader() const;
    QWidget* appContainer() const;
    QWidget* loggingView() const;

    // Also told when the loading animation shows (true) or hides (false).
    void setBusyIndicator(std::function<void(bool)> show) { _showBusy = std::move(show); }
    // False when the screen was not given.
    bool loaderVisible() const;
    void setLoaderVisible(bool visible);
    bool preLoaderVisibile() const;
    void setPreLoaderVisibile(bool visible);
    void showSupportDialog(const QString& errorCode);

    // The frame built last; clearing an event does not forget it, but it is
    // none once its widget is gone.
    MobileApplicationInterface* container() const;
    void setContainer(MobileApplicationInterface* frame);
    // The running frame's help screen view, or none.
    QWidget* helpComponent() const;

    // The busy indicator's view: the loading animation, then the listener.
    void showBusy(bool show);

    // No screens, no listener, the busy indicator at rest.
    void reset();

private:

    BackDropI* _backDrop = nullptr;
    QPointer<QWidget> _preloader;
    QPointer<QWidget> _loaderAnimation;
    QPointer<QWidget> _appContainer;
    QPointer<QWidget> _loggingView;
    MobileApplicationInterface* _container = nullptr;
    QPointer<QWidget> _containerView;
    std::function<void(bool)> _showBusy;
};

} // namespace vx::mobile
