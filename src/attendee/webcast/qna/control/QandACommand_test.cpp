/*
 * Runs the questions command inside the shared application facade and checks what its start-up and
 * unregister leave behind. The fixture registers the proxies and binds the command to both webcast
 * names, so the tests drive it by sending notifications and never call it directly. START_UP
 * carries the module widget that holds the panel. Pushed states go out as server messages and are
 * read back from the model and from a counter of control updates.
 */
#include "attendee/infra/model/AttendeeMainApplicationProxy.h"
#include "attendee/infra/view/BaseModule.h"
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/data/WebcastSidePanelNotificationNames.h"
#include "attendee/webcast/infra/model/KestrovaWebcastProxy.h"
#include "attendee/webcast/qna/control/QandACommand.h"
#include "attendee/webcast/qna/view/components/QandAView.h"
#include "attendee/webcast/qna/view/mediators/QandAViewMediator.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "platform/runtime/RunningDevice.h"
#include "proxy/flashproxy/features/lecture/pub/LectureRecords.h"
#include "proxy/flashproxy/features/questions/pub/QuestionsRecords.h"
#include "proxy/flashproxy/features/questions/pub/QuestionsServiceInterfaceConstants.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"
#include "testsupport/ScopedDevice.h"
#include "testsupport/ScopedVirtualClock.h"

#include <gtest/gtest.h>

namespace vx::attendee::webcast {
namespace {

using flashproxy::questions::QuestionsServiceInterfaceConstants;

// The mediator is looked up as QandAViewMediator::NAME followed by this key, so the module's
// location and the lookups must use the same text.
const QString LOCATION = QStringLiteral("LIVE_WEBCAST(1,5,345)");

class QandACommandTest : public ::testing::Test {
protected:
    // Declared before the other members, so it exists before the constructor body changes the
    // phone flag and is destroyed after them.
    vx::test::ScopedDevice device; // put back when the test ends
    QandACommandTest()
    {
        // Tablet is the default; the phone test flips the flag before it sends START_UP.
        platform::runtime::RunningDevice::setIsPhone(false);
        facade = infra::ApplicationFacade::getInstance();
        application = std::make_shared<AttendeeMainApplicationProxy>();
        facade->registerProxy(application);
        module.setLocation(std::make_shared<infra::ChangeLocationPayload>(LOCATION, QStringLiteral("LIVE_WEBCAST"), 5));
        model = std::make_shared<KestrovaWebcastProxy>();
        auto lecture = std::make_shared<flashproxy::lecture::LectureInitFDTO>();
        lecture->enhancedQna = true;
        // In place before a test sends START_UP; the first test then expects the panel to be
        // enhanced.
        model->setLectureInit(lecture);
        facade->registerProxy(model);
        for (const QString& name :
             {KestrovaWebcastNotificationNames::START_UP.name(), KestrovaWebcastNotificationNames::UNREGISTER.name()})
            facade->registerCommand(name, platform::mvc::CommandClass::of<QandACommand>());
        // The lambda captures the fixture, so the observer must not outlive it.
        facade->registerObserver(ControlBarNotificationNames::UPDATE_CONTROLS, this, [this] { ++controlUpdates; });
        panel = new QandAView(&module);
    }
    ~QandACommandTest() override
    {
        // A destructor's body runs before the members go, so the registrations are dropped while
        // the module, the panel and the counter still exist. The next test gets its facade from
        // the same getInstance().
        facade->resetFacade();
    }
    void pushState(const QString& state)
    {
        // The state travels three layers deep, as a server push does: the text in the wrapper
        // record, the record in an AMF value, the value in the message.
        auto wrapper = std::make_shared<flashproxy::questions::QnaStateWrapperFDTO>();
        wrapper->qnaState = state;
        auto message = std::make_shared<flashproxy::ServerMessage>();
        message->flashDTO = platform::amf::Value(wrapper);
        facade->sendNotification(QuestionsServiceInterfaceConstants::QnaStateChangedNotification, message);
    }

    vx::test::ScopedVirtualClock clock;
    std::shared_ptr<infra::ApplicationFacade> facade;
    std::shared_ptr<AttendeeMainApplicationProxy> application;
    std::shared_ptr<KestrovaWebcastProxy> model;
    BaseModule module;
    QandAView* panel = nullptr;
    int controlUpdates = 0;
};

// The tablet panel gets its mediator under the webcast its module was made
// for, whatever the main proxy holds as pending, in the webcast's mode; the
// unregister removes it and the bindings, the stub stays.
TEST_F(QandACommandTest, TabletPanelLivesFromStartUpToUnregister)
{
    // The pending location names another webcast on purpose: a mediator registered under 346
    // instead of 345 would fail the lookup below.
    application->setPendingChangeLocation(std::make_shared<infra::ChangeLocationPayload>(
        QStringLiteral("LIVE_WEBCAST(1,6,346)"), QStringLiteral("LIVE_WEBCAST"), 6));
    // The cast gives the body the type that registerMediators takes, QWidget*, instead of
    // BaseModule*.
    facade->sendNotification(KestrovaWebcastNotificationNames::START_UP, static_cast<QWidget*>(&module));
    EXPECT_TRUE(facade->hasMediator(QandAViewMediator::NAME + LOCATION));
    EXPECT_TRUE(panel->isEnhanced());
    EXPECT_TRUE(facade->hasCommand(WebcastQnaNotificationNames::SHOW_ANSWER));
    EXPECT_TRUE(facade->hasProxy(infra::InfraModelProxiesNames::QNA_PROXY));

    // UNREGISTER is sent without a body, so the location has to be known to the main proxy first.
    application->setLocationPK(LOCATION);
    facade->sendNotification(KestrovaWebcastNotificationNames::UNREGISTER);
    EXPECT_FALSE(facade->hasMediator(QandAViewMediator::NAME + LOCATION));
    EXPECT_FALSE(facade->hasCommand(WebcastQnaNotificationNames::SHOW_ANSWER));
    EXPECT_FALSE(facade->hasCommand(QuestionsServiceInterfaceConstants::QnaStateChangedNotification));
    EXPECT_TRUE(facade->hasProxy(infra::InfraModelProxiesNames::QNA_PROXY));
}

// Phones make the mediator with their popup: the start-up makes none.
TEST_F(QandACommandTest, PhoneStartUpMakesNoMediator)
{
    platform::runtime::RunningDevice::setIsPhone(true);
    facade->sendNotification(KestrovaWebcastNotificationNames::START_UP, static_cast<QWidget*>(&module));
    // The filter uses the name without a location, so a mediator under any webcast would be found.
    EXPECT_TRUE(facade->mediatorList().filter(QandAViewMediator::NAME).isEmpty());
    EXPECT_TRUE(facade->hasCommand(QuestionsServiceInterfaceConstants::QnaStateChangedNotification));
}

// Each pushed state reaches the model and the control bar; the last one stays.
TEST_F(QandACommandTest, PushedStatesReachTheModel)
{
    facade->sendNotification(KestrovaWebcastNotificationNames::START_UP, static_cast<QWidget*>(&module));
    panel->initialize();
    // The start-up and initialize() may have raised updates of their own; from zero, the count
    // covers just the pushes: 2 states times 2 listeners makes 4.
    controlUpdates = 0;
    pushState(QStringLiteral("ENABLED"));
    pushState(QStringLiteral("DISABLED"));
    EXPECT_EQ(model->qnaState(), QStringLiteral("DISABLED"));
    // The command and the panel's mediator both answer each push.
    EXPECT_EQ(controlUpdates, 4);
}

} // namespace
} // namespace vx::attendee::webcast
