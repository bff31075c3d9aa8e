#include "mobile/attendee/AttendeePhoneApplicationContainer.h"

#include "attendee/directory/view/components/DirectoryView.h"
#include "common/infra/view/components/TreeList.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "mobile/attendee/FrameStyle.h"
#include "mobile/phone/resourceCenter/PhoneResourceCenterView.h"
#include "mobile/phone/PhoneLook.h"
#include "mobile/phone/attendee/PhoneLeftTopBarAttendeeView.h"
#include "mobile/phone/attendee/PhoneMainTopBarView.h"
#include "platform/runtime/DeviceKeys.h"
#include "platform/ui/Label.h"
#include "platform/ui/List.h"
#include "platform/ui/Effect.h"
#include "platform/ui/Scale.h"
#include "platform/ui/ViewState.h"

#include <QMouseEvent>
#include <QPalette>

namespace vx::mobile {

AttendeePhoneApplicationContainer::AttendeePhoneApplicationContainer(QString eventName, QWidget* parent)
    : AttendeeFrame(std::move(eventName), parent)
{
    setObjectName(QStringLiteral("AttendeePhoneApplicationContainer"));
}

AttendeePhoneApplicationContainer::~AttendeePhoneApplicationContainer() = default;

QWidget* AttendeePhoneApplicationContainer::topBar()
{
    return _userMenu;
}

platform::ui::Component* AttendeePhoneApplicationContainer::phoneMainTopBar()
{
    return qobject_cast<platform::ui::Component*>(_topBar);
}

QWidget* AttendeePhoneApplicationContainer::resourceCenter()
{
    return _resourceCenter;
}

QWidget* AttendeePhoneApplicationContainer::contentHost()
{
    return _mainApp ? _mainApp : this;
}

void AttendeePhoneApplicationContainer::createChildren()
{
    // Made first, so that the main area lies over it.
    _sideMenu = new QWidget(this);
    _sideMenu->setObjectName(QStringLiteral("sideMenu"));
    _sideMenu->setAutoFillBackground(true);
    QPalette menu = _sideMenu->palette();
    menu.setColor(QPalette::Window, phoneLook().darkStripBottom);
    _sideMenu->setPalette(menu);
    _userMenu = new PhoneLeftTopBarAttendeeView(PhoneUserBarStyle::standard(), _sideMenu);
    _directory = new attendee::directory::PhoneDirectoryView(_sideMenu);
    _mainApp = new QWidget(this);
    _mainApp->setObjectName(QStringLiteral("mainApp"));
    _mainApp->setAutoFillBackground(true);
    auto* mainTopBar = new PhoneMainTopBarView(PhoneMainTopBarStyle::standard(), _mainApp);
    mainTopBar->titleDisplay()->setText(_eventName);
    _topBar = mainTopBar;
    AttendeeFrame::createChildren();
    // The row of the location the attendee is in moves nowhere: its tap closes
    // the menu over the location, as a tap on any other row does after its move.
    if (infra::TreeList* tree = _directory->tree())
        tree->addEventListener(QString::fromLatin1(platform::ui::List::ITEM_CLICK), this,
                               [this, tree](platform::ui::Event& event) {
                                   const auto* row = dynamic_cast<platform::ui::ListEvent*>(&event);
                                   if (_isMenuOpen && row && row->row >= 0 && row->row == tree->selectedIndex())
                                       hideMenu();
                               });
    // The main top bar shows in portrait only.
    auto& orientation = platform::runtime::OrientationWatch::instance();
    connect(&orientation, &platform::runtime::OrientationWatch::orientationChanged, this,
            [this](platform::runtime::Orientation o) {
                _topBar->setVisible(o == platform::runtime::Orientation::Portrait && currentState() != FULL_SCREEN_STATE);
                layoutParts();
            });
    // Beside the location area, in the main area that slides with the menu.
    _resourceCenter = new PhoneResourceCenterView(_mainApp);
    _resourceCenter->hide();
    _dragArea = new QWidget(_mainApp);
    _dragArea->setObjectName(QStringLiteral("dragArea"));
    _dragArea->installEventFilter(this);
    _dragArea->raise();
    // The open handle starts under the top bar, which comes and goes.
    _topBar->installEventFilter(this);
    placeHandle();
}

void AttendeePhoneApplicationContainer::addFrameStates()
{
    addState(platform::ui::State(FULL_SCREEN_STATE).set(_topBar, "visible", false));
    addState(platform::ui::State(FULL_WINDOW_STATE));
}

void AttendeePhoneApplicationContainer::resizeEvent(QResizeEvent* event)
{
    AttendeeFrame::resizeEvent(event);
    if (!_mainApp)
        return;
    _sideMenu->setGeometry(0, 0, openX(), height());
    const int userBar = _userMenu->sizeHint().height();
    _userMenu->setGeometry(0, 0, _sideMenu->width(), userBar);
    _directory->setGeometry(0, userBar, _sideMenu->width(), std::max(0, height() - userBar));
    if (!_slide && !_dragging)
        _mainApp->move(_isMenuOpen ? openX() : 0, 0);
    placeHandle();
}

void AttendeePhoneApplicationContainer::placeHandle()
{
    if (!_dragArea)
        return;
    // Open, the visible strip under the top bar is the handle, so that the
    // menu button there still closes the menu; closed, a strip at the left edge.
    if (_isMenuOpen) {
        const int top = _topBar && _topBar->isVisibleTo(_mainApp) ? _topBar->geometry().bottom() + 1 : 0;
        _dragArea->setGeometry(0, top, MENU_HANDLE_WIDTH, std::max(0, _mainApp->height() - top));
    } else {
        _dragArea->setGeometry(0, 0, FrameStyle::standard().closedHandleWidth, _mainApp->height());
    }
    _dragArea->raise();
}

void AttendeePhoneApplicationContainer::setMenuOpen(bool open)
{
    _isMenuOpen = open;
    placeHandle();
    dispatchEvent(MENU_STATUS_CHANGED);
}

void AttendeePhoneApplicationContainer::slideTo(int x)
{
    if (_slide)
        _slide->stop();
    _slide = platform::ui::Effect::move(_mainApp, std::nullopt, QPoint(x, 0), MENU_SLIDE_MS, this);
    connect(_slide, &platform::ui::Effect::finished, _slide, &QObject::deleteLater);
    _slide->play();
}

void AttendeePhoneApplicationContainer::showMenu()
{
    slideTo(openX());
    setMenuOpen(true);
}

void AttendeePhoneApplicationContainer::hideMenu(bool forced)
{
    if (!forced) {
        slideTo(0);
        setMenuOpen(false);
        return;
    }
    // Forced: the main area first slides out to the right edge, then closes;
    // the menu counts as closed from the start.
    if (_slide)
        _slide->stop();
    _slide = platform::ui::Effect::move(_mainApp, std::nullopt, QPoint(width(), 0), PRE_POPUP_SLIDE_MS, this);
    connect(_slide, &platform::ui::Effect::finished, this, [this, slide = _slide] {
        slide->deleteLater();
        slideTo(0);
    });
    setMenuOpen(false);
    _slide->play();
}

bool AttendeePhoneApplicationContainer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _topBar && _dragArea
        && (event->type() == QEvent::Resize || event->type() == QEvent::Move || event->type() == QEvent::ShowToParent
            || event->type() == QEvent::HideToParent))
        placeHandle();
    if (watched != _dragArea) {
        const bool filtered = AttendeeFrame::eventFilter(watched, event);
        // The handle stays over the screens that show in the main area.
        if (_dragArea && watched->parent() == _mainApp
            && (event->type() == QEvent::ZOrderChange || event->type() == QEvent::ShowToParent))
            _dragArea->raise();
        return filtered;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* press = static_cast<QMouseEvent*>(event);
        if (_slide)
            _slide->stop();
        _dragging = true;
        _grabOffset = qRound(mapFromGlobal(press->globalPosition()).x()) - _mainApp->x();
        return true;
    }
    case QEvent::MouseMove: {
        if (!_dragging)
            return false;
        const int x = qRound(mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition()).x()) - _grabOffset;
        // Sideways only, between the closed place and the end of the range.
        _mainApp->move(std::clamp(x, 0, openX()), 0);
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (!_dragging)
            return false;
        _dragging = false;
        if (_mainApp->x() * 2 > width())
            showMenu();
        else
            hideMenu();
        return true;
    default:
        return false;
    }
}

} // namespace vx::mobile
