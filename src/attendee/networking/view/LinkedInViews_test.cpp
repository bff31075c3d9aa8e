/*
 * Drives the LinkedIn PIN popup through notifications and mouse events, as the running application
 * would. The fixture opens the popup with the mediator's own payload and finds its view and Send
 * button in the last window. The test then clicks Send and checks both the notification that goes
 * out and that the mediator is gone.
 */
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/networking/view/components/LinkedInPinCodeView.h"
#include "attendee/networking/view/mediators/LinkedInPinCodeViewMediator.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/view/popup/PopupTestSupport.h"
#include "common/mobileInput/MobileTextInput.h"
#include "platform/ui/Button.h"
#include "testsupport/GalleryContent.h"


using namespace vx::attendee::networking;
using vx::infra::InfraControlNotificationNames;
using vx::infra::test::PopupFixture;

namespace {

// The constructor registers a session and an observer that adds each popup removal to the sent
// list, which the test compares at the end.
class LinkedInPinTest : public PopupFixture {
protected:
    LinkedInPinTest()
    {
        registerSession(QStringLiteral("attendee"), false);
        facade->registerObserver(InfraControlNotificationNames::REMOVE_POPUP, this,
                                 [this](const std::shared_ptr<vx::infra::PopableMediatorI>&) {
                                     sent << InfraControlNotificationNames::REMOVE_POPUP.name();
                                 });
    }
    void open()
    {
        send(InfraControlNotificationNames::OPEN_POPUP, LinkedInPinCodeViewMediator::popupPayload());
        // Lets the popup be built before the test looks for its window.
        frames();
    }
    LinkedInPinCodeView* view()
    {
        // Null both without a window and when the last window holds another kind of content.
        return windows().isEmpty() ? nullptr : qobject_cast<LinkedInPinCodeView*>(windows().last()->content());
    }
    static QString registeredName()
    {
        // A popup's mediator is registered under its name followed by its key, here the global
        // one.
        return vx::attendee::AttendeeMediatorNames::LINKED_IN_PIN_CODE_MEDIATOR + QStringLiteral("GLOBAL_PK");
    }
    vx::platform::ui::Button* sendButton()
    {
        // Takes the first button of the platform's own type and passes over other widgets. It
        // needs an open window, so check windows() first.
        for (QWidget* b : windows().last()->buttons())
            if (auto* button = qobject_cast<vx::platform::ui::Button*>(b))
                return button;
        return nullptr;
    }
};

} // namespace

// The popup opens once under the global key with its label, the PIN input and
// Send in its control bar; Send closes it and sends nothing else.
TEST_F(LinkedInPinTest, SendClosesThePopup)
{
    open();
    // The second request must not add a window.
    open();
    ASSERT_EQ(windows().size(), 1) << "unique under the global key";
    ASSERT_NE(view(), nullptr);
    EXPECT_TRUE(facade->hasMediator(registeredName()));
    ASSERT_NE(view()->pinCode(), nullptr);
    ASSERT_NE(sendButton(), nullptr);
    EXPECT_EQ(sendButton()->label(), QStringLiteral("Send"));
    renderToGallery(windows().last(), QStringLiteral("linkedin_pin_code"));
    EXPECT_TRUE(vx::test::shownTexts(windows().last()).contains(QStringLiteral("Send")));

    view()->pinCode()->setText(QStringLiteral("12345"));
    // Drops what opening the popup recorded, so that only the click counts.
    sent.clear();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    // sendEvent delivers at once, so the press is handled before the release and the two make a
    // click.
    QCoreApplication::sendEvent(sendButton(), &press);
    QCoreApplication::sendEvent(sendButton(), &release);
    frames();
    // An exact match: a second removal would fail too.
    EXPECT_EQ(sent, QStringList{InfraControlNotificationNames::REMOVE_POPUP});
    EXPECT_FALSE(facade->hasMediator(registeredName()));
}
