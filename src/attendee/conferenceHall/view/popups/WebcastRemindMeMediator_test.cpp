#include "attendee/conferenceHall/view/popups/WebcastRemindMeMediator.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "common/infra/ApplicationFacade.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/InfraModelNotificationNames.h"
#include "common/infra/model/proxies/FlashVarsProxy.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "platform/runtime/OutsideBrowser.h"
#include "proxy/flashproxy/features/subscription/impl/SubscriptionServiceProxy.h"
#include "proxy/flashproxy/features/subscription/pub/SubscriptionRecords.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryRecords.h"
#include "testsupport/ScopedDevice.h"

#include <QComboBox>
#include <QFontInfo>
#include <gtest/gtest.h>

namespace vx::attendee::conferenceHall {
namespace {

using flashproxy::subscription::SubscriptionStatusFDTO;
using flashproxy::webcastsummary::WebcastHallLinkFDTO;

class RecordingSubscriptions : public flashproxy::subscription::SubscriptionServiceProxy {
public:
    void subscribe(const std::shared_ptr<flashproxy::subscription::SubscribeHandlerInterface>& handler,
                   const QString& webcastPK, double remindTime) override
    {
        calls << QStringLiteral("subscribe %1 %2").arg(webcastPK).arg(qint64(remindTime));
        subscribed = handler;
    }
    void removeSubscription(const std::shared_ptr<flashproxy::subscription::RemoveSubscriptionHandlerInterface>& handler,
                            const QString& webcastPK) override
    {
        calls << "remove " + webcastPK;
        removed = handler;
    }
    void getSubscriptionStatus(
        const std::shared_ptr<flashproxy::subscription::GetSubscriptionStatusHandlerInterface>& handler,
        const QString& webcastPK) override
    {
        calls << "status " + webcastPK;
        status = handler;
    }
    QStringList calls;
    std::shared_ptr<flashproxy::subscription::SubscribeHandlerInterface> subscribed;
    std::shared_ptr<flashproxy::subscription::RemoveSubscriptionHandlerInterface> removed;
    std::shared_ptr<flashproxy::subscription::GetSubscriptionStatusHandlerInterface> status;
};

class Listener : public platform::mvc::Mediator {
    VX_QUALIFIED_CLASS("com.kestrova.test.Listener")
public:
    Listener() : Mediator(QStringLiteral("test.Listener")) {}
    QStringList listNotificationInterests() const override
    {
        return {AttendeeNotificationNames::UPDATE_WEBCAST_DATA, infra::InfraControlNotificationNames::REMOVE_POPUP,
                infra::InfraModelNotificationNames::NOT_AUTHORIZED_ERROR};
    }
    void handleNotification(const platform::mvc::Notification& n) override { heard << n.getName(); }
    QStringList heard;
};

class ReminderPopup : public ::testing::Test {
protected:
    vx::test::ScopedDevice device; // the device the test sets, put back when it ends
    void TearDown() override
    {
        facade->resetFacade();
        mobile::MobileAccessLayer::manager().reset();
    }
    std::shared_ptr<WebcastHallLinkFDTO> webcast(const QString& subStatus, double remindTime)
    {
        auto w = std::make_shared<WebcastHallLinkFDTO>();
        w->webcastPK = "WC-3";
        w->outlookParam = "https://calendar.example/wc3.ics";
        if (!subStatus.isEmpty()) {
            w->subscriptionStatus = std::make_shared<SubscriptionStatusFDTO>();
            w->subscriptionStatus->subStatus = subStatus;
            w->subscriptionStatus->remindTime = remindTime;
        }
        return w;
    }
    WebcastRemindMe* open(const std::shared_ptr<WebcastHallLinkFDTO>& w, bool guest = false)
    {
        mobile::MobileAccessLayer::manager().reset();
        facade = infra::ApplicationFacade::getInstance();
        infra::SessionRecord record;
        record.insert(QStringLiteral("applicationName"), QStringLiteral("Attendee"));
        record.insert(QStringLiteral("isGuest"), guest ? QStringLiteral("true") : QStringLiteral("false"));
        facade->registerProxy(std::make_shared<infra::FlashVarsProxy>(record));
        facade->registerProxy(service);
        facade->registerMediator(listener);
        container = std::make_unique<QWidget>();
        mediator = WebcastRemindMeMediator::create(infra::EntityPK(w->webcastPK), container.get(), false, w);
        mediator->webcastRemindMe()->initialize();
        return mediator->webcastRemindMe();
    }
    QStringList buttonIds(const WebcastRemindMe& view) const
    {
        QStringList ids;
        for (const auto& b : view.popupButtons())
            ids << b.id;
        return ids;
    }

    std::shared_ptr<infra::ApplicationFacade> facade = infra::ApplicationFacade::getInstance();
    std::shared_ptr<RecordingSubscriptions> service = std::make_shared<RecordingSubscriptions>();
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
    std::unique_ptr<QWidget> container;
    std::shared_ptr<WebcastRemindMeMediator> mediator;
};

// The eight choices and their labels.
TEST(RemindTimeIDO, LabelsNameTheLargestUnit)
{
    EXPECT_EQ(RemindTimeIDO(0, 0, 1).timeStamp, 3'600'000);
    EXPECT_EQ(RemindTimeIDO(0, 0, 0, 0, 1).timeStamp, 604'800'000);
    const std::pair<RemindTimeIDO, QString> cases[] = {
        {RemindTimeIDO(0, 5), "5 Minutes "}, {RemindTimeIDO(0, 0, 1), "1 Hours "}, {RemindTimeIDO(0, 0, 3), "3 Hours "},
        {RemindTimeIDO(0, 0, 0, 1), "1 Day "}, {RemindTimeIDO(0, 0, 0, 0, 1), "1 Week "},
        {RemindTimeIDO(0, 90), "1 Hours "}, {RemindTimeIDO(45), "45 Seconds "}, {RemindTimeIDO(), ""},
    };
    for (const auto& [time, label] : cases)
        EXPECT_EQ(time.timeString(), label) << time.timeStamp;
}

// A subscribed webcast opens on its saved interval with both buttons; Reminder with a day re-subscribes, reads the status, updates the row and closes.
TEST_F(ReminderPopup, SubscribedChangesTheInterval)
{
    auto w = webcast("SUBSCRIBED", 3'600'000);
    WebcastRemindMe* view = open(w);
    EXPECT_EQ(view->remindTimes().size(), 8);
    EXPECT_EQ(view->selectedIndex(), 4);
    EXPECT_EQ(buttonIds(*view), (QStringList{"remindBtn", "removeBtn"}));
    view->setSelectedIndex(6);
    view->remindClicked();
    ASSERT_EQ(service->calls, QStringList{"subscribe WC-3 86400000"});
    service->subscribed->subscribeHandleReturn();
    EXPECT_EQ(service->calls.last(), "status WC-3");
    auto answer = std::make_shared<SubscriptionStatusFDTO>();
    answer->subStatus = "SUBSCRIBED";
    answer->remindTime = 86'400'000;
    service->status->getSubscriptionStatusHandleReturn(answer);
    EXPECT_EQ(w->subscriptionStatus, answer);
    EXPECT_EQ(listener->heard, (QStringList{AttendeeNotificationNames::UPDATE_WEBCAST_DATA,
                                            infra::InfraControlNotificationNames::REMOVE_POPUP}));
}

// Not subscribed, or a saved interval that is none of the eight: the first choice, only Reminder when not subscribed.
TEST_F(ReminderPopup, FirstChoiceByDefault)
{
    WebcastRemindMe* fresh = open(webcast("", 0));
    EXPECT_EQ(fresh->selectedIndex(), 0);
    EXPECT_EQ(buttonIds(*fresh), QStringList{"remindBtn"});
    facade->resetFacade();
    WebcastRemindMe* odd = open(webcast("SUBSCRIBED", 900'000));
    EXPECT_EQ(odd->selectedIndex(), 0);
}

// The interval choices read at the size of their label.
TEST_F(ReminderPopup, ChoicesReadAtTheLabelsSize)
{
    WebcastRemindMe* view = open(webcast("", 0));
    auto* selector = view->findChild<QComboBox*>(QStringLiteral("timeSelector"));
    ASSERT_TRUE(selector);
    EXPECT_EQ(QFontInfo(selector->font()).pixelSize(), QFontInfo(WebcastRemindMeStyle::standard().label.font).pixelSize());
}

// Remove takes the subscription away and reads the status; the calendar opens outside.
TEST_F(ReminderPopup, RemoveAndCalendar)
{
    platform::runtime::RecordingOutsideBrowser browser;
    platform::runtime::ScopedOutsideBrowser scoped(browser);
    WebcastRemindMe* view = open(webcast("SUBSCRIBED", 600'000));
    view->dispatchEvent(WebcastRemindMe::CALENDAR_CLICKED);
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened[0].url, "https://calendar.example/wc3.ics");
    EXPECT_EQ(browser.opened[0].window, "_self");
    view->removeClicked();
    ASSERT_EQ(service->calls, QStringList{"remove WC-3"});
    service->removed->removeSubscriptionHandleReturn();
    EXPECT_EQ(service->calls.last(), "status WC-3");
}

// A guest's three actions each invite to register and call nothing; no choice selected sends nothing.
TEST_F(ReminderPopup, GuestsAndNoChoice)
{
    WebcastRemindMe* guestView = open(webcast("SUBSCRIBED", 600'000), true);
    guestView->remindClicked();
    guestView->removeClicked();
    guestView->dispatchEvent(WebcastRemindMe::CALENDAR_CLICKED);
    EXPECT_EQ(listener->heard.count(infra::InfraModelNotificationNames::NOT_AUTHORIZED_ERROR), 3);
    EXPECT_TRUE(service->calls.isEmpty());

    facade->resetFacade();
    WebcastRemindMe* view = open(webcast("", 0));
    view->setSelectedIndex(-1);
    view->remindClicked();
    EXPECT_TRUE(service->calls.isEmpty());
}

} // namespace
} // namespace vx::attendee::conferenceHall
