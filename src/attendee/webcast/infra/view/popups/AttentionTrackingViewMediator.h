#pragma once

#include "attendee/webcast/infra/data/KestrovaWebcastMediatorNames.h"
#include "common/infra/view/popup/PopupMediator.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/ui/Component.h"
#include "proxy/flashproxy/features/attentionTracking/pub/handlers/AttentionTrackingServiceInterfaceHandlers.h"

namespace vx::flashproxy::attentionTracking {
struct AttentionTrackingFDTO;
}
namespace vx::infra {
class BaseHTMLText;
class VisualTimer;
} // namespace vx::infra

namespace vx::attendee {
class ButtonAttendee;
}

namespace vx::attendee::webcast {

// One attention check: its message, a countdown and the reply button; or,
// once the time ran out, its failure text and a close button.
class AttentionTrackingView : public platform::ui::Component, public infra::PopableComponentI {
    Q_OBJECT
public:
    static inline const QString TRACKING_CLICKED =
        QStringLiteral("tracking_clicked_com.kestrova.attendee.webcast.infra.view.components.AttentionTrackingView");
    static inline const QString CLOSE_CLICKED =
        QStringLiteral("close_clicked_com.kestrova.attendee.webcast.infra.view.components.AttentionTrackingView");

    explicit AttentionTrackingView(QWidget* parent = nullptr);
    ~AttentionTrackingView() override;

    QList<infra::TitleWindowButtonObject> popupButtons() const override { return {}; }

    QWidget* trackingTextGroup() const { return _trackingTextGroup; }
    QWidget* trackingFailedGroup() const { return _trackingFailedGroup; }
    infra::BaseHTMLText* trackingText() const { return _trackingText; }
    infra::VisualTimer* timeCounter() const { return _timeCounter; }
    ButtonAttendee* trackingButton() const { return _trackingButton; }
    infra::BaseHTMLText* failedText() const { return _failedText; }
    ButtonAttendee* closeButton() const { return _closeButton; }
    // Shows the failure group in place of the check.
    void showFailed();

private:
    QWidget* _trackingTextGroup = nullptr;
    QWidget* _trackingFailedGroup = nullptr;
    infra::BaseHTMLText* _trackingText = nullptr;
    infra::VisualTimer* _timeCounter = nullptr;
    ButtonAttendee* _trackingButton = nullptr;
    infra::BaseHTMLText* _failedText = nullptr;
    ButtonAttendee* _closeButton = nullptr;
};

// Counts the check down; a reply tells the server the attendee is present and
// closes on its answer; running out closes, or shows the failure text. A check
// shown for 0 seconds or less times out at once.
class AttentionTrackingViewMediator
    : public infra::PopupMediator<AttentionTrackingViewMediator, AttentionTrackingView,
                                  flashproxy::attentionTracking::AttentionTrackingFDTO>,
      public flashproxy::attentionTracking::UserRepliedHandlerInterface {
    VX_QUALIFIED_CLASS(vx::attendee::webcast::KestrovaWebcastMediatorNames::Qualified::ATTENTION_TRACKING_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    using PopupMediator::PopupMediator;

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;
    void userRepliedHandleReturn() override;

    bool isFailed() const { return _failed; }
    bool isReplied() const { return _replied; }

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupUnprivileged() override;

private:
    static const platform::mvc::NotificationTable<AttentionTrackingViewMediator>& notifications();
    void timedOut();
    void reply();

    bool _failed = false;
    bool _replied = false;
    bool _timedOut = false;
};

} // namespace vx::attendee::webcast
