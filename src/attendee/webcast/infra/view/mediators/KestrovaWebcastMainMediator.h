/*
 * Links one webcast's view with its model and with two server feeds, runtime states and course
 * states. Facade notifications come in through execute, pushed states through the two listener
 * overrides, and taps in the phone view through the listeners set up in listenToPhoneView. A
 * pushed runtime state takes effect at once unless a delayed finish is waiting; then it is held
 * until that finish ends. The timers, the held state and the flags belong to one instance, so two
 * webcasts do not share them.
 */
#pragma once

#include "attendee/webcast/infra/data/KestrovaWebcastMediatorNames.h"
#include "common/infra/view/popup/BaseMediator.h"
#include "platform/runtime/Scheduler.h"
#include "proxy/flashproxy/features/event/pub/handlers/EventServiceInterfaceListeners.h"
#include "proxy/flashproxy/features/student/pub/handlers/StudentServiceInterfaceListeners.h"

#include <memory>

namespace vx::platform::mvc {
template <typename Owner>
class NotificationTable;
}
namespace vx::flashproxy::event {
struct WebcastRuntimeStateFDTO;
}

namespace vx::attendee::webcast {

class KestrovaWebcastMainI;
class KestrovaWebcastProxyInterface;

// Owns the webcast's lifecycle: decides between pre-webcast, live, on demand
// and post-webcast from the lecture record and the pushed runtime states,
// moves the view and the player between them, lets a live stream that is
// behind play out before it finishes, rebuilds the side content after a seek
// and keeps a course activity's buttons in step.
class KestrovaWebcastMainMediator : public infra::BaseMediator,
                                    public flashproxy::event::WebcastRuntimeStateChangedListenerInterface,
                                    public flashproxy::student::CourseStateChangedListenerInterface {
    VX_QUALIFIED_CLASS(vx::attendee::webcast::KestrovaWebcastMediatorNames::Qualified::WEBCAST_MEDIATOR)
public:
    // First part of the registered name; the entity key follows it, so the mediator of "W1" is
    // removed from the facade as NAME + "W1".
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    // At the latest this long after a delayed finish began, it ends.
    static constexpr int DELAYED_FINISH_PROTECTION_MS = 40000;

    KestrovaWebcastMainMediator(infra::EntityPK pk, KestrovaWebcastMainI* view);
    ~KestrovaWebcastMainMediator() override;

    // The lecture record must be in the model before this call, because the first lifecycle state
    // is decided from it.
    static std::shared_ptr<KestrovaWebcastMainMediator> createUsingComponent(const infra::EntityPK& pk,
                                                                             KestrovaWebcastMainI* view);

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;
    // Cancels a waiting finish instead of completing it: nothing is sent later and the model keeps
    // the state it had, such as live.
    void onRemove() override;

    // States of other webcasts arrive here too; one whose state or message names another webcast
    // changes nothing. The message may be null.
    void handleWebcastRuntimeStateChangedMessage(
        const std::shared_ptr<flashproxy::ServerMessage>& message,
        const std::shared_ptr<flashproxy::event::WebcastRuntimeStateFDTO>& state) override;
    void handleCourseStateChangedMessage(
        const std::shared_ptr<flashproxy::ServerMessage>& message,
        const std::shared_ptr<flashproxy::course::StudentCourseStateFDTO>& state) override;

    // The pointer is tested first, so the answer is also false when no delayed finish has created
    // a timer.
    bool isDelayedFinishWaiting() const { return _delayedFinishTimer && _delayedFinishTimer->isActive(); }

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override { setupUnprivileged(); }
    void setupUnprivileged() override;

private:
    static const platform::mvc::NotificationTable<KestrovaWebcastMainMediator>& notifications();
    std::shared_ptr<KestrovaWebcastProxyInterface> model() const;
    KestrovaWebcastMainI* mainView() const { return _mainView; }
    bool isRehearsalVisitor() const;

    void initWebcast();
    void setTemplateAndStart();
    void adjustWebcastActivityState();
    void updateWebcastElementsState();
    void firstSlideWatchdog();
    void setMediaType(bool force);
    void handleRuntimeState(const std::shared_ptr<flashproxy::event::WebcastRuntimeStateFDTO>& state);
    void resetOnStreamLoss();
    void startLive(const std::shared_ptr<flashproxy::event::WebcastRuntimeStateFDTO>& state);
    void endLive(const std::shared_ptr<flashproxy::event::WebcastRuntimeStateFDTO>& state);
    void onDelayedFinish();
    void stopDelayedFinishTimers();
    void finishWebcast();
    void sendWhiteScreenOff();
    // Takes seconds, while slide marks are in milliseconds: a seek to 10.0 is compared with marks
    // as 10000.
    void handleSeekNotification(double seconds);
    void playMulticastVideo();
    void applyCourseState(const std::shared_ptr<flashproxy::course::StudentCourseStateFDTO>& state);
    void onContentDoubleTap(bool onVideo);
    // The phone view's switch requests, menu button and information area.
    void listenToPhoneView(KestrovaWebcastMainI& view);
    void leaveActivity(bool next);

    // A plain pointer that does not own the view. It can be null, so callbacks that run later test
    // mainView() before using it.
    KestrovaWebcastMainI* _mainView = nullptr;
    bool _firstSlideLoaded = false;
    bool _firstImageLoaded = false;
    QString _lastMediaItemType;
    std::unique_ptr<platform::runtime::Timer> _delayedFinishTimer;
    std::unique_ptr<platform::runtime::Timer> _delayedFinishProtectionTimer;
    // One slot only, so a later push replaces an earlier one: of STARTED and then ARCHIVED, only
    // ARCHIVED is applied after the wait.
    std::shared_ptr<flashproxy::event::WebcastRuntimeStateFDTO> _pendingRuntimeState;
    bool _ignoreCourseNotifications = false;
    bool _started = false;
};

} // namespace vx::attendee::webcast
