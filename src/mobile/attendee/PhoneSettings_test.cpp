// The phone settings screen, opened as the user bar opens it, in the phone
// popup stack: its rows, the support row following the venue's links, the
// confirmations of refresh and logout, and its picture.
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/control/MainAttendeeCommand.h"
#include "attendee/infra/model/AttendeeMainApplicationProxy.h"
#include "attendee/topbar/TopBarNotificationNames.h"
#include "common/announcements/AnnouncementNotificationNames.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/view/popup/PopupTestSupport.h"
#include "common/infra/view/windows/BaseConfirmationWindow.h"
#include "mobile/attendee/KestrovaAttendeePhonePopupCommand.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "mobile/infra/StorageManager.h"
#include "mobile/infra/WholesaleProxy.h"
#include "platform/runtime/OutsideBrowser.h"
#include "common/infra/utils/NavigateToURL.h"
#include "common/infra/model/proxies/FlashVarsProxy.h"
#include "mobile/infra/view/phone/GroupTitleWindow.h"
#include "mobile/infra/view/phone/PhonePopupManager.h"
#include "mobile/phone/attendee/PhoneSettingsView.h"
#include "mobile/phone/attendee/mediators/PhoneSettingsMediator.h"
#include "platform/runtime/StorageDirectory.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "testsupport/GalleryContent.h"

#include <QMouseEvent>
#include <QTemporaryDir>

using namespace vx::mobile;
using vx::infra::test::PopupFixture;
using Names = vx::infra::InfraControlNotificationNames;
using Requests = vx::attendee::topbar::TopBarFeatureRequests;

namespace {

// Runs the settings screen against temporary storage, the phone popup commands and a recorder for
// the notifications that its rows send. Each test calls venue() before open(), so the screen is
// built with the links and documents already in place.
class PhoneSettings : public PopupFixture {
protected:
    PhoneSettings()
    {
        // The override comes before the reset, so that a storage manager created afterwards works
        // in the temporary folder and not in the user's own storage.
        vx::platform::runtime::StorageDirectory::setOverride(tmp.path());
        StorageManager::resetInstance(facade->context());
        vx::platform::ui::Effect::setZeroDuration(true);
        DeviceFacts::setIsPhone(true);
        // Popup handlers registered earlier are cleared before the phone set takes over these
        // notifications.
        for (const QString& n : QStringList{Names::OPEN_POPUP, Names::REMOVE_POPUP, Names::OPEN_ALERT_WINDOW,
                                 Names::OPEN_INFO_WINDOW, Names::OPEN_DIALOG_WINDOW, Names::OPEN_CONFIRMATION_WINDOW,
                                 Names::CLOSE_CONFIRMATION_WINDOW, Names::OPEN_POPUP_BLOCKER_DIALOG_WINDOW,
                                 Names::OPEN_BROWSER_LINK, Names::CENTER_POPUP})
            facade->removeCommand(n);
        std::make_shared<KestrovaAttendeePhonePopupCommand>()->registerCommands();
        // Opening the settings is not a popup notification of the set above, so its command is
        // registered separately.
        facade->registerCommand(vx::attendee::AttendeeNotificationNames::OPEN_PHONE_SETTINGS,
                                vx::platform::mvc::CommandClass::of<vx::attendee::MainAttendeeCommand>());
        frame.resize(720, 1280);
        layer()->resize(720, 1280);
        // The names recorded here are the ones that turn up in sent. Tests compare that whole
        // list, so a row that sends one of them twice or at the wrong time is noticed.
        for (const QString& n : QStringList{Names::DISCONNECT, Requests::SHOW_HELP_SCREEN,
                                            vx::common::announcements::AnnouncementNotificationNames::SHOW_ANNOUNCEMENTS_WINDOW})
            record(n);
    }
    ~PhoneSettings() override
    {
        // The body of a destructor runs before the members are destroyed, so the temporary folder
        // still exists while the storage manager is dropped and the override is cleared.
        StorageManager::resetInstance(facade->context());
        vx::platform::runtime::StorageDirectory::setOverride({});
    }
    // Registers the data the screen reads: document titles and addresses, the session's base
    // address and the top bar links. Without support the list of links stays empty.
    void venue(bool support)
    {
        auto terms = std::make_shared<vx::flashproxy::exhibition::TrovBrandingAndTOUConfigFDTO>();
        terms->touTitle = QStringLiteral("Terms of Use");
        // One address is relative and the other absolute, so that both ways of opening a document
        // are covered.
        terms->touURL = QStringLiteral("terms.html");
        terms->ppTitle = QStringLiteral("Privacy Policy");
        terms->ppURL = QStringLiteral("https://privacy.example/policy");
        facade->registerProxy(std::make_shared<WholesaleProxy>(terms));
        vx::infra::SessionRecord session;
        session.insert(QStringLiteral("kestrovaDynamicURL"), QStringLiteral("https://dyn.example"));
        facade->registerProxy(std::make_shared<vx::infra::FlashVarsProxy>(session));
        auto main = std::make_shared<vx::attendee::AttendeeMainApplicationProxy>();
        facade->registerProxy(main);
        auto init = std::make_shared<vx::flashproxy::exhibition::TrovInitDataFDTO>();
        if (support) {
            auto link = std::make_shared<vx::flashproxy::exhibition::TopBarLinkFDTO>();
            link->linkType = QStringLiteral("SUPPORT");
            init->topBarLinks << link;
        }
        // The init data is delivered through the handler interface, as the answer to an initialize
        // call, once the proxy is registered and the links are complete.
        static_cast<vx::flashproxy::exhibition::InitializeTrovHandlerInterface&>(*main).initializeTrovHandleReturn(init);
    }
    // Gives null when no popup is open or when the current one holds no settings view, so callers
    // assert the result before using it.
    PhoneSettingsView* open()
    {
        send(vx::attendee::AttendeeNotificationNames::OPEN_PHONE_SETTINGS);
        frames();
        GroupTitleWindow* popup = PhonePopupManager::instance(facade->context()).currentPopup();
        return popup ? popup->findChild<PhoneSettingsView*>() : nullptr;
    }
    // Sends a left press and release straight to the row. sendEvent delivers at once, so the row's
    // handlers have run when this returns; anything they open may still need frames().
    static void tap(QWidget* row)
    {
        const QPointF at(5, 5);
        for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // On release the button that caused the event no longer counts as held, hence NoButton
            // in the set of pressed buttons.
            QMouseEvent e(type, at, row->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(row, &e);
        }
    }
    // A button of the confirmation on top of the stack.
    vx::platform::ui::Button* confirmationButton(const QString& label)
    {
        // Requiring a confirmation in the current popup keeps a button of the settings screen from
        // being taken for one of its answers.
        GroupTitleWindow* popup = PhonePopupManager::instance(facade->context()).currentPopup();
        if (!popup || !popup->findChild<vx::infra::BaseConfirmationWindow*>())
            return nullptr;
        // isVisibleTo leaves out buttons hidden inside the popup without requiring the popup
        // itself to be on screen.
        for (auto* b : popup->findChildren<vx::platform::ui::Button*>())
            if (b->label() == label && b->isVisibleTo(popup))
                return b;
        return nullptr;
    }
    // Deletes the folder with its contents when the fixture goes away.
    QTemporaryDir tmp;
};

// With a support link the support row sits right above announcements;
// without one it is gone and announcements starts the group.
TEST_F(PhoneSettings, SupportRowFollowsTheVenuesLink)
{
    venue(true);
    PhoneSettingsView* view = open();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->support()->isVisibleTo(view));
    EXPECT_FALSE(view->announcements()->isFirst());
    // QRect::bottom() is the last row of pixels inside the rectangle, hence the added one: a row
    // at 100 with a height of 80 ends at 179, and the next starts at 180.
    EXPECT_EQ(view->support()->geometry().bottom() + 1, view->announcements()->y());
}

// The counterpart of the test above: the row has to give up its space as well as its visibility.
TEST_F(PhoneSettings, NoSupportRowWithoutTheLink)
{
    venue(false);
    PhoneSettingsView* view = open();
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->support()->isVisibleTo(view));
    EXPECT_TRUE(view->announcements()->isFirst());
    // The hidden row keeps a position, and announcements must start at exactly that height; a gap
    // would make its y larger.
    EXPECT_EQ(view->announcements()->y(), view->support()->y()) << "the support row left its place";
}

// Opened twice in a row it shows once; a row opens its feature.
TEST_F(PhoneSettings, OpensOnceAndRowsOpenTheirFeatures)
{
    venue(false);
    PhoneSettingsView* view = open();
    ASSERT_TRUE(view);
    GroupTitleWindow* first = PhonePopupManager::instance(facade->context()).currentPopup();
    // The result is ignored on purpose: what counts is that the current popup is still the same
    // object.
    open();
    EXPECT_EQ(PhonePopupManager::instance(facade->context()).currentPopup(), first);
    tap(view->announcements());
    // Exactly one entry, so opening the screen twice has recorded nothing.
    EXPECT_EQ(sent, QStringList{vx::common::announcements::AnnouncementNotificationNames::SHOW_ANNOUNCEMENTS_WINDOW});
    renderToGallery(&frame, QStringLiteral("phone_settings"));
    // There is no "Support" entry because the venue has no such link; the two document titles are
    // the ones set in venue().
    EXPECT_EQ(vx::test::shownTexts(view),
              (QStringList{QStringLiteral("Announcements"), QStringLiteral("Language"), QStringLiteral("Help"),
                           QStringLiteral("About"), QStringLiteral("Refresh"), QStringLiteral("Terms of Use"),
                           QStringLiteral("Privacy Policy"), QStringLiteral("Logout")}));
    // The documents open outside: a relative address on the dynamic base.
    vx::platform::runtime::RecordingOutsideBrowser browser;
    // Declared after the recorder and therefore destroyed before it, so the installed browser does
    // not outlast the object it refers to.
    vx::platform::runtime::ScopedOutsideBrowser installed(browser);
    vx::infra::NavigateToURL::setContext({}, {});
    tap(view->tou());
    tap(view->privcyPolicy());
    ASSERT_EQ(browser.opened.size(), 2);
    // The relative "terms.html" is joined to the session's base with a slash, while the absolute
    // address below passes through unchanged.
    EXPECT_EQ(browser.opened[0].url, QStringLiteral("https://dyn.example/terms.html"));
    EXPECT_EQ(browser.opened[1].url, QStringLiteral("https://privacy.example/policy"));
}

// Logout asks; cancelling keeps the screen and the tickets; confirming blanks
// the tickets, disconnects and closes the screen over which it was asked.
TEST_F(PhoneSettings, LogoutAsksThenDisconnects)
{
    auto recent = std::make_shared<LaunchKeys>();
    recent->insert(QStringLiteral("ticket"), QStringLiteral("T-1"));
    // Stored before the screen opens, so that logging out has a ticket to blank.
    StorageManager::getInstance(facade->context()).applicationData().recentEvents << recent;
    venue(false);
    PhoneSettingsView* view = open();
    ASSERT_TRUE(view);
    tap(view->logout());
    frames();
    // Checked before the button is clicked, since the lookup gives null when the confirmation did
    // not open. The message lists what the current popup shows instead.
    ASSERT_TRUE(confirmationButton(QStringLiteral("Cancel")))
        << qPrintable(vx::test::shownTexts(PhonePopupManager::instance(facade->context()).currentPopup()).join(u'|'));
    renderToGallery(&frame, QStringLiteral("phone_settings_logout"));
    confirmationButton(QStringLiteral("Cancel"))->click();
    frames();
    EXPECT_TRUE(sent.isEmpty());
    // The mediator is registered under its name plus the popup's key, so its presence shows that
    // cancelling closed the question and not the settings.
    EXPECT_TRUE(facade->hasMediator(PhoneSettingsMediator::NAME + QStringLiteral("GLOBAL_PK")));
    // The same view can be tapped again because cancelling left it open.
    tap(view->logout());
    frames();
    ASSERT_TRUE(confirmationButton(QStringLiteral("Logout")));
    confirmationButton(QStringLiteral("Logout"))->click();
    frames();
    // One entry for the whole test: the cancelled attempt added nothing.
    EXPECT_EQ(sent, QStringList{Names::DISCONNECT});
    // The entry itself must survive, as value(0) on an empty list would give a null pointer to
    // dereference. Only its ticket is expected to be blank.
    EXPECT_TRUE(RecentEvents::recentEvents(facade->context()).value(0)->value(QStringLiteral("ticket")).isEmpty());
    // After a confirmed logout the settings screen has to be gone too, not just the question above
    // it.
    EXPECT_FALSE(facade->hasMediator(PhoneSettingsMediator::NAME + QStringLiteral("GLOBAL_PK")));
}

} // namespace
