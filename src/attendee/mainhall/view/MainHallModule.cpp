#include "attendee/mainhall/view/MainHallModule.h"

#include <QChildEvent>
#include <QRegion>

#include "attendee/infra/view/components/MediaWallComponent.h"
#include "attendee/infra/view/components/player/JumbotronPlayer.h"
#include "attendee/infra/view/components/player/PlayerComponent.h"
#include "attendee/mainhall/MainHallNotificationNames.h"
#include "attendee/mainhall/control/MainHallAttendeeCommand.h"
#include "common/infra/view/components/BackgroundSwfLoader.h"
#include "common/infra/view/components/SmartMovieClipLoader.h"

namespace vx::attendee::mainhall {

using platform::ui::State;

MainHallModule::MainHallModule(QWidget* parent) : BaseModule(parent)
{
    setObjectName(NAME);
}

MainHallModule::~MainHallModule() = default;

PlayerComponentI* MainHallModule::jumbotron() const
{
    return currentState() == MAIN_HALL && _jumbotronPlayer ? _jumbotronPlayer->jumbotron() : nullptr;
}

void MainHallModule::createChildren()
{
    _backgroundLoader = new infra::BackgroundSwfLoader(this);
    _backgroundLoader->setObjectName(QStringLiteral("backgroundLoader"));
    _hallLoader = new infra::SmartMovieClipLoader(this);
    _hallLoader->setObjectName(QStringLiteral("hallLoader"));
    // Stands where the template wants the jumbotron; hidden until the
    // location media gives it a jumbotron to play.
    _jumbotronPlayer = new JumbotronPlayer(this);
    _jumbotronPlayer->setObjectName(QStringLiteral("jumbotronPlayer"));
    _jumbotronPlayer->hide();
    _mediaWall = new MediaWallComponent(this);
    _mediaWall->setObjectName(QStringLiteral("mediaWall"));
    _mobileMenuPH = new QWidget(this);
    _mobileMenuPH->setObjectName(QStringLiteral("mobileMenuPH"));
    _mobileMenuPH->installEventFilter(this);
    fitMenuToItsPanels();
    // Never filled: the location's sponsors show in the frame's strip.
    _sponsorsWrapper = new QWidget(this);
    _sponsorsWrapper->setObjectName(QStringLiteral("sponsorsWrapper"));

    addState(State(MEDIA_WALL)
                 .set(_hallLoader, "visible", false)
                 .set(_jumbotronPlayer, "visible", false)
                 .set(_mobileMenuPH, "visible", false));
    addState(State(MAIN_HALL).set(_mediaWall, "visible", false));
    setCurrentState(MEDIA_WALL);
    place();
    init(MainHallNotificationNames::START_UP, MainHallNotificationNames::UNREGISTER,
         platform::mvc::CommandClass::of<MainHallAttendeeCommand>(), this);
}

void MainHallModule::resizeEvent(QResizeEvent* event)
{
    place();
    BaseModule::resizeEvent(event);
}

bool MainHallModule::eventFilter(QObject* watched, QEvent* event)
{
    if (_mobileMenuPH && watched == _mobileMenuPH) {
        if (event->type() == QEvent::ChildAdded) {
            if (QObject* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType())
                child->installEventFilter(this);
            fitMenuToItsPanels();
        } else if (event->type() == QEvent::ChildRemoved) {
            fitMenuToItsPanels();
        }
    } else if (_mobileMenuPH && watched->parent() == _mobileMenuPH) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            fitMenuToItsPanels();
            break;
        default:
            break;
        }
    }
    return BaseModule::eventFilter(watched, event);
}

void MainHallModule::fitMenuToItsPanels()
{
    QRegion panels;
    for (const QWidget* panel : _mobileMenuPH->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!panel->isHidden())
            panels += panel->geometry();
    }
    _mobileMenuPH->setAttribute(Qt::WA_TransparentForMouseEvents, panels.isEmpty());
    if (panels.isEmpty())
        _mobileMenuPH->clearMask();
    else
        _mobileMenuPH->setMask(panels);
}

void MainHallModule::place()
{
    if (!_backgroundLoader)
        return;
    const QRect all(QPoint(), size());
    _backgroundLoader->setGeometry(all);
    _hallLoader->setGeometry(all);
    _mediaWall->setGeometry(all);
    _mobileMenuPH->setGeometry(all);
}

} // namespace vx::attendee::mainhall
