#pragma once

#include "common/announcements/AnnouncementNotificationNames.h"
#include "common/infra/view/popup/BaseMediator.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"

#include <QPointer>

namespace vx::platform::mvc {
template <typename Owner>
class NotificationTable;
}
namespace vx::platform::runtime {
class Timer;
}
namespace vx::platform::ui {
class Effect;
}

namespace vx::common::announcements {

class AnnouncementWindowView;

// One announcement's window: closes after 30 one-second ticks, pauses with
// every other while the pointer rests on any of them, slides to its new slot
// when the stack changes (tablets), can be enlarged once, and tells the stack
// when it leaves it.
class AnnouncementWindowViewMediator : public infra::BaseMediator {
    VX_QUALIFIED_CLASS(vx::infra::CommonInfraMediatorNames::Qualified::ANNOUNCEMENT_WINDOW_VIEW_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    static constexpr int TIME_TICK = 1000;
    static constexpr int CLOSE_TIME = 30000;
    static constexpr int MOVE_DURATION = 200;

    AnnouncementWindowViewMediator(infra::EntityPK pk, AnnouncementWindowView* view, QWidget* container, bool isPopup,
                                   std::shared_ptr<ShowAnnouncementNotificationPayload> payload);
    ~AnnouncementWindowViewMediator() override;

    static std::shared_ptr<AnnouncementWindowViewMediator>
    create(const infra::EntityPK& pk, QWidget* container = nullptr, bool isPopup = false,
           const std::shared_ptr<ShowAnnouncementNotificationPayload>& payload = nullptr);
    // On phones a location link that a phone cannot open is dropped.
    static void applyPhoneLinkRule(const Announcement& announcement);

    AnnouncementWindowView* announcementWindowView() const;
    const std::shared_ptr<ShowAnnouncementNotificationPayload>& announcementPayload() const { return _payload; }
    // Ticks counted so far; -1 once enlarged (no countdown).
    int ticks() const;
    bool isCounting() const;

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;
    void closePopupHandler(platform::ui::Event* event = nullptr) override;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override {}
    void setupUnprivileged() override {}

private:
    class PointerWatch;
    static const platform::mvc::NotificationTable<AnnouncementWindowViewMediator>& notifications();

    void tick();
    void stopTimer();
    void startTimer();
    void positionsChanged(const ShowAnnouncementPositions& positions);
    void moreClicked();
    void visitClicked();
    void listenToPointer(bool on);
    QWidget* windowWidget();

    std::shared_ptr<ShowAnnouncementNotificationPayload> _payload;
    std::unique_ptr<platform::runtime::Timer> _closeTimer;
    int _ticks = 0;
    QPointer<platform::ui::Effect> _move;
    QPointer<platform::ui::Effect> _enlargeMove;
    QPointer<QObject> _pointerWatch;
    bool _closeCalled = false;
};

} // namespace vx::common::announcements
