#include "mobile/attendee/AttendeeApplicationContainer.h"

#include "attendee/directory/view/components/DirectoryView.h"
#include "attendee/header/view/HeaderComponent.h"
#include "attendee/infra/view/components/player/VirtualHostButton.h"
#include "attendee/infra/view/sponsors/SponsorsComponent.h"
#include "attendee/networking/view/components/NetworkingView.h"
#include "attendee/promotion/view/PromotionView.h"
#include "attendee/topbar/view/TopBarAttendeeView.h"
#include "common/infra/view/components/SmartModuleLoader.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "mobile/attendee/FrameStyle.h"
#include "platform/ui/Effect.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ViewState.h"

#include <QEasingCurve>
#include <QEvent>
#include <QPalette>
#include <QRegion>

namespace vx::mobile {

AttendeeApplicationContainer::AttendeeApplicationContainer(QString eventName, QWidget* parent)
    : AttendeeFrame(std::move(eventName), parent)
{
    setObjectName(QStringLiteral("AttendeeApplicationContainer"));
}

AttendeeApplicationContainer::~AttendeeApplicationContainer() = default;

attendee::header::HeaderComponent* AttendeeApplicationContainer::headerComponent()
{
    return static_cast<attendee::header::HeaderComponent*>(_header);
}

QEasingCurve AttendeeApplicationContainer::powerEasing()
{
    // Eased in and out with an exponent of 2.
    return QEasingCurve(QEasingCurve::InOutQuad);
}

QWidget* AttendeeApplicationContainer::networkingView()
{
    return _networkingView;
}

QWidget* AttendeeApplicationContainer::virtualHostBtn()
{
    return _virtualHostBtn;
}

void AttendeeApplicationContainer::createChildren()
{
    // Made first, so that it lies behind the location area.
    _fullWindowBackdrop = new QWidget(this);
    _fullWindowBackdrop->setObjectName(QStringLiteral("fullWindowBackdrop"));
    _fullWindowBackdrop->setAutoFillBackground(true);
    QPalette backdrop = _fullWindowBackdrop->palette();
    backdrop.setColor(QPalette::Window, infra::attendeePalette().fullWindowBackdrop);
    _fullWindowBackdrop->setPalette(backdrop);
    _fullWindowBackdrop->hide();
    _topBar = new attendee::topbar::TopBarAttendeeView(attendee::topbar::TopBarStyle::standard(), this);
    _header = new attendee::header::HeaderComponent(attendee::header::HeaderStyle::standard(), this);
    _directoryHolder = new QWidget(this);
    _directoryHolder->setObjectName(QStringLiteral("directoryHolder"));
    _directory = new attendee::directory::DirectoryView(_directoryHolder);
    _directory->installEventFilter(this);
    _networkingAndVirtualHostBar = new QWidget(this);
    _networkingAndVirtualHostBar->setObjectName(QStringLiteral("networkingAndVirtualHostBar"));
    _virtualHostBtn = new attendee::VirtualHostButton(_networkingAndVirtualHostBar);
    _virtualHostBtn->hide();
    _virtualHostBtn->installEventFilter(this);
    _networkingView = new attendee::networking::NetworkingView(attendee::networking::NetworkingViewStyle::standard(),
                                                               _networkingAndVirtualHostBar);
    _networkingView->installEventFilter(this);
    // Ready for its mediator, and hidden until the mediator has set it up.
    _networkingView->initialize();
    _networkingView->hide();
    // The area's size requests reach the bar that holds it.
    _networkingAndVirtualHostBar->installEventFilter(this);
    AttendeeFrame::createChildren();
    // Hidden until a location names its sponsors.
    _sponsors = new attendee::SponsorsComponent(this);
    _sponsors->hide();
    _sponsors->installEventFilter(this);
    // Hidden until the venue's adverts put it in the layout.
    _promotion = new attendee::promotion::PromotionView(this);
    _promotion->hide();
    _promotion->installEventFilter(this);

    // The switch-location effect: the ghost of the old location fades out,
    // then the new one fades in; the new one is transparent from the start.
    // At its end the ghost is dropped, hidden and opaque again for the next
    // change.
    namespace ui = platform::ui;
    _switchLocationFade = ui::Effect::sequence({ui::Effect::fade(_locationGhost, 1.0, 0.0, SWITCH_FADE_MS / 2),
                                                ui::Effect::fade(_locationLoader, 0.0, 1.0, SWITCH_FADE_MS / 2)},
                                               this);
    _switchLocationFade->setEasing(powerEasing());
    connect(_switchLocationFade, &ui::Effect::finished, this, [this] {
        _locationGhost->setImage(QImage());
        _locationGhost->hide();
        _locationGhost->setGraphicsEffect(nullptr);
    });
    _currentEffect = _switchLocationFade;
}

void AttendeeApplicationContainer::addFrameStates()
{
    addState(platform::ui::State(FULL_SCREEN_STATE)
                 .set(_topBar, "visible", false)
                 .set(_header, "visible", false)
                 .set(_promotion, "visible", false)
                 .set(_directoryHolder, "visible", false)
                 .set(_networkingAndVirtualHostBar, "visible", false));
    addState(platform::ui::State(FULL_WINDOW_STATE)
                 .set(_topBar, "visible", false)
                 .set(_header, "visible", false)
                 .set(_networkingAndVirtualHostBar, "visible", false)
                 .set(_fullWindowBackdrop, "visible", true));
}

bool AttendeeApplicationContainer::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == _sponsors || watched == _promotion || watched == _directory || watched == _virtualHostBtn
         || watched == _networkingView || watched == _networkingAndVirtualHostBar)
        && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent
            || event->type() == QEvent::LayoutRequest))
        layoutParts();
    return AttendeeFrame::eventFilter(watched, event);
}

QRect AttendeeApplicationContainer::locationArea(const QRect& whole) const
{
    QRect room = whole;
    if (_sponsors && _sponsors->isVisibleTo(this) && currentState() != FULL_WINDOW_STATE
        && currentState() != FULL_SCREEN_STATE) {
        const int strip = _sponsors->sizeHint().height();
        room.setBottom(room.bottom() - strip);
        _sponsors->setGeometry(room.left(), room.bottom() + 1, room.width(), strip);
        _sponsors->raise();
    }
    if (_promotion && _promotion->isVisibleTo(this)) {
        // The board lies in the lower corner, below a location module's
        // height, so that it covers none of the module's width.
        const QSize board = _promotion->sizeHint();
        _promotion->setGeometry(room.left(), room.bottom() + 1 - board.height(), board.width(), board.height());
        _promotion->raise();
    }
    if (_fullWindowBackdrop)
        _fullWindowBackdrop->setGeometry(room);
    placeOverlays(room);
    if (currentState() != FULL_WINDOW_STATE)
        return room;
    const QSize size(qRound(room.width() * FULL_WINDOW_SHARE), qRound(room.height() * FULL_WINDOW_SHARE));
    return QRect(room.topLeft() + QPoint((room.width() - size.width()) / 2, (room.height() - size.height()) / 2), size);
}

void AttendeeApplicationContainer::placeOverlays(const QRect& room) const
{
    // An overlay that shows nothing takes no room, so that it keeps no taps
    // from the location under it.
    if (_directoryHolder) {
        const bool open = !_directory->isHidden();
        const int width = std::min(_directory->sizeHint().width(), room.width() / 2);
        _directoryHolder->setGeometry(room.left(), room.top(), open ? width : 0, open ? room.height() : 0);
        _directory->setGeometry(_directoryHolder->rect());
        _directoryHolder->raise();
    }
    if (_networkingAndVirtualHostBar) {
        // The virtual-host button at the bottom right; the networking area
        // centred along the bottom, as wide as its bar while closed and as
        // the room beside the button while it shows people.
        const QSize button = _virtualHostBtn->isHidden() ? QSize() : _virtualHostBtn->sizeHint();
        const int inset = FrameStyle::standard().hostButtonInset;
        const bool networking = _networkingView && !_networkingView->isHidden();
        const QSize area = networking ? _networkingView->sizeHint() : QSize();
        const int full = std::max(0, room.width() - 2 * (button.width() + inset));
        const int areaWidth = !networking ? 0 : _networkingView->wantsFullWidth() ? full : std::min(area.width(), full);
        const int height = std::max(button.height(), area.height());
        const int left = networking ? room.left() + (room.width() - areaWidth) / 2 : room.right() + 1 - inset - button.width();
        const int right = room.right() + 1 - inset;
        _networkingAndVirtualHostBar->setGeometry(left, room.bottom() + 1 - inset - height, right - left, height);
        _virtualHostBtn->setGeometry(right - left - button.width(), height - button.height(), button.width(),
                                     button.height());
        QRegion occupied;
        if (!_virtualHostBtn->isHidden())
            occupied += _virtualHostBtn->geometry();
        if (networking) {
            _networkingView->setGeometry(0, height - area.height(), areaWidth, area.height());
            occupied += _networkingView->occupiedRegion().translated(_networkingView->pos());
        }
        // Taps beside the two parts reach the location under the bar.
        if (occupied.isEmpty())
            _networkingAndVirtualHostBar->clearMask();
        else
            _networkingAndVirtualHostBar->setMask(occupied);
        _networkingAndVirtualHostBar->raise();
    }
}

} // namespace vx::mobile
