// The phone's waiting popups: one queue per client context, handed on
// oldest first through the facade of whoever removed the popup on top.
#include "mobile/infra/view/phone/PhonePopupManager.h"

#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "platform/mvc/ClientContext.h"
#include "platform/mvc/Facade.h"

#include <gtest/gtest.h>

using vx::infra::InfraControlNotificationNames;
using vx::infra::PopupNotificationPayload;
using vx::mobile::PhonePopupManager;
using vx::platform::mvc::ClientContext;
using vx::platform::mvc::Facade;
using vx::platform::mvc::Notification;
using Payload = std::shared_ptr<PopupNotificationPayload>;

namespace {

class OwnFacade : public Facade {
    friend class Facade;
};

// A facade of the test's own, not the application's, recording what
// OPEN_POPUP carries.
struct PhoneQueue : ::testing::Test {
    PhoneQueue()
    {
        facade->registerObserver(InfraControlNotificationNames::OPEN_POPUP, this,
                                 [this](const Payload& payload) { opened << payload; });
    }
    std::shared_ptr<OwnFacade> facade = Facade::create<OwnFacade>();
    PhonePopupManager& manager = PhonePopupManager::instance(facade->context());
    QList<Payload> opened;
};

} // namespace

// Asking a context twice gives its one manager; what waits in one context
// does not wait in another.
TEST(PhonePopupManagerContext, OneQueuePerContext)
{
    ClientContext first;
    ClientContext second;
    PhonePopupManager& own = PhonePopupManager::instance(first);
    EXPECT_EQ(&PhonePopupManager::instance(first), &own);
    EXPECT_NE(&PhonePopupManager::instance(second), &own);
    own.queuePopup(std::make_shared<PopupNotificationPayload>());
    EXPECT_TRUE(own.hasPopups());
    EXPECT_FALSE(PhonePopupManager::instance(second).hasPopups());
}

// Each removal opens the oldest waiting payload through the facade handed
// in; a null request never waits, and an empty queue opens nothing.
TEST_F(PhoneQueue, RemovalsOpenWaitingPayloadsOldestFirst)
{
    const Payload older = std::make_shared<PopupNotificationPayload>();
    const Payload newer = std::make_shared<PopupNotificationPayload>();
    manager.queuePopup(older);
    manager.queuePopup(nullptr);
    manager.queuePopup(newer);
    manager.popupRemoved(*facade);
    EXPECT_EQ(opened, QList<Payload>{older});
    EXPECT_TRUE(manager.hasPopups());
    manager.popupRemoved(*facade);
    manager.popupRemoved(*facade);
    EXPECT_EQ(opened, (QList<Payload>{older, newer}));
    EXPECT_FALSE(manager.hasPopups());
    EXPECT_EQ(manager.currentPopup(), nullptr);
}
