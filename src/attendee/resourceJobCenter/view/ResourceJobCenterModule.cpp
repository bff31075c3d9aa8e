/*
 * Lays out a centre's page in layers: a background loader and a template loader that both fill the
 * module, and above them the window holding the information panel. createChildren builds the
 * widgets and then starts the module's commands through init. After that the mediator drives it
 * from outside, giving the window's x through setWindowX and starting playOpenEffect. Each resize
 * or new x goes through place, which leaves the window alone while the opening move is playing.
 */
#include "attendee/resourceJobCenter/view/ResourceJobCenterModule.h"

#include "attendee/information/view/components/InformationPanel.h"
#include "attendee/resourceJobCenter/ResourceJobCenterNotificationNames.h"
#include "attendee/resourceJobCenter/control/ResourceJobCenterAttendeeCommand.h"
#include "common/infra/view/components/BackgroundSwfLoader.h"
#include "common/infra/view/components/SmartMovieClipLoader.h"
#include "common/infra/view/popup/TitleWindowAttendee.h"
#include "platform/ui/Effect.h"
#include "platform/ui/Scale.h"

#include <QEasingCurve>

namespace vx::attendee::resourceJobCenter {

using platform::ui::Effect;
using platform::ui::scaled;

const ResourceJobCenterModuleStyle& ResourceJobCenterModuleStyle::standard()
{
    // Built once, on the first call, and kept for the program's life; modules hold a reference to
    // it, not a copy.
    static const ResourceJobCenterModuleStyle style{
        .windowTop = scaled(20),
        .openDrop = scaled(120),
        .openMs = 400,
    };
    return style;
}

// The style is kept by reference, so one passed in must outlive the module.
ResourceJobCenterModule::ResourceJobCenterModule(QWidget* parent, const ResourceJobCenterModuleStyle& style)
    : BaseModule(parent), _st(style)
{
    setObjectName(NAME);
}

ResourceJobCenterModule::~ResourceJobCenterModule() = default;

void ResourceJobCenterModule::createChildren()
{
    _backgroundImageLoader = new infra::BackgroundSwfLoader(this);
    _backgroundImageLoader->setObjectName(QStringLiteral("backgroundImageLoader"));
    _templateLoader = new infra::SmartMovieClipLoader(this);
    _templateLoader->setObjectName(QStringLiteral("templateLoader"));
    _templateLoader->initialize();
    // Never shown: the centre's sponsors are the frame's strip's.
    _sponsorsWrapper = new QWidget(this);
    _sponsorsWrapper->setObjectName(QStringLiteral("sponsorsWrapper"));
    _sponsorsWrapper->hide();

    _informationPanelWindow = new infra::TitleWindowAttendee(this);
    _informationPanelWindow->setObjectName(QStringLiteral("informationPanelWindow"));
    _informationPanelWindow->setShowCloseIcon(false);
    _informationPanelWindow->setIsDraggable(false);
    _informationPanel = new information::InformationPanel;
    _informationPanel->setObjectName(QStringLiteral("informationPanel"));
    _informationPanelWindow->addElement(_informationPanel);
    _informationPanelWindow->hide();

    place();
    // Comes last: start-up is handed this module, and the loaders, window and panel that its
    // getters return are null until the lines above have run.
    init(ResourceJobCenterNotificationNames::START_UP, ResourceJobCenterNotificationNames::UNREGISTER,
         platform::mvc::CommandClass::of<ResourceJobCenterInitAllCommand>(), this);
}

void ResourceJobCenterModule::setWindowX(int x)
{
    _windowX = x;
    place();
}

void ResourceJobCenterModule::playOpenEffect()
{
    const QPoint at(_windowX, _st.windowTop);
    // A replay drops the former effect; deleteLater puts off its deletion to the event loop, so a
    // call made from one of its own signals does not destroy it midway.
    if (_openEffect) {
        _openEffect->stop();
        _openEffect->deleteLater();
    }
    _openEffect = Effect::parallel(
        {Effect::move(_informationPanelWindow, at - QPoint(0, _st.openDrop), at, _st.openMs)}, this);
    _openEffect->setEasing(QEasingCurve(QEasingCurve::OutCubic));
    // The window stays hidden during the move and appears only at its end. The window is the
    // connection's context, so the handler goes when the window does.
    connect(_openEffect, &Effect::finished, _informationPanelWindow, [this] {
        _informationPanelWindow->show();
        _informationPanelWindow->raise();
    });
    _openEffect->play();
}

void ResourceJobCenterModule::resizeEvent(QResizeEvent* event)
{
    place();
    BaseModule::resizeEvent(event);
}

void ResourceJobCenterModule::place()
{
    // A resize or setWindowX can come before createChildren; the x is then only stored, and
    // createChildren's own place call applies it.
    if (!_backgroundImageLoader)
        return;
    const QRect all(QPoint(), size());
    _backgroundImageLoader->setGeometry(all);
    _templateLoader->setGeometry(all);
    // While the opening move plays, the effect owns the window's position; moving it here as well
    // would make it jump.
    if (!(_openEffect && _openEffect->isPlaying())) {
        // The window takes the size of the panel it holds.
        _informationPanelWindow->measure();
        _informationPanelWindow->adjustSize();
        _informationPanelWindow->move(_windowX, _st.windowTop);
    }
    _informationPanelWindow->raise();
}

} // namespace vx::attendee::resourceJobCenter
