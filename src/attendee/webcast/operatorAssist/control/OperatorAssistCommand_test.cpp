/*
 * Checks the call-in popup from the tap to its closing, with full and with missing data. The
 * fixture registers the webcast model before START_UP, live() then fills that model, and SHOW_INFO
 * opens the popup that popup() finds by name and location.
 */
#include "attendee/infra/model/AttendeeMainApplicationProxy.h"
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/data/WebcastSidePanelNotificationNames.h"
#include "attendee/webcast/infra/model/KestrovaWebcastProxy.h"
#include "attendee/webcast/operatorAssist/control/OperatorAssistCommand.h"
#include "attendee/webcast/operatorAssist/view/OperatorAssistDataViewMediator.h"
#include "common/infra/view/components/BaseRichText.h"
#include "common/infra/view/popup/PopupTestSupport.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/Button.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "testsupport/ScopedDevice.h"

namespace vx::attendee::webcast {
namespace {

const QString LOCATION = QStringLiteral("LIVE_WEBCAST(1,5,345)");

class OperatorAssistCommandTest : public infra::test::PopupFixture {
protected:
    vx::test::ScopedDevice device; // put back when the test ends
    OperatorAssistCommandTest()
    {
        platform::runtime::RunningDevice::setIsPhone(false);
        platform::ui::Effect::setZeroDuration(true);
        registerSession(QStringLiteral("Attendee"), true);
        auto application = std::make_shared<AttendeeMainApplicationProxy>();
        application->setLocationPK(LOCATION);
        facade->registerProxy(application);
        // Registered before START_UP, so the command finds a webcast proxy in place and does not
        // add another. live() therefore writes to the same model that showInfo() reads.
        model = std::make_shared<KestrovaWebcastProxy>();
        facade->registerProxy(model);
        facade->registerCommand(KestrovaWebcastNotificationNames::START_UP,
                                platform::mvc::CommandClass::of<OperatorAssistCommand>());
        send(KestrovaWebcastNotificationNames::START_UP, static_cast<QWidget*>(nullptr));
    }

    // Gives the model one of three shapes: live("text") sets a number and a description,
    // live(QString()) a number only, and live(QString(), false) a live state with no call-in
    // record. The test is for a null string, so an empty but non-null description would still
    // create its record.
    void live(const QString& description, bool withInfo = true)
    {
        auto state = std::make_shared<flashproxy::event::LiveStateFDTO>();
        if (withInfo) {
            state->callInInfo = std::make_shared<flashproxy::event::AudienceCallInInfoFDTO>();
            state->callInInfo->callInNumber = QStringLiteral("+1 555 0100");
            if (!description.isNull()) {
                state->callInInfo->audienceDescription = std::make_shared<flashproxy::MultilingualTextFDTO>();
                state->callInInfo->audienceDescription->displayName = description;
            }
        }
        model->setLiveState(state);
    }
    std::shared_ptr<OperatorAssistDataViewMediator> popup()
    {
        return mediator<OperatorAssistDataViewMediator>(OperatorAssistDataViewMediator::NAME + LOCATION);
    }
    // Needs an open popup, as the mediator is dereferenced without a check.
    QString shownText() { return popup()->operatorAssistDataView()->descriptionText()->toPlainText(); }

    std::shared_ptr<KestrovaWebcastProxy> model;
};

// The popup shows the audience description, titled "Call-in Info"; a second
// tap opens no second popup; Close closes it for a guest.
TEST_F(OperatorAssistCommandTest, ShowsTheDescriptionOnceAndCloses)
{
    live(QStringLiteral("Dial +1 555 0100, code 4711, to ask by phone."));
    send(WebcastOperatorAssistNotificationNames::SHOW_INFO);
    // Sent before frames() runs, so the second tap comes while the first popup has not yet had a
    // frame.
    send(WebcastOperatorAssistNotificationNames::SHOW_INFO);
    frames();
    ASSERT_EQ(windows().size(), 1);
    EXPECT_EQ(windows()[0]->title(), QStringLiteral("Call-in Info"));
    EXPECT_EQ(shownText(), QStringLiteral("Dial +1 555 0100, code 4711, to ask by phone."));
    renderToGallery(windows()[0], QStringLiteral("webcast_callin_popup"));

    const auto buttons = popup()->operatorAssistDataView()->popupButtons();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0].label, QStringLiteral("Close"));
    platform::ui::Event tap(QStringLiteral("click"));
    // Calls the handler directly instead of clicking a widget. The view then dispatches
    // CLOSE_CLICKED and its mediator closes the popup.
    buttons[0].clickHandler(tap);
    frames();
    EXPECT_TRUE(windows().isEmpty());
    EXPECT_FALSE(facade->hasMediator(OperatorAssistDataViewMediator::NAME + LOCATION));
}

// Without a description, without call-in information or without a live
// state the popup opens empty.
TEST_F(OperatorAssistCommandTest, MissingInformationShowsAnEmptyPopup)
{
    // Variant 0 lacks the description, 1 the call-in record and 2 the live state itself.
    for (int variant = 0; variant < 3; ++variant) {
        if (variant == 0)
            live(QString());
        else if (variant == 1)
            live(QString(), false);
        else
            model->setLiveState(nullptr);
        send(WebcastOperatorAssistNotificationNames::SHOW_INFO);
        frames();
        ASSERT_TRUE(popup()) << variant;
        EXPECT_TRUE(shownText().isEmpty()) << variant;
        // Without closing, the next variant would find the popup of the one before, and its empty
        // text would prove nothing.
        popup()->closePopupHandler();
        frames();
    }
}

} // namespace
} // namespace vx::attendee::webcast
