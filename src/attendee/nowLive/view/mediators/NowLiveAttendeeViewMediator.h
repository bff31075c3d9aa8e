#pragma once

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/nowLive/model/interfaces/NowLiveAttendeeProxyI.h"
#include "attendee/whatsNew/WhatsNewNotificationNames.h"
#include "common/infra/view/popup/BaseMediator.h"
#include "common/infra/view/popup/NotificationTableMediator.h"

#include <QPointer>

namespace vx::platform::mvc {
template <typename Owner>
class NotificationTable;
}
namespace vx::platform::collections {
class ListCollectionModel;
}

namespace vx::attendee::nowLive {

class NowLiveAttendeeViewI;

// The now-live window: its list is the model's all-live collection itself,
// so locations appear and vanish while it is open. A row the attendee taps
// takes them there and closes the window; the row of where they are now,
// preselected on opening, does nothing. Starts once the view is made and the main
// application model holds the venue's data.
class NowLiveAttendeeViewMediator
    : public infra::NotificationTableMediator<NowLiveAttendeeViewMediator, infra::BaseMediator> {
    VX_QUALIFIED_CLASS(vx::attendee::AttendeeMediatorNames::Qualified::NOW_LIVE_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    // The what's-new feature's request; body: a display name, or empty to look it up.
    static inline const auto& SHOW_WHATS_NEW_WINDOW = whatsNew::WhatsNewNotificationNames::SHOW_WHATS_NEW_WINDOW;

    NowLiveAttendeeViewMediator(infra::EntityPK pk, QWidget* view, QWidget* container, bool isPopup,
                                bool isWhatsNewEnabled);
    ~NowLiveAttendeeViewMediator() override;

    static std::shared_ptr<NowLiveAttendeeViewMediator> create(const infra::EntityPK& pk, QWidget* container = nullptr,
                                                               bool isPopup = false, bool isWhatsNewEnabled = false);
    static std::shared_ptr<NowLiveAttendeeViewMediator> createUsingComponent(const infra::EntityPK& pk, QWidget* view,
                                                                             QWidget* container, bool isPopup,
                                                                             bool isWhatsNewEnabled);

    NowLiveAttendeeViewI* nowLiveAttendeeView() const;

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override { setupUnprivileged(); }
    void setupUnprivileged() override;

private:
    friend NotificationTableMediator;
    static const platform::mvc::NotificationTable<NowLiveAttendeeViewMediator>& notifications();
    bool isMainApplicationReady() const;
    // Whether the record's link names where the attendee is now.
    bool isCurrentLocation(const LiveLocation& record) const;
    void rowTapped(int row);

    bool _isWhatsNewEnabled = false;
    QPointer<platform::collections::ListCollectionModel> _rows;
};

} // namespace vx::attendee::nowLive
