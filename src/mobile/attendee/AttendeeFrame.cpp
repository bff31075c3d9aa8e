#include "mobile/attendee/AttendeeFrame.h"

#include "attendee/directory/view/components/DirectoryViewInterface.h"
#include "common/helpScreen/view/components/HelpScreenView.h"
#include "common/infra/view/components/SmartModuleLoader.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "common/mobileStageWebView/view/MobileStageWebView.h"
#include "common/warnings/view/WarningsView.h"
#include "mobile/attendee/FrameStyle.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include <QChildEvent>
#include <QPalette>

namespace vx::mobile {

namespace ui = platform::ui;

AttendeeFrame::AttendeeFrame(QString eventName, QWidget* parent) : Component(parent), _eventName(std::move(eventName))
{
}

AttendeeFrame::~AttendeeFrame() = default;

QWidget* AttendeeFrame::topBar()
{
    return _topBar;
}

QWidget* AttendeeFrame::backgroundShadow()
{
    return _backgroundShadow;
}

QWidget* AttendeeFrame::directory()
{
    return _directory;
}

QWidget* AttendeeFrame::helpScreenView()
{
    return _helpScreenView;
}

QWidget* AttendeeFrame::warningsView() const
{
    return _warningsView;
}

void AttendeeFrame::setCurrentState(const QString& state)
{
    const QString name = state == NORMAL_STATE ? QString() : state;
    // The full states exist only with the content.
    if (!name.isEmpty() && !hasState(name))
        return;
    Component::setCurrentState(name);
}

void AttendeeFrame::setCreationDeferred(bool deferred)
{
    _deferred = deferred;
    if (!deferred)
        initialize();
}

void AttendeeFrame::createChildren()
{
    QWidget* host = contentHost();
    // A frame with a top bar of its own has made it already.
    if (!_topBar) {
        _topBar = new QWidget(host);
        _topBar->setObjectName(QStringLiteral("topBar"));
        _topBar->setAutoFillBackground(true);
        QPalette bar = _topBar->palette();
        bar.setColor(QPalette::Window, infra::attendeePalette().frameBar);
        _topBar->setPalette(bar);
        _topBarTitle = new ui::Label(_eventName, _topBar);
        ui::LabelStyle title = ui::LabelStyle::standard();
        title.color = infra::attendeePalette().phoneTopBarText;
        _topBarTitle->setSkinClass(ui::SkinClass::of<ui::LabelSkin>(title));
    }

    _locationLoader = new infra::SmartModuleLoader(host);
    _locationLoader->setObjectName(QStringLiteral("locationLoader"));
    if (fadesBetweenLocations()) {
        _locationGhost = new ui::ImageView(_locationLoader->parentWidget());
        _locationGhost->hide();
    }
    _warningsView = new common::warnings::WarningsView(host);
    // Without a level the icon shows nothing: the location under it keeps its taps.
    _warningsView->setAttribute(Qt::WA_TransparentForMouseEvents);
    _warningsView->addEventListener(QString::fromLatin1(ui::Component::CURRENT_STATE_CHANGE), this, [this](ui::Event&) {
        _warningsView->setAttribute(Qt::WA_TransparentForMouseEvents,
                                    _warningsView->currentState() == common::warnings::WarningsView::NONE);
    });
    _warningsView->initialize();
    if (host != this)
        host->installEventFilter(this);
    _backgroundShadow = new QWidget(this);
    _backgroundShadow->setAutoFillBackground(true);
    QPalette shade = _backgroundShadow->palette();
    shade.setColor(QPalette::Window, infra::attendeePalette().frameShade);
    _backgroundShadow->setPalette(shade);
    _backgroundShadow->hide();
    _helpScreenView = new common::helpScreen::HelpScreenView(this);
    _helpScreenView->initialize();
    // Over the content and its shade; it rests beyond the right edge.
    _stageWebView = new common::mobileStageWebView::MobileStageWebView(this);
    _stageWebView->initialize();
    // The mediators wait for their views' creation; a part not yet shown
    // would make it only on its first show.
    if (_directory)
        _directory->initialize();

    addFrameStates();
    layoutParts();
}

bool AttendeeFrame::eventFilter(QObject* watched, QEvent* event)
{
    // A frame that slides its content holds the icon among the screens that
    // features add there and raise when they show; the icon stays on top of
    // them. (The tablet frame's own later parts lie elsewhere or above on
    // purpose, as the popup layer.)
    QWidget* host = _warningsView ? _warningsView->parentWidget() : nullptr;
    if (host && host != this) {
        if (watched == host && event->type() == QEvent::ChildAdded) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child != _warningsView && child->isWidgetType()) {
                child->installEventFilter(this);
                _warningsView->raise();
            }
        } else if (watched != _warningsView && watched->parent() == host
                   && (event->type() == QEvent::ZOrderChange || event->type() == QEvent::ShowToParent)) {
            _warningsView->raise();
        }
    }
    return Component::eventFilter(watched, event);
}

void AttendeeFrame::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    layoutParts();
}

void AttendeeFrame::stateChanged(const QString& oldState, const QString& newState)
{
    Component::stateChanged(oldState, newState);
    layoutParts();
}

void AttendeeFrame::followLocationArea(QWidget* host, const QRect& before, const QRect& area)
{
    // The phone's location screens lie over the location area beside the
    // loader: when the area changes (a phone turned), they and what fills
    // them are laid out for the new one instead of keeping the old width.
    for (QWidget* screen : host->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (screen == _locationLoader || screen == _locationGhost || screen->geometry() != before)
            continue;
        const QRect inside = screen->rect();
        screen->setGeometry(area);
        for (QWidget* fill : screen->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (fill->geometry() == inside)
                fill->setGeometry(screen->rect());
        }
    }
}

void AttendeeFrame::layoutParts()
{
    if (!_locationLoader)
        return;
    QWidget* host = contentHost();
    if (host != this)
        host->resize(size());
    const int width = host->width(), height = host->height();
    const FrameStyle& st = FrameStyle::standard();
    const int barHeight = _topBar->isVisibleTo(host) ? st.topBarHeight : 0;
    _topBar->setGeometry(0, 0, width, barHeight);
    if (_topBarTitle)
        _topBarTitle->setGeometry(st.titleInset, 0, qMax(0, width - 2 * st.titleInset), barHeight);
    int top = barHeight;
    if (_header && _header->isVisibleTo(host)) {
        const int headerHeight = _header->sizeHint().height();
        _header->setGeometry(0, top, width, headerHeight);
        top += headerHeight;
    }
    const QRect area = locationArea(QRect(0, top, width, qMax(0, height - top)));
    const QRect before = _locationLoader->geometry();
    _locationLoader->setGeometry(area);
    if (before != area && !before.isEmpty())
        followLocationArea(host, before, area);
    if (_locationGhost)
        _locationGhost->setGeometry(area);
    const QSize icon = _warningsView->sizeHint();
    const int inset = st.warningInset;
    _warningsView->setGeometry(area.right() + 1 - inset - icon.width(), area.top() + inset, icon.width(), icon.height());
    _warningsView->raise();
    _backgroundShadow->setGeometry(rect());
    _helpScreenView->setGeometry(rect());
}

} // namespace vx::mobile
