#include "common/announcements/view/mediators/AnnouncementWindowViewMediator.h"

#include "common/announcements/view/components/AnnouncementWindowView.h"
#include "common/infra/view/popup/BaseTitleWindowI.h"
#include "common/infra/view/popup/PopupCommand.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/Effect.h"
#include "proxy/flashproxy/features/messageboard/pub/MessageBoardRecords.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

#include <QEasingCurve>
#include <QEvent>
#include <QPropertyAnimation>

namespace vx::common::announcements {

using Names = AnnouncementNotificationNames;
using flashproxy::LocationTypeConstants;

// Tells the mediator when the pointer enters or leaves the title window.
class AnnouncementWindowViewMediator::PointerWatch : public QObject {
public:
    PointerWatch(QWidget* window, std::function<void(bool entered)> onChange)
        : QObject(window), _onChange(std::move(onChange))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Enter)
            _onChange(true);
        else if (event->type() == QEvent::Leave)
            _onChange(false);
        return false;
    }

private:
    std::function<void(bool)> _onChange;
};

namespace {

bool isPhone()
{
    return platform::runtime::RunningDevice::isPhone();
}

void easeInOut(platform::ui::Effect* effect)
{
    if (auto* animation = qobject_cast<QPropertyAnimation*>(effect->animation()))
        animation->setEasingCurve(QEasingCurve::InOutQuad);
}

} // namespace

AnnouncementWindowViewMediator::AnnouncementWindowViewMediator(
    infra::EntityPK pk, AnnouncementWindowView* view, QWidget* container, bool isPopup,
    std::shared_ptr<ShowAnnouncementNotificationPayload> payload)
    : BaseMediator(std::move(pk), NAME, view, container, isPopup), _payload(std::move(payload)),
      _closeTimer(platform::runtime::scheduler().createTimer([this] { tick(); }))
{
    if (_payload)
        applyPhoneLinkRule(_payload->announcement);
}

AnnouncementWindowViewMediator::~AnnouncementWindowViewMediator() = default;

std::shared_ptr<AnnouncementWindowViewMediator>
AnnouncementWindowViewMediator::create(const infra::EntityPK& pk, QWidget* container, bool isPopup,
                                       const std::shared_ptr<ShowAnnouncementNotificationPayload>& payload)
{
    const Announcement announcement = payload ? payload->announcement : nullptr;
    applyPhoneLinkRule(announcement);
    auto* view = new AnnouncementWindowView(announcement && announcement->messageLink);
    if (!isPopup && container) {
        view->setParent(container);
        view->show();
    }
    return registered(construct<AnnouncementWindowViewMediator>(pk, view, container, isPopup, payload));
}

void AnnouncementWindowViewMediator::applyPhoneLinkRule(const Announcement& announcement)
{
    static const QStringList notOnPhones{LocationTypeConstants::BOOTH,           LocationTypeConstants::COURSE,
                                         LocationTypeConstants::EXHIBITION_HALL, LocationTypeConstants::JOB_CENTER,
                                         LocationTypeConstants::LOUNGE,          LocationTypeConstants::MODERATED_CHAT,
                                         LocationTypeConstants::K31_EXTERNAL_WEBCAST,
                                         LocationTypeConstants::WELCOME_CENTER};
    if (!isPhone() || !announcement || !announcement->messageLink)
        return;
    const flashproxy::LinkFDTO& link = *announcement->messageLink;
    if (link.linkType == flashproxy::LinkTypeConstants::LOCATION && notOnPhones.contains(link.locationType))
        announcement->messageLink.reset();
}

AnnouncementWindowView* AnnouncementWindowViewMediator::announcementWindowView() const
{
    return qobject_cast<AnnouncementWindowView*>(view());
}

int AnnouncementWindowViewMediator::ticks() const
{
    return _closeTimer ? _ticks : -1;
}

bool AnnouncementWindowViewMediator::isCounting() const
{
    return _closeTimer && _closeTimer->isActive();
}

const platform::mvc::NotificationTable<AnnouncementWindowViewMediator>& AnnouncementWindowViewMediator::notifications()
{
    using Self = AnnouncementWindowViewMediator;
    static const auto table = platform::mvc::NotificationTable<Self>()
                                  .on(Names::ANNOUNCEMENTS_POSITION_CHANGED, &Self::positionsChanged)
                                  .on(Names::STOP_TIMER, &Self::stopTimer)
                                  .on(Names::START_TIMER, &Self::startTimer);
    return table;
}

QStringList AnnouncementWindowViewMediator::listNotificationInterests() const
{
    return BaseMediator::listNotificationInterests() << notifications().names(*this);
}

void AnnouncementWindowViewMediator::execute(const platform::mvc::Notification& notification)
{
    if (_closeCalled || _move)
        return;
    notifications().dispatch(*this, notification);
}

void AnnouncementWindowViewMediator::init(platform::ui::Event*)
{
    AnnouncementWindowView* window = announcementWindowView();
    if (window) {
        window->addEventListener(AnnouncementWindowView::VISIT_CLICKED, window,
                                 guarded([this](platform::ui::Event&) { visitClicked(); }));
        window->addEventListener(AnnouncementWindowView::MORE_CLICKED, window,
                                 guarded([this](platform::ui::Event&) { moreClicked(); }));
        listenToPointer(true);
        if (_payload && _payload->announcement && _payload->announcement->messageText)
            window->setAnnouncementText(_payload->announcement->messageText->displayName);
    }
    _ticks = 0;
    startTimer();
    initDone();
}

QWidget* AnnouncementWindowViewMediator::windowWidget()
{
    infra::BaseTitleWindowI* window = titleWindow();
    return window ? window->widget() : nullptr;
}

void AnnouncementWindowViewMediator::listenToPointer(bool on)
{
    delete _pointerWatch.data();
    if (!on)
        return;
    QWidget* window = windowWidget();
    if (!window)
        return;
    const std::weak_ptr<platform::mvc::Notifier> weak = weak_from_this();
    _pointerWatch = new PointerWatch(window, [this, weak](bool entered) {
        if (const auto alive = weak.lock())
            sendNotification(entered ? Names::STOP_TIMER : Names::START_TIMER);
    });
}

void AnnouncementWindowViewMediator::tick()
{
    if (++_ticks >= CLOSE_TIME / TIME_TICK)
        closePopupHandler();
}

void AnnouncementWindowViewMediator::stopTimer()
{
    if (_closeTimer)
        _closeTimer->stop();
}

void AnnouncementWindowViewMediator::startTimer()
{
    // A fresh tick: the part of a tick that ran before a pause is not counted.
    if (_closeTimer && !_closeTimer->isActive())
        _closeTimer->start(TIME_TICK, true);
}

void AnnouncementWindowViewMediator::positionsChanged(const ShowAnnouncementPositions& positions)
{
    if (isPhone() || !_closeTimer || !_payload)
        return;
    for (const auto& entry : positions) {
        if (!entry || entry->announcement != _payload->announcement || !entry->point)
            continue;
        QWidget* window = windowWidget();
        if (!window)
            return;
        stopTimer();
        listenToPointer(false);
        _move = platform::ui::Effect::move(window, std::nullopt, *entry->point, MOVE_DURATION, window);
        easeInOut(_move);
        QObject::connect(_move, &platform::ui::Effect::finished, window, guarded([this] {
                             if (_move)
                                 _move->deleteLater();
                             _move = nullptr;
                             listenToPointer(true);
                             QWidget* w = windowWidget();
                             if (w && w->underMouse())
                                 sendNotification(Names::STOP_TIMER);
                             else
                                 startTimer();
                         }));
        _move->play();
        return;
    }
}

void AnnouncementWindowViewMediator::moreClicked()
{
    if (!_closeTimer || _closeCalled)
        return;
    listenToPointer(false);
    _closeTimer.reset();
    QWidget* window = windowWidget();
    AnnouncementWindowView* view = announcementWindowView();
    if (view)
        view->enlargeWindow();
    const QSize app = window && window->parentWidget() ? window->parentWidget()->size() : QSize();
    const auto& st = AnnouncementStackStyle::standard();
    const QPoint centre((app.width() - (st.enlarged.width() + st.enlargedFrame.width())) / 2,
                        (app.height() - (st.enlarged.height() + st.enlargedFrame.height())) / 2);
    const auto enlarged = guarded([this] {
        if (infra::BaseTitleWindowI* w = titleWindow())
            w->setIsDraggable(true);
        if (_payload)
            sendNotification(Names::REMOVE_ANNOUNCEMENT, _payload->announcement);
    });
    if (!window) {
        enlarged();
        return;
    }
    window->adjustSize();
    _enlargeMove = platform::ui::Effect::move(window, std::nullopt, centre, MOVE_DURATION, window);
    easeInOut(_enlargeMove);
    QObject::connect(_enlargeMove, &platform::ui::Effect::finished, window, enlarged);
    _enlargeMove->play();
}

void AnnouncementWindowViewMediator::visitClicked()
{
    sendNotification(Names::VISIT_ANNOUNCEMENT,
                     _payload && _payload->announcement ? _payload->announcement->messageLink
                                                        : std::shared_ptr<flashproxy::LinkFDTO>());
    if (isPhone())
        closePopupHandler();
}

void AnnouncementWindowViewMediator::closePopupHandler(platform::ui::Event* event)
{
    if (_closeCalled)
        return;
    _closeCalled = true;
    stopTimer();
    listenToPointer(false);
    if (_payload)
        sendNotification(Names::REMOVE_ANNOUNCEMENT, _payload->announcement);
    BaseMediator::closePopupHandler(event);
}

} // namespace vx::common::announcements
