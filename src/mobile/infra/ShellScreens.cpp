/*
 * Keeps hold of the shell's widgets and the current frame, and turns requests to show or hide them
 * into calls that do nothing when the target was not given or is gone. The loading animation takes
 * a detour: setLoaderVisible() only changes the shared busy indicator, and showBusy() is what
 * moves the widget and tells the listener.
 */
#include "mobile/infra/ShellScreens.h"

#include "mobile/infra/interfaces/BackDropI.h"
#include "mobile/infra/interfaces/MobileApplicationInterface.h"
#include "platform/runtime/BusyIndicator.h"

#include <QWidget>

namespace vx::mobile {

using platform::runtime::BusyIndicator;

void ShellScreens::setReferences(BackDropI* backDrop, QWidget* preloader, QWidget* loaderAnimation,
                                 QWidget* appContainer, QWidget* loggingView)
{
    _backDrop = backDrop;
    _preloader = preloader;
    _loaderAnimation = loaderAnimation;
    _appContainer = appContainer;
    _loggingView = loggingView;
}

QWidget* ShellScreens::preloader() const
{
    return _preloader;
}

QWidget* ShellScreens::appContainer() const
{
    return _appContainer;
}

QWidget* ShellScreens::loggingView() const
{
    return _loggingView;
}

void ShellScreens::showBusy(bool show)
{
    if (_loaderAnimation)
        _loaderAnimation->setVisible(show);
    if (_showBusy)
        _showBusy(show);
}

bool ShellScreens::loaderVisible() const
{
    // Reads the indicator's state, not the widget's; without a loading animation the answer is
    // false even while the indicator is shown.
    return _loaderAnimation && BusyIndicator::instance().shown();
}

void ShellScreens::setLoaderVisible(bool visible)
{
    BusyIndicator::instance().setShown(visible);
}

bool ShellScreens::preLoaderVisibile() const
{
    // isHidden() tells only of the preloader's own state, so it counts as visible even while a
    // parent is not on screen.
    return _preloader && !_preloader->isHidden();
}

void ShellScreens::setPreLoaderVisibile(bool visible)
{
    if (_preloader)
        _preloader->setVisible(visible);
}

void ShellScreens::showSupportDialog(const QString& errorCode)
{
    if (_backDrop)
        _backDrop->setSupportDialog(errorCode);
}

MobileApplicationInterface* ShellScreens::container() const
{
    // The frame is a plain pointer that cannot tell when it dangles, so its view's QPointer stands
    // witness: once that is null, the frame is not handed out.
    return _containerView ? _container : nullptr;
}

void ShellScreens::setContainer(MobileApplicationInterface* frame)
{
    _container = frame;
    _containerView = frame ? frame->frameView() : nullptr;
}

QWidget* ShellScreens::helpComponent() const
{
    MobileApplicationInterface* frame = container();
    return frame ? frame->helpScreenView() : nullptr;
}

void ShellScreens::reset()
{
    setReferences(nullptr, nullptr, nullptr, nullptr, nullptr);
    _container = nullptr;
    _containerView = nullptr;
    // A fresh run has no loading animation yet; an old one may be gone.
    _showBusy = nullptr;
    BusyIndicator::instance().reset();
}

} // namespace vx::mobile
