#include "mobile/attendee/AttendeeFrame.h"

#include "common/infra/view/components/SmartModuleLoader.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "mobile/infra/ShellLaunchKeys.h"
#include "platform/ui/Effect.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Scale.h"

#include <QPalette>

namespace vx::mobile {

namespace ui = platform::ui;

AttendeeFrame::AttendeeFrame(QWidget* parent) : Component(parent) {}

AttendeeFrame::~AttendeeFrame() = default;

QWidget* AttendeeFrame::topBar()
{
    return _topBar;
}

QWidget* AttendeeFrame::backgroundShadow()
{
    return _backgroundShadow;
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

QString AttendeeFrame::topBarText() const
{
    return _topBarTitle ? _topBarTitle->text() : QString();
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
        const LaunchKeysPtr& keys = ShellLaunchKeys::current().invokationParams();
        _topBarTitle = new ui::Label(keys ? keys->value(QStringLiteral("eventName")) : QString(), _topBar);
        ui::LabelStyle title = ui::LabelStyle::standard();
        title.color = Qt::white;
        _topBarTitle->setSkinClass(ui::SkinClass::of<ui::LabelSkin>(title));
    }

    _locationLoader = new infra::SmartModuleLoader(host);
    _locationLoader->setObjectName(QStringLiteral("locationLoader"));
    _locationGhost = new ui::ImageView(_locationLoader->parentWidget());
    _locationGhost->hide();
    _backgroundShadow = new QWidget(this);
    _backgroundShadow->setAutoFillBackground(true);
    QPalette shade = _backgroundShadow->palette();
    shade.setColor(QPalette::Window, infra::attendeePalette().frameShade);
    _backgroundShadow->setPalette(shade);
    _backgroundShadow->hide();

    addFrameStates();
    layoutParts();
    // The switch-location fade is played only once the frame is complete.
    _currentEffect = ui::Effect::fade(_locationGhost, 1.0, 0.0, SWITCH_FADE_MS, this);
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

void AttendeeFrame::layoutParts()
{
    if (!_locationLoader)
        return;
    QWidget* host = contentHost();
    if (host != this)
        host->resize(size());
    const int width = host->width(), height = host->height();
    const int barHeight = _topBar->isVisibleTo(host) ? ui::scaled(TOP_BAR_HEIGHT) : 0;
    _topBar->setGeometry(0, 0, width, barHeight);
    if (_topBarTitle)
        _topBarTitle->setGeometry(ui::scaled(8), 0, qMax(0, width - ui::scaled(16)), barHeight);
    int top = barHeight;
    if (_header && _header->isVisibleTo(host)) {
        const int headerHeight = _header->sizeHint().height();
        _header->setGeometry(0, top, width, headerHeight);
        top += headerHeight;
    }
    const QRect area = locationArea(QRect(0, top, width, qMax(0, height - top)));
    _locationLoader->setGeometry(area);
    _locationGhost->setGeometry(area);
    _backgroundShadow->setGeometry(rect());
}

} // namespace vx::mobile
